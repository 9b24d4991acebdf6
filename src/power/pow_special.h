// x^y for any operands, to the full accuracy of its precision: the flagged lanes of every class of Pow.
#pragma once

#include "core/status.h"

namespace zorvm {

Outcome<float> PowSpecialLane_32f(float x, float y);
Outcome<double> PowSpecialLane_64f(double x, double y);

}  // namespace zorvm
