// e^x - 1, in binary64 for both precisions. From |x| = 2^-8 up, e^x is formed as an exact product and a correction,
// so that 1 can be subtracted without loss.
#include "core/kernel.h"
#include "explog/tables/exp2.h"
#include "numerics/double_word.h"
#include "numerics/flags.h"
#include "numerics/nearest_integer.h"
#include "numerics/polynomial.h"
#include "simd/gather.h"

namespace zorvm {
namespace {

constexpr double kSeriesFrom = 0x1p-57;                        // below it e^x - 1 rounds to x
constexpr double kTableFrom = 0x1p-8;                          // below it the series needs no reduction
constexpr double kLargeFrom = 0x4055A92D00000000_f64;          // 86.643, just below 125 ln 2
constexpr double Expm1OverflowBound = 0x40862E42FEFA39EF_f64;  // 709.78271: the largest x with a finite result
constexpr float kOverflowBound_32f = 0x42B17217_f32;           // 88.72283: the same in binary32

// ---- The steps ----

// e^w - 1 - w, for |w| <= 2^-8.
template <Floating V>
V higherTerms(V w) {
  constexpr double kC3 = 0x3FC5555555555405_f64, kC4 = 0x3FA555555555541D_f64;
  constexpr double kC5 = 0x3F8111116887CD7C_f64, kC6 = 0x3F56C16C87372663_f64;
  const V z = w * w;
  return ((kC6 * z + kC4) * z + (kC5 * z + kC3) * w) * z + z * 0.5;
}

// e^x = 2^k * 2^(j/128) * e^w, with n = 128 k + j = round(128 x / ln 2), -64 <= j < 64 and |w| <= ln 2 / 256.
template <Floating V>
class ExpFactors {
 public:
  explicit ExpFactors(V x) : n_(nearestInteger(x * InvLn2x128)), offsetN_(lowWord(n_.lowBits) + 64) {
    const V reduced = x - n_.value * Ln2x128Hi, correction = n_.value * Ln2x128Lo;
    const V r = reduced - correction, rLo = (reduced - r) - correction;
    const V head = (r + (SplitShifter + 1)) - SplitShifter;
    expW_ = {head, (rLo + (r - (head - 1))) + higherTerms(r + rLo)};
    const auto [hi, lo] = gather(Exp2SplitTable128, offsetN_ & 127);
    entry_ = {hi, lo};
  }

  V n() const { return n_.value; }

  // unit * 2^k for a power of two `unit`: +0 just below the normal range, and meaningless further out.
  V scale(double unit = 1) const { return fromWords((offsetN_ >> 7 << 20) + highWord(unit)); }

  // 2^(j/128) * e^w * scale, with an exact high part.
  HiLo<V> times(V scale) const {
    return {expW_.hi * entry_.hi * scale, (expW_.lo * entry_.hi + (expW_.lo + expW_.hi) * entry_.lo) * scale};
  }

  // The same for the short paths, with a low part that is a little less accurate.
  HiLo<V> roughlyTimes(V scale) const {
    const V cross = expW_.lo * entry_.hi;
    return {expW_.hi * entry_.hi * scale, (cross + entry_.lo * (expW_.hi + cross)) * scale};
  }

 private:
  static constexpr double InvLn2x128 = 0x40671547652B82FE_f64;  // 128 / ln 2
  static constexpr double Ln2x128Hi = 0x3F762E4200000000_f64;   // ln 2 / 128 to 20 bits, so that n * Ln2x128Hi is exact
  static constexpr double Ln2x128Lo = 0x3E2FDF473DE6AF28_f64;
  static constexpr double SplitShifter = 0x1p32;  // leaves 21 bits of 1 + r, whose product with an entry is exact

