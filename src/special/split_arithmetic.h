// Double words whose high parts have at most 26 bits, so that the product of two high parts is exact.
#pragma once

#include "numerics/double_word.h"

namespace zorvm {

// How the rounding error of a sum a + b, |a| >= |b|, is taken: as (a - s) + b, or as (a + (b - s)) + (b - (s - a)).
// The two agree when rounding to nearest, where the first term of the second form is zero; under a directed rounding
// that term may be an ulp of a.
enum class SumError { kFast, kTwoWay };

template <SumError kError, class V>
HiLo<V> twoSumFor(V a, Like<V> b) {
  if constexpr (kError == SumError::kFast) {
    return fastTwoSum(a, b);
  } else {
    const V sum = a + b;
    return {sum, (a + (b - sum)) + (b - (sum - a))};
  }
}

// c + y with a short high part again, for |c| >= |y|.
template <SumError kError = SumError::kFast, class V>
HiLo<V> splitSum(HiLo<V> c, V y) {
  const auto [sum, error] = twoSumFor<kError>(c.hi, y);
  const auto [hi, rest] = dekkerSplit(sum);
  return {hi, (error + c.lo) + rest};
}

template <SumError kError = SumError::kFast, class V>
HiLo<V> splitSum(HiLo<V> c, HiLo<V> y) {
  const auto [sum, error] = twoSumFor<kError>(c.hi, y.hi);
  const auto [hi, rest] = dekkerSplit(sum);
  return {hi, ((error + y.lo) + c.lo) + rest};
}

// Subnormal results are computed this much too large.
inline constexpr int kMagnificationBits = 200;
inline constexpr double kMagnification = powerOfTwo<double>(kMagnificationBits);

// y / kMagnification in two parts, for a result of at least 2^-1034: its leading 26 bits, which scale exactly, and the
// rest, scaled with one rounding.
inline HiLo<double> demagnifiedParts(HiLo<double> y) {
  const auto [head, rest] = veltkampSplit(y.hi);
  return {head * (1 / kMagnification), (rest + y.lo) * (1 / kMagnification)};
}

// Their sum: y / kMagnification, rounded once.
inline double demagnify(HiLo<double> y) { return sumOf(demagnifiedParts(y)); }

}  // namespace zorvm
