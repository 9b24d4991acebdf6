#include "core/kernel.h"
#include "special/cdf_norm.h"
#include "special/tables/cdf_norm.h"

namespace zorvm {
namespace {

struct CdfNormLanes_64f : LaneMaskKernel {
  static constexpr double kNormalFrom = 0xC042C27B05BF1A0A_f64;  // -37.519379
  static constexpr double kOneAbove = 0x402095B059D67C4C_f64;    // 8.2923611

  static auto flagged(F64x4 x) { return x < kNormalFrom; }
  static Outcome<double> element(double x) { return CdfNormSpecialLane_64f(x); }
  static F64x4 saturate(F64x4 y, F64x4 x) { return select(x > kOneAbove, 1, y); }
};

// M has degree 6 on each piece. Largest error 2.9e7 ulp.
struct CdfNormA26 : CdfNormLanes_64f {
  static F64x4 fast(F64x4 x) {
    const F64x4 m = hornerOver<6, 0>(CoarsePieces::offset(abs(x)), CoarsePieces::row(CdfNormPieceTable_A26, abs(x)));
    return saturate(cdfNormFromFactor<4>(m, x), x);
  }
};

// M has degree 12 on each piece, and x^2 is a double word. The exponential comes first in the product, so that a NaN
// gives the one formed from the 26-bit head of |x|. Largest error 3.25 ulp.
struct CdfNormA50 : CdfNormLanes_64f {
  static F64x4 fast(F64x4 x) {
    const auto [m, exponential, scale] =
        gaussianTailFactors<NaNOf::kHead>(CdfNormPieceTable_A50, abs(x), minusHalfSquare(abs(x)));
    return saturate(cdfNormLimit(x) - orderedMul(exponential, m) * orBits(scale, signOf(x)), x);
  }
};

// M has degree 13 on each piece, and the tail is a double word. Its two leading sums take their errors in two terms,
// which under a directed rounding may leave an ulp in M. For negative x the parts of the tail are added before they
// are scaled: the low one alone may be subnormal, and would be lost under flush-to-zero. For a NaN the result is the
// NaN of the high part, which comes from |x| cut to 26 bits. Largest error 0.62 ulp.
struct CdfNormA53 : CdfNormLanes_64f {
  static F64x4 fast(F64x4 x) {
    const auto [tail, scale] =
        compensatedGaussianTail<SumError::kTwoWay>(CdfNormPieceTable_A53, abs(x), minusHalfSquare(abs(x)));
    return saturate(select(signBit(x), orderedAdd(tail.hi, tail.lo) * scale, addScaled(F64x4(1), tail, -scale)), x);
  }
};

}  // namespace

ZORVM_KERNEL(CdfNorm_64f_A26, CdfNormA26);
ZORVM_KERNEL(CdfNorm_64f_A50, CdfNormA50);
ZORVM_KERNEL(CdfNorm_64f_A53, CdfNormA53);

}  // namespace zorvm
