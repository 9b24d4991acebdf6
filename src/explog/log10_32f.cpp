#include "core/kernel.h"
#include "explog/log_reduction.h"
#include "explog/log_special.h"
#include "explog/tables/log10.h"
#include "numerics/polynomial.h"

namespace zorvm {
namespace {

using Log10Lanes_32f = LogLanes<float, 16, Log10SpecialLane_32f>;

// Both parts are short enough that their products with an exponent are exact.
constexpr HiLo<float> kShortLog10Of2 = {0x3E9A2100_f32, 0xB64AF600_f32};

// log10 x = e log10 2 + log10(1 + f), with x = 2^e (1 + f) and |f| <= 1/3. Largest error 996 ulp.
struct Log10A11 : Log10Lanes_32f {
  static constexpr float kLog10Of2 = 0x3E9A209B_f32;
  // log10(1 + f) / f.
  static constexpr float kSeries[] = {0x3EDE5CAE_f32, 0xBE5E0922_f32, 0x3E137DBE_f32, 0xBDF4ED71_f32, 0x3DCDC127_f32};

  static V fast(V x) {
    const auto [e, f] = centredSplit(x, kTwoThirds);
    return polynomial(f, kSeries) * f + e * kLog10Of2;
  }
};

// The same to a higher degree. Largest error 2.7 ulp.
struct Log10A21 : Log10Lanes_32f {
  static constexpr float kLog10e = 0x3EDE5BD9_f32;
  // (log10(1 + f) - f log10 e) / f^2.
  static constexpr float kSeries[] = {0xBE5E5BC5_f32, 0x3E143CE5_f32, 0xBDDE6E20_f32, 0x3DB20B96_f32,
                                      0xBD91FB27_f32, 0x3D775317_f32, 0xBD890073_f32, 0x3D8063B4_f32};

  static V fast(V x) {
    const auto [e, f] = centredSplit(x, kTwoThirds);
    return ((polynomialByPairs(f, kSeries) * f + kLog10e) * f + e * kShortLog10Of2.lo) + e * kShortLog10Of2.hi;
  }
};

// log10 x = e log10 2 + log10(222 / R) + log10(1 + t / Log10Scale), for an integer R between 111 and 222: see
// IntegerReciprocal. Largest error 0.78 ulp.
struct Log10A24 : Log10Lanes_32f {
  // log10(1 + t / Log10Scale) / t - 1.
  static constexpr float kSeries[] = {0x3AD3D366_f32, 0xBF93D7E4_f32, 0x3FE35103_f32};

  static V fast(V x) {
    const IntegerReciprocal<V, 111> reduction(x, Log10Scale);
    const V t = reduction.residual();
    const auto [hi, lo] = reduction.leadingTermsPlus(t, Log10Table_32f_A24, kShortLog10Of2);
    return (lo + polynomial(t, kSeries) * t) + hi;
  }
};

}  // namespace

ZORVM_KERNEL(Log10_32f_A11, WithSignallingTail<Log10A11, 16>);
ZORVM_KERNEL(Log10_32f_A21, WithSignallingTail<Log10A21, 16>);
ZORVM_KERNEL(Log10_32f_A24, WithSignallingTail<Log10A24, 16>);

}  // namespace zorvm
