// Reduction of moderate arguments (Cody and Waite): the period is cut into parts, all but the last so short that their
// products with the quotient are exact. The quotient must be rounded to nearest.
#pragma once

#include <array>
#include <numbers>

#include "numerics/nearest_integer.h"
#include "simd/complex_vec.h"

namespace zorvm {

template <Real T>
inline constexpr T kInvPi = std::numbers::inv_pi_v<T>;
template <Real T>
inline constexpr T kTwoOverPi = 2 * kInvPi<T>;
template <Real T>
inline constexpr T kPiOver2 = std::numbers::pi_v<T> / 2;

// ---- To a remainder of one word ----

// Pi as each accuracy class cuts it.
inline constexpr std::array kPiA11 = {0x40490000_f32, 0x3A7DA000_f32, 0x34222169_f32};
inline constexpr std::array kPiA21 = {0x40490000_f32, 0x3A7DA000_f32, 0x34222000_f32, 0x2CB4611A_f32};
inline constexpr std::array kPiA24 = {0x400921FB54440000_f64, 0x3D968C234C4C6629_f64};
inline constexpr std::array kPiA26 = {0x400921FB40000000_f64, 0x3E84442D00000000_f64, 0x3D08469898CC5170_f64};
inline constexpr std::array kPiA50 = {0x400921FB40000000_f64, 0x3E84442D00000000_f64, 0x3D08469880000000_f64,
                                      0x3B88CC51701B839A_f64};

template <Real T, size_t kCount>
consteval std::array<T, kCount> halved(std::array<T, kCount> parts) {
  for (T& part : parts) part /= 2;
  return parts;
}

// x - n * period, part by part.
template <Floating V, size_t kCount>
V minusMultiple(V x, V n, const std::array<LaneOf<V>, kCount>& period) {
#pragma GCC unroll 4
  for (const auto part : period) x = x - n * part;
  return x;
}

// -0 for an odd integer and +0 for an even one, from its low bits.
template <std::unsigned_integral U, int N>
Vec<RealOf<U>, N> paritySign(Vec<U, N> lowBits) {
  return fromBits(lowBits << (8 * sizeof(U) - 1));
}

// i^n z, from the low bits of n.
inline C32x8 quarterTurned(C32x8 z, U32x8 nBits) {
  const F32x8 quarterTurn = paritySign(nBits), halfTurn = paritySign(nBits >> 1);
  return {selectBySign(quarterTurn, -z.im, z.re) ^ halfTurn, selectBySign(quarterTurn, z.re, z.im) ^ halfTurn};
}

// ---- To a remainder of two words ----

// A whole number of equal steps around the circle, and the rest in radians.
template <Floating V>
struct SteppedAngle {
  decltype(bits(V())) steps;  // only the bits that count within one turn have a meaning
  V hi, lo;
};

// x in steps of 2 pi / kSteps. The first product is exact for |x| * kSteps <= 2^25.
// Code that runs under the caller's rounding mode passes nearestInteger, wrapped in a lambda: a call through a
// function pointer may stay a call, even in a flattened loop.
template <int kSteps, Floating V, class ToInteger = decltype([](V t) { return shiftedInteger(t); })>
SteppedAngle<V> reduceToSteps(V x, ToInteger toInteger = {}) {
  constexpr double kStepsPerRadian = kInvPi<double> * kSteps / 2;
  constexpr double kStep[] = {0x401921FB54400000_f64 / kSteps, 0x3DF0B4611A600000_f64 / kSteps,
                              0x3BC3198A2E037073_f64 / kSteps};
  const auto [n, nBits] = toInteger(x * kStepsPerRadian);
  const V u = x - n * kStep[0];
  const V hi = u - n * kStep[1];
  return {nBits, hi, ((u - hi) - n * kStep[1]) - n * kStep[2]};
}

}  // namespace zorvm
