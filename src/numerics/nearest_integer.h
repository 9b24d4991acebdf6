// The integer of an argument reduction, both as a number and as bits.
#pragma once

#include "numerics/bits.h"

namespace zorvm {

// 1.5 * 2^23 or 1.5 * 2^52. Adding it to a number below a third of itself rounds that number to an integer, which the
// low bits of the sum's encoding then hold in two's complement.
template <Real T>
inline constexpr T RoundShifter = T(3) * powerOfTwo<T>(Format<T>::kFractionBits - 1);

template <Floating V>
struct Integer {
  V value;
  // The encoding of value + RoundShifter: mask it for a table index, shift it left into an exponent field or a sign.
  decltype(bits(V())) lowBits;
};

// t rounded in the current mode: for code that runs under a guard, or whose polynomial covers twice the range.
template <Floating V>
Integer<V> shiftedInteger(V t) {
  const V shifted = t + RoundShifter<LaneOf<V>>;
  return {shifted - RoundShifter<LaneOf<V>>, bits(shifted)};
}

// t rounded to nearest whatever the caller's mode. In the default mode this equals shiftedInteger, even in giving +0.
template <Floating V>
Integer<V> nearestInteger(V t) {
  const V n = roundToNearest(t);
  return {n + LaneOf<V>(0), bits(n + RoundShifter<LaneOf<V>>)};
}

}  // namespace zorvm
