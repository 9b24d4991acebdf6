// e^x for any x, to the full accuracy of its precision: the flagged lanes of every class.
#pragma once

#include "core/status.h"

namespace zorvm {

Outcome<float> ExpSpecialLane_32f(float x);
Outcome<double> ExpSpecialLane_64f(double x);

}  // namespace zorvm
