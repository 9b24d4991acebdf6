#include "core/kernel.h"
#include "invtrig/atan_special.h"
#include "numerics/atan_breakpoints.h"
#include "numerics/atan_octant.h"

namespace zorvm {
namespace {

struct AtanLanes_32f : LaneMaskKernel {
  static constexpr int kLanes = 16;

  static auto flagged(F32x16 x) { return kAtanRange_32f.excludes(x); }
  static float element(float x) { return AtanSpecialLane_32f(x); }
};

// atan x = pi/2 + atan(-1 / x) above 1. Largest error 3772 ulp in A11 and 4.3 in A21.
template <const auto& kSeries>
struct AtanByOctant : AtanLanes_32f {
  static F32x16 fast(F32x16 x) { return copySign(quickAngle<F32x16>(x, 1, kSeries), x); }
};

// atan x = atan b + atan((x - b) / (1 + b x)). Largest error 0.83 ulp.
struct AtanA24 : AtanLanes_32f {
  static F32x16 fast(F32x16 x) { return copySign(preciseAngle(abs(x), 1), x); }
};

}  // namespace

ZORVM_KERNEL(Atan_32f_A11, WithSignallingTail<AtanByOctant<kAtanSeriesA11>, 16>);
ZORVM_KERNEL(Atan_32f_A21, WithSignallingTail<AtanByOctant<kAtanSeriesA21>, 16>);
ZORVM_KERNEL(Atan_32f_A24, AtanA24);

}  // namespace zorvm
