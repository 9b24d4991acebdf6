// The extended inverse hyperbolic functions.
#pragma once

#include "complex/extended.h"

namespace zorvm {

// For any x.
ExtValue ExtAsinh(ExtValue x);

// For x >= 1, infinity included.
ExtValue ExtAcosh(ExtValue x);

// For |x| <= 1. The poles raise divide-by-zero.
ExtValue ExtAtanh(ExtValue x);

}  // namespace zorvm
