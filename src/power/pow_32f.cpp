// x^y = e^t with t = y ln x. An infinite or NaN y makes t so too, and its lane is flagged with those of a large t.
#include "core/kernel.h"
#include "numerics/logarithm.h"
#include "numerics/tables/exp_ln_steps.h"
#include "power/pow_interpolated.h"
#include "power/pow_special.h"

namespace zorvm {
namespace {

struct PowLanes_32f : LaneMaskKernel {
  static constexpr int kLanes = 16;
  static constexpr float kLargestBase = 0x7F7FFFFE_f32;

  template <int N>
  static auto flagged(Vec<float, N> x, Vec<float, N>) {
    return outside(x, kSmallestNormal<float>, kLargestBase);
  }
  static Outcome<float> element(float x, float y) { return PowSpecialLane_32f(x, y); }
};

// The classes that work in binary32: e^t = 2^n * e^r, with n = round(t / ln 2) and |r| <= ln 2 / 2.
struct PowInBinary32 : PowLanes_32f {
  static constexpr float kLargestT = 87.30078125f;  // up to here e^t and e^-t are normal
};

// Two polynomials and no table. Largest error 5090 ulp.
struct PowA11 : PowInBinary32 {
  // (ln(1 + f) - f) / f^2, and e^r.
  static constexpr float kLnSeries[] = {-0.5f,          0x3EAAAD03_f32, 0xBE7F0F0F_f32,
                                        0x3E4B62C0_f32, 0xBE424B46_f32, 0x3E2B350C_f32};
  static constexpr float kExp[] = {0x3F7FFB0D_f32, 0x3F7FFC0B_f32, 0x3F014935_f32, 0x3E2C359F_f32};

  // x = 2^k * (1 + f), with |f| <= 1/3.
  static F32x16 ln(F32x16 x) {
    const auto [k, f] = centredSplit(x, kTwoThirds);
    return k * kLn2Step_32f.hi + (k * kLn2Step_32f.lo + (polynomial(f, kLnSeries) * f * f + f));
  }

  static auto fast(F32x16 x, F32x16 y) {
    const auto t = ln(x) * y;
    const auto [n, nBits] = nearestInteger(t * kLog2e<float>);
    return Flagged{scaleByOctaves<1>(polynomial(t - n * kLn2<float>, kExp), nBits), notAtMost(abs(t), kLargestT)};
  }
};

// ln x and t in two parts. Largest error 3 ulp for everyday arguments. It reaches 10 ulp for x near 0.988 and a large
// t, where the rounding of the logarithm's low part is multiplied by y.
struct PowA21 : PowInBinary32 {
  static constexpr float kTableLn2Hi = 0x3F317000_f32;  // ln 2 split as in the table's last row, which it must cancel
  static constexpr float kTableLn2Lo = 0x3805FDF4_f32;
  static constexpr float kSplitter = 0x1p12f + 1;
  // (ln(1 + u) - u) / u^2, and e^r.
  static constexpr float kLnSeries[] = {-0.5f, 0x3EAAAAAB_f32, -0.25f};
  static constexpr float kExp[] = {0x3F800001_f32, 0x3F800001_f32, 0x3EFFFE85_f32,
                                   0x3E2AA9C6_f32, 0x3D2BB1B6_f32, 0x3C0950EF_f32};

  // ln x = k ln 2 - ln r + ln(1 + u), where u = m r - 1 for the significand m. The high part has 12 bits.
  static HiLo<F32x16> ln(F32x16 x) {
    const auto k = exponentOf(x);
    const auto [lnHi, lnLo, r, padding] = gather(LnRecipTable65_32fc, roundedIndex<0x7F0000>(bits(x)));
    const auto [mHi, mLo] = splitAfter<10>(significandIn(x, 1.0f));
    const auto uHi = mHi * r - 1.0f, uLo = mLo * r;
    const auto u = uHi + uLo;

    // Next to 1, uLo is much of the logarithm, and the high part has room for it.
    const auto nearOne = (x > 1 - 0x1p-7f) & (x < 1 + 0x1p-6f);
    const auto hi = (k * kTableLn2Hi + (uHi + lnHi)) + keepIf(nearOne, uLo);
    const auto lo = (polynomial(u, kLnSeries) * (u * u) + (k * kTableLn2Lo + lnLo)) + zeroIf(nearOne, uLo);
    const auto sum = hi + lo;
    const auto head = splitByShifter(sum, sum * kSplitter).hi;
    return {head, lo + (hi - head)};
  }

  static auto fast(F32x16 x, F32x16 y) {
    const auto [tHi, tLo] = splitProduct(ln(x), dekkerSplit(y));
    const auto t = tHi + tLo;
    const auto [n, nBits] = nearestInteger(t * kLog2e<float>);
    const auto r = remainderAfter(tHi, n, kLn2Step_32f) + tLo;
    return Flagged{scaleByOctaves<1>(polynomial(r, kExp), nBits), notAtMost(abs(t), kLargestT)};
  }
};

// In binary64, so that the last rounding also overflows and underflows. Largest error 0.62 ulp.
struct PowA24 : PowLanes_32f {
  static constexpr double kLimit = 0x4059FE3700000000_f64;  // 103.972: e^-t is half the smallest subnormal

  template <int N>
  static auto fast(Vec<float, N> x, Vec<float, N> y) {
    const auto t = lnByEstimate(widen(x)) * widen(y);
    return Flagged{narrow(expByInterpolation(t)), notBelow(abs(t), kLimit)};
  }
};

}  // namespace

ZORVM_KERNEL(Pow_32f_A11, PowA11);
ZORVM_KERNEL(Pow_32f_A21, PowA21);
ZORVM_KERNEL(Pow_32f_A24, PowA24);

}  // namespace zorvm
