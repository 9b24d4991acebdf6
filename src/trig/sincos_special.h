// The sine and the cosine of one element, for arguments that the vector paths leave. Rounding must be to nearest.
#pragma once

#include "core/shapes.h"
#include "core/status.h"

namespace zorvm {

// For large arguments, infinities and NaNs. A pair holds the sine, then the cosine.
Outcome<double> SinSpecialLane_64f(double x);
Outcome<double> CosSpecialLane_64f(double x);
Outcome<Pair<float>> SinCosSpecialLane_32f(float x);
Outcome<Pair<double>> SinCosSpecialLane_64f(double x);

// For any argument.
Complex32f CISElement_32fc(float x);
Complex64f CISElement_64fc(double x);

}  // namespace zorvm
