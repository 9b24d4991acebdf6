#include "core/kernel.h"
#include "invtrig/atan_special.h"
#include "numerics/atan_breakpoints.h"
#include "numerics/atan_octant.h"

namespace zorvm {
namespace {

struct Atan2Lanes_32f : LaneMaskKernel {
  static constexpr int kLanes = 16;

  static auto flagged(F32x16 y, F32x16 x) { return kAtanRange_32f.excludes(y, x); }
  static float element(float y, float x) { return Atan2SpecialLane_32f(y, x); }
};

// The arc tangent of the smaller magnitude over the larger. Largest error 3775 ulp in A11 and 5.4 in A21.
template <const auto& kSeries>
struct Atan2ByOctant : Atan2Lanes_32f {
  static F32x16 fast(F32x16 y, F32x16 x) { return toQuadrant(quickAngle(y, x, kSeries), y, x); }
};

// atan(y / x) = atan b + atan((y - b x) / (x + b y)). Largest error 0.86 ulp, and 1.0 for subnormal results.
struct Atan2A24 : Atan2Lanes_32f {
  // Further down y - b x would not survive flush-to-zero.
  static constexpr Magnitudes<float> kRange = {0x1p-100f, kAtanRange_32f.limit};

  static auto flagged(F32x16 y, F32x16 x) { return kRange.excludes(y, x); }
  static F32x16 fast(F32x16 y, F32x16 x) { return preciseAtan2(y, x); }
};

}  // namespace

ZORVM_KERNEL(Atan2_32f_A11, WithSignallingTail<Atan2ByOctant<kAtanSeriesA11>, 16>);
ZORVM_KERNEL(Atan2_32f_A21, WithSignallingTail<Atan2ByOctant<kAtanSeriesA21>, 16>);
ZORVM_KERNEL(Atan2_32f_A24, WithSignallingTail<Atan2A24, 16, Operands::kLast>);

}  // namespace zorvm
