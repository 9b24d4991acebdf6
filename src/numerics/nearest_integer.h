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

// t rounded in the current mode to a multiple n / kSteps, with n in the low bits.
template <int kSteps, Floating V>
Integer<V> shiftedMultiple(V t) {
  constexpr double kShifter = RoundShifter<double> / kSteps;
  const V shifted = t + kShifter;
  return {shifted - kShifter, bits(shifted)};
}

// y * 2^floor(n / kSteps), from the low bits of n, where y and the result are normal.
template <unsigned kSteps, Floating V>
V scaleByOctaves(V y, decltype(bits(y)) nBits) {
  constexpr int kIndexBits = std::countr_zero(kSteps);
  return addToBits(y, nBits >> kIndexBits << Format<LaneOf<V>>::kFractionBits);
}

// unit * 2^floor(n / kSteps) itself, for a power of two `unit`, where that is normal.
template <unsigned kSteps, class Bits>
auto binadeOf(Bits nBits, RealOf<LaneOf<Bits>> unit = 1) {
  using T = RealOf<LaneOf<Bits>>;
  constexpr int kShift = Format<T>::kFractionBits - std::countr_zero(kSteps);
  return keepBits(fromBits((nBits << kShift) + bits(unit)), ~Format<T>::kFractionMask);
}

}  // namespace zorvm
