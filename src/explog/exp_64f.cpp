#include "core/kernel.h"
#include "explog/exp_special.h"
#include "explog/tables/exp2.h"
#include "numerics/exp_reduction.h"
#include "numerics/nearest_integer.h"
#include "numerics/polynomial.h"
#include "numerics/tables/exp2_hi_lo.h"
#include "simd/gather.h"

namespace zorvm {
namespace {

struct ExpLanes_64f : LaneMaskKernel {
  static constexpr double kLimit = 0x4086232B00000000_f64;  // 708.396: below it e^x and e^-x are normal

  static auto flagged(F64x4 x) { return notBelow(abs(x), kLimit); }
  static Outcome<double> element(double x) { return ExpSpecialLane_64f(x); }
};

// e^x = 2^(n/64) * 2^(f/64), with n = round(64 x / ln 2) and |f| <= 1/2. The quadratic for 2^(f/64) is monic: the
// table holds its leading coefficient. Largest error 5.9e7 ulp.
struct ExpA26 : ExpLanes_64f {
  static constexpr double kScaledLimit = 0x4085D53400000000_f64;  // 698.65: below it the scaled entries are normal
  static constexpr double kC1 = 0x4067154FB6857607_f64;
  static constexpr double kC0 = 0x40D0A6A6C7C54F24_f64;

  static auto flagged(F64x4 x) { return notBelow(abs(x), kScaledLimit); }

  static F64x4 fast(F64x4 x) {
    const auto t = x * InvLn2x64;
    const auto [n, nBits] = nearestInteger(t);
    const auto f = t - n;
    const auto scale = scaleByOctaves<64>(gather(Exp2ScaledTable64_64f, nBits & 63), nBits);
    return ((f + kC1) * f + kC0) * scale;
  }
};

// e^x = 2^(n/1024) * e^r, with n = round(1024 x / ln 2) and |r| <= ln 2 / 2048. The cubic is monic, as above.
// Largest error 2.7 ulp.
struct ExpA50 : ExpLanes_64f {
  static constexpr ReductionStep<double> kLn2Over1024 = {0x40971547652B82FE_f64, 0x3F462E42FEC00000_f64,
                                                         0x3D5D1CF79ABC9E3B_f64};
  static constexpr double kC2 = 0x4008000002503ECD_f64;
  static constexpr double kC1 = 0x4017FFFFFE3CA7B0_f64;
  static constexpr double kC0 = 0x4017FFFFFE3CA7AF_f64;

  static F64x4 fast(F64x4 x) {
    const auto [n, r] = reduceBy(x, kLn2Over1024);
    const auto y = gather(Exp2ScaledTable1024_64f, n.lowBits & 1023) * horner(r, r + kC2, kC1, kC0);
    return scaleByOctaves<1024>(y, n.lowBits);
  }
};

// e^x = 2^(n/64) * e^r, with n = round(64 x / ln 2) and |r| <= ln 2 / 128. Largest error 0.53 ulp.
struct ExpA53 : ExpLanes_64f {
  // (e^r - 1 - r) / r^2.
  static constexpr double kSeries[] = {0x3FDFFFFFFFFFDB3B_f64, 0x3FC555555555653E_f64, 0x3FA555573F218B93_f64,
                                       0x3F8111112D9F549B_f64};

  static F64x4 fast(F64x4 x) {
    const auto [n, r] = reduceBy(x, kLn2Over64);
    const auto p = polynomial(r, kSeries) * (r * r) + r;
    const auto [hi, lo] = gather(Exp2HiLoTable64_64f, n.lowBits & 63);
    return scaleByOctaves<64>((p * hi + lo) + hi, n.lowBits);
  }
};

}  // namespace

ZORVM_KERNEL(Exp_64f_A26, ExpA26);
ZORVM_KERNEL(Exp_64f_A50, ExpA50);
ZORVM_KERNEL(Exp_64f_A53, ExpA53);

}  // namespace zorvm
