#include "core/kernel.h"
#include "numerics/double_word.h"
#include "numerics/pieces.h"
#include "numerics/polynomial.h"
#include "special/tables/erf.h"

namespace zorvm {
namespace {

// erf x = x P(x^2) up to |x| = 3, and +-1 beyond. Largest error 1971 ulp.
struct ErfA11 : BlockKernel<1> {
  static constexpr float kSaturation = 3;
  static constexpr float kP[] = {0x3F906A96_f32, 0xBEBFBD73_f32, 0x3DDF6459_f32, 0xBCBF4D5E_f32,
                                 0x3B64AF55_f32, 0xB9B15ECB_f32, 0x379E229C_f32, 0xB4F3CA91_f32};

  static F32x8 fast(F32x8 x) { return select(abs(x) > kSaturation, copySign(1, x), polynomial(x * x, kP) * x); }
};

// A quartic in t = |x| - node on each piece, whose linear term has an exact leading part. Largest error 0.52 ulp.
struct ErfA24 : LaneMaskKernel {
  static constexpr float kLinearBelow = 0x1p-62f;
  static constexpr double kSlopeAtZero = 0x3FF20DD750429B6D_f64;  // 2 / sqrt(pi)

  static auto flagged(F32x8 x) { return outside(abs(x), kLinearBelow, kLargest<float>); }

  static F32x8 fast(F32x8 x) {
    const auto [node, c0hi, c0lo, c1hi, c1lo, c2, c3, c4] = Pieces<-5, 16>::row(ErfPieceTable_32f, abs(x));
    const auto t = abs(x) - node;
    const auto [tHi, tLo] = dekkerSplit(t);
    const auto small = (c1hi * tLo + horner(t, c4, c3, c2, c1lo) * t) + c0lo;
    return orBits(c0hi + (c1hi * tHi + small), signOf(x));
  }

  static float element(float x) {
    if (isNaN(x)) return x + x;
    if (isInfinite(x)) return copySign(1, x);
    return narrow(widen(x) * kSlopeAtZero);
  }
};

}  // namespace

ZORVM_KERNEL(Erf_32f_A11, ErfA11);
ZORVM_KERNEL(Erf_32f_A21, ErfA24);
ZORVM_KERNEL(Erf_32f_A24, ErfA24);

}  // namespace zorvm
