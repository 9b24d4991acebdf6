// Below 2^-10 a polynomial. From there on x is reduced to |y| <= pi/4, where tan x is tan y or -cot y, and again to
// y = t + r with t = j pi/64 and 0 <= r < pi/64. With S = tan r,
//    tan y =  tan t + (tan t + cot t) S / (cot t - S),
//   -cot y = -cot t + (tan t + cot t) S / (tan t + S).
// Largest error 5.1 extended ulp.
#include "complex/ext_tan.h"

#include "complex/ext_series.h"
#include "complex/ext_trig_reduce.h"
#include "complex/tables/ext_tan.h"

namespace zorvm {
namespace {

// (tan x - x) / x^3, in x^2. The last serves up to pi/64.
constexpr ExtValue kDegree3 = 0x3FFD'AAAAAAAAAB333444_f80;
constexpr ExtValue kDegree5[] = {0x3FFD'AAAAAAAAAAAAA736_f80, 0x3FFC'888888BFCC6B5D1A_f80};
constexpr ExtValue kDegree9[] = {0x3FFD'AAAAAAAAAAAAAAAB_f80, 0x3FFC'8888888888888889_f80, 0x3FFA'DD0DD0DD0DA37AD5_f80,
                                 0x3FF9'B327AD54E4AE415D_f80};
constexpr ExtValue kDegree13[] = {0x3FFD'AAAAAAAAAAAAAAAB_f80, 0x3FFC'88888888888889BC_f80,
                                  0x3FFA'DD0DD0DD0D75E827_f80, 0x3FF9'B327A4464A5BED85_f80,
                                  0x3FF8'9136FBF9450380C3_f80, 0x3FF6'EC1ACDFA377C81F7_f80};

// (1/y - cot y) / y, in y^2.
constexpr ExtValue kCotangent[] = {0x3FFD'AAAAAAAAAAAAAAAB_f80, 0x3FF9'B60B60B60B60B60C_f80,
                                   0x3FF6'8AB355E008AAFD63_f80, 0x3FF2'DDEBBC99BFAA9234_f80,
                                   0x3FEF'B35477029EF47093_f80, 0x3FEC'915B6CEADEC1E375_f80};

constexpr ExtValue kStepsPerUnit = 0x4003'A2F9836E4E44152A_f80;              // 64 / pi
constexpr ExtPair kStep = {0x3FA921FB54400000_f64, 0x3D80B4611A626331_f64};  // pi / 64

// ---- Reduction to |y| <= pi/4 ----

// a - n pi/4 by Cody and Waite's method. The tail gathers the rounding errors of all subtractions but the first, which
// is exact, and the last.
template <size_t kParts>
ExtPair subtractOctants(ExtValue a, ExtValue n, const double (&quarterPi)[kParts]) {
  ExtPair y = {a - n * quarterPi[0], 0};
  for (size_t k = 1; k + 1 < kParts; ++k) {
    const auto [difference, error] = fastTwoSum(y.hi, -(n * quarterPi[k]));
    y = {difference, error + y.lo};
  }
  return {y.hi - n * quarterPi[kParts - 1], y.lo};
}

ReducedAngle reduce(ExtValue a) {
  const int e = exponentOf(a);
  if (e >= kHugeAngleExponent) return withShortHead<16>(ExtTrigReduce(a));
  const unsigned n = evenOctantOf(a);
  if (n == 0) return {n, splitHead<16>(a)};
  return {n, e < kFivePartExponent ? subtractOctants(a, n, kQuarterPiIn3) : subtractOctants(a, n, kQuarterPiIn5)};
}

// ---- Below pi/64 ----

// tan y / y - 1.
ExtValue tanExcess(ExtPair y) { return seriesInSquare<Scheme::kTwoChains>(sumOf(y), kDegree13); }

// r = -1/d rounded, and what it lacks.
ExtPair minusReciprocalOf(ExtPair d) {
  const ExtValue r = -1 / sumOf(d);
  return {r, r * (d.hi * r + (d.lo * r + 1))};
}

ExtValue smallTan(ExtPair y) {
  const ExtValue excess = tanExcess(y);
  const auto [leading, error] = fastTwoSum(y.hi, y.hi * excess);
  return leading + (error + (y.lo + excess * y.lo));
}

ExtValue smallMinusCot(ExtPair y) {
  const ExtValue sum = sumOf(y);
  const ExtValue z = sum * y.hi + y.lo * sum, zz = z * z;
  const ExtValue series = (oddChain(zz, kCotangent) * z) * sum + evenChain(zz, kCotangent) * sum;
  const auto [pole, poleRest] = minusReciprocalOf(y);
  return (series + poleRest) + pole;
}

// ---- The addition formulas ----

// What they need of t.
struct Node {
  ExtPair tanPlusCot, minusCot, tan;
};

Node nodeAt(int j) {
  const double* row = ExtTanTables[j - 1];
  return {{row[0], row[1]}, {row[2], row[3]}, {row[4], row[5]}};
}

ExtValue tanOfSum(const Node& t, ExtPair r) {
  const ExtValue excess = tanExcess(r);
  const ExtPair parts = {excess * r.hi + r.hi, r.lo + excess * r.lo};
  const ExtValue head = splitHead<16>(sumOf(parts)).hi;
  const ExtPair s = {head, (parts.hi - head) + parts.lo};

  const ExtPair numerator = {t.tanPlusCot.hi * s.hi, t.tanPlusCot.hi * s.lo + sumOf(s) * t.tanPlusCot.lo};
  const ExtPair reciprocal = minusReciprocalOf({s.hi + t.minusCot.hi, s.lo + t.minusCot.lo});
  const ExtValue tail = (reciprocal.lo * sumOf(numerator) + reciprocal.hi * numerator.lo) + t.tan.lo;
  return tail + (reciprocal.hi * numerator.hi + t.tan.hi);
}

ExtValue minusCotOfSum(const Node& t, ExtPair r) {
  const ExtPair s = {r.hi, r.lo + sumOf(r) * tanExcess(r)};
  const ExtPair numerator = fastTwoSum(t.tanPlusCot.hi * s.hi, t.tanPlusCot.hi * s.lo + sumOf(s) * t.tanPlusCot.lo);
  const ExtPair minusReciprocal = minusReciprocalOf({s.hi + t.tan.hi, s.lo + t.tan.lo});
  return sumOf(t.minusCot) - sumOf(numerator) * sumOf(minusReciprocal);
}

// tan(n pi/4 + y), for y > 0.
ExtValue tangentAt(unsigned n, ExtPair y) {
  const int j = static_cast<int>(sumOf(y) * kStepsPerUnit);
  if (j == 0) return tradesPlaces(n) ? smallMinusCot(y) : smallTan(y);
  const ExtPair r = {y.hi - j * kStep.hi, y.lo - j * kStep.lo};
  return tradesPlaces(n) ? minusCotOfSum(nodeAt(j), r) : tanOfSum(nodeAt(j), r);
}

}  // namespace

[[gnu::flatten]] ExtValue ExtTan(ExtValue x) {
  const int e = exponentOf(x);
  if (e < kTinyExponent) return firstTerm(x, x);
  if (e < -19) return x + (kDegree3 * (x * x)) * x;
  if (e < -12) return oddPolynomial(x, kDegree5);
  if (e < -10) return oddPolynomial<Scheme::kTwoChains>(x, kDegree9);

  const auto [n, y] = reduce(ExtAbs(x));
  const ExtValue sign = signFactor(signBit(sumOf(y)));
  return signFactor(signBit(x)) * sign * tangentAt(n, {sign * y.hi, sign * y.lo});
}

}  // namespace zorvm
