#include "core/kernel.h"
#include "hyperbolic/acosh_direct.h"
#include "hyperbolic/inverse_32f.h"

namespace zorvm {
namespace {

struct AcoshRanges_32f {
  static constexpr float kSeriesLimit = 1.5;
  static constexpr float kLargestSquarable = 0x5F7FFFFF_f32;  // just below 2^64

  // +Inf and the NaNs without a sign.
  static auto passesThrough(F32x8 x) { return asSigned(bits(x)) > asSigned(bits(kLargest<float>)); }
};

// The root is the processor's estimate after one Newton step. Largest error 2107 ulp.
struct AcoshA11 : AcoshRanges_32f {
  static constexpr float kSmallest = 0x3F800001_f32;  // the estimate for t = 0 is infinite
  // acosh(1 + t) / sqrt(t), and ln(1 + f) / f on [0, 1).
  static constexpr float kSeries[] = {0x3FB50431_f32, 0xBDEF95EC_f32, 0x3CB0D29D_f32};
  static constexpr float kLog1p[] = {0x3F7FE57C_f32, 0xBEF8E7C0_f32, 0x3E819B22_f32, 0xBD96D14A_f32};

  static F32x8 root(F32x8 t) {
    const auto estimate = rsqrtEstimate(t);
    const auto rough = t * estimate;
    return ((estimate * rough - 3) * rough) * -0.5f;
  }

  static F32x8 series(F32x8 t) { return polynomial(t, kSeries); }
  static F32x8 ln(F32x8 w, int doublings) { return lnByPolynomial(w, kLog1p, doublings); }
};

// The root is correctly rounded. Largest error 3.4 ulp.
struct AcoshA21 : AcoshRanges_32f {
  static constexpr float kSmallest = 1;
  static constexpr float kSeries[] = {0x3FB504F3_f32, 0xBDF159F9_f32, 0x3CD8B74A_f32, 0xBBF69D71_f32, 0x3AE6775B_f32};

  static F32x8 root(F32x8 t) { return sqrt(t); }
  static F32x8 series(F32x8 t) { return polynomial(t, kSeries); }
  static F32x8 ln(F32x8 w, int doublings) { return lnByPolynomial(w, kLog1pA21, doublings); }
};

// acosh x = ln(x + sqrt(x^2 - 1)), in binary64 up to 4. Largest error 0.92 ulp.
struct AcoshA24 : BlockKernel<1> {
  using V = F32x16;
  static constexpr int kLanes = V::kLanes;
  static constexpr float kDomainNaN = 0x7FFFFFFF_f32;

  template <int N>
  static auto flagged(Vec<float, N> x) {
    return outside(x, 1, kLargest<float>);
  }

  template <int N>
  static Vec<float, N> fast(Vec<float, N> x) {
    return LnOfSumWithRoot_32f<Vec<float, N>, -1>::of(x);
  }

  static Outcome<float> element(float x) {
    if (!isNaN(x) && x < 1) return {kDomainNaN, StatusDomain};
    return x;
  }
};

}  // namespace

ZORVM_KERNEL(Acosh_32f_A11, AcoshDirect<F32x8, AcoshA11>);
ZORVM_KERNEL(Acosh_32f_A21, AcoshDirect<F32x8, AcoshA21>);
ZORVM_KERNEL(Acosh_32f_A24, AcoshA24);

}  // namespace zorvm
