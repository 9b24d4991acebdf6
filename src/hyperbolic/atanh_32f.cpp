// atanh a = ln((1 + a) / (1 - a)) / 2, or an odd series where the logarithm would cancel.
#include "core/kernel.h"
#include "hyperbolic/atanh_blocks.h"
#include "hyperbolic/inverse_32f.h"

namespace zorvm {
namespace {

// The quotient comes straight from the processor's estimate. Largest error 2865 ulp.
F32x8 atanhA11(F32x8 a) {
  static constexpr float kSeriesLimit = 0.5;
  static constexpr float kSeries[] = {0.327951103f, 0x3E87228D_f32};
  // ln(1 + f) / f on [0, 1).
  static constexpr float kLog1p[] = {0x3F7FFC25_f32, 0xBEFE6923_f32, 0x3E9C93FD_f32, 0xBE204A53_f32, 0x3D274991_f32};

  const auto quotient = (1 + a) * reciprocalEstimate(1 - a);
  return select(a < kSeriesLimit, oddSeries(a, kSeries), lnByPolynomial(quotient, kLog1p) * 0.5f);
}

// The quotient is a true division. Largest error 3.1 ulp.
F32x8 atanhA21(F32x8 a) {
  static constexpr float kSeriesLimit = 0.5;
  static constexpr float kSeries[] = {0x3EAAAB33_f32, 0x3E4C9296_f32, 0x3E16458A_f32, 0x3DA831EB_f32, 0x3E3AAE01_f32};

  return select(a < kSeriesLimit, oddSeries(a, kSeries), lnByPolynomial((1 + a) / (1 - a), kLog1pA21) * 0.5f);
}

// The series reaches up to 3/4, beyond which the logarithm damps the errors of the quotient. Largest error 0.93 ulp.
struct AtanhA24 {
  static constexpr float kUncentredLimit = 0.6f;
  static constexpr float kSeriesLimit = 0.75;
  static constexpr float kCentre = 0.6875;
  static constexpr float kAtanhCentreHi = 0x3F57DBEC_f32, kAtanhCentreLo = 0xB27CD082_f32;
  static constexpr float kSeries[] = {0x3EAAAAC0_f32, 0x3E4CC1AA_f32, 0x3E13480A_f32, 0x3DCE3ED3_f32,
                                      0x3E189A6D_f32, 0xBDBE62C3_f32, 0.29331392f};
  static constexpr float kSqrtHalf = 0x3F3504F3_f32;
  static constexpr float kHalfLn2Hi = 0x3EB17200_f32;  // short enough that e * kHalfLn2Hi is exact
  static constexpr float kHalfLn2Lo = 0x353FBE8E_f32;
  // ln(1 + f) / (2 f).
  static constexpr float kHalfLog1p[] = {0x3F000000_f32, 0xBE7FFFFB_f32, 0x3E2AAAA4_f32, 0xBE00028C_f32,
                                         0x3DCCD4BE_f32, 0xBDA9FDAC_f32, 0x3D90F40B_f32, 0xBD8815F8_f32,
                                         0x3D861D15_f32, -0.0387153104f};

  // atanh a = atanh k + atanh((k - a) / (a k - 1)), about k = 0 or the centre.
  static F32x8 series(F32x8 a) {
    const auto isCentred = a > kUncentredLimit;
    const auto k = keepIf(isCentred, kCentre);
    const auto t = (k - a) / (a * k - 1);
    return (oddSeries(t, kSeries) + keepIf(isCentred, kAtanhCentreLo)) + keepIf(isCentred, kAtanhCentreHi);
  }

  // The quotient is formed as 2 a / (1 - a) + 1, whose operands are exact.
  static F32x8 logarithm(F32x8 a) {
    const auto [e, f] = centredSplit((a + a) / (1 - a) + 1, kSqrtHalf);
    return (polynomial(f, kHalfLog1p) * f + e * kHalfLn2Lo) + e * kHalfLn2Hi;
  }

  static F32x8 of(F32x8 a) { return select(a < kSeriesLimit, series(a), logarithm(a)); }
};

}  // namespace

ZORVM_KERNEL(Atanh_32f_A11, AtanhBlocks<float, atanhA11>);
ZORVM_KERNEL(Atanh_32f_A21, AtanhBlocks<float, atanhA21>);
ZORVM_KERNEL(Atanh_32f_A24, AtanhBlocks<float, AtanhA24::of>);

}  // namespace zorvm
