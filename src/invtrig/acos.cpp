// acos x = pi/2 - asin x for |x| < 1/2, s + s P(w) for x >= 1/2 and pi - s - s P(w) for x <= -1/2; see asin_common.h.
#include "core/kernel.h"
#include "invtrig/asin_common.h"
#include "invtrig/pi.h"

namespace zorvm {
namespace {

// For |x| >= 1.
template <Real T>
Outcome<T> AcosSpecialLane(T x) {
  if (abs(x) > 1) return {kDefaultNaN<T>, StatusDomain};
  return x > 0 ? 0 : static_cast<T>(rounded(kPi<double>));
}

// The angle that the arc sine is added to: pi/2, 0 or pi.
template <Real T, int N>
HiLo<Vec<T, N>> baseAngle(Vec<T, N> x, Mask<T, N> small) {
  return {select(small, kHalfPi<T>.hi, keepIf(x < 0, kPi<T>.hi)),
          select(small, kHalfPi<T>.lo, keepIf(x < 0, kPi<T>.lo))};
}

// What a NaN argument gives: a NaN with the sign that -|x| passes on through the reduction, or with its own.
enum class NaNSign { kFromNegated, kOwn };

template <class Steps, NaNSign kNaNSign>
AsinReduction<Steps> reduction(typename Steps::V x) {
  return kNaNSign == NaNSign::kFromNegated ? AsinReduction<Steps>::fromNegated(x) : AsinReduction<Steps>(x);
}

// Largest error 533 ulp in A11, 1.3 in A21, 4.9e6 in A26 and 1.3 in A50. A NaN comes out with its sign set.
template <class Steps, class V = typename Steps::V, Real T = LaneOf<V>>
struct QuickAcos : AsinLanes<V> {
  static V fast(V x) {
    const auto r = reduction<Steps, NaNSign::kFromNegated>(x);
    const V t = xorBits(select(r.small, -r.a, r.root.positive()), signOf(x));
    return baseAngle(x, r.small).hi + r.beyondLinear(t, t);
  }

  static Outcome<T> element(T x) { return AcosSpecialLane(x); }
};

// With s and the base angle in two parts. Largest error 0.80 ulp in A24 and 0.83 in A53. The sign of a NaN is then
// that of the reduction's NaN exclusive-or that of x.
template <class Steps, NaNSign kNaNSign, class V = typename Steps::V, Real T = LaneOf<V>>
struct PreciseAcos : AsinLanes<V> {
  static V fast(V x) {
    const auto r = reduction<Steps, kNaNSign>(x);
    const V sign = signOf(x);
    const auto base = baseAngle(x, r.small);
    const V leading = select(r.small, -r.a, r.root.estimate);
    const V excess = zeroIf(r.small, r.root.excess);
    const V rest = r.beyondLinear(leading - excess, xorBits(base.lo, sign) - excess);
    return base.hi + xorBits(orderedAdd(rest, leading), sign);
  }

  static Outcome<T> element(T x) { return AcosSpecialLane(x); }
};

}  // namespace

ZORVM_KERNEL(Acos_32f_A11, QuickAcos<AsinStepsA11>);
ZORVM_KERNEL(Acos_32f_A21, QuickAcos<AsinStepsA21>);
ZORVM_KERNEL(Acos_32f_A24, PreciseAcos<AsinStepsA24, NaNSign::kOwn>);
ZORVM_KERNEL(Acos_64f_A26, QuickAcos<AsinStepsA26>);
ZORVM_KERNEL(Acos_64f_A50, QuickAcos<AsinStepsA50>);
ZORVM_KERNEL(Acos_64f_A53, PreciseAcos<AsinStepsA53, NaNSign::kFromNegated>);

}  // namespace zorvm
