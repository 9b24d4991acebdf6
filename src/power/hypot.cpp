// sqrt(s) with s = x^2 + y^2, from the binary32 estimate of 1 / sqrt(s). The lane test is made on s, which catches
// infinite and NaN operands and squares that overflowed or underflowed, all at once.
#include "core/kernel.h"
#include "numerics/rsqrt.h"
#include "numerics/sum_of_squares.h"
#include "power/hypot_special.h"

namespace zorvm {
namespace {

struct HypotLanes_32f : LaneMaskKernel {
  static auto outOfRange(F32x8 s) { return outside(s, 0x1.6p-67f, 0x1.4p66f); }
  static float element(float x, float y) { return HypotSpecialLane_32f(x, y); }
};

// Two Newton steps, the second on the residual root^2 - s. Largest error 1.5 ulp.
struct HypotA21 : HypotLanes_32f {
  static auto fast(F32x8 x, F32x8 y) {
    const auto s = y * y + x * x;
    const auto [root, slope] = CoupledRoot<F32x8>::from(s, rsqrtEstimate(s)).refined();
    return Flagged{root - slope * (root * root - s), outOfRange(s)};
  }
};

// The same with the residual formed from parts. Largest error 0.64 ulp.
struct HypotA24 : HypotLanes_32f {
  static F32x8 negligible(F32x8 larger) { return larger * 0x1p-4f; }

  static auto fast(F32x8 x, F32x8 y) {
    const auto [sHi, sLo] = Legs<F32x8>::of(x, y, negligible).sumOfSquares();
    const auto s = sHi + sLo;
    const auto [root, slope] = CoupledRoot<F32x8>::from(s, rsqrtEstimate(s)).refined();
    const auto [hi, lo] = splitAfter<11>(root);
    const auto residual = (root * lo + (hi * lo + (hi * hi - sHi))) - sLo;
    return Flagged{root - slope * residual, outOfRange(s)};
  }
};

struct HypotLanes_64f : LaneMaskKernel {
  static auto outOfRange(F64x4 s) { return outside(s, 0x1p-67, 0x1.00000ffffffffp66); }
  static F64x4 estimate(F64x4 s) { return widen(rsqrtEstimate(narrow(s))); }
  static double element(double x, double y) { return HypotSpecialLane_64f(x, y); }
};

// The binomial series. Largest error 3.7e5 ulp at degree 2, 2.0 ulp at degree 4.
template <int kDegree>
struct HypotPlain : HypotLanes_64f {
  static auto fast(F64x4 x, F64x4 y) {
    const auto s = y * y + x * x;
    const auto r = estimate(s);
    return Flagged{s * r + rsqrtCorrection<kDegree>(s, r) * s, outOfRange(s)};
  }
};

// Degree 5, on s in two parts. Largest error 0.93 ulp, in the special lanes.
struct HypotA53 : HypotLanes_64f {
  static F64x4 negligible(F64x4 larger) { return leadingBits<21>(larger) * 0x1p-6; }

  static auto fast(F64x4 x, F64x4 y) {
    const auto parts = Legs<F64x4>::of(x, y, negligible).sumOfSquares();
    const auto s = parts.hi + parts.lo;
    return Flagged{sqrtOfParts<5>(s, parts, estimate(s)), outOfRange(s)};
  }
};

}  // namespace

ZORVM_KERNEL(Hypot_32f_A11, HypotA21);
ZORVM_KERNEL(Hypot_32f_A21, HypotA21);
ZORVM_KERNEL(Hypot_32f_A24, HypotA24);
ZORVM_KERNEL(Hypot_64f_A26, HypotPlain<2>);
ZORVM_KERNEL(Hypot_64f_A50, HypotPlain<4>);
ZORVM_KERNEL(Hypot_64f_A53, HypotA53);

}  // namespace zorvm
