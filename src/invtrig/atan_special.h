// The scalar arc tangents, which compute in binary64 for both precisions and never have a status.
#pragma once

#include "numerics/flags.h"

namespace zorvm {

// atan q for |q| < 2^-53: q - q^3/3 lies so near q that q, as the caller rounded it, is within an ulp in every
// rounding mode. The (|q| + 1) |q| of the scalar routines is up to three ulp off when rounding away from zero.
inline double atanOfTinyQuotient(double q) {
  discard(raiseInexact());
  return q;
}

// atan x for a NaN, for |x| < 2^-53 and for |x| >= 2^54; nothing in between.
float AtanSpecialLane_32f(float x);
double AtanSpecialLane_64f(double x);

// The angle of any point (x, y).
float Atan2SpecialLane_32f(float y, float x);
double Atan2SpecialLane_64f(double y, double x);

}  // namespace zorvm
