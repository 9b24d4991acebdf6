// What Sinh and Cosh share in both precisions. They work on a = |x| = b + r, where b is a multiple of ln 2 / 2^k.
#pragma once

#include "core/shapes.h"
#include "core/status.h"
#include "numerics/exp_reduction.h"
#include "numerics/polynomial.h"

namespace zorvm {

// For infinities, NaNs and |x| >= 87, where e^-|x| is far below the last bit of e^|x|.
Outcome<float> SinhSpecialLane_32f(float x);
Outcome<double> SinhSpecialLane_64f(double x);
Outcome<float> CoshSpecialLane_32f(float x);
Outcome<double> CoshSpecialLane_64f(double x);

struct SinhLanes : LaneMaskKernel {
  static Outcome<float> element(float x) { return SinhSpecialLane_32f(x); }
  static Outcome<double> element(double x) { return SinhSpecialLane_64f(x); }
};

struct CoshLanes : LaneMaskKernel {
  static Outcome<float> element(float x) { return CoshSpecialLane_32f(x); }
  static Outcome<double> element(double x) { return CoshSpecialLane_64f(x); }
};

// sinh r and cosh r - 1.
template <Floating V>
struct NearZero {
  V sinh, coshMinusOne;

  // `odd` holds the coefficients of r^3, r^5, ..., and `even` those of r^2, r^4, ...
  NearZero(V r, const auto& odd, const auto& even)
      : sinh(polynomial(r * r, odd) * (r * r) * r + r), coshMinusOne(polynomial(r * r, even) * (r * r)) {}

  // f(b + r) = f(b) cosh r + f'(b) sinh r, for f = sinh and for f = cosh.
  V additionFormula(V value, V slope) const { return (slope * sinh + value * coshMinusOne) + value; }
};

// A table of 256 rows, kPerOctave for each ln 2, serves every n: by its end the function is e^a / 2, so the rows of
// the last octave repeat, doubled each time. Returns the row, which lies within the table whatever n is.
template <uint32_t kPerOctave, int N>
Vec<uint32_t, N> rowOrLastOctave(Vec<uint32_t, N> n) {
  return min(n, (n & (kPerOctave - 1)) + (256 - kPerOctave));
}

}  // namespace zorvm
