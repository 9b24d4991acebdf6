// The orders in which the extended routines evaluate their polynomials. Coefficients are listed by rising power.
#pragma once

#include "complex/extended.h"
#include "numerics/polynomial.h"

namespace zorvm {

// ---- Even and odd functions near zero: 1 + s and x + s x, where s = c[0] x^2 + c[1] x^4 + ... ----

enum class Scheme { kHorner, kTwoChains };

template <Scheme kScheme = Scheme::kHorner, size_t kCount>
ExtValue seriesInSquare(ExtValue x, const ExtValue (&c)[kCount]) {
  if constexpr (kCount == 1) {
    return (c[0] * x) * x;
  } else if constexpr (const ExtValue z = x * x; kScheme == Scheme::kHorner) {
    return polynomial(z, c) * z;
  } else {
    return twoChainsTimesX(z, z * z, c);
  }
}

template <Scheme kScheme = Scheme::kHorner, size_t kCount>
ExtValue evenPolynomial(ExtValue x, const ExtValue (&c)[kCount]) {
  return 1 + seriesInSquare<kScheme>(x, c);
}

template <Scheme kScheme = Scheme::kHorner, size_t kCount>
ExtValue oddPolynomial(ExtValue x, const ExtValue (&c)[kCount]) {
  return x + seriesInSquare<kScheme>(x, c) * x;
}

// An odd function below 2^-7, by a polynomial that is the longer the larger x is.
struct ShortOddSeries {
  static constexpr int kLimitExponent = -7;

  ExtValue degree3[1], degree5[2], degree9[4];

  ExtValue at(ExtValue x) const {
    const int e = exponentOf(x);
    if (e < kTinyExponent) return firstTerm(x, x);
    if (e < -18) return oddPolynomial(x, degree3);
    if (e < -12) return oddPolynomial(x, degree5);
    return oddPolynomial<Scheme::kTwoChains>(x, degree9);
  }
};

// ---- Series whose leading terms are formed exactly ----

// The square of x.hi + x.lo, given their rounded sum. Its high part is exact if x.hi has at most 32 bits.
inline ExtPair squareOf(ExtPair x, ExtValue sum) { return {x.hi * x.hi, (sum + x.hi) * x.lo}; }

// heads[0] s + heads[1] s^2 + (rest[0] s + rest[1] s^2 + ...), with one head or two of at most 12 bits.
template <size_t kHeads, size_t kTerms>
struct SplitSeries {
  double heads[kHeads];
  ExtValue rest[kTerms];
};

// The variable s of such a series, and its square.
struct SplitPowers {
  ExtPair first, second;

  explicit SplitPowers(ExtPair s) : first(s), second(squareOf(s, sumOf(s))) {}
};

inline SplitPowers evenPowersOf(ExtPair x) { return SplitPowers(squareOf(x, sumOf(x))); }

// The series, as the terms of the heads and all others, given the sum of those of `series.rest`.
template <size_t kHeads, size_t kTerms>
ExtPair termsOf(const SplitSeries<kHeads, kTerms>& series, const SplitPowers& powers, ExtValue rest) {
  const auto& [first, second] = powers;
  if constexpr (kHeads == 1) {
    return {series.heads[0] * first.hi, series.heads[0] * first.lo + rest};
  } else {
    return {series.heads[0] * first.hi + series.heads[1] * second.hi,
            series.heads[0] * first.lo + (series.heads[1] * second.lo + rest)};
  }
}

// The same, with that sum in two chains.
template <size_t kHeads, size_t kTerms>
ExtPair termsOf(const SplitSeries<kHeads, kTerms>& series, const SplitPowers& powers) {
  return termsOf(series, powers, twoChainsTimesX(sumOf(powers.first), sumOf(powers.second), series.rest));
}

// The same, but beside two heads the other terms are rounded to the last place of the sum.
template <size_t kHeads, size_t kTerms>
ExtPair splitSumOf(const SplitSeries<kHeads, kTerms>& series, const SplitPowers& powers) {
  const auto [head, tail] = termsOf(series, powers);
  return {head, kHeads == 1 ? tail : (tail + head) - head};
}

// x (1 + series in x^2), with x split after kBits bits.
template <int kBits, size_t kHeads, size_t kTerms>
ExtValue oddSplitSeries(ExtValue x, const SplitSeries<kHeads, kTerms>& series) {
  const ExtPair parts = splitHead<kBits>(x);
  const auto [head, tail] = splitSumOf(series, evenPowersOf(parts));
  return ((x * tail + parts.lo) + parts.hi) + x * head;
}

}  // namespace zorvm
