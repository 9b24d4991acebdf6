// ln(1 + x) = e ln 2 + ln(1024 / R) + ln(1 + u), for an integer R between 512 and 1024: see IntegerReciprocal.
#include "core/kernel.h"
#include "explog/log1p_reduction.h"
#include "explog/log_special.h"
#include "explog/tables/ln.h"
#include "numerics/polynomial.h"
#include "numerics/tables/ln_centred.h"

namespace zorvm {
namespace {

struct Log1pLanes_64f : LogLanes<double, 8, Log1pSpecialLane_64f> {
  using Reduction = IntegerReciprocal<V, 512>;
  static constexpr double kSmallestArgument = -1 + 0x1p-53;
  static constexpr double kLargestArgument = 0x1p1013 - 0x1p972;  // up to here the multiplier's power of two is normal

  static auto flagged(V x) { return outside(x, kSmallestArgument, kLargestArgument); }

  // 1 + x with a head whose product with R is exact.
  static HiLo<V> shortOnePlus(V x) {
    constexpr int kBitsOfR = 10;
    constexpr double kPowerOfTwoR = 0x1p-31;  // for a smaller |x|, R is 512 or 1024
    return OnePlus(x).shortened<kBitsOfR>(kPowerOfTwoR);
  }
};

// Largest error 2.1e6 ulp.
struct Log1pA26 : Log1pLanes_64f {
  static V fast(V x) {
    const auto w = OnePlus(x).rounded();
    const Reduction reduction(w.hi);
    const V u = residualOf(w, reduction.multiplier()).hi;
    const auto [entry, multiple] = reduction.centredTerms(LnTable513_64f, kLn2<double>);
    return polynomial(u, kLnCubic_64f) * (u * u) + ((u + entry) + multiple);
  }
};

// Largest error 2.6 ulp.
struct Log1pA50 : Log1pLanes_64f {
  static V fast(V x) {
    const auto w = shortOnePlus(x);
    const Reduction reduction(w.hi);
    const V u = residualOf(w, reduction.multiplier()).hi;
    const auto [entry, multiple] = reduction.centredTerms(LnTable513_64f, kLn2<double>);
    return ((polynomialByPairs(u, kLnQuintic_64f) * (u * u) + u) + entry) + multiple;
  }
};

// Largest error 0.75 ulp, and above 2^1013 1.5 ulp.
struct Log1pA53 : Log1pLanes_64f {
  static V fast(V x) {
    const auto w = shortOnePlus(x);
    const Reduction reduction(w.hi);
    const auto [u, uError] = residualOf(w, reduction.multiplier());
    const auto [hi, lo] = reduction.leadingTermsPlus(u, LnHiLoTable513_64f, kShortLn2_64f);
    return (lo + (polynomialByPairs(u, kLnQuintic_64f) * (u * u) + uError)) + hi;
  }
};

}  // namespace

ZORVM_KERNEL(Log1p_64f_A26, Log1pA26);
ZORVM_KERNEL(Log1p_64f_A50, Log1pA50);
ZORVM_KERNEL(Log1p_64f_A53, Log1pA53);

}  // namespace zorvm
