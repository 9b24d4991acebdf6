// ln x = e ln 2 + ln(1 + f), with x = 2^e (1 + f) and |f| <= 1/3. Each kSeries is (ln(1 + f) - f) / f^2.
#include "core/kernel.h"
#include "explog/log_reduction.h"
#include "explog/log_special.h"
#include "numerics/polynomial.h"

namespace zorvm {
namespace {

using LnLanes_32f = LogLanes<float, 16, LnSpecialLane_32f>;

// Largest error 8315 ulp.
constexpr float kSeriesA11[] = {-0.5f, 0x3EB4A830_f32, 0xBE89233C_f32};
// Largest error 4.0 ulp.
constexpr float kSeriesA21[] = {-0.5f,          0x3EAAAEE7_f32, 0xBE80061D_f32, 0x3E4AFB81_f32,
                                0xBE289358_f32, 0x3E2DB86B_f32, 0xBE1B6A22_f32};

template <const auto& kSeries>
struct LnWithRoundedLn2 : LnLanes_32f {
  static V fast(V x) {
    const auto [e, f] = centredSplit(x, kTwoThirds);
    return e * kLn2<float> + (polynomial(f, kSeries) * f * f + f);
  }
};

// Largest error 0.98 ulp.
struct LnA24 : LnLanes_32f {
  static constexpr float kSeries[] = {-0.5f,          0x3EAAAA83_f32, 0xBE7FFF78_f32, 0x3E4CE814_f32, 0xBE2ACEE6_f32,
                                      0x3E0F6B8C_f32, 0xBDF9889E_f32, 0x3E0F335D_f32, 0xBE0402C8_f32};

  static V fast(V x) {
    const auto [e, f] = centredSplit(x, kTwoThirds);
    return e * kLn2Step_32f.hi + (e * kLn2Step_32f.lo + (polynomial(f, kSeries) * f * f + f));
  }
};

}  // namespace

ZORVM_KERNEL(Ln_32f_A11, LnWithRoundedLn2<kSeriesA11>);
ZORVM_KERNEL(Ln_32f_A21, LnWithRoundedLn2<kSeriesA21>);
ZORVM_KERNEL(Ln_32f_A24, LnA24);

}  // namespace zorvm
