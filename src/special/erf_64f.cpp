// erf |x| is a polynomial of degree 10 in t = |x| - node on each piece.
#include "core/kernel.h"
#include "numerics/pieces.h"
#include "numerics/polynomial.h"
#include "special/split_arithmetic.h"
#include "special/tables/erf.h"

namespace zorvm {
namespace {

constexpr double kLinearBelow = 0x1p-512;

// The flagged lanes: below kLinearBelow erf x is 2 x / sqrt(pi).
double ErfSpecialLane_64f(double x) {
  constexpr double kSlope = 0x3FF20DD750429B6D_f64;
  constexpr HiLo<double> kSplitSlope = {0x3FF20DD750000000_f64, 0x3E10A6DB446B8EA4_f64};
  constexpr double kNormalFrom = 0x000E2DFC48DA77B5_f64;  // 2^-1022 / kSlope
  constexpr double kShortBelow = 0x1p-1034;               // results too short to show the error of kSlope

  if (isNaN(x)) return x + x;
  if (isInfinite(x)) return copySign(1, x);
  if (x == 0) return signOf(x);
  if (abs(x) < kShortBelow) return x * kSlope;
  const HiLo<double> y = splitProduct(veltkampSplit(x * kMagnification), kSplitSlope);
  return abs(x) < kNormalFrom ? demagnify(y) : (y.lo + y.hi) * (1 / kMagnification);
}

struct ErfLanes_64f : LaneMaskKernel {
  static constexpr int kLanes = 8;
  static constexpr size_t kNode = 11, kC0Lo = 12;  // the columns after the coefficients

  static auto row(F64x8 x) { return Pieces<-3, 8>::row(ErfPieceTable_64f, abs(x)); }
  static auto flagged(F64x8 x) { return outside(abs(x), kLinearBelow, kLargest<double>); }
  static double element(double x) { return ErfSpecialLane_64f(x); }
};

// Horner's rule throughout. Largest error 1.5 ulp.
struct ErfA50 : ErfLanes_64f {
  static F64x8 fast(F64x8 x) {
    const auto c = row(x);
    return orBits(hornerOver<10, 0>(abs(x) - c[kNode], c), signOf(x));
  }
};

// c0 + c1 t as a double word. Largest error 0.80 ulp.
struct ErfA53 : ErfLanes_64f {
  static F64x8 fast(F64x8 x) {
    const auto c = row(x);
    const F64x8 t = abs(x) - c[kNode];
    const auto linear = splitProduct(splitAfter<21>(c[1]), splitAfter<21>(t));
    const F64x8 small = linear.lo + (hornerOver<10, 2>(t, c) * t) * t;
    const auto [sum, error] = twoSum(linear.hi, c[0]);
    return orBits(sum + ((small + c[kC0Lo]) + error), signOf(x));
  }
};

}  // namespace

ZORVM_KERNEL(Erf_64f_A26, ErfA50);
ZORVM_KERNEL(Erf_64f_A50, ErfA50);
ZORVM_KERNEL(Erf_64f_A53, ErfA53);

}  // namespace zorvm
