// Double words whose high parts have at most 26 bits, so that the product of two high parts is exact.
#pragma once

#include "numerics/double_word.h"

namespace zorvm {

// c + y with a short high part again, for |c| >= |y|.
template <class V>
HiLo<V> splitSum(HiLo<V> c, V y) {
  const auto [sum, error] = fastTwoSum(c.hi, y);
  const auto [hi, rest] = dekkerSplit(sum);
  return {hi, (error + c.lo) + rest};
}

template <class V>
HiLo<V> splitSum(HiLo<V> c, HiLo<V> y) {
  const auto [sum, error] = fastTwoSum(c.hi, y.hi);
  const auto [hi, rest] = dekkerSplit(sum);
  return {hi, ((error + y.lo) + c.lo) + rest};
}

// Subnormal results are computed this much too large.
inline constexpr int kMagnificationBits = 200;
inline constexpr double kMagnification = powerOfTwo<double>(kMagnificationBits);

// y / kMagnification, rounded once, for a result of at least 2^-1034: its leading 26 bits then scale exactly.
inline double demagnify(HiLo<double> y) {
  const auto [head, rest] = veltkampSplit(y.hi);
  return head * (1 / kMagnification) + (rest + y.lo) * (1 / kMagnification);
}

}  // namespace zorvm
