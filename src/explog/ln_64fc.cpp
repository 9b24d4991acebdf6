#include "explog/complex_ln.h"

namespace zorvm {
namespace {

using V = F64x16;
using C = ComplexVec<double, V::kLanes>;

// ---- The norm a^2 + b^2, for a >= b >= 0 ----

// x^2 = leading + cross.hi + cross.lo exactly, from three pieces of x whose products are exact.
struct ExactSquare {
  V leading;
  HiLo<V> cross;

  explicit ExactSquare(V x) {
    const auto [x1, rest] = dekkerSplit(x);
    const auto [x2, x3] = dekkerSplit(rest);
    const auto [sum, error] = fastTwoSum(2 * (x1 * x2), 2 * (x1 * x3) + x2 * x2);
    leading = x1 * x1;
    cross = {sum, error + (2 * (x2 * x3) + x3 * x3)};
  }
};

// For a norm near 1. The low part is rounded at 2^-130 or below.
HiLo<V> normMinusOne(V a, V b) {
  const ExactSquare aa(a), bb(b);
  const auto leading = fastTwoSum(aa.leading, bb.leading);
  const auto first = twoSum(leading.hi - 1, leading.lo);
  const auto second = twoSum(first.hi, aa.cross.hi);
  const auto third = twoSum(second.hi, bb.cross.hi);
  return {third.hi, (((first.lo + second.lo) + third.lo) + aa.cross.lo) + bb.cross.lo};
}

// To some 76 bits.
HiLo<V> normInParts(V a, V b) {
  const auto [aHi, aLo] = dekkerSplit(a);
  const auto [bHi, bLo] = dekkerSplit(b);
  const auto first = fastTwoSum(aHi * aHi, bHi * bHi);
  const auto second = fastTwoSum(first.hi, aHi * aLo + aLo * a);
  const auto third = fastTwoSum(second.hi, bHi * bLo + bLo * b);
  return {third.hi, (second.lo + third.lo) + first.lo};
}

// ln s, with a series for (ln(1 + u) - u) / u^2.
V lnInParts(HiLo<V> s, const auto& series) {
  const auto [base, parts] = lnTerms(s.hi, exponentOf(s.hi), s.lo * reciprocalBinade(s.hi));
  const V u = parts.hi + parts.lo;
  return (base.hi + parts.hi) + ((base.lo + parts.lo) + polynomial(u, series) * (u * u));
}

// ---- The kernels ----

// A class supplies lnFar(a, b) = ln(a^2 + b^2), argument(y, x), and kNearSeries for (ln(1 + d) - d) / d^2.
template <class Class>
class LnKernel_64fc : public ComplexLnLanes {
 public:
  static constexpr int kLanes = V::kLanes;

  auto fast(C z) const {
    const V a = max(abs(z.re), abs(z.im)), b = min(abs(z.re), abs(z.im));
    const auto [ln, cancelled] = lnOfNorm(a, b);
    return Flagged{C{0.5 * ln, Class::argument(z.im, z.re)}, range_.excludes(z.im, z.re) | cancelled};
  }

 private:
  static constexpr double kNearCircle = 0.0625;
  static constexpr double kNearLow = 0x3FE5E8ADD236A58F_f64;   // sqrt(15/32) and sqrt(17/16): the range of the
  static constexpr double kNearHigh = 0x3FF07E0F66AFED07_f64;  // larger part near the circle
  // Below this, the rounding errors of normMinusOne show, unless a is 1 and nothing cancels.
  static constexpr double kDeepCancellation = 0x1p-70;

  static Flagged<V, Mask<double, kLanes>> lnOfNorm(V a, V b) {
    const auto isNear = (a > kNearLow) & (a <= kNearHigh) & (abs((a * a - 1) + b * b) <= kNearCircle);
    if (!any(isNear)) return {Class::lnFar(a, b), {0}};
    const auto [d, dLo] = normMinusOne(a, b);
    const V ln = d + (dLo + polynomial(d, Class::kNearSeries) * (d * d));
    const auto cancelled = isNear & (abs(ln) < kDeepCancellation) & (a < 1);
    return {all(isNear) ? ln : select(isNear, ln, Class::lnFar(a, b)), cancelled};
  }

