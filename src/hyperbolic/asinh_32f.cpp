#include "core/kernel.h"
#include "hyperbolic/inverse_32f.h"

namespace zorvm {
namespace {

// With a = |x|: an odd series up to Class::kSeriesLimit, then ln(a + sqrt(a^2 + 1)), and ln(2 a) where a^2 nears
// overflow. Class::ln(w, doublings) is ln(2^doublings * w).
template <class Class>
struct AsinhDirect : BlockKernel<1> {
  static constexpr float kHuge = 0x5F7FFFFF_f32;  // just below 2^64

  static auto flagged(F32x8 x) { return notBelow(abs(x), kHuge); }

  static F32x8 fast(F32x8 x) {
    const auto a = abs(x);
    const auto logarithm = Class::ln(Class::root(a * a + 1) + a, 0);
    return select(a > Class::kSeriesLimit, logarithm, oddSeries(a, Class::kSeries)) | signOf(x);
  }

  static F32x8 secondPath(F32x8 x) { return select(abs(x) < kInfinity<float>, Class::ln(abs(x), 1) | signOf(x), x); }
};

// The root comes straight from the processor's estimate. Largest error 3664 ulp.
struct AsinhA11 {
  static constexpr float kSeriesLimit = 1.2f;
  static constexpr float kSeries[] = {0xBE26F09F_f32, 0x3D66E497_f32, 0xBC43529D_f32};
  // ln m on [1, 2).
  static constexpr float kLn[] = {0xBFE83DE8_f32, 0x40420A5E_f32, 0xBFD8E6F1_f32, 0x3F0D2861_f32, 0xBD984132_f32};

  static F32x8 root(F32x8 t) { return t * rsqrtEstimate(t); }

  static F32x8 ln(F32x8 w, int doublings) {
    return polynomial(significandIn(w, 1), kLn) + exponentOf(w, doublings) * kLn2<float>;
  }
};

// The root is correctly rounded. Largest error 3.5 ulp.
struct AsinhA21 {
  static constexpr float kSeriesLimit = 1;
  static constexpr float kSeries[] = {0xBE2AA775_f32, 0x3D9913EF_f32, 0xBD2F6A55_f32,
                                      0x3CC55BF8_f32, 0xBC249944_f32, 0x3B073C0B_f32};

  static F32x8 root(F32x8 t) { return sqrt(t); }
  static F32x8 ln(F32x8 w, int doublings) { return lnByPolynomial(w, kLog1pA21, doublings); }
};

// asinh a = ln(a + sqrt(a^2 + 1)), in binary64 up to 4. Largest error 0.95 ulp.
struct AsinhA24 : BlockKernel<1> {
  using V = F32x16;
  static constexpr int kLanes = V::kLanes;
  static constexpr float kTiny = 0x1p-27;  // below it asinh x rounds to x

  static V fast(V x) {
    const auto a = abs(x);
    const auto isOwnResult = outside(a, kTiny, kLargest<float>);
    return select(isOwnResult, x, LnOfSumWithRoot_32f<V, 1>::of(zeroIf(isOwnResult, a)) | signOf(x));
  }
};

}  // namespace

ZORVM_KERNEL(Asinh_32f_A11, AsinhDirect<AsinhA11>);
ZORVM_KERNEL(Asinh_32f_A21, AsinhDirect<AsinhA21>);
ZORVM_KERNEL(Asinh_32f_A24, AsinhA24);

}  // namespace zorvm
