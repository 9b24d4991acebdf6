// x^2 + y^2 in two parts, and the squares in it.
#pragma once

#include "numerics/double_word.h"

namespace zorvm {

// The square of x = parts.hi + parts.lo: that of the high part, exact if it is short, and the rest.
template <Floating V>
HiLo<V> squareInParts(V x, HiLo<V> parts) {
  return {parts.hi * parts.hi, parts.lo * (x + parts.hi)};
}

template <Floating V>
HiLo<V> squareInParts(V x) {
  return squareInParts(x, dekkerSplit(x));
}

// The legs of a right triangle, a >= b >= 0, with high parts whose squares have an exact sum.
template <Floating V>
struct Legs {
  V a, b;
  HiLo<V> aParts, bParts;

  // So short that there is room for legs 4 (binary32) or 6 (binary64) binades apart.
  static constexpr int kHighBits = std::same_as<LaneOf<V>, float> ? 5 : 7;

  // A b below `negligible(a)` would spoil the sum, and is all low part.
  static Legs of(V x, V y, auto negligible) {
    const V larger = max(abs(x), abs(y)), smaller = min(abs(y), abs(x));  // in this order a NaN ends up in one of them
    const V smallerHi = zeroIf(smaller < negligible(larger), leadingBits<kHighBits>(smaller));
    return {larger, smaller, splitAfter<kHighBits>(larger), {smallerHi, smaller - smallerHi}};
  }

  HiLo<V> sumOfSquares() const {
    const auto [aSquare, aRest] = squareInParts(a, aParts);
    const auto [bHi, bLo] = bParts;
    return {bHi * bHi + aSquare, bLo * bHi + (bLo * b + aRest)};
  }
};

}  // namespace zorvm
