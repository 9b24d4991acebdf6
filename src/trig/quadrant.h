// Scalar reduction modulo pi/2, and the other end of the range: arguments that are their own sine and tangent.
#pragma once

#include "numerics/bits.h"

namespace zorvm {

// (quadrant + 4 k) pi/2 + hi + lo, for some integer k.
struct QuadrantAngle {
  uint32_t quadrant;
  double hi, lo;
};

// From here up the reduction multiplies by the bits of 4 / pi, and its remainder has 76 good bits; below, 98 or more.
inline constexpr double kHugeAngle = 0x1p30;

// For a finite x with |x| >= pi/4, when rounding to nearest. |hi| is at most about pi/4, and is hi + lo rounded.
QuadrantAngle TrigReduceQuadrant(double x);

// Below this the scalar routines evaluate no polynomial, whose terms would underflow.
inline constexpr double kTinyAngle = 0x1p-252;

// A tiny x, with inexact raised unless it is zero.
inline double inexactly(double x) { return isZero(x) ? x : (x * 0x1p55 - x) * 0x1p-55; }

}  // namespace zorvm