  Integer<V> n_;
  decltype(lowWord(V())) offsetN_;  // n + 64 = 128 k + (j + 64)
  HiLo<V> entry_, expW_;
};

// y - 1, carrying the rounding error of the subtraction.
template <Floating V>
V compensatedMinusOne(HiLo<V> y) {
  const V difference = y.hi - 1;
  return difference + (y.lo - ((difference + 1) - y.hi));
}

// y - 1, where 1 is small beside y or the last bits do not matter.
template <Floating V>
V plainMinusOne(HiLo<V> y) {
  return y.hi + (y.lo - 1);
}

// ---- Full accuracy: largest error 0.52 ulp ----

// For kTableFrom <= |x| < kLargeFrom.
template <Floating V>
V expm1ByTable(V x) {
  // Between these, 1 is near the last place of e^x or e^x near that of 1, and the compensation is itself inexact.
  constexpr double kPlainFrom = 0x4042388E00000000_f64;  // 36.442
  constexpr double kPlainTo = 0x404586F200000000_f64;    // 43.054
  constexpr double kExpFrom = 0x404419ED00000000_f64;    // 40.203: from here e^x is above 2^58, and 1 is dropped

  const ExpFactors factors(x);
  const HiLo<V> exp = factors.times(factors.scale());
  const V y = compensatedMinusOne(exp);
  const auto isModerate = abs(x) < kPlainFrom;
  if (all(isModerate)) return y;
  const V far = select(x >= kExpFrom, exp.hi + exp.lo, select(abs(x) < kPlainTo, plainMinusOne(exp), y));
  return select(isModerate, y, far);
}

// For kSeriesFrom <= |x| < kLargeFrom, and for +0, which raises no flag.
template <Floating V>
V expm1InRange(V x) {
  const auto isSmall = abs(x) < kTableFrom;
  if (!any(isSmall)) return expm1ByTable(x);
  const V series = higherTerms(x) + x;
  return all(isSmall) ? series : select(isSmall, series, expm1ByTable(x));
}

// For kLargeFrom <= x <= Expm1OverflowBound, where 2^k itself may overflow.
double expOfLarge(double x) {
  constexpr double Expm1ScaleUp = 0x1p512;
  const ExpFactors factors(x);
  const auto [hi, lo] = factors.times(factors.scale(1 / Expm1ScaleUp));
  return (hi + lo) * Expm1ScaleUp;
}

Outcome<double> Expm1Element_64f(double x) {
  if (!isFinite(x)) return isInfinite(x) && signBit(x) ? -1 : x;
  if (isZero(x)) return x;
  if (abs(x) < kSeriesFrom) return x + raiseUnderflow();
  if (abs(x) < kLargeFrom) return expm1InRange(x);
  if (x < 0) return opaque(kSmallestNormal<double>) - 1;
  if (x <= Expm1OverflowBound) return expOfLarge(x);
  return {raiseOverflow(), StatusOverflow};
}

// Whether |x| lies outside [from, to), for bounds with a low word of zero. No NaN raises a flag.
template <int N>
Mask<float, N> magnitudeOutside(Vec<double, N> x, double from, double to) {
  return outside(highWord(abs(x)), highWord(from), highWord(to) - 1);
}

// The results of Expm1Element_64f, for all the lanes that are neither tiny nor large.
template <int N>
Flagged<Vec<double, N>, Mask<float, N>> expm1OfLanes(Vec<double, N> x) {
  const auto isLeft = magnitudeOutside(x, kSeriesFrom, kLargeFrom);
  return {expm1InRange(zeroIf(widen(isLeft), x)), isLeft};
}

struct Expm1A53 : LaneMaskKernel {
  static auto fast(F64x4 x) { return expm1OfLanes(x); }
  static Outcome<double> element(double x) { return Expm1Element_64f(x); }
};

// ---- The short paths. A block with an element that they cannot serve is computed whole to full accuracy. ----

// Serves A26 too. Largest error 12 ulp, where the subtraction cancels most.
struct Expm1A50 : LaneMaskKernel {
  static constexpr int kBlock = 4;
  static constexpr double kFrom = 0x3FD3333300000000_f64;                            // 0.3
  static constexpr double kTo = 0x40862E4200000000_f64;                              // 709.782
  static constexpr double kLowestN = -1023 * 128 - 64, kHighestN = 1023 * 128 + 63;  // |k| <= 1023

  static auto flagged(F64x4 x) { return magnitudeOutside(x, kFrom, kTo); }

  static auto fast(F64x4 x) {
    const ExpFactors factors(x);
    const auto hasNoScale = outside(factors.n(), kLowestN, kHighestN);
    return Flagged{plainMinusOne(factors.roughlyTimes(zeroIf(hasNoScale, factors.scale()))), hasNoScale};
  }

  static auto secondPath(F64x4 x) { return expm1OfLanes(x); }
  static Outcome<double> element(double x) { return Expm1Element_64f(x); }
};

// Serves all three classes. Largest error 0.50 ulp.
struct Expm1_32f : LaneMaskKernel {
  static constexpr int kBlock = 8;

  static auto flagged(F32x8 x) { return outside(abs(x), kTableFrom, kOverflowBound_32f); }

  static F32x8 fast(F32x8 x) {
    const ExpFactors factors(widen(x));
    return narrow(compensatedMinusOne(factors.roughlyTimes(factors.scale())));
  }

  static auto secondPath(F32x8 x) {
    const auto [y, isLeft] = expm1OfLanes(widen(x));
    return Flagged{narrow(y), isLeft};
  }

  static Outcome<float> element(float x) {
    const bool overflows = isFinite(x) && x > kOverflowBound_32f;
    return {narrow(Expm1Element_64f(x).value), overflows ? StatusOverflow : StatusOk};
  }
};

}  // namespace

ZORVM_KERNEL(Expm1_32f_A11, Expm1_32f);
ZORVM_KERNEL(Expm1_32f_A21, Expm1_32f);
ZORVM_KERNEL(Expm1_32f_A24, Expm1_32f);
ZORVM_KERNEL(Expm1_64f_A26, Expm1A50);
ZORVM_KERNEL(Expm1_64f_A50, Expm1A50);
ZORVM_KERNEL(Expm1_64f_A53, Expm1A53);

}  // namespace zorvm
