// The factors of e^(x + iy) = e^x (cos y + i sin y) as unrounded binary64 sums, for the full classes of both
// precisions.
#pragma once

#include "complex/front_end.h"
#include "explog/tables/complex_exp.h"
#include "explog/tables/exp2.h"
#include "numerics/double_word.h"
#include "numerics/exp_reduction.h"
#include "numerics/sine_terms.h"

namespace zorvm {

using ComplexExpLanes = FrontEnd<ComplexExp, MapKernel>;

// Both parts must be smaller than this: then e^x is far inside the binary64 range, and three parts of pi reduce y.
inline constexpr float kComplexExpLimit = 512;

// The imaginary part of the result: a zero y keeps its sign, which the reduction would lose.
template <Floating V>
V passZeroThrough(V y, V im) {
  return select(y == 0, signOf(y), im);
}

// (hi + lo) * scale, where the scale is a power of two.
template <Floating V>
struct ScaledSum {
  V hi, lo, scale;
};

// e^x = 2^(n/64) * e^r, with n = round(64 x / ln 2) and |r| <= ln 2 / 128. The series is that of (e^r - 1 - r) / r^2.
template <Floating V>
ScaledSum<V> expInParts(V x, const auto& series) {
  const auto [n, r] = reduceBy(x, kLn2Over64);
  const V p = polynomial(r, series) * r * r + r;
  const auto [hi, rel] = gather(Exp2FracRelTable64, n.lowBits & 63);
  return {hi, (p + rel) * hi, binadeOf<64>(n.lowBits)};
}

// cos y + i sin y, with y = n pi/32 + r and |r| <= pi/64. kTerms terms of each Taylor series follow the leading one.
template <Floating V>
struct Direction {
  HiLo<V> cos, sin;
};

template <size_t kTerms, Floating V>
Direction<V> directionOf(V y) {
  const SteppedAngle<V> angle = reduceToSteps<64>(y, [](V t) { return nearestInteger(t); });
  using Series = TaylorSinCos<kTerms>;
  const auto c = sineTerms<64>(angle, kCosine, ExpSinCosTable64, Series::kSine, Series::kCosine);
  const auto s = sineTerms<64>(angle, kSine, ExpSinCosTable64, Series::kSine, Series::kCosine);
  return {{c.lead, (((c.lowParts + c.firstError) + c.secondError) + c.odd) + c.even},
          {s.lead, -((((s.negatedLowParts - s.firstError) - s.secondError) - s.odd) - s.even)}};
}

}  // namespace zorvm
