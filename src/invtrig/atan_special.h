// The scalar arc tangents, which compute in binary64 for both precisions and never have a status.
#pragma once

namespace zorvm {

// atan x for a NaN, for |x| < 2^-53 and for |x| >= 2^54; nothing in between.
float AtanSpecialLane_32f(float x);
double AtanSpecialLane_64f(double x);

// The angle of any point (x, y).
float Atan2SpecialLane_32f(float y, float x);
double Atan2SpecialLane_64f(double y, double x);

}  // namespace zorvm
