#include "core/kernel.h"
#include "explog/exp_special.h"
#include "explog/tables/exp2.h"
#include "numerics/exp_reduction.h"
#include "numerics/nearest_integer.h"
#include "numerics/polynomial.h"
#include "simd/gather.h"

namespace zorvm {
namespace {

struct ExpLanes_32f : LaneMaskKernel {
  static constexpr float kLargestArgument = 0x42AEAC4F_f32;  // 87.33654: up to here e^x and e^-x are normal

  static auto flagged(F32x8 x) { return notAtMost(abs(x), kLargestArgument); }
  static Outcome<float> element(float x) { return ExpSpecialLane_32f(x); }
};

// e^x = 2^n * 2^f, with n = round(x / ln 2) and |f| <= 1/2. Largest error 1293 ulp.
struct ExpA11 : ExpLanes_32f {
  static constexpr float kExp2[] = {0x3F7FFB49_f32, 0x3F31798D_f32, 0x3E786F13_f32, 0x3D61FBCC_f32};

  static F32x8 fast(F32x8 x) {
    const auto t = x * kLog2e<float>;
    const auto [n, nBits] = nearestInteger(t);
    return scaleByOctaves<1>(polynomial(t - n, kExp2), nBits);
  }
};

// e^x = 2^(n/512) * (1 + r), with n = round(512 x / ln 2) and |r| <= ln 2 / 1024. Largest error 3.1 ulp.
struct ExpA21 : ExpLanes_32f {
  static constexpr ReductionStep<float> kLn2Over512 = {0x4438AA3B_f32, 0x3AB10000_f32, 0x36642FF0_f32};
  static constexpr float kOffset = 0x33F5FDF1_f32;  // half the largest r^2 / 2, which centres the error

  static F32x8 fast(F32x8 x) {
    const auto [n, r] = reduceBy(x, kLn2Over512);
    const auto t = gather(Exp2Table512_32f, n.lowBits & 511);
    return scaleByOctaves<512>((r + kOffset) * t + t, n.lowBits);
  }
};

// e^x = 2^(n/128) * e^r, with n = round(128 x / ln 2) and |r| <= ln 2 / 256. Largest error 0.57 ulp.
struct ExpA24 : ExpLanes_32f {
  static constexpr float kC2 = 0x3EFFFFE1_f32;

  static F32x8 fast(F32x8 x) {
    const auto [n, r] = reduceBy(x, kLn2Over128_32f);
    const auto [hi, lo] = gather(Exp2HiLoTable128_32f, n.lowBits & 127);
    return scaleByOctaves<128>(((r * r * kC2 + r) * hi + lo) + hi, n.lowBits);
  }
};

}  // namespace

ZORVM_KERNEL(Exp_32f_A11, ExpA11);
ZORVM_KERNEL(Exp_32f_A21, ExpA21);
ZORVM_KERNEL(Exp_32f_A24, ExpA24);

}  // namespace zorvm
