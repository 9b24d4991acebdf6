// What the inverse hyperbolic functions share in both precisions.
#pragma once

#include "core/shapes.h"
#include "numerics/logarithm.h"
#include "numerics/polynomial.h"

namespace zorvm {

// The default floating-point environment, for kernels whose results and statuses do not show where blocks begin.
struct InverseHyperbolicKernel : BlockKernel<1> {
  static constexpr Tail kTail = Tail::kPadded;
};

// The j with 1 + j/256 <= m < 1 + (j + 1)/256, for the significand m of x.
template <int N>
Vec<uint32_t, N> leadingFractionByte(Vec<double, N> x) {
  return highWord(x) >> 12 & 0xFF;
}

// a + c[0] a^3 + c[1] a^5 + ...
template <class V, class T, size_t kCount>
V oddSeries(V a, const T (&c)[kCount]) {
  const V square = a * a;
  return polynomial(square, c) * square * a + a;
}

}  // namespace zorvm
