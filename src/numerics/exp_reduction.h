// The reductions x = n ln 2 / 2^k + r, shared by the functions that are built on an exponential.
#pragma once

#include <numbers>

#include "numerics/nearest_integer.h"

namespace zorvm {

template <Real T>
inline constexpr T kLn2 = std::numbers::ln2_v<T>;
template <Real T>
inline constexpr T kLog2e = std::numbers::log2e_v<T>;

// A step of hi + lo, with hi short enough that its multiples are exact.
template <Real T>
struct ReductionStep {
  T reciprocal, hi, lo;
};

template <Floating V>
V remainderAfter(V a, V n, ReductionStep<LaneOf<V>> step) {
  return (a - n * step.hi) - n * step.lo;
}

template <Floating V>
struct Reduction {
  Integer<V> n;
  V r;
};

// a = n * step + r, with |r| <= step / 2 in any rounding mode.
template <Floating V>
Reduction<V> reduceBy(V a, ReductionStep<LaneOf<V>> step) {
  const auto n = nearestInteger(a * step.reciprocal);
  return {n, remainderAfter(a, n.value, step)};
}

// ---- In binary64 ----

inline constexpr double InvLn2x64 = 0x40571547652B82FE_f64;  // 64 / ln 2
inline constexpr double Ln2x64Hi = 0x3F862E42FEFA0000_f64;   // ln 2 / 64 to 36 bits, so that n * Ln2x64Hi is exact
inline constexpr double Ln2x64Lo = 0x3D1CF79ABC9E3B3A_f64;
inline constexpr ReductionStep<double> kLn2Over64 = {InvLn2x64, Ln2x64Hi, Ln2x64Lo};

// (e^r - 1 - r) / r^2 for |r| <= ln 2 / 64.
inline constexpr double ExpSeries64[] = {0.5, 0x3FC55555555548F8_f64, 0x3FA5555555558FCC_f64, 0x3F8111123AAF20D3_f64,
                                         0x3F56C16A1C2A3FFD_f64};

// ---- In binary32 ----

inline constexpr ReductionStep<float> kLn2Step_32f = {kLog2e<float>, 0x3F317200_f32, 0x35BFBE8E_f32};
inline constexpr ReductionStep<float> kLn2Over128_32f = {0x4338AA3B_f32, 0x3BB18000_f32, 0xB5DE8083_f32};

}  // namespace zorvm
