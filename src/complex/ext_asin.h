// The extended arc sine and arc cosine, for |x| < 1.
#pragma once

#include "complex/extended.h"

namespace zorvm {

ExtValue ExtAsin(ExtValue x);
ExtValue ExtAcos(ExtValue x);

}  // namespace zorvm
