#include "core/kernel.h"
#include "invtrig/atan_special.h"
#include "numerics/atan_breakpoints.h"
#include "numerics/atan_octant.h"

namespace zorvm {
namespace {

template <int kElements>
struct ArgBlocks_64fc : BlockKernel<kElements> {
  static double element(Complex64f z) { return Atan2SpecialLane_64f(z.im, z.re); }
};

// The arc tangent of the smaller part over the larger, with one division for a block. Largest error 6.0 ulp.
struct ArgBatched : ArgBlocks_64fc<8> {
  static constexpr int kLanes = 8;
  static constexpr bool kCoupledLanes = true;
  static constexpr Tail kTail = Tail::kSingly;
  // Strictly between 2^-255 and 2^255, so that a product of four and its reciprocal are normal.
  static constexpr Magnitudes<double> kRange = {0x1.0000000000001p-255, 0x1p255};

  static auto flagged(C64x8 z) { return kRange.excludes(z.im, z.re); }

  // 1 / d, from one product of the even lanes and one of the odd lanes.
  static F64x8 reciprocal(F64x8 d) {
    const auto swapHalves = [](F64x4 v) { return join(highHalf(v), lowHalf(v)); };
    const F64x8 partner = join(swapHalves(d.lo), swapHalves(d.hi));
    const F64x8 pairs = d * partner;
    const F64x4 r = 1.0 / (pairs.lo * pairs.hi);
    return join(pairs.hi * r, pairs.lo * r) * partner;
  }

  static F64x8 fast(C64x8 z) {
    const Octant octant(z.im, z.re, Diagonal::kFlat);
    return toQuadrant(octant.angle(octant.numerator * reciprocal(octant.denominator), kAtanSeriesA50), z.im, z.re);
  }
};

// atan(im / re) = atan b + atan((im - b re) / (re + b im)). Largest error 0.75 ulp, and 2.0 below 2^-1019.
template <int kElements, int N>
struct ArgPrecise : ArgBlocks_64fc<kElements> {
  static constexpr int kLanes = N;

  static auto flagged(ComplexVec<double, N> z) { return kAtanRange_64f.excludes(z.im, z.re); }
  static auto fast(ComplexVec<double, N> z) { return preciseAtan2(z.im, z.re); }
};

// Blocks of four up to the last multiple of sixteen, and then each element for itself.
using ArgA53 = WithTail<ArgPrecise<4, 16>, ArgPrecise<1, 4>, 16>;

}  // namespace

ZORVM_KERNEL(Arg_64fc_A26, ArgBatched);
ZORVM_KERNEL(Arg_64fc_A50, ArgBatched);
ZORVM_KERNEL(Arg_64fc_A53, ArgA53);

}  // namespace zorvm
