#pragma once

#include "complex/extended.h"

namespace zorvm {

// The tangent of a finite binary64 number of any size.
ExtValue ExtTan(ExtValue x);

}  // namespace zorvm
