// Below 2^-5 a polynomial, the longer the larger x is; from there on the table. The reduction rounds a product as large
// as x, so the error grows with x: about 1.2 max(|x|, 1) extended ulp.
#include "complex/ext_exp.h"

namespace zorvm {
namespace {

constexpr ExtValue kStep = 0x3FF6'B17217F7D1CF79AC_f80;            // ln 2 / 256
constexpr ExtValue kOverflowLimit = 0x400C'B17217F7D1CF79AC_f80;   // 16384 ln 2
constexpr ExtValue kUnderflowLimit = 0xC00C'B220C44769C201E8_f80;  // -16447 ln 2

// (e^x - 1 - x) / x^2.
constexpr ExtValue kDegree2 = 0x3FFE'8000000000000001_f80;
constexpr ExtValue kDegree3[] = {0x3FFE'8000000000555555_f80, 0x3FFC'AAAAAAAAAB333333_f80};
constexpr ExtValue kDegree5[] = {0x3FFD'FFFFFFFFFFFFFE94_f80, 0x3FFC'AAAAAAAAAAAAA90B_f80, 0x3FFA'AAAAAAC16C16C2EE_f80,
                                 0x3FF8'8888889C09C09C28_f80};
constexpr ExtValue kDegree9[] = {0.5,
                                 0x3FFC'AAAAAAAAAAAAAAAB_f80,
                                 0x3FFA'AAAAAAAAAAAAF4A4_f80,
                                 0x3FF8'888888888888D282_f80,
                                 0x3FF5'B60B60B55270F231_f80,
                                 0x3FF2'D00D00CF285A5521_f80,
                                 0x3FEF'D00E28B5D143466B_f80,
                                 0x3FEC'B8F02A2A5CBBD47A_f80};

// e^x = significand * 2^exponent.
struct Scaled {
  ExtValue significand;
  int exponent;
};

Scaled scaledExp(ExtValue x) {
  const auto [count, m, j] = expStepsOf(x);
  return {expByTable(j, splitAt<-31>(x - count * kStep)), m};
}

// For |x| >= 2^13, where 2^m may be out of range and the result not.
ExtValue expOfHuge(ExtValue x) {
  if (!isFinite(x)) return isInfinite(x) && signBit(x) ? 0 : x;
  if (x >= kOverflowLimit) return extOverflow();
  if (x <= kUnderflowLimit) return extUnderflow();
  const auto [significand, m] = scaledExp(x);
  return (significand * extPowerOfTwo(m / 2)) * extPowerOfTwo(m - m / 2);
}

}  // namespace

[[gnu::flatten]] ExtValue ExtExp(ExtValue x) {
  const int e = exponentOf(x);
  if (e < -67) return x + 1;
  if (e < -26) return (x + (kDegree2 * x) * x) + 1;
  if (e < -18) return (x + (polynomial(x, kDegree3) * x) * x) + 1;
  if (e < -11) return (x + 1) + twoChainsTimesX(x, x * x, kDegree5) * x;
  if (e < -5) return (x + 1) + twoChains(x, x * x, kDegree9) * (x * x);
  if (e >= 13) return expOfHuge(x);
  const auto [significand, m] = scaledExp(x);
  return significand * extPowerOfTwo(m);
}

}  // namespace zorvm
