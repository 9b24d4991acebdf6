#include "core/kernel.h"
#include "explog/log1p_reduction.h"
#include "explog/log_special.h"
#include "explog/tables/ln.h"
#include "numerics/polynomial.h"

namespace zorvm {
namespace {

struct Log1pLanes_32f : LogLanes<float, 8, Log1pSpecialLane_32f> {
  static constexpr float kSmallestArgument = -1 + 0x1p-24f;
};

// (ln(1 + f) - f) / f^2. Largest error 1568 ulp.
constexpr float kSeriesA11[] = {-0.5f, 0x3EAA7160_f32, 0xBE88E8FE_f32, 0x3E612933_f32};
// Largest error 2.2 ulp.
constexpr float kSeriesA21[] = {-0.5f,          0x3EAAAA94_f32, 0xBE80058E_f32, 0x3E4CE190_f32,
                                0xBE28AD37_f32, 0x3E0FCB12_f32, 0xBE1AD9E3_f32, 0x3E0D84ED_f32};

// ln(1 + x) = e ln 2 + ln(1 + f), with 1 + x = 2^e (1 + f) and |f| <= 1/3.
template <const auto& kSeries>
struct Log1pWithoutTable : Log1pLanes_32f {
  static constexpr float kLargestArgument = 0x1.FFFFFEp126f;  // up to here e <= 127

  // 2^-e, or 0 for e = 127. Its encoding is formed in floating point, since AVX has no wide integer arithmetic.
  static V halvings(V e) {
    constexpr float kExponentUnit = 0x1p23f;
    return reinterpret<float>(truncateToInt((Format<float>::kBias - e) * kExponentUnit));
  }

  static auto flagged(V x) { return outside(x, kSmallestArgument, kLargestArgument); }

  static V fast(V x) {
    const auto [head, rest] = OnePlus(x).rounded();
    const auto [e, fOfHead] = centredSplit(head, kTwoThirds);
    const V f = fOfHead + rest * halvings(e);
    return (polynomial(f, kSeries) * f * f + f) + e * kLn2<float>;
  }
};

// ln(1 + x) = e ln 2 + ln(256 / R) + ln(1 + u), for an integer R between 128 and 256: see IntegerReciprocal.
// Largest error 0.63 ulp.
struct Log1pA24 : Log1pLanes_32f {
  static constexpr float kLargestArgument = 0x1p118f;  // up to here the multiplier's power of two is normal
  static constexpr int kBitsOfR = 8;
  static constexpr float kPowerOfTwoR = 0x1p-12f;  // for a smaller |x|, R is 128 or 256
  // Both parts are short enough that their products with an exponent are exact.
  static constexpr HiLo<float> kShortLn2 = {0x3F317200_f32, 0x35BFBE00_f32};
  // (ln(1 + u) - u) / u^2.
  static constexpr float kSeries[] = {0xBF000036_f32, 0x3EAAAB39_f32};

  static auto flagged(V x) { return outside(x, kSmallestArgument, kLargestArgument); }

  static V fast(V x) {
    const auto w = OnePlus(x).shortened<kBitsOfR>(kPowerOfTwoR);
    const IntegerReciprocal<V, 128> reduction(w.hi);
    const auto [u, uError] = residualOf(w, reduction.multiplier());
    const auto [hi, lo] = reduction.leadingTermsPlus(u, Log1pTable_32f_A24, kShortLn2);
    return (lo + (polynomial(u, kSeries) * (u * u) + uError)) + hi;
  }
};

}  // namespace

ZORVM_KERNEL(Log1p_32f_A11, Log1pWithoutTable<kSeriesA11>);
ZORVM_KERNEL(Log1p_32f_A21, Log1pWithoutTable<kSeriesA21>);
ZORVM_KERNEL(Log1p_32f_A24, Log1pA24);

}  // namespace zorvm
