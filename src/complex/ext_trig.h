// Extended sine and cosine of a binary64 number of any size. An infinity gives the default NaN and raises invalid.
#pragma once

#include "complex/extended.h"

namespace zorvm {

struct SineAndCosine {
  ExtValue sin, cos;
};

ExtValue ExtSin(ExtValue x);
ExtValue ExtCos(ExtValue x);

// Both from one reduction. The last bit may differ from that of ExtSin and ExtCos.
SineAndCosine ExtSinCos(ExtValue x);

}  // namespace zorvm
