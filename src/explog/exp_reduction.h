// The reduction x = n ln 2 / 64 + r, shared by the real and the complex exponentials.
#pragma once

#include "numerics/bits.h"

namespace zorvm {

inline constexpr double InvLn2x64 = 0x40571547652B82FE_f64;  // 64 / ln 2
inline constexpr double Ln2x64Hi = 0x3F862E42FEFA0000_f64;   // ln 2 / 64 to 36 bits, so that n * Ln2x64Hi is exact
inline constexpr double Ln2x64Lo = 0x3D1CF79ABC9E3B3A_f64;

}  // namespace zorvm
