// The flagged lanes of the real logarithms, in every class: special values, subnormal arguments and, for Log1p, huge
// ones. None of these is near 1, where the routines would lose accuracy to cancellation.
#pragma once

#include "core/status.h"

namespace zorvm {

Outcome<float> LnSpecialLane_32f(float x);
Outcome<double> LnSpecialLane_64f(double x);

Outcome<float> Log10SpecialLane_32f(float x);
Outcome<double> Log10SpecialLane_64f(double x);

Outcome<float> Log1pSpecialLane_32f(float x);
Outcome<double> Log1pSpecialLane_64f(double x);

}  // namespace zorvm
