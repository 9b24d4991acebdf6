#include "explog/complex_ln.h"

namespace zorvm {
namespace {

// A class supplies lnFar(s) = ln s, lnNear(d) = ln(1 + d) and argument(y, x). The squares are exact in binary64.
template <class Class>
struct LnKernel_32fc : ComplexLnLanes {
  static constexpr double kNearCircle = 0x3F9EB851EB851EB8_f64;  // 0.03

  static auto flagged(C32x8 z) { return kAtanRange_32f.excludes(z.im, z.re); }

  static F32x8 lnOfNorm(F64x8 xx, F64x8 yy) {
    const auto s = xx + yy;
    const auto isFar = abs(s - 1) > kNearCircle;
    if (all(isFar)) return Class::lnFar(s);
    const auto nearCircle = Class::lnNear((max(xx, yy) - 1) + min(xx, yy));
    return any(isFar) ? select(narrow(isFar), Class::lnFar(s), nearCircle) : nearCircle;
  }

  static C32x8 fast(C32x8 z) {
    const auto x = widen(z.re), y = widen(z.im);
    return {0.5f * lnOfNorm(x * x, y * y), Class::argument(z.im, z.re)};
  }
};

// No table and no division. Largest error 3775 ulp in each part.
struct LnA11 {
  // ln(1 + t) / t, for sqrt(1/2) <= 1 + t < sqrt 2 and for |t| <= 0.03.
  static constexpr float kFarSeries[] = {0x3F7FFD83_f32, 0xBEFFACF8_f32, 0x3EAC4F2A_f32, 0xBE8B912B_f32,
                                         0x3E3623C0_f32};
  static constexpr float kNearSeries[] = {0x3F8004ED_f32, 0xBF0009DB_f32};
  static constexpr float kSqrtHalf = 0x3F3504F8_f32;  // to 21 bits

  // s = 2^k (1 + t), from the upper word of s alone.
  static F32x8 lnFar(F64x8 s) {
    constexpr int kMoreFractionBits = Format<float>::kFractionBits - kHighFractionBits;
    const auto offset = highWord(s) - highWord(double{kSqrtHalf});
    const auto k = toReal<float>(asSigned(offset) >> kHighFractionBits);
    const auto t = addToBits(F32x8(kSqrtHalf), (offset & kHighFractionMask) << kMoreFractionBits) - 1;
    return polynomial(t, kFarSeries) * t + k * kLn2<float>;
  }

  static F32x8 lnNear(F64x8 d) { return polynomial(narrow(d), kNearSeries) * narrow(d); }
  static F32x8 argument(F32x8 y, F32x8 x) { return toQuadrant(quickAngle(y, x, kAtanSeriesA11), y, x); }
};

// ln(2^k m) = k ln 2 - ln r + ln(1 + u), where r is a short reciprocal of the significand m and m r = 1 + u.
struct LnByTable {
  static constexpr float kLn2Hi = 0x3F314000_f32;  // short enough that k * kLn2Hi is exact
  static constexpr float kLn2Lo = 0x3A485FDF_f32;
  static constexpr float kSeries[] = {-0.5f, 0x3EAAAAAB_f32, -0.25f};  // (ln(1 + u) - u) / u^2

  static F32x8 lnFar(F64x8 s) {
    const auto k = toReal<float>(asSigned(exponentField(s)) - Format<double>::kBias);
    const auto [lnHi, lnLo, r, padding] = gather(LnRecipTable65_32fc, gridPointTiesUp<64>(s));
    const auto [head, rest] = splitAfter<9>(significandIn(s, 1));  // times r, exact in binary32
    const auto uHi = narrow(head) * r - 1, uLo = narrow(rest) * r, u = uHi + uLo;
    return ((polynomial(u, kSeries) * (u * u) + (k * kLn2Lo + lnLo)) + uLo) + (k * kLn2Hi + (uHi + lnHi));
  }
};

// The arc tangent of the smaller part over the larger. Largest error 3.6 ulp in each part.
struct LnA21 : LnByTable {
  static constexpr float kNearSeries[] = {1, 0xBEFFFFFF_f32, 0x3EAAC252_f32, 0xBE8017A8_f32};  // ln(1 + d) / d

  static F32x8 lnNear(F64x8 d) { return polynomial(narrow(d), kNearSeries) * narrow(d); }

  static F32x8 argument(F32x8 y, F32x8 x) {
    const Octant octant(y, x, Diagonal::kFlat);
    return toQuadrant(octant.angle(octant.numerator / octant.denominator, kAtanSeriesA21), y, x);
  }
};

// The same series near the circle, but in binary64. Largest error 0.85 ulp in each part, 1.0 near underflow.
struct LnA24 : LnByTable {
  static constexpr double kNearSeries[] = {0x3FEFFFFFF513801B_f64, 0xBFDFFFFFD7F0886A_f64, 0x3FD5584A45EEEF6F_f64,
                                           0xBFD002F5040E29D7_f64};

  static F32x8 lnNear(F64x8 d) { return narrow(polynomial(d, kNearSeries) * d); }
  static F32x8 argument(F32x8 y, F32x8 x) { return preciseAtan2(y, x); }
};

// Under denormals-are-zero the parts must be large enough that the numerator of the reduced slope cannot be subnormal.
struct LnKernel_32fc_A24 : LnKernel_32fc<LnA24> {
  Magnitudes<float> range = {flushesSubnormals() ? 0x1p-100f : kAtanRange_32f.low, kAtanRange_32f.limit};

  auto flagged(C32x8 z) const { return range.excludes(z.im, z.re); }
};

}  // namespace

ZORVM_KERNEL(Ln_32fc_A11, LnKernel_32fc<LnA11>);
ZORVM_KERNEL(Ln_32fc_A21, LnKernel_32fc<LnA21>);
ZORVM_KERNEL(Ln_32fc_A24, LnKernel_32fc_A24);

}  // namespace zorvm
