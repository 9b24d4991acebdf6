// Unevaluated sums of two numbers: splits and error-free additions. They are exact when rounding to nearest.
#pragma once

#include "numerics/bits.h"

namespace zorvm {

template <class V>
struct HiLo {
  V hi, lo;
};

template <class V>
HiLo(V, V) -> HiLo<V>;

template <class V>
V sumOf(HiLo<V> x) {
  return x.hi + x.lo;
}

// a + b and its rounding error, for |a| >= |b| (Dekker).
template <class V>
HiLo<V> fastTwoSum(V a, Like<V> b) {
  const V sum = a + b;
  return {sum, (a - sum) + b};
}

// a + b and its rounding error, for any magnitudes (Knuth).
template <class V>
HiLo<V> twoSum(V a, Like<V> b) {
  const V sum = a + b;
  const V minusB = a - sum;
  return {sum, (b + minusB) + (a - (sum + minusB))};
}

// x cut after its kBits leading significant bits.
template <int kBits, Floating V>
V leadingBits(V x) {
  return keepBits(x, ~BitsOf<LaneOf<V>>{0} << (std::numeric_limits<LaneOf<V>>::digits - kBits));
}

// Those bits, and the rest. A product of two numbers is exact if together they have no more bits than the format.
template <int kBits, Floating V>
HiLo<V> splitAfter(V x) {
  const V hi = leadingBits<kBits>(x);
  return {hi, x - hi};
}

// Halves of 12 or 26 bits, so that the product of a high part with either part of another number is exact.
template <Floating V>
HiLo<V> dekkerSplit(V x) {
  return splitAfter<std::numeric_limits<LaneOf<V>>::digits / 2>(x);
}

// The product of two numbers so split: that of the high parts, which is exact, and the other three.
template <class V>
HiLo<V> splitProduct(HiLo<V> a, HiLo<V> b) {
  return {a.hi * b.hi, (a.lo * b.lo + a.hi * b.lo) + a.lo * b.hi};
}

// a + b with a high part of 26 bits, for |a| >= |b|.
template <Floating V>
HiLo<V> shortenedSum(V a, V b) {
  const auto [sum, error] = fastTwoSum(a, b);
  const auto [hi, rest] = dekkerSplit(sum);
  return {hi, rest + error};
}

// x rounded to s fewer bits, and the rest, for a splitter of 2^s + 1. The default halves a binary64.
template <class V>
HiLo<V> veltkampSplit(V x, LaneOf<V> splitter = 0x1p27 + 1) {
  const V scaled = x * splitter;
  const V hi = scaled - (scaled - x);
  return {hi, x - hi};
}

// A binary64 rounded to at most 17 bits, and the rest.
template <class V>
HiLo<V> shortSplit(V x) {
  constexpr double kSplitter = 0x1.8p36;
  const V hi = x * (kSplitter + 1) - x * kSplitter;
  return {hi, x - hi};
}

// x rounded to the last place of `shifter`, which is much larger than |x|, and the rest.
template <class V>
HiLo<V> splitByShifter(V x, Like<V> shifter) {
  const V hi = (x + shifter) - shifter;
  return {hi, x - hi};
}

// x rounded in the current mode to the last place of a shifter much larger than |x|, as x itself would round there:
// the shifter takes the sign of x, so that rounding toward zero leaves it toward zero. Rounding so a scaled part of a
// subnormal result gives the result's rounding without an operand that denormals-are-zero would read as zero.
template <class V>
V roundedToPlaceOf(V x, Like<V> shifter) {
  return splitByShifter(x, copySign(shifter, x)).hi;
}

}  // namespace zorvm
