#include "core/kernel.h"
#include "explog/log_reduction.h"
#include "explog/log_special.h"
#include "explog/tables/log10.h"
#include "numerics/polynomial.h"

namespace zorvm {
namespace {

using Log10Lanes_64f = LogLanes<double, 8, Log10SpecialLane_64f>;

// log10 x = e log10 2 + log10(1024 / R) + log10(1 + u), for an integer R between 512 and 1024: see IntegerReciprocal.
struct Log10ByCentredTable : Log10Lanes_64f {
  using Reduction = IntegerReciprocal<V, 512>;
  static constexpr double kLog10Of2 = 0x3FD34413509F79FF_f64;
  // (log10(1 + u) - u log10 e) / u^2.
  static constexpr double kQuintic[] = {0xBFCBCB7B1526DE36_f64, 0x3FC287A7636F341E_f64, 0xBFBBCB7D4EFBE80B_f64,
                                        0x3FB63C65231FBD16_f64};
  static constexpr double kCubic[] = {kQuintic[0], kQuintic[1]};

  template <size_t kCount>
  static V sumOfTerms(const Reduction& reduction, V u, const double (&series)[kCount]) {
    const auto [entry, multiple] = reduction.centredTerms(Log10Table513_64f, kLog10Of2);
    return ((polynomialByPairs(u, series) * (u * u) + u * std::numbers::log10e) + entry) + multiple;
  }
};

// Largest error 3.0e6 ulp.
struct Log10A26 : Log10ByCentredTable {
  static V fast(V x) {
    const Reduction reduction(x);
    return sumOfTerms(reduction, reduction.roughResidual(), kCubic);
  }
};

// Largest error 2.1 ulp.
struct Log10A50 : Log10ByCentredTable {
  static V fast(V x) {
    const Reduction reduction(x);
    return sumOfTerms(reduction, reduction.residual(), kQuintic);
  }
};

// log10 x = e log10 2 + log10(444 / R) + log10(1 + t / Log10Scale), for an integer R between 222 and 444.
// Largest error 0.52 ulp.
struct Log10A53 : Log10Lanes_64f {
  // Both parts are short enough that their products with an exponent are exact.
  static constexpr HiLo<double> kShortLog10Of2 = {0x3FD34413509F0000_f64, 0x3D7E7FBCC47C0000_f64};
  // log10(1 + t / Log10Scale) / t - 1.
  static constexpr double kSeries[] = {0x3F5A7A6CBF2E410C_f64, 0xBFF27AF2DC77B115_f64, 0x3FFC6A02DC954978_f64,
                                       0xC008930964D2FA9B_f64, 0x4016ABA863A166DB_f64, 0xC025C91A15F7EB9F_f64};

  static V fast(V x) {
    const IntegerReciprocal<V, 222> reduction(x, Log10Scale);
    const V t = reduction.residual();
    const auto [hi, lo] = reduction.leadingTermsPlus(t, Log10Table_64f_A53, kShortLog10Of2);
    return (lo + polynomialByPairs(t, kSeries) * t) + hi;
  }
};

}  // namespace

ZORVM_KERNEL(Log10_64f_A26, WithSignallingTail<Log10A26, 8>);
ZORVM_KERNEL(Log10_64f_A50, WithSignallingTail<Log10A50, 8>);
ZORVM_KERNEL(Log10_64f_A53, WithSignallingTail<Log10A53, 8>);

}  // namespace zorvm
