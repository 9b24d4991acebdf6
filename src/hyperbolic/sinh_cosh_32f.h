// The binary32 formulas for f = sinh and f = cosh, which differ only in the value and the slope that they start from.
#pragma once

#include "hyperbolic/sinh_cosh.h"
#include "simd/gather.h"

namespace zorvm {

// ---- A11 and A21: a = n ln 2 + r, without a table ----

inline constexpr float kOctavesLimit = 0x42AEAC4E_f32;  // 87.33653: n is at most 126

struct Octaves {
  F32x8 sinh, cosh;  // of n ln 2: 2^(n-1) -+ 2^(-n-1)
  F32x8 r;
};

inline Octaves reduceByOctaves(F32x8 a) {
  const auto [n, r] = reduceBy(a, kLn2Step_32f);
  const auto exponent = n.lowBits << 23;
  const auto rising = fromBits(bits(0.5f) + exponent);
  const auto falling = fromBits(bits(0.5f) - exponent);
  return {rising - falling, rising + falling, r};
}

// f(b + r) from f(b) and f'(b), for |r| <= ln 2 / 2.
inline F32x8 additionFormulaA11(F32x8 value, F32x8 slope, F32x8 r) {
  constexpr float kOdd[] = {0x3F7FFBC9_f32, 0x3E2CCD2E_f32};   // sinh r / r
  constexpr float kEven[] = {0x3EFFFB2F_f32, 0x3D2CA395_f32};  // (cosh r - 1) / r^2
  const auto r2 = r * r;
  return value + r * (polynomial(r2, kEven) * value * r + polynomial(r2, kOdd) * slope);
}

inline F32x8 additionFormulaA21(F32x8 value, F32x8 slope, F32x8 r) {
  constexpr float kOdd[] = {0x3E2AAA57_f32, 0x3C091461_f32};
  constexpr float kEven[] = {0.5f, 0x3D2AAA72_f32, 0x3AB6A8A3_f32};
  return NearZero(r, kOdd, kEven).additionFormula(value, slope);
}

// ---- A24: a = n ln 2 / 16 + r, and a cubic in r for each n ----

inline constexpr float kCubicsLimit = 0x42B16700_f32;  // 88.70117: n is at most 2047

// The cubic gives f less a leading term, which is added last: leadingTerm(n, c2). Twice the coefficient c2 = f'' / 2
// is close to f, so it can serve as that term and spare the table a column.
F32x8 tabulatedCubic(F32x8 a, const float (&table)[256][4], auto leadingTerm) {
  constexpr ReductionStep<float> kLn2Over16 = {0x41B8AA3B_f32, 0x3D317000_f32, 0x3605FDF4_f32};
  const auto [n, r] = reduceBy(a, kLn2Over16);
  const auto steps = n.lowBits - bits(RoundShifter<float>);
  const auto row = rowOrLastOctave<16>(steps);
  const auto c = gather(table, row);
  const auto y = hornerOver<3, 0>(r, c) + leadingTerm(n.value, c[2]);
  return addToBits(y, (steps - row) << 19);  // times 2^((n - row) / 16)
}

}  // namespace zorvm
