// cosh(b + r) = cosh b cosh r + sinh b sinh r, where cosh b and sinh b are e^b / 2 +- e^-b / 2.
#include "core/kernel.h"
#include "hyperbolic/sinh_cosh_64f.h"
#include "hyperbolic/tables/sinh_cosh_64f.h"
#include "simd/gather.h"

namespace zorvm {
namespace {

struct CoshLanes_64f : CoshLanes {
  static auto flagged(F64x4 x) { return notBelow(abs(x), kScalingLimit); }
};

// b = (m + j/256) ln 2 and |r| <= ln 2 / 512. Read from its end, the table gives 2^(-j/256). Largest error 1.6 ulp.
struct CoshA50 : CoshLanes_64f {
  static constexpr ReductionStep<double> kLn2Over256 = {0x40771547652B82FE_f64, 0x3F662E42FEFC0000_f64,
                                                        0xBD2C610CA86C3899_f64};
  static constexpr double kOddSeries[] = {0x3FC5555570813E14_f64};

  static F64x4 fast(F64x4 x) {
    const auto [n, r] = reduceBy(abs(x), kLn2Over256);
    const auto j = lowWord(n.lowBits) & 255;
    const OctaveScale<8> scale(n);
    const auto rising = scale.up(gather(CoshExp2Table257_64f, j));
    const auto falling = scale.down(gather(CoshExp2Table257_64f, 256 - j) * 0.5);
    return NearZero(r, kOddSeries, kEvenSeriesA50).additionFormula(rising + falling, rising - falling);
  }
};

// b = (m + j/128) ln 2 and |r| <= ln 2 / 256. e^b / 2 has a low part, and the two halves of cosh b are added last.
// Largest error 0.75 ulp.
struct CoshA53 : CoshLanes_64f {
  static constexpr double kOddSeries[] = {0x3FC55555555555E6_f64, 0x3F81111121A1CF67_f64};
  static constexpr double kEvenSeries[] = {0x3FDFFFFFFFFFFF58_f64, 0x3FA55555ACCA171D_f64};

  static F64x4 fast(F64x4 x) {
    const auto [n, r] = reduceBy(abs(x), kLn2Over128);
    const auto [hi, lo, inverse] = gather(CoshExp2Table128_64f, n.lowBits & 127);
    const OctaveScale<7> scale(n);
    const auto rising = scale.up(hi);
    const auto falling = scale.down(inverse);
    const auto [sinhR, coshRMinusOne] = NearZero(r, kOddSeries, kEvenSeries);
    const auto smallTerms = sinhR * (rising - falling) + (coshRMinusOne * (rising + falling) + scale.up(lo));
    return (smallTerms + falling) + rising;
  }
};

}  // namespace

ZORVM_KERNEL(Cosh_64f_A26, CoshA50);
ZORVM_KERNEL(Cosh_64f_A50, CoshA50);
ZORVM_KERNEL(Cosh_64f_A53, CoshA53);

}  // namespace zorvm