  // The squares and the quotient of the parts are normal; under denormals-are-zero their low parts must be, too.
  Magnitudes<double> range_ = {flushesSubnormals() ? 0x1p-450 : 0x1p-500, 0x1p500};
};

// The norm in one part, and the arc tangent of the smaller part over the larger. Largest error 2.2e7 ulp in each part.
struct LnA26 {
  static constexpr uint32_t kSteps = 256;
  static constexpr double kFarSeries[] = {0x3FEFFFFFFFFFF65D_f64, -0.50000071668846646, 0x3FD5555856DF3D52_f64};
  static constexpr double kNearSeries[] = {0xBFE000000065CC63_f64, 0x3FD5555025388A5E_f64, 0xBFCFFFF296D2991F_f64,
                                           0x3FC9B52E67C4D001_f64, 0xBFC570ED54C3DECE_f64};

  // ln(2^e m) = e ln 2 + ln g + ln(1 + u), where g is the grid point nearest to m and u = (m - g) / g.
  static V lnFar(V a, V b) {
    const V s = b * b + a * a;
    const auto j = gridPointTiesUp<kSteps>(s);
    const auto [lnG, reciprocal] = gather(LnStepTable257, j);
    const V g = toReal<double>(asSigned(j + kSteps)) * (1.0 / kSteps);
    const V u = (significandIn(s, 1) - g) * reciprocal;
    return polynomial(u, kFarSeries) * u + (exponentOf(s) * kLn2<double> + lnG);
  }

  static V argument(V y, V x) { return toQuadrant(quickAngle(y, x, kAtanSeriesA26), y, x); }
};

// The norm in two parts, and the same arc tangent to a higher degree. Largest error 4.5 ulp in each part.
struct LnA50 {
  static constexpr double kFarSeries[] = {0xBFDFFFFFFFFFFFF0_f64, 0x3FD555555554DAAB_f64, 0xBFCFFFFFFD84A062_f64,
                                          0x3FC99996A49ACEC3_f64, 0xBFC5538CCE361AE5_f64, 0x3FC1C14B148DC8DC_f64};
  static constexpr double kNearSeries[] = {0xBFE0000000000007_f64, 0x3FD555555554C16C_f64, 0xBFCFFFFFFFFDC885_f64,
                                           0x3FC99999A2D22D18_f64, 0xBFC5555561F1E3E6_f64, 0x3FC2490AD3E330CB_f64,
                                           0xBFBFFFC5BB8BC335_f64, 0x3FBCAC65688071E1_f64, -0.10089486309142254};

  static V lnFar(V a, V b) { return lnInParts(normInParts(a, b), kFarSeries); }

  static V argument(V y, V x) {
    const Octant octant(y, x, Diagonal::kFlat);
    const auto [seed, correction] = correctedSeed<4>(splitAfter<21>(octant.denominator));
    return toQuadrant(octant.angle(octant.numerator * (seed + correction), kAtanSeriesA50), y, x);
  }
};

// The norm and the reduced slope in two parts. Largest error 0.75 ulp in each part.
struct LnA53 {
  static constexpr double kNearSeries[] = {0xBFE0000000000008_f64, 0x3FD5555555555584_f64, 0xBFCFFFFFFFFD7E87_f64,
                                           0x3FC9999999955B1D_f64, 0xBFC555556314A98E_f64, 0x3FC24924A446D630_f64,
                                           0xBFBFFFC27495CE53_f64, 0x3FBC71826BA0DDF7_f64, 0xBFB9D5CF64C0CD03_f64,
                                           0x3FB7820E9766E2B0_f64};

  static V lnFar(V a, V b) { return lnInParts(normInParts(a, b), kLnSeries); }
  static V argument(V y, V x) { return preciseAtan2(y, x); }
};

}  // namespace

ZORVM_KERNEL(Ln_64fc_A26, LnKernel_64fc<LnA26>);
ZORVM_KERNEL(Ln_64fc_A50, LnKernel_64fc<LnA50>);
ZORVM_KERNEL(Ln_64fc_A53, LnKernel_64fc<LnA53>);

}  // namespace zorvm
