// The orders in which the extended routines evaluate their polynomials. Coefficients are listed by rising power.
#pragma once

#include "complex/extended.h"
#include "numerics/polynomial.h"

namespace zorvm {

// c[0] + c[2] xx + c[4] xx^2 + ...
template <size_t kCount>
ExtValue evenChain(ExtValue xx, const ExtValue (&c)[kCount]) {
  return hornerOver<(kCount - 1) / 2 * 2, 0, 2>(xx, c);
}

// c[1] + c[3] xx + c[5] xx^2 + ...
template <size_t kCount>
ExtValue oddChain(ExtValue xx, const ExtValue (&c)[kCount]) {
  return hornerOver<kCount / 2 * 2 - 1, 1, 2>(xx, c);
}

// c[0] + c[1] x + c[2] x^2 + ..., given xx = x^2, in two chains that run side by side.
template <size_t kCount>
ExtValue twoChains(ExtValue x, ExtValue xx, const ExtValue (&c)[kCount]) {
  return oddChain(xx, c) * x + evenChain(xx, c);
}

// c[0] x + c[1] x^2 + c[2] x^3 + ..., likewise.
template <size_t kCount>
ExtValue twoChainsTimesX(ExtValue x, ExtValue xx, const ExtValue (&c)[kCount]) {
  return oddChain(xx, c) * xx + evenChain(xx, c) * x;
}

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

// ---- Series whose leading terms are formed exactly ----

// The square of x.hi + x.lo, given their rounded sum. Its high part is exact if x.hi has at most 32 bits.
inline ExtPair squareOf(ExtPair x, ExtValue sum) { return {x.hi * x.hi, (sum + x.hi) * x.lo}; }

}  // namespace zorvm
