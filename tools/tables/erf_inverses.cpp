// The tables of ErfInv, ErfcInv and CdfNormInv. src/special/inverse_pieces.h says how they are read.
#include "fit.h"
#include "support/oracle/erfc_inverse.h"
#include "table_file.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <set>
#include <stdexcept>

namespace tables {
namespace {

// Enough for the last bit of the highest coefficients, and much faster than the default.
constexpr int kSolvingPrecision = 200;

Real erfcInvOfExp(const Real& lnY) { return zorvm::test::erfcInvOfExp(Real(lnY).setPrecision(kSolvingPrecision)); }

// erfinv(1 - w) / (1 - w). Each value is needed for two tables.
Real erfInvFactor(const Real& w) {
  static std::map<Real, Real> values;
  if (!values.contains(w)) values.emplace(w, erfcInvOfExp(log(w)) / (1 - w));
  return values.at(w);
}

// The bits of c0 hi and c1 hi in a row {c0 lo, c1 lo, c2, ..., c0 hi, c1 hi}.
struct TwoPartHead {
  int c0Bits, c1Bits;
};

// {c0, c1, c2, ...} as {c0 lo, c1 lo, c2, ..., c0 hi, c1 hi}.
Row withTwoPartHead(Row c, const TwoPartHead& head) {
  const Real c0Hi = roundToBits(c[0], head.c0Bits), c1Hi = roundToBits(c[1], head.c1Bits);
  c[0] -= c0Hi;
  c[1] -= c1Hi;
  c.insert(c.end(), {c0Hi, c1Hi});
  return c;
}

// The inverse of withTwoPartHead.
Row joinedHead(Row c) {
  const Real c1Hi = c.back();
  c.pop_back();
  c[1] += c1Hi;
  c[0] += c.back();
  c.pop_back();
  return c;
}

Row negated(Row row) {
  for (Real& x : row) x = -x;
  return row;
}

struct PieceTables {
  std::string suffix;
  int slices;                                                // of each binade of w
  Row (*fit)(const RealFunction& f, const Real& halfWidth);  // {c0, c1, ...} for f on [-halfWidth, halfWidth]
  std::optional<TwoPartHead> head = {};
  std::map<int, Row> pinnedErfInv;
  // Rows that take the place of the fit where its results fell short: chosen among nearby values by the final results
  // of all three kernels over every argument that reads the row.
  std::map<int, Row> chosenErfInv = {};
  std::map<int, Row> knownCdfNormInv = {};
  std::map<int, Row> pinnedCdfNormInv = {};
  // Whether the inverse error function's row is the quantile's pinned row divided by sqrt(2) where only the latter is
  // pinned, so that the two stay one fit.
  bool erfInvOfPinnedCdfNormInv = false;
  // Whether the quantile's rows are the stored rows of the inverse error function times sqrt(2), each coefficient
  // rounded, rather than a fit of their own.
  bool scaledCdfNormInv = false;
  // Units in the last place by which a scaled constant term is moved, where that brings the quantile's results closer.
  std::map<int, int> cdfNormInvConstantSteps = {};
  // For the rows it takes: the inverse error function's row and the quantile's, fitted together.
  std::function<std::optional<std::pair<Row, Row>>(int j)> jointFit = {};
};

// x, a value of T, moved by that many units in its last place.
template <class T>
Real stepped(const Real& x, int ulps) {
  T y = static_cast<T>(roundTo<T>(x).toLDouble());
  for (; ulps != 0; ulps -= ulps > 0 ? 1 : -1) {
    y = std::nextafter(
        y, (ulps > 0) == (y > 0) ? std::numeric_limits<T>::infinity() : -std::numeric_limits<T>::infinity());
  }
  return y;
}

template <int kDegree>
Row interpolant(const RealFunction& f, const Real& halfWidth) {
  return chebyshevFit(f, -halfWidth, halfWidth, kDegree);
}

template <int kDegree>
Row binary32Minimax(const RealFunction& f, const Real& halfWidth) {
  return relativeMinimaxFit(f, -halfWidth, halfWidth, std::vector(kDegree + 1, 24));
}

// The tables of one class for the three families. The quantile's rows are sqrt(2) times those of the inverse error
// function: the same fit, which each table rounds for itself, or the same row fixed beforehand, as it is stored; or,
// where scaledCdfNormInv says so, every stored row of the inverse error function scaled and rounded again.
template <class T>
void addPieces(Output& out, const PieceTables& tables) {
  const int rows = std::numeric_limits<T>::digits * tables.slices;
  const auto fitRow = [&](int j, const Real& scale) {
    const Real halfWidth = Real(0.5) / tables.slices;
    const Real middle = 2 - (2 * (j % tables.slices) + 1) * halfWidth;
    const int exponent = -1 - j / tables.slices;
    const Row c =
        tables.fit([&](const Real& t) { return scale * erfInvFactor(ldexp(middle + t, exponent)); }, halfWidth);
    return tables.head ? withTwoPartHead(c, *tables.head) : c;
  };
  std::map<int, std::pair<Row, Row>> joint;
  for (int j = 0; j < rows && tables.jointFit; ++j) {
    if (tables.pinnedErfInv.contains(j)) continue;
    if (auto both = tables.jointFit(j)) joint.emplace(j, *both);
  }
  const auto erfInvRow = [&](int j) {
    if (tables.pinnedErfInv.contains(j)) return tables.pinnedErfInv.at(j);
    if (joint.contains(j)) return joint.at(j).first;
    if (tables.chosenErfInv.contains(j)) return tables.chosenErfInv.at(j);
    if (tables.erfInvOfPinnedCdfNormInv && tables.pinnedCdfNormInv.contains(j)) {
      Row c = tables.pinnedCdfNormInv.at(j);
      for (Real& x : c) x = roundTo<T>(x) / sqrt(Real(2));
      return tables.head ? withTwoPartHead(joinedHead(c), *tables.head) : c;
    }
    return fitRow(j, 1);
  };
  std::map<int, Row> erfInv;
  for (int j = 0; j < rows; ++j) erfInv.emplace(j, erfInvRow(j));

  const auto cdfNormInvRow = [&](int j) {
    if (joint.contains(j)) return joint.at(j).second;
    if (tables.scaledCdfNormInv) {
      Row c = erfInv.at(j);
      for (Real& x : c) x = roundTo<T>(roundTo<T>(x) * sqrt(Real(2)));
      if (tables.cdfNormInvConstantSteps.contains(j)) c[0] = stepped<T>(c[0], tables.cdfNormInvConstantSteps.at(j));
      return c;
    }
    if (!tables.pinnedErfInv.contains(j)) return fitRow(j, sqrt(Real(2)));
    Row c = tables.pinnedErfInv.at(j);
    for (Real& x : c) x = roundTo<T>(x) * sqrt(Real(2));
    return tables.head ? withTwoPartHead(joinedHead(c), *tables.head) : c;
  };

  out.add<T>({
      .name = "ErfInvPieceTable_" + tables.suffix,
      .comment = "erfinv(1 - w) / (1 - w), on " + std::to_string(tables.slices) + " slices of each binade of w.",
      .rows = rows,
      .row = [&](int j) { return erfInv.at(j); },
  });
  out.add<T>({
      .name = "ErfcInvPieceTable_" + tables.suffix,
      .comment = "The same function negated.",
      .rows = rows,
      .row = [&](int j) { return negated(erfInv.at(j)); },
  });
  out.add<T>({
      .name = "CdfNormInvPieceTable_" + tables.suffix,
      .comment = "The same function times sqrt(2).",
      .rows = rows,
      .row = cdfNormInvRow,
      .known = tables.knownCdfNormInv,
      .pinned = tables.pinnedCdfNormInv,
  });
}

// The joint fit of the binary64 class-A50 rows where w < 2^-44, judged by the final results of the three readers.
//
// All three multiply the polynomial's value g by 1 - w rounded: ErfInv by |x| = 1 - w exactly, ErfcInv by y - 1 and the
// quantile by 2p - 1, both 1 - w rounded to binary64 (with the sign of the result). Below 2^-44 a slice holds at most
// 64 multiples of 2^-53, so that rounding takes few values, each on a run of w, and the rounding of the final product,
// which follows g k 2^-53 for the multiplier 1 - k 2^-53, changes slowly along each run. Both are then known functions
// of w, and the fit aims at the value of g that gives the true result. Its one free rounding, that of g, still errs by
// up to half an ulp of g, both ways, in any small neighbourhood.

// The largest errors the fit allows: the quantile's, relative and in ulp; ErfcInv's; ErfInv's, in ulp and relative.
constexpr double kJointRelative = 3.25e-16, kJointQuantileUlps = 2.1, kJointErfcInvUlps = 2.1, kJointErfInvUlps = 2.28,
                 kJointErfInvRelative = 0.98 * 0x1p-51;

// The error of the rounded product v x for the binary64 v nearest to value, if its neighbours share it: where v x is
// nearly halfway between two binary64 numbers, it changes sign from one v to the next.
std::optional<Real> productRounding(const Real& value, const Real& x) {
  const Real v = roundTo<double>(value), step = 2 * ulpOf<double>(v);
  const auto error = [&](const Real& u) { return roundTo<double>(u * x) - u * x; };
  const Real e = error(v), resultUlp = ulpOf<double>(v * x);
  if (abs(error(v - step) - e) > resultUlp / 10 || abs(error(v + step) - e) > resultUlp / 10) return {};
  return e;
}

// What the three readers need of the quantile's polynomial at one w (in units of F, the quantile's value over sqrt(2)):
// the middle of the values that all of them allow, and how far from it they allow. c0Gap is ErfInv's c0 less the
// quantile's over sqrt(2): the offset that the other two readers see.
struct Allowance {
  Real target, room;
};

Allowance allowance(double w, const Real& c0Gap) {
  const Real root2 = sqrt(Real(2)), f = erfInvFactor(w);
  const double multiplier = w - 1.0;  // 2p - 1 or y - 1: 1 - w rounded, negative
  const Real m = -Real(multiplier), exact = f * (1 - Real(w)) / m;
  const Real g = root2 * exact, gUlp = ulpOf<double>(g), fUlp = ulpOf<double>(exact);
  const Real resultUlpG = ulpOf<double>(g * m), resultUlpF = ulpOf<double>(exact * m);

  const auto gRounding = productRounding(g, multiplier);
  const Real target = (g - gRounding.value_or(0) / multiplier) / root2;
  const Real gUnknown = gRounding ? Real(0) : resultUlpG / 2 / m;
  const Real quantileRoom = std::min(kJointRelative * g, kJointQuantileUlps * resultUlpG / m) - gUlp / 2 - gUnknown;

  const auto fRounding = productRounding(exact, -Real(multiplier));
  const Real erfcInvTarget = exact - fRounding.value_or(0) / -Real(multiplier);
  const Real fUnknown = fRounding ? Real(0) : resultUlpF / 2 / m;
  Real erfcInvRoom = kJointErfcInvUlps * resultUlpF / m - fUlp / 2 - fUnknown;
  if (m == 1 - Real(w)) {  // w is also an argument of ErfInv, which gives the same result as ErfcInv there
    erfcInvRoom = std::min({erfcInvRoom, kJointErfInvUlps * resultUlpF / m - fUlp / 2 - fUnknown,
                            kJointErfInvRelative * exact - fUlp / 2 - fUnknown});
  }
  const Real shift = c0Gap - (erfcInvTarget - target);
  const Real low = std::max(-quantileRoom / root2, -erfcInvRoom - shift);
  const Real high = std::min(quantileRoom / root2, erfcInvRoom - shift);
  return {target + (low + high) / 2, (high - low) / 2};
}

// The arguments a row is judged on: a spread over the slice, and each run on which 1 - w rounds to one value, at its
// ends, next to them and inside.
std::vector<double> jointPoints(double low, double high) {
  std::set<double> w;
  const double middle = (low + high) / 2, halfWidth = (high - low) / 2;
  constexpr int kSpread = 360;
  for (int k = 0; k < kSpread; ++k) w.insert(middle - halfWidth * std::cos(std::numbers::pi * (k + 0.5) / kSpread));
  w.insert({low, middle, std::nextafter(high, 0.0)});
  for (double k = std::floor(low * 0x1p53); (k - 0.5) * 0x1p-53 < high; ++k) {
    const double start = std::max(low, (k - 0.5) * 0x1p-53),
                 end = std::min(std::nextafter(high, 0.0), (k + 0.5) * 0x1p-53);
    if (start >= end) continue;
    w.insert({start, std::nextafter(start, 1.0), std::nextafter(end, 0.0), end});
    for (int i = 1; i < 16; ++i) w.insert(start + (end - start) * i / 16);
    for (int i = 1; i <= 5; ++i)
      w.insert({start + std::ldexp(end - start, -4 * i), end - std::ldexp(end - start, -4 * i)});
  }
  return {w.lower_bound(low), w.lower_bound(high)};
}

std::optional<std::pair<Row, Row>> jointFitA50(int j) {
  const int exponent = -1 - j / 4;
  if (exponent > -45) return {};
  const double middle = 1.125 + (3 - j % 4) / 4.0;
  const double low = std::ldexp(middle - 0.125, exponent), high = std::ldexp(middle + 0.125, exponent);
  const double centre = std::ldexp(middle, exponent);
  const std::vector<double> points = jointPoints(low, high);
  const auto offset = [&](double w) { return Real(std::ldexp(w, -exponent) - middle); };  // t, exact
  const Real root2 = sqrt(Real(2)), f = erfInvFactor(centre);

  // c0 of ErfInv within one ulp of F at the centre; the quantile's c0 near its target there, within two ulp of
  // sqrt(2) times the other.
  const Real erfInvC0 = roundTo<double>(f), quantileC0 = roundTo<double>(root2 * allowance(centre, 0).target);
  Real bestLevel = 1e9;
  std::pair<Row, Row> best;
  for (int dr = -1; dr <= 1; ++dr) {
    for (int dc = -2; dc <= 2; ++dc) {
      const Real r0 = erfInvC0 + dr * ulpOf<double>(erfInvC0), c0 = quantileC0 + dc * ulpOf<double>(quantileC0);
      if (abs(r0 - f) > ulpOf<double>(r0) || abs(c0 - root2 * r0) > 2 * ulpOf<double>(quantileC0)) continue;
      const Real base = c0 / root2;
      // P = base + t q(t): q is fitted where t != 0, and the centre's error is fixed by the constant term.
      Row t, value, weight;
      Real level = 0;
      for (const double w : points) {
        const Allowance a = allowance(w, r0 - base);
        if (a.room <= 0) level = 1e9;
        if (w == centre) {
          level = max(level, abs(base - a.target) / a.room);
          continue;
        }
        t.push_back(offset(w));
        value.push_back((a.target - base) / t.back());
        weight.push_back(abs(t.back()) / a.room);
      }
      if (level >= bestLevel) continue;
      const Row q = weightedMinimaxFit(t, value, weight, 10);
      for (std::size_t i = 0; i < t.size(); ++i) level = max(level, abs(valueAt(q, t[i]) - value[i]) * weight[i]);
      if (level >= bestLevel) continue;
      bestLevel = level;
      best = {{r0}, {c0}};
      for (const Real& c : q) {
        best.first.push_back(roundTo<double>(c));
        best.second.push_back(roundTo<double>(root2 * c));
      }
    }
  }
  if (bestLevel > 1) throw std::runtime_error("no joint fit keeps the figures in row " + std::to_string(j));
  return best;
}

const TableFile pieces32("special/tables/inverse_pieces_32f.h", [](Output& out) {
  addPieces<float>(out, {
                            .suffix = "32f_A11",
                            .slices = 16,
                            .fit = binary32Minimax<1>,
                            .pinnedErfInv = {{0, {0.886311948, -0.00362704508}},
                                             {15, {0.949106634, -0.150480509}},
                                             {16, {0.956403196, -0.0815284923}},
                                             {383, {3.82864356, -0.122733742}}},
                            .pinnedCdfNormInv = {{0, {1.2534343, -0.00512941647}},
                                                 {200, {3.74723816, -0.170467138}},
                                                 {383, {5.41451931, -0.173571721}}},
                        });
  addPieces<float>(out, {
                            .suffix = "32f_A21",
                            .slices = 8,
                            .fit = binary32Minimax<3>,
                            .pinnedErfInv = {{0, {0.886453629, -0.00725821685, 0.058222048, -0.00200254866}},
                                             {7, {0.94446677, -0.142561883, 0.122583635, -0.0683875084}},
                                             {8, {0.958968163, -0.0837462321, 0.0361752622, -0.0114381248}},
                                             {191, {3.82483602, -0.11920058, 0.0544385351, -0.033703573}}},
                            .chosenErfInv = {{5, {0x1.d4c6f6p-1, -0x1.76e838p-4, 0x1.60a992p-4, -0x1.12c738p-5}},
                                             {6, {0x1.db5c1cp-1, -0x1.d639cp-4, 0x1.9e3de2p-4, -0x1.840f6ap-5}},
                                             {12, {0x1.02fd0cp+0, -0x1.0d7b36p-3, 0x1.05167ap-4, -0x1.d61d2ep-6}},
                                             {14, {0x1.0c8f9p+0, -0x1.5c0614p-3, 0x1.7b42cep-4, -0x1.a16d36p-5}},
                                             {15, {0x1.12656ap+0, -0x1.90d302p-3, 0x1.d8069p-4, -0x1.240782p-4}},
                                             {22, {0x1.332f04p+0, -0x1.8c249ap-3, 0x1.72ec2cp-4, -0x1.997feep-5}},
                                             {23, {0x1.39c322p+0, -0x1.bfcb7p-3, 0x1.cd94b6p-4, -0x1.1cc32ap-4}},
                                             {30, {0x1.5d132ep+0, -0x1.9e7cdap-3, 0x1.6773c8p-4, -0x1.8880ecp-5}},
                                             {32, {0x1.69a184p+0, -0x1.fe30cap-4, 0x1.0ab1cp-5, -0x1.6b486cp-7}},
                                             {33, {0x1.6dc0aep+0, -0x1.10dfaap-3, 0x1.2fe622p-5, -0x1.b13dd2p-7}},
                                             {34, {0x1.722be6p+0, -0x1.2532dep-3, 0x1.5c6d28p-5, -0x1.0af316p-6}},
                                             {36, {0x1.7c1676p+0, -0x1.581364p-3, 0x1.dbcdbep-5, -0x1.aa3d5p-6}},
                                             {38, {0x1.87e35ep+0, -0x1.9f8b7p-3, 0x1.583c76p-4, -0x1.7589fap-5}},
                                             {39, {0x1.8ebdd8p+0, -0x1.cf6838p-3, 0x1.aae7c4p-4, -0x1.028c2ep-4}},
                                             {40, {0x1.946baap+0, -0x1.fb1a12p-4, 0x1.fdf1fep-6, -0x1.519eaap-7}},
                                             {43, {0x1.a1968cp+0, -0x1.38524p-3, 0x1.81e0d4p-5, -0x1.3daa48p-6}},
                                             {46, {0x1.b23dep+0, -0x1.968506p-3, 0x1.47d256p-4, -0x1.609b7p-5}},
                                             {47, {0x1.b8efcap+0, -0x1.c4105p-3, 0x1.962e22p-4, -0x1.eb89cp-5}},
                                             {63, {0x1.0486f6p+1, -0x1.a0dc8ap-3, 0x1.6f40ccp-4, -0x1.bc2a9ep-5}},
                                             {114, {0x1.6e779ap+1, -0x1.916b72p-4, 0x1.c4fdcap-6, -0x1.5091aap-7}},
                                             {116, {0x1.71d8f8p+1, -0x1.d35e44p-4, 0x1.346c1cp-5, -0x1.20f1dap-6}},
                                             {117, {0x1.73c0ccp+1, -0x1.fd8eccp-4, 0x1.7083dcp-5, -0x1.5c6b62p-6}}},
                            .knownCdfNormInv = {{0, {1.25363469, -0.0102646686, 0.0823384076, -0.00283203158}}},
                            .pinnedCdfNormInv = {{100, {3.75259185, -0.173934713, 0.0570740066, -0.0257965773}},
                                                 {191, {5.40913534, -0.168575078, 0.0769877136, -0.04766405}}},
                            .erfInvOfPinnedCdfNormInv = true,
                            .scaledCdfNormInv = true,
                            .cdfNormInvConstantSteps = {{6, +1},
                                                        {30, +1},
                                                        {36, +1},
                                                        {40, -1},
                                                        {63, -1},
                                                        {74, -1},
                                                        {77, +1},
                                                        {96, +1},
                                                        {97, +1},
                                                        {117, +1},
                                                        {132, -1},
                                                        {135, -1},
                                                        {145, +1},
                                                        {151, -1},
                                                        {163, -1},
                                                        {168, +1},
                                                        {175, +1},
                                                        {177, +1},
                                                        {183, -1}},
                        });
  addPieces<float>(out, {
                            .suffix = "32f_A24",
                            .slices = 8,
                            .fit = interpolant<5>,
                            .head = TwoPartHead{24, 12},
                            .pinnedErfInv = {{0,
                                              {-5.51076607e-09, 1.14865895e-06, 0.0581905656, -0.00199967995,
                                               0.00805986859, -0.000511604885, 0.886453629, -0.007259368896484375}},
                                             {7,
                                              {6.77662548e-09, 1.60031668e-05, 0.122381471, -0.0681794137, 0.0517549142,
                                               -0.0381223597, 0.944466889, -0.142578125}},
                                             {8,
                                              {1.21765442e-08, 2.45100782e-05, 0.0361571498, -0.0114278682,
                                               0.00463706581, -0.00188559468, 0.958968163, -0.083770752}},
                                             {191,
                                              {-8.42255403e-08, 9.47524256e-07, 0.0543464459, -0.0336015783,
                                               0.0235751159, -0.0176523477, 3.82483625, -0.11920166015625}}},
                            .pinnedCdfNormInv = {{0,
                                                  {4.48643611e-08, 6.76843172e-07, 0.082293883, -0.0028279745,
                                                   0.011398375, -0.000723518548, 1.25363469, -0.0102653503}},
                                                 {100,
                                                  {5.69805323e-08, -4.56059861e-05, 0.0570222922, -0.0257550906,
                                                   0.0132395197, -0.0072849202, 3.75259185, -0.17388916}},
                                                 {191,
                                                  {-1.5632456e-07, 3.83711358e-06, 0.0768574774, -0.0475198105,
                                                   0.0333402492, -0.0249641892, 5.40913534, -0.168579102}}},
                            .erfInvOfPinnedCdfNormInv = true,
                        });
});

const TableFile pieces64("special/tables/inverse_pieces_64f.h", [](Output& out) {
  addPieces<double>(
      out,
      {
          .suffix = "64f_A26",
          .slices = 16,
          .fit = interpolant<3>,
          .pinnedErfInv = {{0, {0.8862835760655767, -0.0036261868484023696, 0.058057954459971, -0.000997714689178581}},
                           {15, {0.9490435994471584, -0.15041719010394483, 0.12914447541282092, -0.07507695368847918}},
                           {16, {0.9563860694677805, -0.0815193424386781, 0.03511661962805234, -0.010869105227957133}},
                           {847, {5.860996832724438, -0.08156957110578117, 0.0390144192395657, -0.025059345427477734}}},
          .pinnedCdfNormInv =
              {{0, {1.2533942533804652, -0.005128202620709582, 0.08210634660093051, -0.0014109816448152064}},
               {400, {5.545350240593794, -0.08886983542761955, 0.021900899837478175, -0.00731309712120228}},
               {847, {8.288701209864653, -0.11535679373475227, 0.05517472081670363, -0.035439266167731215}}},
      });
  addPieces<double>(
      out, {
               .suffix = "64f_A50",
               .slices = 4,
               .fit = interpolant<11>,
               .pinnedErfInv =
                   {{0,
                     {0.8871351803645123, -0.014563386046519754, 0.05875579589031904, -0.004039394265801877,
                      0.008293601623110823, -0.0010424290017610736, 0.0014660194260780902, -0.00026584536765322537,
                      0.00029054778489063756, -6.777580081609877e-05, 6.251631156832607e-05, -1.7579552134666725e-05}},
                    {100,
                     {3.9271865626107076, -0.06588685299435044, 0.017048249172199728, -0.005976990344822663,
                      0.002369159593124929, -0.00100410193698845, 0.00044391827129481936, -0.0002020529671338689,
                      9.393925608141005e-05, -4.439051779881588e-05, 2.1485138521617854e-05, -1.0411307169689015e-05}},
                    {211,
                     {5.853673106039648, -0.07486311435796261, 0.0328068283355672, -0.01930885118829507,
                      0.01281498566898588, -0.00908257667779809, 0.006710066663376899, -0.005101239871200273,
                      0.003958812994708217, -0.003122347677470644, 0.002573946149439108, -0.002089018353662033}}},
               .knownCdfNormInv = {{0, someFields(12, {{0, 1.2545986037297951},
                                                       {1, -0.020595738061063327},
                                                       {2, 0.08309324341611454},
                                                       {11, -2.4861241049290576e-05}})},
                                   {211, someFields(12, {{0, 8.27834389625991},
                                                         {1, -0.1058724316465187},
                                                         {2, 0.04639586157060509},
                                                         {11, -0.002954318087795162}})}},
               .pinnedCdfNormInv = {{100, someFields(12, {{0, 5.553880498813439},
                                                          {1, -0.09317808108669276},
                                                          {2, 0.024109865194040746},
                                                          {11, -1.4723811801406447e-05}})}},
               .jointFit = jointFitA50,
           });
  addPieces<double>(
      out,
      {
          .suffix = "64f_A53",
          .slices = 4,
          .fit = interpolant<14>,
          .head = TwoPartHead{26, 26},
          .pinnedErfInv = {{0,
                            {2.5137890581822675e-09, 4.916799275721886e-11, 0.05875579589031858, -0.004039394265801299,
                             0.008293601623453061, -0.00104242900202547, 0.0014660193326892063, -0.00026584531496444283,
                             0.00029055929841974586, -6.778096635098589e-05, 6.186283353845844e-05,
                             -1.7334120581320147e-05, 1.3844056455575122e-05, -4.5205975460772585e-06,
                             3.2670847279364366e-06, 0.8871351778507233, -0.014563386095687747}},
                           {211,
                            {5.568151370187853e-09, -8.950377738715044e-10, 0.032806828335511705, -0.019308851188111358,
                             0.012814985710367596, -0.009082576761420255, 0.00671005538644702, -0.005101223303538792,
                             0.003960200161958287, -0.0031239628781653496, 0.002495569042399953, -0.0020126882255712096,
                             0.0016376783231782633, -0.001398612951718168, 0.001159899219632136, 5.853673100471497,
                             -0.07486311346292496}}},
          .pinnedCdfNormInv = {{0, someFields(17, {{0, -1.3823915760862766e-08},
                                                   {1, 1.375448334377981e-10},
                                                   {2, 0.08309324341611389},
                                                   {3, -0.0057125661544683085},
                                                   {14, 4.620355531669722e-06},
                                                   {15, 1.254598617553711},
                                                   {16, -0.02059573819860816}})},
                               {211, someFields(17, {{0, -1.9679420357786722e-08},
                                                     {1, 1.234482047792684e-10},
                                                     {2, 0.0463958615705266},
                                                     {3, -0.02730683922407093},
                                                     {14, 0.0016403452073897361},
                                                     {15, 8.278343915939331},
                                                     {16, -0.10587243176996708}})}},
      });
});

// z * erfcinv(e^(-1/z^2)) in t = z - (j + 4)/128 on [0, 1/128], the best fit in relative error. Each fit serves two
// tables: relative error does not change with the scale.
const Row& tailFit(int j) {
  static std::map<int, Row> fits;
  if (!fits.contains(j)) {
    const auto f = [&](const Real& t) {
      const Real z = Real(j + 4) / 128 + t;
      return z * erfcInvOfExp(-1 / (z * z));
    };
    fits.emplace(j, relativeMinimaxFit(f, 0, Real(1) / 128, std::vector(13, 300)));
  }
  return fits.at(j);
}

Row tailRow(int j, const Real& scale) {
  Row c = tailFit(j);
  for (Real& x : c) x *= scale;
  return withTwoPartHead(c, {16, 17});
}

// A row by its fields {c0 hi, c0 lo, c1 hi, c1 lo, c2}.
Row tailFields(const Row& head) {
  return someFields(15, {{13, head[0]}, {0, head[1]}, {14, head[2]}, {1, head[3]}, {2, head[4]}});
}

// A row whose highest coefficient was fixed beforehand, a few parts in 10^9 away from the best fit's.
Row tailC12(double c12) { return someFields(15, {{12, c12}}); }

const TableFile tail("special/tables/inverse_tail.h", [](Output& out) {
  out.add<double>({
      .name = "InvTailPieceTable_Erfc",
      .comment = "-z erfcinv(e^(-1/z^2)) for z = (j + 4)/128 + t and t in [0, 1/128], as\n"
                 "{c0 lo, c1 lo, c2, ..., c12, c0 hi, c1 hi} with high parts of 16 and 17 bits.",
      .rows = 28,
      .row = [](int j) { return tailRow(j, -1); },
      .known = {{0, tailFields({-0.9980316162109375, 4.5661687403011195e-06, 0.11069869995117188,
                                1.1528690828660196e-07, 1.2740848168886312})},
                {12, tailFields({-0.9791717529296875, 3.922614656465783e-06, 0.2718505859375, -1.1462106344232037e-07,
                                 0.5994701669617128})},
                {27, tailFields({-0.940765380859375, 4.646374257336404e-06, 0.3716583251953125, 1.2357149311705382e-06,
                                 0.2884495236076799})}},
      .pinned = {{0, tailC12(270239702985.8741)}, {12, tailC12(600978.2862013708)}, {27, tailC12(936.819926028659)}},
  });
  out.add<double>({
      .name = "InvTailPieceTable_CdfNorm",
      .comment = "The same function times -sqrt(2).",
      .rows = 28,
      .row = [](int j) { return tailRow(j, sqrt(Real(2))); },
      .known = {{0, tailFields({1.41143798828125, -1.4598496363098123e-05, -0.15655136108398438,
                                -4.0476434202825417e-07, -1.8018280276575436})},
                {27, tailFields({1.3304443359375, -7.746280572340833e-06, -0.525604248046875, -1.7435780210056153e-06,
                                 -0.4079292283460392})}},
      .pinned = {{0, tailC12(-382176653054.3002)}, {27, tailC12(-1324.8634448910893)}},
  });
});

}  // namespace
}  // namespace tables
