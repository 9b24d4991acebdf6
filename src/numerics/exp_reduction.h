// The reduction x = n ln 2 / 64 + r, shared by the functions that are built on an exponential.
#pragma once

#include "numerics/bits.h"

namespace zorvm {

inline constexpr double InvLn2x64 = 0x40571547652B82FE_f64;  // 64 / ln 2
inline constexpr double Ln2x64Hi = 0x3F862E42FEFA0000_f64;   // ln 2 / 64 to 36 bits, so that n * Ln2x64Hi is exact
inline constexpr double Ln2x64Lo = 0x3D1CF79ABC9E3B3A_f64;

// (e^r - 1 - r) / r^2 for |r| <= ln 2 / 64.
inline constexpr double ExpSeries64[] = {0.5, 0x3FC55555555548F8_f64, 0x3FA5555555558FCC_f64, 0x3F8111123AAF20D3_f64,
                                         0x3F56C16A1C2A3FFD_f64};

// In binary32 the step is ln 2 / 128.
inline constexpr float InvLn2x128_32f = 0x4338AA3B_f32;  // 128 / ln 2
inline constexpr float Ln2x128Hi_32f = 0x3BB18000_f32;   // ln 2 / 128 to 9 bits, so that n * Ln2x128Hi_32f is exact
inline constexpr float Ln2x128Lo_32f = 0xB5DE8083_f32;

}  // namespace zorvm
