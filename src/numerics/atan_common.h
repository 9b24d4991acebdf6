// What the vector paths of Atan, Atan2 and Arg share with that of the complex Ln. Each finds the angle of (|x|, |y|),
// where Atan has (1, |x|), and then moves it to the quadrant of the point.
#pragma once

#include <numbers>

#include "numerics/double_word.h"

namespace zorvm {

// The magnitudes low <= |x| < limit.
template <Real T>
struct Magnitudes {
  T low, limit;

  template <int N>
  Mask<T, N> excludes(Vec<T, N> x) const {
    return (abs(x) < low) | notBelow(abs(x), limit);
  }

  template <int N>
  Mask<T, N> excludes(Vec<T, N> y, Vec<T, N> x) const {
    return excludes(y) | excludes(x);
  }

  // Whether low <= |x| < limit, both powers of two, read from the exponent alone, so that a NaN raises nothing.
  bool holds(T x) const { return exponentField(x) >= exponentField(low) && exponentField(x) < exponentField(limit); }
};

// Here every denominator of the reductions and its reciprocal are normal.
inline constexpr Magnitudes<float> kAtanRange_32f = {0x1p-125f, 0x1p123f};
inline constexpr Magnitudes<double> kAtanRange_64f = {0x1p-1020, 0x1p993};

// The angle of (x, y) from that of (|x|, |y|), which may be -0 when rounding down.
template <Floating V>
V toQuadrant(V angle, V y, V x, LaneOf<V> pi = std::numbers::pi_v<LaneOf<V>>) {
  return copySign(xorBits(angle, signOf(x)) + keepIf(x < 0, pi), y);
}

// 1 / d to 11 bits, in a number of 21 bits: the binary32 estimate for the leading fraction bits of d > 0, under the
// negated exponent.
template <int N>
Vec<double, N> reciprocalSeed(Vec<double, N> d) {
  constexpr int kWiderExponent = 3;
  constexpr uint32_t kSignAndExponent = 0xFFF00000;
  constexpr uint32_t kBiases = (2 * Format<double>::kBias - Format<float>::kBias) << 20;
  const auto word = highWord(d);
  const auto estimate = reciprocalEstimate(significandIn(fromBits(word << kWiderExponent), 1.0f));
  return fromWords((bits(estimate) >> kWiderExponent) + (kBiases - (word & kSignAndExponent)));
}

// -e + e^2 - ... + e^kOrder. If d r = 1 + e, then r times this is what r lacks of 1 / d.
template <int kOrder, Floating V>
V reciprocalSeries(V e) {
  if constexpr (kOrder == 2) {
    return (e - 1) * e;
  } else {
    return ((reciprocalSeries<kOrder - 2>(e) + 1) * e - 1) * e;
  }
}

// The seed of 1 / d and its correction, for a d.hi of at most 32 bits.
template <int kOrder, Floating V>
HiLo<V> correctedSeed(HiLo<V> d) {
  const V r = reciprocalSeed(d.hi);
  return {r, reciprocalSeries<kOrder>((d.hi * r - 1) + d.lo * r) * r};
}

}  // namespace zorvm
