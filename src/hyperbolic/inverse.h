// What the inverse hyperbolic functions share in both precisions.
#pragma once

#include "core/shapes.h"
#include "numerics/logarithm.h"
#include "numerics/pieces.h"
#include "numerics/polynomial.h"

namespace zorvm {

// The j with 1 + j/256 <= m < 1 + (j + 1)/256, for the significand m of x.
template <int N>
Vec<uint32_t, N> leadingFractionByte(Vec<double, N> x) {
  return pieceNumber<256>(x) & 255;
}

// a + c[0] a^3 + c[1] a^5 + ...
template <class V, class T, size_t kCount>
V oddSeries(V a, const T (&c)[kCount]) {
  const V square = a * a;
  return polynomial(square, c) * square * a + a;
}

}  // namespace zorvm
