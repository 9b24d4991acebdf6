// tanh(centre + t) = c0 + c1 t + ... + c10 t^10, with a centre for each slice.
#include "core/kernel.h"
#include "hyperbolic/tables/tanh.h"
#include "numerics/double_word.h"
#include "numerics/pieces.h"
#include "numerics/polynomial.h"

namespace zorvm {
namespace {

// The last row serves everything from where tanh rounds to 1.
using Slices = Pieces<-3, 8>;
// The columns after the coefficients.
constexpr int kCentre = 11;
constexpr int kC0Lo = 12;

// Horner's rule. Largest error 1.3 ulp.
struct TanhA50 : LaneMaskKernel {
  static constexpr double kTiny = 0x1p-512;

  static auto flagged(F64x4 x) { return outside(abs(x), kTiny, kLargest<double>); }

  static F64x4 fast(F64x4 x) {
    const auto a = abs(x);
    const auto c = Slices::row(TanhSliceTable60_64f, a);
    return hornerOver<10, 0>(a - c[kCentre], c) | signOf(x);
  }

  static double element(double x) {
    if (isNaN(x)) return x + x;
    if (isInfinite(x)) return copySign(1, x);
    return (1 + x) * x;  // x, but inexact
  }
};

// Horner's rule with its last two steps compensated. Largest error 0.76 ulp.
struct TanhA53 : MapKernel {
  using Guard = DefaultMxcsrGuard;
  static constexpr Checks kChecks = Checks::kArraysFirst;

  static auto flagged(F64x4 x) { return notFinite(x); }

  static F64x4 fast(F64x4 x) {
    const auto a = abs(x);
    const auto c = Slices::row(TanhSliceTable60_64f, a);
    const auto t = a - c[kCentre];
    const auto slope = twoSum(hornerOver<10, 2>(t, c) * t, c[1]);
    const auto [slopeHi, slopeRest] = dekkerSplit(slope.hi);
    const auto rise = splitProduct({slopeHi, slope.lo + slopeRest}, dekkerSplit(t));
    const auto [sum, error] = twoSum(rise.hi, c[0]);
    return (sum + ((error + rise.lo) + c[kC0Lo])) | signOf(x);
  }

  static double element(double x) { return isNaN(x) ? x : copySign(1, x); }
};

}  // namespace

ZORVM_KERNEL(Tanh_64f_A26, TanhA50);
ZORVM_KERNEL(Tanh_64f_A50, TanhA50);
ZORVM_KERNEL(Tanh_64f_A53, TanhA53);

}  // namespace zorvm
