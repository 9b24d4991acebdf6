#include "core/kernel.h"
#include "invtrig/atan_special.h"
#include "numerics/atan_breakpoints.h"
#include "numerics/atan_octant.h"

namespace zorvm {
namespace {

struct ArgBlocks_32fc : BlockKernel<8> {
  static constexpr Tail kTail = Tail::kSingly;
  // That of Atan2 without its lowest number.
  static constexpr Magnitudes<float> kRange = {0x1.000002p-125f, kAtanRange_32f.limit};

  static auto flagged(C32x8 z) { return kRange.excludes(z.im, z.re); }
  static float element(Complex32f z) { return Atan2SpecialLane_32f(z.im, z.re); }
};

// The arc tangent of the smaller part over the larger. Largest error 3775 ulp.
struct ArgA11 : ArgBlocks_32fc {
  static F32x8 fast(C32x8 z) {
    return toQuadrant(quickAngle(z.im, z.re, kAtanSeriesA11, Diagonal::kSteep), z.im, z.re);
  }
};

// The same with a true division, which serves all finite parts but zero. Any other part shows in a product; a product
// that merely leaves the range flags its elements needlessly. Largest error 3.6 ulp.
struct ArgA21Elements : ArgBlocks_32fc {
  static constexpr int kBlock = 1;

  static auto zeroOrNotFinite(F32x8 product) { return (product == 0) | notAtMost(abs(product), kLargest<float>); }

  static auto flagged(C32x8 z) {
    const auto product = z.re * z.im, square = product * product;
    return zeroOrNotFinite(square * square);
  }

  static F32x8 fast(C32x8 z) {
    const Octant octant(z.im, z.re, Diagonal::kSteep);
    return toQuadrant(octant.angle(octant.numerator / octant.denominator, kAtanSeriesA21), z.im, z.re);
  }
};

// Whole blocks test the product of the eight parts of each half.
struct ArgA21Blocks : ArgA21Elements {
  static constexpr int kBlock = 8;

  static auto flagged(C32x8 z) {
    const auto reals = laneOfHalves<0>(z.re) * laneOfHalves<1>(z.re) * laneOfHalves<2>(z.re) * laneOfHalves<3>(z.re);
    return zeroOrNotFinite(reals * laneOfHalves<0>(z.im) * laneOfHalves<1>(z.im) * laneOfHalves<2>(z.im) *
                           laneOfHalves<3>(z.im));
  }
};

// atan(im / re) = atan b + atan((im - b re) / (re + b im)). Largest error 0.86 ulp, and 1.0 for subnormal results.
struct ArgA24Blocks : ArgBlocks_32fc {
  static F32x8 fast(C32x8 z) { return preciseAtan2(z.im, z.re); }
};

// The tail takes 2^-125 itself too.
struct ArgA24Elements : ArgA24Blocks {
  static constexpr int kBlock = 1;

  static auto flagged(C32x8 z) { return kAtanRange_32f.excludes(z.im, z.re); }
};

}  // namespace

ZORVM_KERNEL(Arg_32fc_A11, ArgA11);
ZORVM_KERNEL(Arg_32fc_A21, WithTail<ArgA21Blocks, ArgA21Elements>);
ZORVM_KERNEL(Arg_32fc_A24, WithTail<ArgA24Blocks, ArgA24Elements>);

}  // namespace zorvm
