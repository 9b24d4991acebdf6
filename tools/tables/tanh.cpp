/*
 * Builds three tables of polynomials for tanh on slices that widen with the argument. A Slices
 * value turns a row number into the start of its slice, and the row builders fit tanh between one
 * start and the next, in powers either of the whole argument or of the distance from the middle of
 * the slice. Row 0, which reaches down to zero, is pinned or has a builder of its own, and the
 * last row is the constant 1 for all larger arguments. Shorter rows are filled with zeros so that
 * a table has a fixed number of columns.
 */
#include "fit.h"
#include "table_file.h"

namespace tables {
namespace {

// Row 0 serves [0, first). From there each binade is cut into equal slices, and the last row is the constant 1.
struct Slices {
  // A power of two in the three layouts below, so that groups of perBinade slices coincide with
  // binades.
  double first;
  int perBinade;
  // Counts row 0 and the constant row as well as the slices.
  int rows;

  // Holds from row 1 on; row 0 begins at zero, which this formula does not give. For row 82 of
  // kCubics, 81 = 5 * 16 + 1, so the start is 2^-5 * (1 + 1/16) * 2^5 = 1.0625.
  Real start(int row) const {
    return ldexp(first * (1 + Real((row - 1) % perBinade) / perBinade), (row - 1) / perBinade);
  }
};

// The row counts fix where the constant begins. Here 132 slices make 8 binades from 1/32 to 8 and
// four slices of 1/2, which end at 10. In the same way kSextics ends at 10 and kCentred at 20.
constexpr Slices kCubics = {0x1p-5, 16, 134};
constexpr Slices kSextics = {0x1p-3, 4, 27};
constexpr Slices kCentred = {0x1p-3, 8, 60};

Row padded(Row row, int columns) {
  row.resize(columns, 0);
  return row;
}

// tanh a in powers of a.
Row inPowersOfArgument(const Slices& slices, int row, int degree) {
  // Must come before the fit, as no slice follows the last row. At 10, tanh is 1 - 4.1e-9, which
  // already rounds to 1 as a float.
  if (row == slices.rows - 1) return padded({1}, degree + 1);
  return chebyshevFit([](const Real& a) { return tanh(a); }, slices.start(row), slices.start(row + 1), degree);
}

// No constant term, for the sake of the relative error. Two coefficients are fixed beforehand, very near their best.
Row firstSextic() {
  // The fit is of tanh(a) / a with six coefficients; the zero put in front multiplies it by a, so
  // the result vanishes exactly at a = 0.
  Row c = relativeMinimaxFit([](const Real& a) { return tanh(a) / a; }, 0, kSextics.first, std::vector(6, 53));
  c.insert(c.begin(), 0);
  // These indices count from the inserted zero: c[1] belongs to a and c[3] to a^3. Set before the
  // insertion they would replace the wrong powers.
  c[1] = 0x3FF000000006A31D_f64;
  c[3] = 0xBFD5553F7294F0DD_f64;
  return c;
}

// tanh(centre + t) in powers of t, with the exact value at t = 0; then the centre, and the low part of that value.
Row aroundCentre(int row) {
  // At 20, tanh differs from 1 by only 8.5e-18, less than half the spacing of doubles below 1.
  if (row == kCentred.rows - 1) return {1};
  const Real reach = (kCentred.start(row + 1) - kCentred.start(row)) / 2;
  // For row 24 the slice runs from 0.9375 to 1, so the centre is 0.96875 and the reach 0.03125.
  const Real centre = kCentred.start(row) + reach;
  const Real value = tanh(centre);
  // The value is subtracted unrounded, unlike in sinhSeptic, because what its rounding loses is
  // stored in a column of its own.
  Row c = chebyshevFit([&](const Real& t) { return (tanh(centre + t) - value) / t; }, -reach, reach, 9);
  c.insert(c.begin(), value);
  // Columns 11 and 12. The second equals what c0 loses when it is written as a double, so c0 plus
  // this part restores the value to about twice the precision.
  c.insert(c.end(), {centre, value - roundTo<double>(value)});
  return c;
}

const TableFile file("hyperbolic/tables/tanh.h", [](Output& out) {
  out.add<double>({
      .name = "TanhSliceTable134_32f",
      .comment = "tanh a as a cubic in a, constant term first: below 1/32, on 16 slices a binade up to 10, and beyond.",
      .rows = kCubics.rows,
      .row = [](int j) { return inPowersOfArgument(kCubics, j, 3); },
      .pinned = {{0, {0x0000000000000000_f64, 0x3FF00000022C70EB_f64, 0xBED00E878CFFA194_f64, 0xBFD551766D0607A9_f64}},
                 {1, {0xBE53D60CE3E4C297_f64, 0x3FF000024177CF5C_f64, 0xBF1758BC94A51A25_f64, 0xBFD53EAE67E0D4F0_f64}},
                 {82, {0xBFB6D5D940743939_f64, 0x3FF644A8748F70CE_f64, 0xBFE4D646AB07EA37_f64, 0x3FBC354F4E1D5292_f64}},
                 {131,
                  {0x3FEFFFCED1276609_f64, 0x3EDE1A94C7CC58F5_f64, 0xBEA8A2C988744E57_f64, 0x3E5AF30036BBBAF4_f64}}},
  });
  // Row 0 is not pinned here but comes from firstSextic. Each other row has seven coefficients and
  // is filled up to eight doubles, 64 bytes.
  out.add<double>({
      .name = "TanhSliceTable27_32f",
      .comment = "tanh a to degree 6 in a, constant term first: below 1/8, on 4 slices a binade up to 10, and beyond.\n"
                 "A zero fills each row up to a cache line.",
      .rows = kSextics.rows,
      .row = [](int j) { return padded(j == 0 ? firstSextic() : inPowersOfArgument(kSextics, j, 6), 8); },
      .pinned = {{1,
                  {0xBE68277761C5AF2E_f64, 0x3FF0000263167A05_f64, 0xBF09EBCEDD85B175_f64, 0xBFD54B886E7A59B5_f64,
                   0xBF71DFA6BC24A233_f64, 0x3FC388AFBDCFEABF_f64, 0xBFA8AC02C389F5D2_f64, 0}},
                 {13,
                  {0x3F84BEFAE0BACF16_f64, 0x3FED6EFEEFAD09D3_f64, 0x3FD1566FC1B92A45_f64, 0xBFEAB8E2B6D8965B_f64,
                   0x3FE116F42A1B00FA_f64, 0xBFC40E3ECE1CAB9E_f64, 0x3F92E8C72958BF4B_f64, 0}},
                 {25,
                  {0x3FEFEC312764AA67_f64, 0x3F58B44A9F798B0E_f64, 0xBF39C22D2E0B62A3_f64, 0x3F0CBA89167D11CA_f64,
                   0xBED2113609B1CFE0_f64, 0x3E884A862529B1B2_f64, 0xBE2B4417D9A939C3_f64, 0}}},
  });
  // The centre must be read from the row, not worked out from the index: row 58 serves [18, 20),
  // but its pinned polynomial is centred near 18.53, not at 19. Fourteen doubles take 112 bytes,
  // seven times 16.
  out.add<double>({
      .name = "TanhSliceTable60_64f",
      .comment =
          "{c0, ..., c10, centre, low part of c0, 0}: tanh(centre + t) to degree 10 in t, below 1/8, on 8 slices a\n"
          "binade up to 20, and beyond. The zero keeps the rows aligned to 16 bytes.",
      .rows = kCentred.rows,
      .row = [](int j) { return padded(aroundCentre(j), 14); },
      .pinned = {{0,
                  {0, 0x3FF0000000000000_f64, 0xBD197DEAD79668D3_f64, 0xBFD555555553AF3C_f64, 0xBE052F7CCA134846_f64,
                   0x3FC11111563849D6_f64, 0xBEB038623673FFB2_f64, 0xBFAB9F685E64022E_f64, 0xBF2A54E2B28F2207_f64,
                   0x3F97CFB9328A230E_f64, 0xBF75CA6D61723E02_f64, 0, 0, 0}},
                 {1,
                  {0x3FC0E6973998DA48_f64, 0x3FEF712EB25C0888_f64, 0xBFC09B296F7C1EA9_f64, 0xBFD3DD77541EDDA7_f64,
                   0x3FB58FFCF4309615_f64, 0x3FBD3ABE845DCF49_f64, 0xBFA791DF538C37FA_f64, 0xBFA4F872F69CD6E8_f64,
                   0x3F9772E49EF6412B_f64, 0x3F8CBC0807393909_f64, 0xBF85F06A30F93319_f64, 0x3FC1000000000000_f64,
                   0x3C3708A564FAD29A_f64, 0}},
                 {24,
                  {0x3FE7F0E1A4CD846E_f64, 0x3FDC2D4CC872DC09_f64, 0xBFD514A99F92ED53_f64, 0x3FB9846A6CF2F337_f64,
                   0x3FA20896939AB161_f64, 0xBFA97E801F31EE0D_f64, 0x3F92A11F47B82085_f64, 0x3F717D70FE289C34_f64,
                   0xBF7FDCF1D3F6CE2D_f64, 0x3F69F607E81AF6B6_f64, 0x3F3F925C80D0F889_f64, 0x3FEF000000000000_f64,
                   0x3C716F7EEF7B61AD_f64, 0}},
                 {58,
                  {0x3FEFFFFFFFFFFFFE_f64, 0x3CB72071400E6275_f64, 0xBCB72071400A9F37_f64, 0x3CAED5EC39A77629_f64,
                   0xBC9ED5EC3B530600_f64, 0x3C88AB2BFED159DE_f64, 0xBC70721D1220B3FC_f64, 0x3C52C96049721FB8_f64,
                   0xBC32C971215735DC_f64, 0x3C112EF658AB41A9_f64, 0xBBEB7B598C6AD3DE_f64, 0x403287E0C98F84E5_f64,
                   0x3C91BF1D80474F0F_f64, 0}}},
  });
});

}  // namespace
}  // namespace tables
