// sqrt(x^2 + y^2) for any two numbers, without overflow or underflow on the way.
#pragma once

namespace zorvm {

float HypotSpecialLane_32f(float x, float y);
double HypotSpecialLane_64f(double x, double y);

}  // namespace zorvm
