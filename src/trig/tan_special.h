// The tangent of one element, for arguments that the vector paths leave. Rounding must be to nearest.
#pragma once

#include "core/status.h"

namespace zorvm {

// For any argument, and for all classes.
Outcome<float> sTan_HA(float x);
Outcome<double> dTan_HA(double x);

}  // namespace zorvm
