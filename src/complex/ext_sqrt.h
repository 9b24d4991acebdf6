#pragma once

#include "complex/extended.h"

namespace zorvm {

// The square root, not always correctly rounded. A negative x gives the default NaN.
ExtValue ExtSqrt(ExtValue x);

}  // namespace zorvm
