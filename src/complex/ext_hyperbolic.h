// The extended hyperbolic sine and cosine of a binary64 number.
#pragma once

#include "complex/extended.h"

namespace zorvm {

// From here on sinh x and cosh x overflow binary64 even when multiplied by its smallest number.
inline constexpr int kSinhOverflowExponent = 11;

// These overflow from 2^kSinhOverflowExponent on.
ExtValue ExtSinh(ExtValue x);
ExtValue ExtCosh(ExtValue x);

struct SinhAndCosh {
  ExtValue sinh, cosh;
};

// Both from one reduction, for |x| < 2^kSinhOverflowExponent. The last bit may differ from that of ExtSinh and ExtCosh.
SinhAndCosh ExtSinhCosh(ExtValue x);

}  // namespace zorvm
