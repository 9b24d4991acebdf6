// Extended arc tangents, with the special values of C99 Annex F.
#pragma once

#include "complex/extended.h"

namespace zorvm {

inline constexpr ExtValue kExtPi = 0x4000'C90FDAA22168C235_f80;
inline constexpr ExtValue kExtHalfPi = kExtPi / 2;

// The angle of the point (x, y), in [-pi, pi]. Finite non-zero arguments must lie between 2^-8191 and 2^8191 in
// magnitude, as any product of up to seven binary64 numbers does.
ExtValue ExtAtan2(ExtValue y, ExtValue x);

ExtValue ExtAtan(ExtValue x);

}  // namespace zorvm
