#include "core/kernel.h"
#include "invtrig/atan_special.h"
#include "numerics/atan_breakpoints.h"
#include "numerics/atan_octant.h"

namespace zorvm {
namespace {

struct Atan2Lanes_64f : LaneMaskKernel {
  static constexpr int kLanes = 16;

  static auto flagged(F64x16 y, F64x16 x) { return kAtanRange_64f.excludes(y, x); }
  static double element(double y, double x) { return Atan2SpecialLane_64f(y, x); }
};

// The arc tangent of the smaller magnitude over the larger. Largest error 2.2e7 ulp.
struct Atan2A26 : Atan2Lanes_64f {
  static F64x16 fast(F64x16 y, F64x16 x) { return toQuadrant(quickAngle(y, x, kAtanSeriesA26), y, x); }
};

// The same with a true division, and four chains in t^8 for the polynomial. Largest error 5.1 ulp.
struct Atan2A50 : Atan2Lanes_64f {
  // atan(t) / t in powers of t^2.
  static constexpr double kSeries[] = {
      0x3FF0000000000000_f64, 0xBFD55555555553C5_f64, 0x3FC999999997EE34_f64, 0xBFC2492491EE55C7_f64,
      0x3FBC71C707F7D5B5_f64, 0xBFB745D009BADA94_f64, 0x3FB3B12A49295651_f64, 0xBFB11084009435E0_f64,
      0x3FAE1749BD612DCF_f64, 0xBFAAD261EAA09954_f64, 0x3FA7EC0FBC50683B_f64, 0xBFA4EFA2E563C1BC_f64,
      0x3FA169980CB6AD4F_f64, 0xBF9A5E83B081F69C_f64, 0x3F914F4C661116A5_f64, 0xBF82B2EC618E4BAD_f64,
      0x3F6F5A1DAE82AFB3_f64, 0xBF52E67C93954C23_f64, 0x3F2CED0A36665209_f64, 0xBEF4FDB537ABC7A3_f64};

  static F64x16 series(F64x16 s) {
    const auto s2 = s * s, s4 = s2 * s2;
    const auto upper = hornerOver<19, 3, 4>(s4, kSeries) * s2 * s + hornerOver<18, 2, 4>(s4, kSeries) * s2;
    return upper + (hornerOver<17, 1, 4>(s4, kSeries) * s + hornerOver<16, 0, 4>(s4, kSeries));
  }

  static F64x16 fast(F64x16 y, F64x16 x) {
    const Octant octant(y, x, Diagonal::kSteep);
    const auto t = octant.numerator / octant.denominator;
    return toQuadrant(series(t * t) * t + octant.base, y, x);
  }
};

// atan(y / x) = atan b + atan((y - b x) / (x + b y)). Largest error 0.75 ulp.
struct Atan2A53 : Atan2Lanes_64f {
  // Within these, the low parts of the operands, of the reciprocal and of the quotient survive flush-to-zero.
  static constexpr Magnitudes<double> kRange = {0x1p-960, 0x1p960};
  static constexpr int kLargestExponentGap = 960;

  static auto flagged(F64x16 y, F64x16 x) {
    return kRange.excludes(y, x) | widen(asSigned(exponentField(x) - exponentField(y)) > kLargestExponentGap);
  }

  static F64x16 fast(F64x16 y, F64x16 x) { return preciseAtan2(y, x); }

  // Within the range of the other classes, only this class's tests flag pairs with x > 0 and |y / x| below 2^-53
  // (down to 2^-2013), whose angle is their quotient within an ulp in every rounding mode.
  static double element(double y, double x) {
    if (!kAtanRange_64f.holds(y) || !kAtanRange_64f.holds(x) || signBit(x)) return Atan2SpecialLane_64f(y, x);
    const double q = y / x;
    return abs(q) < 0x1p-53 ? atanOfTinyQuotient(q) : Atan2SpecialLane_64f(y, x);
  }
};

}  // namespace

ZORVM_KERNEL(Atan2_64f_A26, WithSignallingTail<Atan2A26, 4>);
ZORVM_KERNEL(Atan2_64f_A50, WithSignallingTail<Atan2A50, 4>);
ZORVM_KERNEL(Atan2_64f_A53, WithSignallingTail<Atan2A53, 4, Operands::kLast>);

}  // namespace zorvm
