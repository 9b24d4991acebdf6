// What the circular and hyperbolic kernels and their inverses share: quarter turns, NaNs and constant angles.
#pragma once

#include <numbers>

#include "complex/kernels.h"

namespace zorvm {

inline bool hasNaN(Complex64f z) { return isNaN(z.re) || isNaN(z.im); }

// For a z with a NaN: each part keeps its own NaN or takes that of the other.
inline Complex64f spreadNaN(Complex64f z) {
  return {quiet(isNaN(z.re) ? z.re : z.im), quiet(isNaN(z.im) ? z.im : z.re)};
}

// -x, but a NaN keeps its sign. It raises no flag.
inline double negateNumber(double x) { return isNaN(x) ? x : -x; }

inline Complex64f timesI(Complex64f z) { return {negateNumber(z.im), z.re}; }

// -i f(iz), which turns sinh into sin, atanh into atan, and so on.
inline Complex64f byQuarterTurn(Complex64f (*f)(Complex64f), Complex64f z) {
  const Complex64f w = f(timesI(z));
  return {w.im, negateNumber(w.re)};
}

// The binary64 number nearest to kQuarters pi/4, raising inexact in MXCSR.
template <int kQuarters>
double quartersOfPi() {
  constexpr double kAngle = static_cast<double>(kQuarters * std::numbers::pi_v<long double> / 4);
  raiseInexact();
  return kAngle;
}

}  // namespace zorvm
