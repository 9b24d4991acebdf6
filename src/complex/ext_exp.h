// The extended exponential, and the table method that the hyperbolic functions share with it:
// e^x = 2^m * 2^(j/256) * e^r, with 256 m + j = round(256 x / ln 2) and |r| <= ln 2 / 512.
#pragma once

#include "complex/ext_series.h"
#include "complex/tables/ext_exp2.h"

namespace zorvm {

// e^x, with the special values and flags of IEEE 754. The result may be an extended subnormal.
ExtValue ExtExp(ExtValue x);

// (e^r - 1 - r) / r^2.
inline constexpr ExtValue kExtExpSeries[] = {0.5, 0x3FFC'AAAAAAAAAAA0293E_f80, 0x3FFA'AAAAAAAAAAA0E910_f80,
                                             0x3FF8'88888B443E6BDC82_f80, 0x3FF5'B60B6439B9331BC1_f80};

struct ExpSteps {
  ExtValue count;  // 256 m + j
  int m;
  int j;  // from -128 to 127
};

inline ExpSteps expStepsOf(ExtValue x) {
  constexpr ExtValue kStepsPerUnit = 0x4007'B8AA3B295C17F000_f80;  // 256 / ln 2
  const auto [count, n] = nearestMultiple<0>(kStepsPerUnit * x);
  const int j = static_cast<int8_t>(n);
  return {count, (n - j) >> 8, j};
}

// 2^(j/256) with a 32-bit high part, for |j| <= 128.
inline ExtPair exp2Fraction(int j) {
  const auto [hi, lo] = ExtExp2Table[j + 128];
  return {hi, lo};
}

// 2^(j/256) * e^(r.hi + r.lo).
inline ExtValue expByTable(int j, ExtPair r) {
  const ExtValue sum = sumOf(r), square = sum * sum;
  const ExtValue q = r.lo + twoChains(sum, square, kExtExpSeries) * square;  // e^r = 1 + r.hi + q
  const auto [hi, lo] = exp2Fraction(j);
  const auto [leading, error] = fastTwoSum(hi, hi * r.hi);
  return ((error + lo) + (lo * (r.hi + q) + hi * q)) + leading;
}

}  // namespace zorvm
