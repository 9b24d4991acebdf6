// Extended sine and cosine of a binary64 number of any size. An infinity gives the default NaN and raises invalid.
#pragma once

#include "complex/ext_trig_reduce.h"

namespace zorvm {

struct SineAndCosine {
  ExtValue sin, cos;
};

ExtValue ExtSin(ExtValue x);
ExtValue ExtCos(ExtValue x);

// A finite x and its reduction. That is one long chain of dependent operations, and so are the series after it: other
// work placed between this constructor and ExtSinCos overlaps with both.
struct ExtAngle {
  explicit ExtAngle(ExtValue value);

  ExtValue x;
  ReducedAngle reduced;
};

// Both from one reduction. The last bit may differ from that of ExtSin and ExtCos.
SineAndCosine ExtSinCos(const ExtAngle& angle);

}  // namespace zorvm
