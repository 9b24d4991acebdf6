// ln x = e ln 2 + ln(1024 / R) + ln(1 + u), for an integer R between 512 and 1024: see IntegerReciprocal.
#include "core/kernel.h"
#include "explog/log_reduction.h"
#include "explog/log_special.h"
#include "explog/tables/ln.h"
#include "numerics/polynomial.h"
#include "numerics/tables/ln_centred.h"

namespace zorvm {
namespace {

struct LnLanes_64f : LogLanes<double, 8, LnSpecialLane_64f> {
  using Reduction = IntegerReciprocal<V, 512>;

  template <size_t kCount>
  static V byCentredTable(const Reduction& reduction, V u, const double (&series)[kCount]) {
    const auto [entry, multiple] = reduction.centredTerms(LnTable513_64f, kLn2<double>);
    return ((u + polynomialByPairs(u, series) * (u * u)) + entry) + multiple;
  }
};

// Largest error 2.1e6 ulp.
struct LnA26 : LnLanes_64f {
  static V fast(V x) {
    const Reduction reduction(x);
    return byCentredTable(reduction, reduction.roughResidual(), kLnCubic_64f);
  }
};

// Largest error 1.6 ulp.
struct LnA50 : LnLanes_64f {
  static V fast(V x) {
    const Reduction reduction(x);
    return byCentredTable(reduction, reduction.residual(), kLnQuintic_64f);
  }
};

// Largest error 0.75 ulp, and for subnormal x 1.5 ulp.
struct LnA53 : LnLanes_64f {
  static V fast(V x) {
    const Reduction reduction(x);
    const V u = reduction.residual();
    const auto [hi, lo] = reduction.leadingTermsPlus(u, LnHiLoTable513_64f, kShortLn2_64f);
    return (lo + polynomialByPairs(u, kLnQuintic_64f) * (u * u)) + hi;
  }
};

}  // namespace

ZORVM_KERNEL(Ln_64f_A26, LnA26);
ZORVM_KERNEL(Ln_64f_A50, LnA50);
ZORVM_KERNEL(Ln_64f_A53, LnA53);

}  // namespace zorvm
