#include "core/kernel.h"
#include "power/pow_base2.h"
#include "power/pow_interpolated.h"
#include "power/pow_rules.h"
#include "power/pow_special.h"

namespace zorvm {
namespace {

struct PowLanes_64f : LaneMaskKernel {
  static constexpr int kLanes = 16;

  static auto flagged(F64x16 x, F64x16) { return notPositiveNormal(x); }
  static Outcome<double> element(double x, double y) { return PowSpecialLane_64f(x, y); }
};

// x^y = e^t with t = y ln x. Largest error 6.7e7 ulp.
struct PowA26 : PowLanes_64f {
  static constexpr double kLimit = 0x4086232B00000000_f64;  // 708.396: below it e^t and e^-t are normal
  static constexpr double kHugeExponent = 0x1p1017;         // from here on 1^y is exactly 1

  static auto fast(F64x16 x, F64x16 y) {
    const auto t = lnByEstimate(x) * y;
    return Flagged{expByInterpolation(t), notBelow(abs(t), kLimit) | notBelow(abs(y), kHugeExponent)};
  }
};

// x^y = 2^t with t = y log2 x in two parts. The classes differ in Exp2::times, which gives power * 2^r.
// The errors peak for x near 1 + 2^-11 and a large t, where y multiplies the roundings in the logarithm's series.
template <class Exp2>
struct PowInTwoParts : PowLanes_64f {
  static constexpr double kLimit = 0x408FEFFF00000000_f64;  // 1021.9995: below it 2^t and 2^-t are normal

  static auto fast(F64x16 x, F64x16 y) {
    const auto t = twoPartProduct(y, twoPartLog2<6>(Log2Reduction(x)));
    const Exp2Reduction<F64x16> reduced(t);
    // The scale comes last, so that no small term is flushed to zero.
    return Flagged{Exp2::times(reduced.tablePower(), reduced.r) * reduced.scale(), notBelow(abs(t.hi), kLimit)};
  }
};

// Without the table's low part. Largest error 1.7 ulp, 1.0 for everyday arguments.
struct Exp2A50 {
  static F64x16 times(HiLo<F64x16> power, F64x16 r) { return power.hi + polynomial(r, PowExp2Series) * (power.hi * r); }
};

// The terms from the smallest up. Largest error 1.22 ulp, 0.51 for everyday arguments.
struct Exp2A53 {
  static F64x16 times(HiLo<F64x16> power, F64x16 r) {
    const auto r2 = r * r;
    const auto quartic = hornerOver<4, 3>(r, PowExp2Series) * (r2 * r2);
    const auto quadratic = hornerOver<2, 1>(r, PowExp2Series) * r2;
    return power.hi + sumOfTerms(power, PowExp2Series[0] * r, quadratic, quartic);
  }
};

}  // namespace

ZORVM_KERNEL(Pow_64f_A26, PowA26);
ZORVM_KERNEL(Pow_64f_A50, PowInTwoParts<Exp2A50>);
ZORVM_KERNEL(Pow_64f_A53, PowInTwoParts<Exp2A53>);

}  // namespace zorvm
