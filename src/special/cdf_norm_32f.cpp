// All classes compute in binary64 and round once.
#include "core/kernel.h"
#include "special/cdf_norm.h"
#include "special/tables/cdf_norm.h"

namespace zorvm {
namespace {

// M is a polynomial of degree kDegree on each piece.
template <class OnPieces, const auto& kTable, int kDegree, int kGaussianDegree>
struct CdfNorm_32f : LaneMaskKernel {
  static constexpr float kZeroBelow = 0xC162B914_f32;  // -14.170185
  static constexpr float kOneAbove = 0x40AD7080_f32;   // 5.419983

  static auto flagged(F32x8 x) { return x < kZeroBelow; }
  static Outcome<float> element(float x) { return CdfNormSpecialLane_32f(x); }

  // Lanes whose result is 1 are computed on zero, so they raise no overflow.
  static F32x8 fast(F32x8 x) {
    const auto isOne = x > kOneAbove;
    const F32x8 z = zeroIf(isOne, x);
    const auto m = hornerOver<kDegree, 0>(widen(OnPieces::offset(abs(z))), OnPieces::row(kTable, abs(z)));
    return select(isOne, 1, narrow(cdfNormFromFactor<kGaussianDegree>(m, widen(z))));
  }
};

// The cubics of A21 without their last terms. Largest error 2566 ulp.
using CdfNormA11 = CdfNorm_32f<FinePieces, CdfNormPieceTable_A21, 2, 3>;

// Largest error 1.7 ulp.
using CdfNormA21 = CdfNorm_32f<FinePieces, CdfNormPieceTable_A21, 3, 4>;

// The polynomials of the lowest binary64 class. Largest error 0.54 ulp.
using CdfNormA24 = CdfNorm_32f<CoarsePieces, CdfNormPieceTable_A26, 6, 4>;

}  // namespace

ZORVM_KERNEL(CdfNorm_32f_A11, CdfNormA11);
ZORVM_KERNEL(CdfNorm_32f_A21, CdfNormA21);
ZORVM_KERNEL(CdfNorm_32f_A24, CdfNormA24);

}  // namespace zorvm
