// The double-word square root and logarithm behind Asinh and Acosh in binary64.
//
// Both take their table index from the fraction bits alone, so it lies within the table whatever a lane holds: the
// callers run them on zeros, negative numbers and NaNs too, and discard the results.
#pragma once

#include "hyperbolic/inverse.h"
#include "numerics/double_word.h"
#include "numerics/rsqrt.h"
#include "numerics/sum_of_squares.h"
#include "numerics/tables/rsqrt_seeds.h"
#include "simd/gather.h"

namespace zorvm {

// 1 / sqrt(x) to 9 bits, in a number of 11 bits.
template <int N>
Vec<double, N> rsqrtSeed(Vec<double, N> x) {
  constexpr uint32_t kBias = Format<double>::kBias;
  const auto twiceBiased = exponentField(x) + kBias;  // e + 2 kBias
  const auto row = nearestGridPoint<256>(x) + ((twiceBiased & 1) << 8);
  const auto scale = fromWords((2 * kBias - (twiceBiased >> 1)) << 20);  // 2^-floor(e / 2)
  return gather(RsqrtSeedTable512, row) * scale;
}

// sqrt x = x y (1 + d)^(-1/2), where y is the seed and x y^2 = 1 + d. The result is an exact product and a correction
// of up to 2^-9 of it.
template <Floating V>
HiLo<V> seededSqrt(HiLo<V> x) {
  const V y = rsqrtSeed(x.hi);
  const auto [head, rest] = splitAfter<31>(x.hi);  // whose product with y^2 is exact
  const V tail = rest + x.lo;
  const V d = (y * y) * tail + (head * (y * y) - 1);
  return {head * y, (hornerOver<7, 1>(d, kRsqrtBinomial<double>) * d * y) * (head + tail) + tail * y};
}

// Above this, x + sqrt(x^2 +- 1) is taken for 2 x.
inline constexpr double kRootIsArgument = 0x1p28;

// ln(2^doublings * w).
template <Floating V>
V lnOfDoubleWord(HiLo<V> w, V doublings) {
  const auto [base, parts] = lnTerms(w.hi, exponentOf(w.hi) + doublings, w.lo * reciprocalBinade(w.hi));
  const V u = parts.hi + parts.lo;
  return (polynomial(u, kLnSeries) * u * u + (base.lo + parts.lo)) + (parts.hi + base.hi);
}

// ln(a + root), or ln(2 a) in the lanes `isBig`, whose root need only be finite.
template <int N>
Vec<double, N> lnOfSum(Vec<double, N> a, HiLo<Vec<double, N>> root, Mask<double, N> isBig) {
  const auto [sum, error] = twoSum(root.hi, zeroIf(isBig, a));
  return lnOfDoubleWord(HiLo{select(isBig, a, sum), zeroIf(isBig, error + root.lo)}, keepIf(isBig, 1));
}

}  // namespace zorvm
