// sinh |x| gets the sign of x by copySign, since rounding down leaves -0 for x = +0.
#include "core/kernel.h"
#include "hyperbolic/sinh_cosh_64f.h"
#include "hyperbolic/tables/sinh_cosh_64f.h"
#include "simd/gather.h"

namespace zorvm {
namespace {

// sinh(b + r) = sinh b cosh r + cosh b sinh r, with b = (m + j/128) ln 2 and |r| <= ln 2 / 256. The table holds
// s = sinh(j ln 2 / 128) and e = 2^(-j/128) / 2, so that sinh b = 2^m s + (2^m - 2^-m) e has nothing to cancel.
// Largest error 2.2 ulp.
struct SinhA50 : SinhLanes {
  static constexpr double kOddSeries[] = {0x3FC55555555554AD_f64, 0x3F8111115712F425_f64};

  static auto flagged(F64x4 x) { return notBelow(abs(x), kScalingLimit); }

  static F64x4 fast(F64x4 x) {
    const auto [n, r] = reduceBy(abs(x), kLn2Over128);
    const auto [s, e] = gather(SinhTable128_64f, n.lowBits & 127);
    const OctaveScale<7> scale(n);
    const auto sinhB = scale.up(s) + (scale.up(e) - scale.down(e));
    const auto coshB = scale.up(s) + (scale.up(e) + scale.down(e));
    return copySign(NearZero(r, kOddSeries, kEvenSeriesA50).additionFormula(sinhB, coshB), x);
  }
};

// sinh(n ln 2 / 8 + r) = c0 + c1 r + r^2 P(r), with |r| <= ln 2 / 16 and a row of coefficients for each n. For n <= 1,
// where that sum would cancel, the same steps give c0 + c1 a + a^3 P(a^2) on the unreduced a.
// Largest error 1.0 ulp: c0 has no low part, so near r = 0 its rounding adds to that of the sum.
struct SinhA53 : SinhLanes {
  static constexpr double kLimit = 0x40862DEA00000000_f64;  // 709.73926: below it n is at most 8191
  static constexpr ReductionStep<double> kLn2Over8 = {0x40271547652B82FE_f64, 0x3FB62E42FEFA4000_f64,
                                                      0xBD18432A1B0E2634_f64};

  static auto flagged(F64x4 x) { return notBelow(abs(x), kLimit); }

  static F64x4 fast(F64x4 x) {
    const auto a = abs(x);
    const auto [n, nBits] = nearestInteger(a * kLn2Over8.reciprocal);
    const auto unreduced = n <= 1;
    const auto r = remainderAfter(a, zeroIf(unreduced, n), kLn2Over8);
    const auto w = select(unreduced, a * a, r);

    const auto steps = lowWord(nBits);
    const auto row = rowOrLastOctave<8>(steps);
    const auto c = gather(SinhCoeffTable256_64f, row);
    const auto higherTerms = hornerOver<7, 2>(w, c) * w * r;
    // From the smallest term to the largest: c0 is either.
    const auto y = (c[1] * r + (higherTerms + keepIf(unreduced, c[0]))) + zeroIf(unreduced, c[0]);
    return copySign(addToBits(y, bits(fromWords((steps - row) << 17))), x);  // times 2^((n - row) / 8)
  }
};

}  // namespace

ZORVM_KERNEL(Sinh_64f_A26, SinhA50);
ZORVM_KERNEL(Sinh_64f_A50, SinhA50);
ZORVM_KERNEL(Sinh_64f_A53, SinhA53);

}  // namespace zorvm
