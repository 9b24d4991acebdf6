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
  static constexpr float kLog2e = 0x3FB8AA3B_f32;
  static constexpr float kExp2[] = {0x3F7FFB49_f32, 0x3F31798D_f32, 0x3E786F13_f32, 0x3D61FBCC_f32};

  static F32x8 fast(F32x8 x) {
    const auto t = x * kLog2e;
    const auto [n, nBits] = nearestInteger(t);
    return addToBits(polynomial(t - n, kExp2), nBits << 23);
  }
};

// e^x = 2^(n/512) * (1 + r), with n = round(512 x / ln 2) and |r| <= ln 2 / 1024. Largest error 3.1 ulp.
struct ExpA21 : ExpLanes_32f {
  static constexpr float kScale = 0x4438AA3B_f32;   // 512 / ln 2
  static constexpr float kStepHi = 0x3AB10000_f32;  // ln 2 / 512, short enough that n * kStepHi is exact
  static constexpr float kStepLo = 0x36642FF0_f32;
  static constexpr float kOffset = 0x33F5FDF1_f32;  // half the largest r^2 / 2, which centres the error

  static F32x8 fast(F32x8 x) {
    const auto [n, nBits] = nearestInteger(x * kScale);
    const auto r = ((x - n * kStepHi) - n * kStepLo) + kOffset;
    const auto t = gather(Exp2Table512_32f, nBits & 511);
    return addToBits(r * t + t, (nBits & ~511) << 14);  // times 2^floor(n / 512)
  }
};

// e^x = 2^(n/128) * e^r, with n = round(128 x / ln 2) and |r| <= ln 2 / 256. Largest error 0.57 ulp.
struct ExpA24 : ExpLanes_32f {
  static constexpr float kC2 = 0x3EFFFFE1_f32;

  static F32x8 fast(F32x8 x) {
    const auto [n, nBits] = nearestInteger(x * InvLn2x128_32f);
    const auto r = (x - n * Ln2x128Hi_32f) - n * Ln2x128Lo_32f;
    const auto [hi, lo] = gather(Exp2HiLoTable128_32f, nBits & 127);
    const auto y = ((r * r * kC2 + r) * hi + lo) + hi;
    return addToBits(y, (nBits & ~127) << 16);  // times 2^floor(n / 128)
  }
};

}  // namespace

ZORVM_KERNEL(Exp_32f_A11, ExpA11);
ZORVM_KERNEL(Exp_32f_A21, ExpA21);
ZORVM_KERNEL(Exp_32f_A24, ExpA24);

}  // namespace zorvm
