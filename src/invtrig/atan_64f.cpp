#include "core/kernel.h"
#include "invtrig/atan_special.h"
#include "numerics/atan_breakpoints.h"
#include "numerics/atan_octant.h"

namespace zorvm {
namespace {

struct AtanLanes_64f : LaneMaskKernel {
  static constexpr int kLanes = 16;

  static auto flagged(F64x16 x) { return kAtanRange_64f.excludes(x); }
  static double element(double x) { return AtanSpecialLane_64f(x); }
};

// atan x = pi/2 + atan(-1 / x) above 1. Largest error 2.2e7 ulp.
struct AtanA26 : AtanLanes_64f {
  static F64x16 fast(F64x16 x) { return copySign(quickAngle<F64x16>(x, 1, kAtanSeriesA26), x); }
};

// The same with the reciprocal corrected to full precision. Largest error 4.7 ulp.
struct AtanA50 : AtanLanes_64f {
  static F64x16 fast(F64x16 x) {
    const Octant<F64x16> octant(x, 1, Diagonal::kFlat);
    const auto [seed, correction] = correctedSeed<4>(splitAfter<21>(octant.denominator));
    return copySign(octant.angle(octant.numerator * (seed + correction), kAtanSeriesA50), x);
  }
};

// atan x = atan b + atan((x - b) / (1 + b x)). Largest error 0.69 ulp.
struct AtanA53 : AtanLanes_64f {
  // Further down the low part of the quotient would not survive flush-to-zero.
  static constexpr Magnitudes<double> kRange = {0x1p-960, kAtanRange_64f.limit};

  template <int N>
  static auto flagged(Vec<double, N> x) {
    return kRange.excludes(x);
  }

  template <int N>
  static Vec<double, N> fast(Vec<double, N> x) {
    return copySign(preciseAngle(abs(x), 1), x);
  }

  // Only this class flags [2^-1020, 2^-960), where atan x is x within an ulp in every rounding mode.
  static double element(double x) {
    constexpr Magnitudes<double> kTinyOnlyHere = {kAtanRange_64f.low, kRange.low};
    return kTinyOnlyHere.holds(x) ? atanOfTinyQuotient(x) : AtanSpecialLane_64f(x);
  }
};

}  // namespace

ZORVM_KERNEL(Atan_64f_A26, WithSignallingTail<AtanA26, 8>);
ZORVM_KERNEL(Atan_64f_A50, WithSignallingTail<AtanA50, 8>);
ZORVM_KERNEL(Atan_64f_A53, AtanA53);

}  // namespace zorvm
