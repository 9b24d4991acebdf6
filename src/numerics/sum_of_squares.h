// x^2 + y^2 in two parts, for the hypotenuse and the complex modulus and quotient.
#pragma once

#include "numerics/double_word.h"

namespace zorvm {

// The square of x = parts.hi + parts.lo: that of the high part, exact if it is short, and the rest.
template <Floating V>
HiLo<V> squareInParts(V x, HiLo<V> parts) {
  return {parts.hi * parts.hi, parts.lo * (x + parts.hi)};
}

// The legs of a right triangle, a >= b >= 0, with high parts whose squares have an exact sum.
template <Floating V>
struct Legs {
  V a, b;
  HiLo<V> aParts, bParts;

  // Both are cut after the bits of `mask`. A b below `negligible(a)` would spoil the sum, and is all low part.
  static Legs of(V x, V y, BitsOf<LaneOf<V>> mask, auto negligible) {
    const V larger = max(abs(x), abs(y)), smaller = min(abs(y), abs(x));  // in this order a NaN ends up in one of them
    const V smallerHi = zeroIf(smaller < negligible(larger), keepBits(smaller, mask));
    return {larger, smaller, splitByMask(larger, mask), {smallerHi, smaller - smallerHi}};
  }

  HiLo<V> sumOfSquares() const {
    const auto [aSquare, aRest] = squareInParts(a, aParts);
    const auto [bHi, bLo] = bParts;
    return {bHi * bHi + aSquare, bLo * bHi + (bLo * b + aRest)};
  }
};

// Masks for Legs: 5 and 7 significant bits, which leave room for legs 4 and 6 binades apart.
inline constexpr uint32_t kLegMask_32f = 0xFFF80000;
inline constexpr uint64_t kLegMask_64f = 0xFFFFC00000000000;

}  // namespace zorvm
