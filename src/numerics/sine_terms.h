// The sine at a table point t plus a small remainder r:
//
//   sin(t + r) = sin t + r cos t + (sin r - r) cos t + (cos r - 1) sin t.
//
// The tables hold cos t as a power of two and a rest, so that the largest product is exact. A cosine is the sine a
// quarter of a turn further on.
#pragma once

#include "numerics/angle_reduction.h"
#include "numerics/double_word.h"
#include "numerics/polynomial.h"
#include "simd/gather.h"

namespace zorvm {

enum Phase { kSine = 0, kCosine = 1 };  // in quarters of a turn

// The first terms of the Taylor series of (sin r - r) / r^3 and (cos r - 1) / r^2, in r^2.
template <size_t kTerms>
struct TaylorSinCos;

template <>
struct TaylorSinCos<3> {
  static constexpr double kSine[] = {-1.0 / 6, 1.0 / 120, -1.0 / 5040};
  static constexpr double kCosine[] = {-1.0 / 2, 1.0 / 24, -1.0 / 720};
};

template <>
struct TaylorSinCos<4> {
  static constexpr double kSine[] = {-1.0 / 6, 1.0 / 120, -1.0 / 5040, 1.0 / 362880};
  static constexpr double kCosine[] = {-1.0 / 2, 1.0 / 24, -1.0 / 720, 1.0 / 40320};
};

// The terms of the sum. Each user adds them in an order of its own.
template <Floating V>
struct SineTerms {
  V lead;                     // sin t + r cos t
  V firstError, secondError;  // of the two additions in it
  V lowParts;                 // what the low parts of r and of sin t contribute
  V negatedLowParts;          // the same, rounded as its negative
  V odd, even;                // (sin r - r) cos t and (cos r - 1) sin t
};

// The angle is in steps of 2 pi / kSteps. The series are those of (sin r - r) / r^3 and (cos r - 1) / r^2, in r^2.
template <int kSteps, Floating V, size_t kRows>
SineTerms<V> sineTerms(SteppedAngle<V> angle, Phase phase, const LaneOf<V> (&table)[kRows][4], const auto& sineSeries,
                       const auto& cosineSeries) {
  const auto row = (angle.steps * (kRows / kSteps) + phase * (kRows / 4)) & (kRows - 1);
  const auto [cosRest, sinHi, sinLo, cosPower] = gather(table, row);
  const V r = angle.hi, z = r * r;
  const V cosT = cosRest + cosPower;
  const auto [partial, firstError] = fastTwoSum(sinHi, r * cosPower);
  const auto [lead, secondError] = fastTwoSum(partial, r * cosRest);
  return {.lead = lead,
          .firstError = firstError,
          .secondError = secondError,
          .lowParts = angle.lo * (cosT - r * sinHi) + sinLo,
          .negatedLowParts = angle.lo * (r * sinHi - cosT) - sinLo,
          .odd = polynomial(z, sineSeries) * z * r * cosT,
          .even = polynomial(z, cosineSeries) * z * sinHi};
}

}  // namespace zorvm
