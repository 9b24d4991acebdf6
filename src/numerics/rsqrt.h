// Ways from an estimate r of 1 / sqrt(x) to the root or its reciprocal, with no division and no square-root
// instruction.
#pragma once

#include "numerics/double_word.h"
#include "numerics/polynomial.h"

namespace zorvm {

// 1 / sqrt(x) within 2^-11.4, for a positive normal x = m * 4^k with 1 <= m < 4: the binary32 estimate for m, over 2^k.
// It has at most 21 significant bits, so its square is exact.
template <Floating V>
V RsqrtEstimateSeed_64f(V x) {
  constexpr uint32_t kExponentUnit = 0x00100000;
  constexpr uint32_t kEvenExponent = 0xFFE00000;
  constexpr uint32_t kParityAndFraction_32f = 0x00FFFFFF;
  constexpr uint32_t kRebias = (1023 - 127 + 511) * kExponentUnit;
  constexpr int kExtraExponentBits = 3;

  const auto high = highWord(x) - kExponentUnit;  // the exponent field is now 2 (k + 511), plus 1 if m >= 2
  const auto leadingBits = high << kExtraExponentBits | lowWord(x) >> (32 - kExtraExponentBits);
  const auto m = fromBits((leadingBits & kParityAndFraction_32f) + bits(1.0f));
  return fromWords((bits(rsqrtEstimate(m)) >> kExtraExponentBits) + kRebias - ((high & kEvenExponent) >> 1));
}

// ---- By series: with e = x r^2 - 1, 1 / sqrt(x) = r (1 + e)^(-1/2) ----

template <Real T>
inline constexpr T kRsqrtBinomial[] = {1,          -1.0 / 2,    3.0 / 8,      -5.0 / 16,
                                       35.0 / 128, -63.0 / 256, 231.0 / 1024, -429.0 / 2048};

template <Floating V>
V rsqrtResidual(V x, V r) {
  return x * (r * r) - 1;
}

// The same for a sum whose high part is short, so that the cancellation costs nothing.
template <Floating V>
V rsqrtResidual(HiLo<V> x, V r) {
  return x.lo * (r * r) + rsqrtResidual(x.hi, r);
}

// 1 / sqrt(x) - r, from the binomial series up to e^kDegree. x is a number or a HiLo.
template <int kDegree, class X, Floating V>
V rsqrtCorrection(X x, V r) {
  const V e = rsqrtResidual(x, r);
  return (hornerOver<kDegree, 1>(e, kRsqrtBinomial<LaneOf<V>>) * e) * r;
}

// sqrt(x) = x r + x (1 / sqrt(x) - r) for x = parts.hi + parts.lo, as an exact leading term and the rest.
template <int kDegree, Floating V>
HiLo<V> sqrtInParts(V x, HiLo<V> parts, V r) {
  return {parts.hi * r, parts.lo * r + rsqrtCorrection<kDegree>(parts, r) * x};
}

template <int kDegree, Floating V>
V sqrtOfParts(V x, HiLo<V> parts, V r) {
  const auto [hi, lo] = sqrtInParts<kDegree>(x, parts, r);
  return hi + lo;
}

// ---- By Newton's method ----

// Goldschmidt's coupled iteration: root tends to sqrt(x) and slope to 1 / (2 sqrt(x)).
template <Floating V>
struct CoupledRoot {
  static constexpr LaneOf<V> kHalf = 0.5;

  V root, slope;

  static CoupledRoot from(V x, V r) { return {x * r, r * kHalf}; }

  // One step, which doubles the number of correct bits.
  CoupledRoot refined() const {
    const V e = kHalf - root * slope;
    return {root * e + root, slope * e + slope};
  }
};

}  // namespace zorvm
