#include "core/kernel.h"
#include "special/erfc.h"
#include "special/gaussian.h"
#include "special/tables/erfc.h"

namespace zorvm {
namespace {

constexpr float kSubnormalFrom = 0x41131CE0_f32;  // 9.1945496
constexpr float kLastNonzero = 0x4120DDFB_f32;    // 10.054194
constexpr float kZeroFrom = 0x4120DDFC_f32;
constexpr float kTwoUpTo = 0xC07547CA_f32;  // -3.8325067, where erfc is half an ulp short of 2

// In binary32, without tables: e^(-x^2) = 2^-n * e^r, and one P for the whole range. Largest error 4313 ulp.
struct ErfcA11 : BlockKernel<8> {
  static constexpr float kExp[] = {1, 1, 0.5, 0x3E2AAAAB_f32, 0x3D2AAAAB_f32};
  static constexpr float kHeadroom = 0x1p20f;  // 2^-n may be subnormal, so it is built this much too large
  static constexpr float kCentre = 5;
  // In powers of |x| - kCentre.
  static constexpr float kP[] = {0x3DE2C41A_f32, 0xBCAE943C_f32, 0x3B8181D0_f32, 0xBA49E7ED_f32, 0x394E6D00_f32,
                                 0xB7C310BD_f32, 0xB7219E7B_f32, 0xB4556AA3_f32, 0x35DEFF32_f32, 0xB41BDC61_f32,
                                 0xB39F2C66_f32, 0x32012C1D_f32, 0x30ECDC6F_f32, 0xAF6E2A65_f32};

  static F32x8 signedTail(F32x8 x) {
    const auto square = x * x;
    const auto [n, nBits] = shiftedInteger(square * kLog2e<float>);
    const auto scale = fromBits(bits(kHeadroom) - (nBits << 23)) * (1 / kHeadroom);
    const auto exponential = polynomial(n * kLn2<float> - square, kExp) * orBits(scale, signOf(x));
    return twoChains(abs(x) - kCentre, kP) * exponential;
  }

  static auto flagged(F32x8 x) { return notAtMost(abs(x), kZeroFrom); }
  static F32x8 fast(F32x8 x) { return signedTail(x) + erfcLimit(x); }

  static Outcome<F32x8> secondPath(F32x8 x) {
    return {select(isNaN(x), x, select(flagged(x), erfcLimit(x), fast(x))), underflowFrom(kSubnormalFrom, x)};
  }
};

// The classes that compute in binary64. A vector is one block, because the status depends on the block.
struct ErfcWidened : BlockKernel<4> {
  static constexpr int kLanes = 4;

  static F32x4 fromFactor(F64x4 p, F32x4 argument) {
    const F64x4 x = widen(argument);
    return narrow(erfcLimit(x) + p * signedGaussian<4>(-x * x, x));
  }

  static Outcome<F32x4> withSpecialLanes(F32x4 y, F32x4 x) {
    const auto atLimit = (x <= kTwoUpTo) | (x >= kZeroFrom);
    return {withQuietNaNs(select(atLimit, erfcLimit(x), y), x), underflowFrom(kSubnormalFrom, x)};
  }
};

// P is a cubic in |x| on each piece. Largest error 2.04 ulp.
struct ErfcA21 : ErfcWidened {
  static auto flagged(F32x4 x) { return notAtMost(abs(x), kZeroFrom); }

  static F32x4 fast(F32x4 x) {
    return fromFactor(hornerOver<3, 0>(widen(abs(x)), FinePieces::row(ErfcPieceTable_A21, abs(x))), x);
  }

  static Outcome<F32x4> secondPath(F32x4 x) { return withSpecialLanes(fast(x), x); }
};

// P has degree 6 on each piece. Flagged lanes are computed on zero, so they raise nothing. Largest error 0.55 ulp.
struct ErfcA24 : ErfcWidened {
  static auto flagged(F32x4 x) { return notAtMost(abs(x), kLastNonzero); }

  static F32x4 fast(F32x4 x) {
    const F64x4 t = widen(CoarsePieces::offset(abs(x)));
    return fromFactor(hornerOver<6, 0>(t, CoarsePieces::row(ErfcPieceTable_A24, abs(x))), x);
  }

  static Outcome<F32x4> secondPath(F32x4 x) { return withSpecialLanes(fast(zeroIf(flagged(x), x)), x); }
};

}  // namespace

ZORVM_KERNEL(Erfc_32f_A11, ErfcA11);
ZORVM_KERNEL(Erfc_32f_A21, ErfcA21);
ZORVM_KERNEL(Erfc_32f_A24, ErfcA24);

}  // namespace zorvm
