// The logarithms behind the inverse hyperbolic functions in binary32.
#pragma once

#include "hyperbolic/inverse.h"
#include "hyperbolic/tables/logarithms.h"
#include "simd/gather.h"

namespace zorvm {

// ln(1 + f) / f on [0, 1), to 21 bits.
inline constexpr float kLog1pA21[] = {0x3F7FFFFD_f32, 0xBEFFFC6F_f32, 0x3EAA5BDF_f32, 0xBE7AAE38_f32,
                                      0x3E353C09_f32, 0xBDDB04BE_f32, 0x3D323945_f32, 0xBC09035D_f32};

// ln(2^doublings * w) = e ln 2 + ln(1 + f), with 0 <= f < 1.
template <size_t kCount>
F32x8 lnByPolynomial(F32x8 w, const float (&log1p)[kCount], int doublings = 0) {
  const auto f = significandIn(w, 1) - 1;
  return polynomial(f, log1p) * f + exponentOf(w, doublings) * kLn2<float>;
}

// ln(a + sqrt(a^2 + kOffset)) to full precision: asinh a for an offset of 1, acosh a for -1.
template <Floating V, int kOffset>
class LnOfSumWithRoot_32f {
 public:
  static V of(V a) {
    const auto isFar = a > kFar;
    if (all(isFar)) return inBinary32(a);
    const auto y = inBinary64(a);
    return any(isFar) ? select(isFar, inBinary32(a), y) : y;
  }

 private:
  static constexpr float kFar = 4;       // above it the logarithm damps the rounding errors of its argument enough
  static constexpr float kHuge = 1e19f;  // above it a^2 may overflow, and the sum is 2 a
  static constexpr float kSqrtHalf = 0x3F3504F0_f32;
  static constexpr float kLn2Hi = 0x3F310000_f32;  // short enough that e * kLn2Hi is exact
  static constexpr float kLn2Lo = 0x3AE42FF0_f32;
  // R = 2 atanh(s) / s - 2 in powers of s^2.
  static constexpr float kR1 = 0x3F2AAABD_f32, kR2 = 0x3ECCAF68_f32, kR3 = 0.298709363f;

  template <Floating W>
  static W sumWithRoot(W a) {
    return sqrt(a * a + kOffset) + a;
  }

  // With s = f / (2 + f), ln(1 + f) = 2 atanh s = f + s (R - f).
  static V inBinary32(V a) {
    const auto isHuge = a > kHuge;
    const auto [e, f] = centredSplit(select(isHuge, a, sumWithRoot(a)), kSqrtHalf);
    const auto divisor = 2 + f;
    const auto estimate = reciprocalEstimate(divisor);
    const auto s = (estimate * f) * (2 - divisor * estimate);
    const auto s2 = s * s, s4 = s2 * s2;
    const auto r = s2 * (kR3 * s4 + kR1) + s4 * kR2;
    return (((s * (r - f) + e * kLn2Lo) + f) + e * kLn2Hi) + keepIf(isHuge, kLn2<float>);
  }

  // With w = 2^e m, ln m is the cubic of the table row that holds m.
  static V inBinary64(V a) {
    const auto w = sumWithRoot(widen(a));
    const auto cubic = gather(LogCubicTable256, leadingFractionByte(w));
    return narrow(exponentOf(w) * kLn2<double> + hornerOver<3, 0>(significandIn(w, 1), cubic));
  }
};

}  // namespace zorvm
