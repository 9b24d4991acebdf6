// The piecewise polynomials of Erf, Erfc and CdfNorm, and the powers of two for their Gaussian factor.
#include "fit.h"
#include "table_file.h"

namespace tables {
namespace {

// Ends of one table piece. The fits take both ends as part of the range, although a piece starts
// where the one before it stops.
struct Interval {
  Real low, high;

  // The piece [1/32, 17/512) gives 33/1024 = 0.0322265625, the node pinned in row 1 of
  // ErfPieceTable_32f.
  Real middle() const { return (low + high) / 2; }
};

// Piece 0 is [0, 2^firstExponent); above it every binade is cut into equal pieces.
Interval piece(int firstExponent, int perBinade, int k) {
  // Pieces are numbered through: 0 is the one at zero, 1 to perBinade cut the first binade, the
  // next perBinade cut the second, and so on. With (-2, 4, 9), (9 - 1) / 4 = 2 selects the binade
  // from 2^0, the width is 1/4 and the remainder 0 puts low at 1, so piece 9 is [1, 1.25).
  const Real first = ldexp(Real(1), firstExponent);
  // Zero needs its own case, since no binade contains it and k - 1 would be negative below.
  if (k == 0) return {0, first};
  const Real width = ldexp(first, (k - 1) / perBinade) / perBinade;
  // Counted in widths, a binade starts at perBinade and ends at 2 * perBinade. With perBinade a
  // power of two, as in the calls here, low is a short binary fraction and its rounding adds no
  // error.
  const Real low = width * (perBinade + (k - 1) % perBinade);
  return {low, low + width};
}

// Piece 145 is [8, 8.5): 144 / 16 = 9 whole binades above 2^-6, then pieces of width 8 / 16.
Interval finePiece(int k) { return piece(-6, 16, k); }
// Piece 29 is [32, 40): 28 / 4 = 7 whole binades above 2^-2, then pieces of width 32 / 4.
Interval coarsePiece(int k) { return piece(-2, 4, k); }

// Fits of f(node + t) as polynomials in t.
Row interpolate(const RealFunction& f, const Interval& on, const Real& node, int degree) {
  // The ends move by node along with the argument, so f is still sampled on the piece itself. A
  // node of 0 leaves a polynomial in x.
  return chebyshevFit([&](const Real& t) { return f(node + t); }, on.low - node, on.high - node, degree);
}

// With binary64 coefficients, of which the first `twoPartTerms` have a low part too.
Row minimax(const RealFunction& f, const Interval& on, const Real& node, int degree, int twoPartTerms) {
  // One entry per coefficient, the constant term first, so a degree of 12 needs 13. twoPartTerms
  // must not exceed degree + 1, or the fill below runs past the end.
  std::vector<int> bits(degree + 1, 53);
  // 106 bits are two binary64 significands of 53, so such a coefficient can be stored as a high
  // and a low part.
  std::fill_n(bits.begin(), twoPartTerms, 106);
  return relativeMinimaxFit([&](const Real& t) { return f(node + t); }, on.low - node, on.high - node, bits);
}

Real errorFunction(const Real& x) { return erf(x); }
// erfc x falls roughly like e^(-x^2), which no low-degree polynomial follows in relative terms.
// The product varies slowly, from 1 at 0 to about 0.023 at 24, and whoever uses the fit has to
// multiply e^(-x^2) back in.
Real scaledErfc(const Real& x) { return erfc(x) * exp(x * x); }
// Phi(-u) is erfc(u / sqrt 2) / 2, and the square of u / sqrt 2 is u^2 / 2, so this equals Phi(-u)
// e^(u^2/2). At u = 0 it is 1/2.
Real scaledNormalTail(const Real& u) { return scaledErfc(u / sqrt(Real(2))) / 2; }

// The leading two coefficients are split so that each high part plus its low part restores the
// fitted value beyond float precision. Both differences are taken in Real, before anything is
// narrowed to float.
Row erfRow32(int k) {
  const Interval on = piece(-5, 16, k);
  const Row c = interpolate(errorFunction, on, on.middle(), 4);
  // c1hi takes 12 of the 24 bits of a float significand, which leaves room for the bits of a
  // factor. Near 4 the split of c0 matters most: at node 3.9375 c0hi rounds to 1 and the whole
  // distance from 1, -2.57e-8, is in c0lo.
  const Real c0 = roundTo<float>(c[0]), c1 = roundToBits(c[1], 12);
  return {on.middle(), c0, c[0] - c0, c1, c[1] - c1, c[2], c[3], c[4]};
}

// A row is eleven coefficients, the node, c0lo and three zeros: 16 doubles, or 128 bytes. Changing
// the degree means changing the padding too.
Row erfRow64(int k) {
  // On [4, 4.5), the first piece of its width, interpolation is not close enough.
  constexpr int kHardestPiece = 41;
  // Piece 41 is the one at 4 because (41 - 1) / 8 = 5 whole binades lie between 2^-3 and 2^2.
  const Interval on = piece(-3, 8, k);
  Row c = k == kHardestPiece ? minimax(errorFunction, on, on.middle(), 10, 1)
                             : interpolate(errorFunction, on, on.middle(), 10);
  // c[0] stays unrounded in the row, and its low part goes to the far end, after the node. In the
  // minimax case c[0] was fitted with 106 bits for this, while the other ten coefficients have 53.
  const Real c0lo = hiLo<double>(c[0])[1];
  c.insert(c.end(), {on.middle(), c0lo, 0, 0, 0});
  return c;
}

// Cubics in x itself. On [8, 8.5) a cubic's least relative error, 9.6e-8, is 1.6 ulp of a result just below a power of
// two, and the rounding adds half an ulp. That piece is fitted instead for the least error in ulp of the result before
// its rounding: the weight e^(-x^2) / ulp(erfc x) doubles where erfc x falls below a power of two, so the points are a
// fine grid and those crossings, each with the weight just beyond it.
Row erfcRow32(int k) {
  // Tied to the layout of finePiece: if its first exponent or the number of pieces per binade
  // changes, this index no longer means [8, 8.5).
  constexpr int kHardestPiece = 145;
  constexpr int kGrid = 512;
  const Interval on = finePiece(k);
  // The node is 0, so the table needs no node column and its user no subtraction.
  if (k != kHardestPiece) return interpolate(scaledErfc, on, 0, 3);

  Row x, y, weight;
  // x, y and weight are parallel and must grow together. The fit approximates erfc x e^(x^2), so
  // its error times e^(-x^2) is the error of erfc x, and dividing by ulp expresses that in units
  // of the last place.
  const auto add = [&](const Real& at, const Real& ulp) {
    x.push_back(at);
    y.push_back(scaledErfc(at));
    weight.push_back(exp(-at * at) / ulp);
  };
  // Both ends are sampled, which makes 513 grid points a distance of 2^-10 apart.
  for (int i = 0; i <= kGrid; ++i) {
    const Real at = on.low + (on.high - on.low) * i / kGrid;
    const Real result = erfc(at);
    // Equal exponents mean the same binade. At i = 0 there is no earlier point, and x.back() on an
    // empty row would be undefined. Afterwards it is the previous grid point, because a crossing
    // is added before the grid point that revealed it. One step lowers erfc x by under 2 percent
    // here, so it cannot pass two powers of two.
    if (i > 0 && erfc(x.back()).get_exp() != result.get_exp()) {
      // Newton's steps on log erfc x = log 2^e, from the grid point beyond.
      const Real power = ldexp(Real(1), result.get_exp());
      Real crossing = at;
      for (int step = 0; step < 8; ++step) {
        // The derivative of log erfc x is -2 / (sqrt(pi) erfc(x) e^(x^2)), so dividing by it turns
        // into multiplying by scaledErfc and sqrt(pi) / 2, and Newton's minus sign becomes a plus.
        // log erfc is concave, so the steps approach the crossing from the far side without
        // jumping over it.
        crossing += (log(erfc(crossing)) - log(power)) * scaledErfc(crossing) * sqrt(mpfr::const_pi()) / 2;
      }
      // At a power of two the ulp is that of the binade above, and half of it holds just below.
      // For 1 in float that is 2^-24 instead of 2^-23. Without the halving, the point where the
      // weight jumps would count only half as much.
      add(crossing, ulpOf<float>(power) / 2);
    }
    // Added after the crossing, so x stays in ascending order.
    add(at, ulpOf<float>(result));
  }
  return weightedMinimaxFit(x, y, weight, 3);
}

// The polynomial is in the distance from the start of the piece, so its argument is never negative
// and c0 approximates f at the start.
Row coarseInterpolant(const RealFunction& f, int k, int degree) {
  return interpolate(f, coarsePiece(k), coarsePiece(k).low, degree);
}

// Same node as coarseInterpolant, but the coefficients are fitted at the precision they are stored
// in.
Row coarseMinimax(const RealFunction& f, int k, int degree, int twoPartTerms) {
  return minimax(f, coarsePiece(k), coarsePiece(k).low, degree, twoPartTerms);
}

// Degree 12 in binary64. Every u above 37.519379 goes to the special lanes, so the last piece is fitted only up to
// there: over the whole of [32, 40) its fit errs by a unit of M at 32, and over the part in use by a small fraction of
// one.
Row cdfNormRow50(int k) {
  constexpr int kLastPiece = 29;
  Interval on = coarsePiece(k);
  // The bit pattern has its sign bit set and stands for -37.519379, so the minus sign makes it the
  // upper end. on.low stays 32, and with it the node.
  if (k == kLastPiece) on.high = -0xC042C27B05BF1A0A_f64;
  return minimax(scaledNormalTail, on, on.low, 12, 0);
}

// {c0lo, c0hi, c1lo, c1hi, c2, ..., c13}, with high parts of the given number of bits.
Row twoPartRow(const Row& c, int bits) {
  // Cutting toward zero gives the low part the sign of its coefficient, or zero. For erfc in [0,
  // 1/4) c0 is just below 1, so 20 bits give 1 - 2^-20 = 0.99999904... and leave about 2^-20 =
  // 9.54e-7.
  const Real c0 = roundToBits(c[0], bits, MPFR_RNDZ), c1 = roundToBits(c[1], bits, MPFR_RNDZ);
  // Low comes before high here, the reverse of erfRow32. Two more entries turn the 14 coefficients
  // of a degree 13 fit into a row of 16.
  Row row = {c[0] - c0, c0, c[1] - c1, c1};
  row.insert(row.end(), c.begin() + 2, c.end());
  return row;
}

// Two 26-bit factors have a product of at most 52 bits, which binary64 holds exactly. Rounding to
// nearest can leave a negative lo, as for 2^(64/128), while cutting a positive x cannot.
Row shortHiLo(const Real& x, mpfr_rnd_t direction) {
  const Real hi = roundToBits(x, 26, direction);
  return {hi, x - hi};
}

const TableFile gaussianFile("special/tables/gaussian.h", [](Output& out) {
  // j runs over one binade, from 1 up to but not including 2, so a whole power of two has to be
  // applied separately.
  out.add<double>({
      .name = "Exp2FracTable128",
      .comment = "2^(j/128).",
      .rows = 128,
      .row = [](int j) -> Row { return {exp2(Real(j) / 128)}; },
      .known = {{1, {0x3FF0163DA9FB3335_f64}}, {64, {0x3FF6A09E667F3BCD_f64}}},
  });
  out.add<double>({
      .name = "Exp2FracSplitTable128",
      .comment = "{hi, lo} of 2^(j/128), hi rounded to 26 bits.",
      .rows = 128,
      .row = [](int j) { return shortHiLo(exp2(Real(j) / 128), MPFR_RNDN); },
      .known = {{1, {0x3FF0163DA8000000_f64, 0x3E3FB33356D84A67_f64}},
                {64, {0x3FF6A09E68000000_f64, 0xBE380C4336F74D05_f64}}},
  });
  // The step is twice that of the two tables above, so row j here belongs to the same power as
  // their row 2j.
  out.add<double>({
      .name = "Exp2FracSplitTable64",
      .comment = "{hi, lo} of 2^(j/64), hi cut to 26 bits.",
      .rows = 64,
      .row = [](int j) { return shortHiLo(exp2(Real(j) / 64), MPFR_RNDZ); },
      .known = {{1, {1.0108892619609833, 2.4090717183653223e-08}}},
  });
});

const TableFile erfFile("special/tables/erf.h", [](Output& out) {
  // 114 rows are the piece at zero, 7 binades of 16 from 2^-5 to 4, and the constant. The pinned
  // first and last rows have node 0, where erfRow32 by itself gives the middles 2^-6 and 4.125.
  out.add<float>({
      .name = "ErfPieceTable_32f",
      .comment = "{node, c0hi, c0lo, c1hi, c1lo, c2, c3, c4} of erf(node + t), c1hi of 12 bits.\n"
                 "[0, 2^-5), then 16 pieces a binade up to 4, then the constant 1.",
      .rows = 114,
      .row = erfRow32,
      .pinned = {{0, {0, 0, 0, 1.12841797, -3.88025073e-05, 8.63404637e-07, -0.376264244, 0.0070530884}},
                 {1,
                  {0.0322265625, 0.0363511965, 6.5410477e-10, 1.12744141, -0.000233510509, -0.0363260359, -0.374971449,
                   0.0182013474}},
                 {64,
                  {0.4921875, 0.513607621, 1.99273558e-08, 0.885742188, -0.000121287041, -0.435891539, -0.152179405,
                   0.182774454}},
                 {112,
                  {3.9375, 1, -2.56992116e-08, 2.08499841e-07, 1.64990209e-11, -8.21061292e-07, 2.11249812e-06,
                   -3.87437831e-06}},
                 {113, {0, 1, 0, 0, 0, 0, 0, 0}}},
  });
  // 46 rows are the piece at zero, 5 binades of 8 from 1/8 to 4, four pieces of width 1/2 up to 6,
  // and the constant. Pinned row 44 has its node at 5.7108, not at the middle 5.75, so its
  // coefficients belong to that node only.
  out.add<double>({
      .name = "ErfPieceTable_64f",
      .comment = "{c0hi, c1, ..., c10, node, c0lo} of erf(node + t), padded to two cache lines.\n"
                 "[0, 1/8), then 8 pieces a binade up to 6, then the constant 1.",
      .rows = 46,
      .row = erfRow64,
      .pinned =
          {{0,
            {0, 1.1283791670955126, 0, -0.37612638903165796, -3.120491020665726e-11, 0.11283791880132908,
             -7.280532186542048e-08, -0.026864702293259952, -1.782707025989342e-05, 0.005352620862527953,
             -0.0005091575955602289, 0, 0, 0, 0, 0}},
           {1,
            {0.14898634979440628, 1.108650020578902, -0.14724258085813544, -0.35651290334615326, 0.07275554527387564,
             0.10308873266117115, -0.023965302841886055, -0.023635538688295047, 0.005920195756311991,
             0.004420954514756578, -0.0011697177266959296, 0.1328125, 1.3739933038227622e-18, 0, 0, 0}},
           {20,
            {0.6905924687003268, 0.673128302498506, -0.4838109674208012, 0.007449987722965107, 0.15859298313566003,
             -0.04783047896765493, -0.030832076584142668, 0.017719794709056824, 0.0034228486768992706,
             -0.003990454647827513, -3.51710130016101e-05, 0.71875, 4.4342965037335633e-17, 0, 0, 0}},
           {44,
            {0.9999999999999992, 7.73995566373046e-15, -4.420128000422186e-14, 1.6569989976547883e-13,
             -4.584071860058079e-13, 9.978196953009205e-13, -1.7770473839510887e-12, 2.642331710920793e-12,
             -3.3974290817273233e-12, 4.2387121441121085e-12, -4.139336213737029e-12, 5.710793597897254,
             1.0944113534180824e-16, 0, 0, 0}},
           {45, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}},
  });
});

const TableFile erfcFile("special/tables/erfc.h", [](Output& out) {
  // 1 + 9 * 16 rows reach 8, and five more of width 1/2 reach 10.5.
  out.add<double>({
      .name = "ErfcPieceTable_A21",
      .comment = "{c0, ..., c3} of erfc(x) e^(x^2) in x itself.\n[0, 2^-6), then 16 pieces a binade up to 10.5.",
      .rows = 150,
      .row = erfcRow32,
      .pinned = {{0, {1.0, -1.1283791670955126, 1.0, -0.7522527780636751}},
                 {1, {0.9999999676024511, -1.1283711014034654, 0.9992458812535514, -0.7207937622392588}},
                 {74, {0.9948470564363588, -1.0733084289537071, 0.7698030861322942, -0.2797561467751724}},
                 {149, {0.2196924877116222, -0.03246830973728378, 0.002143048299655194, -5.317322756083107e-05}}},
  });
  // 1 + 5 * 4 rows reach 8, and two more of width 2 reach 12.
  out.add<double>({
      .name = "ErfcPieceTable_A24",
      .comment = "{c0, ..., c6} of erfc(x) e^(x^2) in the distance of x from the start of its piece.\n"
                 "[0, 1/4), then 4 pieces a binade up to 12.",
      .rows = 23,
      .row = [](int k) { return coarseInterpolant(scaledErfc, k, 6); },
      .pinned = {{0,
                  {0.9999999995588907, -1.1283789930172006, 0.9999888977184643, -0.7519854042007427, 0.4968991641778856,
                   -0.2820735080751215, 0.10736701048921128}},
                 {13,
                  {0.2553956762032931, -0.10679644068269244, 0.041802071523845984, -0.01545235823461864,
                   0.005392207944589812, -0.001682215188659012, 0.00035145050502963053}},
                 {22,
                  {0.05614099270430129, -0.005559310273859764, 0.0005478548336280398, -5.368968999842886e-05,
                   5.175152951466533e-06, -4.54207366660654e-07, 2.623852000706757e-08}}},
  });
  // 1 + 6 * 4 rows reach 16, and three more of width 4 reach 28.
  out.add<double>({
      .name = "ErfcPieceTable_A50",
      .comment = "{c0, ..., c12}, likewise, up to 28.",
      .rows = 28,
      .row = [](int k) { return coarseMinimax(scaledErfc, k, 12, 0); },
      .pinned = {{0,
                  {1.0, -1.1283791670955123, 0.9999999999999583, -0.7522527780600042, 0.49999999983228244,
                   -0.3009011066608161, 0.16666658677049603, -0.0859708062921732, 0.04165906814467337,
                   -0.019062364473652723, 0.00817116782430363, -0.003064555583721738, 0.0007525957435026164}},
                 {9,
                  {0.427583576155807, -0.27321201478389856, 0.15437156137190805, -0.0792269689412923,
                   0.0375722962137105, -0.01666186904726842, 0.006970141618057779, -0.002769055861084165,
                   0.001050197305524217, -0.00038155213550592626, 0.000132132190583143, -4.1314281703793374e-05,
                   8.904587553149205e-06}},
                 {27,
                  {0.02348754606368264, -0.0009769560387458275, 4.0601133782723255e-05, -1.685885306524512e-06,
                   6.994321133602099e-08, -2.8992900177268687e-09, 1.2007848122910864e-10, -4.968578123639876e-12,
                   2.0520783495049274e-13, -8.400230201032842e-15, 3.28857273161873e-16, -1.0893274085404357e-17,
                   2.1678630557079424e-19}}},
  });
  // Interpolation returns coefficients not yet cut to binary64, so the low parts still have bits
  // to take up after the high parts are removed.
  out.add<double>({
      .name = "ErfcPieceTable_A53",
      .comment = "{c0lo, c0hi, c1lo, c1hi, c2, ..., c13}, likewise, with high parts of 20 bits.",
      .rows = 28,
      .row = [](int k) { return twoPartRow(coarseInterpolant(scaledErfc, k, 13), 20); },
      .pinned = {{0,
                  {9.536743164062472e-07, 0.9999990463256836, -1.2526668016315684e-06, -1.128377914428711,
                   0.9999999999999988, -0.752252778063545, 0.49999999999304984, -0.3009011110030438, 0.1666666620490945,
                   -0.08597168086317514, 0.04166602314704105, -0.0191003380942227, 0.00831114930727201,
                   -0.003397464495819654, 0.0012137209771351184, -0.0002825963987394324}},
                 {9,
                  {3.5853495739503574e-07, 0.4275832176208496, -5.87597286431625e-08, -0.2732119560241699,
                   0.15437156137190844, -0.07922696894132573, 0.03757229621523654, -0.016661869088670875,
                   0.006970142338672855, -0.0027690642625755072, 0.001050264329343665, -0.00038191912138174015,
                   0.00013348849588625596, -4.454747436498884e-05, 1.3392631191594224e-05, -2.755880337846137e-06}},
                 {27,
                  {7.964393700088241e-09, 0.02348753809928894, -5.206193412046795e-10, -0.0009769555181264877,
                   4.0601133782743353e-05, -1.6858853066346258e-06, 6.994321164950877e-08, -2.8992905489483825e-09,
                   1.2007905907769138e-10, -4.9689993057129745e-12, 2.0541793420900253e-13, -8.472170395871659e-15,
                   3.4548497243309226e-16, -1.3372251634044592e-17, 4.320005944127057e-19, -8.265129547822636e-21}}},
  });
});

const TableFile cdfNormFile("special/tables/cdf_norm.h", [](Output& out) {
  // Unlike the cubics for erfc, these are in the distance from the start of the piece, so the
  // start has to be subtracted from u before evaluation. 145 rows reach 8, and 13 more of width
  // 1/2 reach 14.5.
  out.add<double>({
      .name = "CdfNormPieceTable_A21",
      .comment = "{c0, ..., c3} of Phi(-u) e^(u^2/2) in the distance of u from the start of its piece.\n"
                 "[0, 2^-6), then 16 pieces a binade up to 14.5.",
      .rows = 158,
      .row = [](int k) { return minimax(scaledNormalTail, finePiece(k), finePiece(k).low, 3, 0); },
      .pinned = {{0, {0.4999999999756218, -0.39894222299062665, 0.24998123388947496, -0.13104469168268126}},
                 {1, {0.49382705844430763, -0.3912262326055247, 0.24385700876038566, -0.12902063580933784}},
                 {100, {0.23785138587536833, -0.1164933639883036, 0.049725708540675595, -0.01831360291089846}},
                 {157, {0.02835266021470377, -0.0020050129104656174, 0.00014089676140892628, -9.224482771450958e-06}}},
  });
  // 1 + 7 * 4 rows reach 32, and a single piece of width 8 covers the rest.
  out.add<double>({
      .name = "CdfNormPieceTable_A26",
      .comment = "{c0, ..., c6}, likewise, for [0, 1/4) and then 4 pieces a binade up to 40.",
      .rows = 30,
      .row = [](int k) { return coarseInterpolant(scaledNormalTail, k, 6); },
      .pinned = {{0,
                  {0.4999999999784888, -0.3989422718664933, 0.24999945450013278, -0.13296763306713283,
                   0.06234842360265473, -0.025685274664412314, 0.0076147114735409995}},
                 {1,
                  {0.4140321029477347, -0.2954342546632386, 0.17008676931226294, -0.08430415563560636,
                   0.03725121953238752, -0.01496366762547085, 0.005176385557403734}},
                 {13,
                  {0.1681020011995334, -0.06273827329366892, 0.021312573039386686, -0.006702465376287425,
                   0.0019654823373437295, -0.0005182523254040525, 9.500793709343554e-05}},
                 {24,
                  {0.028352660525103286, -0.00200503290844126, 0.00014109824521964676, -9.879015585503314e-06,
                   6.848134010435245e-07, -4.474623722434305e-08, 2.0857738752920852e-09}},
                 {29,
                  {0.012454806965151105, -0.0003884557263399098, 1.2102927153157924e-05, -3.760088112968716e-07,
                   1.1428164675044083e-08, -3.064260020465538e-10, 5.090501887349066e-12}}},
  });
  out.add<double>({
      .name = "CdfNormPieceTable_A50",
      .comment = "{c0, ..., c12}, likewise.",
      .rows = 30,
      .row = cdfNormRow50,
      .pinned = {{1,
                  {0.4140321029477354, -0.2954342546644988, 0.17008676964080535, -0.08430418741809916,
                   0.03725268069657014, -0.014998203448791084, 0.005583854972378496, -0.0019431771000195336,
                   0.0006372575616418153, -0.00019820640436150555, 5.876219363482651e-05, -1.6602150372272605e-05,
                   4.090787829168048e-06}}},
  });
  // The 2 gives c0 and c1 106 bits. With 53, the low parts would be left with only the 32 bits
  // beyond the high 21. The last piece is fitted over all of [32, 40), not over the shortened
  // range of cdfNormRow50.
  out.add<double>({
      .name = "CdfNormPieceTable_A53",
      .comment = "{c0lo, c0hi, c1lo, c1hi, c2, ..., c13}, likewise, with high parts of 21 bits.",
      .rows = 30,
      .row = [](int k) { return twoPartRow(coarseMinimax(scaledNormalTail, k, 13, 2), 21); },
      .pinned = {{1,
                  {1.2052586041971308e-07, 0.414031982421875, -2.5655658866676165e-07, -0.29543399810791016,
                   0.17008676964080535, -0.08430418741809916, 0.03725268069657014, -0.014998203448791323,
                   0.005583854972395215, -0.0019431771008035946, 0.0006372575867703796, -0.00019820695661732215,
                   5.877038028647652e-05, -1.6680386973257382e-05, 4.525982191305471e-06, -1.0704998953688823e-06}},
                 {29,
                  {1.4148403488669371e-08, 0.012454792857170105, -1.8022170210262317e-10, -0.000388456042855978,
                   1.2103933543898371e-05, -3.767832242232157e-07, 1.1717591967194371e-08, -3.640559322787764e-10,
                   1.1300058828360339e-11, -3.503947817034342e-13, 1.0849014213641765e-14, -3.3422747942459053e-16,
                   1.0065213030034405e-17, -2.789267718867992e-19, 6.1235910021456524e-21, -7.523439287938833e-23}}},
  });
});

}  // namespace
}  // namespace tables
