// asin a = a + a P(a^2) below 1/2, and pi/2 - s - s P(w) from there on; see asin_common.h.
#include "core/kernel.h"
#include "invtrig/asin_common.h"
#include "invtrig/pi.h"

namespace zorvm {
namespace {

// For |x| >= 1.
template <Real T>
Outcome<T> AsinSpecialLane(T x) {
  if (abs(x) > 1) return {kDefaultNaN<T>, StatusDomain};
  return static_cast<T>(copySign<double>(rounded(kHalfPi<double>), x));
}

// Largest error 536 ulp in A11, 2.3 in A21, 4.8e6 in A26 and 2.2 in A50.
template <class Steps, class V = typename Steps::V, Real T = LaneOf<V>>
struct QuickAsin : AsinLanes<V> {
  static V fast(V x) {
    const AsinReduction<Steps> r(x);
    const V t = select(r.small, r.a, r.root.negative());
    return xorBits(r.beyondLinear(t, t) + zeroIf(r.small, kHalfPi<T>.hi), signOf(x));
  }

  static Outcome<T> element(T x) { return AsinSpecialLane(x); }
};

// With pi/2 - s in two parts. Largest error 0.77 ulp in A24 and 0.88 in A53.
template <class Steps, class V = typename Steps::V, Real T = LaneOf<V>>
struct PreciseAsin : AsinLanes<V> {
  static V fast(V x) {
    const AsinReduction<Steps> r(x);
    const V hi = kHalfPi<T>.hi - r.root.estimate;
    const V roundingError = r.root.estimate - (kHalfPi<T>.hi - hi);
    const V lo = (kHalfPi<T>.lo + r.root.excess) - roundingError;
    const V t = select(r.small, r.a, r.root.negative());
    return xorBits(orderedAdd(r.beyondLinear(t, zeroIf(r.small, lo)), select(r.small, r.a, hi)), signOf(x));
  }

  static Outcome<T> element(T x) { return AsinSpecialLane(x); }
};

}  // namespace

ZORVM_KERNEL(Asin_32f_A11, QuickAsin<AsinStepsA11>);
ZORVM_KERNEL(Asin_32f_A21, QuickAsin<AsinStepsA21>);
ZORVM_KERNEL(Asin_32f_A24, PreciseAsin<AsinStepsA24>);
ZORVM_KERNEL(Asin_64f_A26, QuickAsin<AsinStepsA26>);
ZORVM_KERNEL(Asin_64f_A50, QuickAsin<AsinStepsA50>);
ZORVM_KERNEL(Asin_64f_A53, PreciseAsin<AsinStepsA53>);

}  // namespace zorvm
