#include "core/kernel.h"
#include "special/erfc.h"
#include "special/gaussian.h"
#include "special/tables/erfc.h"

namespace zorvm {
namespace {

constexpr double kSubnormalFrom = 0x403A8B12FC6E4892_f64;  // 26.543258
constexpr double kZeroFrom = 0x403B39DC41E48BFD_f64;       // 27.226017
constexpr double kFormulaBelow = 0x403B39DD00000000_f64;   // 27.226028

// The scale of the tail may be subnormal, so it is first built this much too large.
constexpr double kHeadroom = 0x1p154;

// P has degree 12 on each piece. Largest error 3.0 ulp; 1.63 units of 2^-1074 for subnormal results, where the
// scaling rounds P e^(-x^2), already within 2.4 ulp, a second time.
struct ErfcA50 : BlockKernel<4> {
  static auto flagged(F64x4 x) { return notBelow(abs(x), kFormulaBelow); }

  static F64x4 fast(F64x4 x) {
    const auto [tail, scale] = gaussianTail(ErfcPieceTable_A50, abs(x), minusSquare(abs(x)), kHeadroom);
    return tail * (orBits(scale, signOf(x)) * (1 / kHeadroom)) + erfcLimit(x);
  }

  static Outcome<F64x4> secondPath(F64x4 x) {
    const F64x4 y = select(signallingLess(abs(x), kZeroFrom), fast(x), erfcLimit(x));
    return {select(isNaN(x), x, y), underflowFrom(kSubnormalFrom, x)};
  }
};

// P has degree 13 on each piece, and the tail is a double word. Largest error 0.59 ulp for results from 2^-1019 up,
// 0.65 in the binade below. The low part of the tail is scaled before the sum, to a multiple of 2^-1074, which costs up
// to 1/4 ulp of the results in [2^-1021, 2^-1020): 0.77 ulp there. A subnormal result is the sum of the parts rounded
// to 53 bits, then scaled and rounded again: within 0.76 units of 2^-1074.
struct ErfcA53 : BlockKernel<4> {
  static constexpr double kNormalBelow = 0x403A8B1200000000_f64;  // 26.543243
  static constexpr double kOneBelow = 0x1p-55;

  static auto tailOf(F64x4 x, double unit) {
    return compensatedGaussianTail(ErfcPieceTable_A53, abs(x), minusSquare(abs(x)), unit);
  }

  static auto flagged(F64x4 x) { return notBelow(abs(x), kNormalBelow); }

  static F64x4 fast(F64x4 x) {
    const auto [tail, scale] = tailOf(x, 1);
    return addScaled(erfcLimit(x), tail, orBits(scale, signOf(x)));
  }

  // Huge and tiny lanes are computed on zero, so they raise nothing. A subnormal result is scaled after the sum.
  static Outcome<F64x4> secondPath(F64x4 x) {
    const auto atLimit = notBelow(abs(x), kFormulaBelow);
    const F64x4 z = zeroIf(atLimit | (abs(x) < kOneBelow), x);
    const auto [tail, raisedScale] = tailOf(z, kHeadroom);
    const F64x4 scale = orBits(raisedScale, signOf(z)) * (1 / kHeadroom);
    const F64x4 y = select(z >= kNormalBelow, (tail.lo + tail.hi) * scale, addScaled(erfcLimit(z), tail, scale));
    return {withQuietNaNs(select(atLimit, erfcLimit(x), y), x), underflowFrom(kZeroFrom, x)};
  }
};

}  // namespace

ZORVM_KERNEL(Erfc_64f_A26, ErfcA50);
ZORVM_KERNEL(Erfc_64f_A50, ErfcA50);
ZORVM_KERNEL(Erfc_64f_A53, ErfcA53);

}  // namespace zorvm
