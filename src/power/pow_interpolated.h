// x^y = e^(y ln x) in plain binary64 to 27 bits, for Pow_32f_A24 and Pow_64f_A26.
#pragma once

#include "numerics/polynomial.h"
#include "numerics/tables/ln_centred.h"
#include "power/pow_steps.h"
#include "power/tables/pow_interpolated.h"
#include "simd/gather.h"

namespace zorvm {

// ln x = k ln 2 + ln(1024 / R) + ln(1 + u), where R is an integer near 1024 / m for the significand m, and
// u = m R / 1024 - 1. Significands above sqrt 2 are halved, so that nothing cancels for x just below 1.
template <int N>
Vec<double, N> lnByEstimate(Vec<double, N> x) {
  constexpr float kLastHalvedR = 724;
  constexpr double kSeries[] = {0xBFDFFFFFFFFFF81F_f64, 0x3FD55555555543C5_f64, -0.25};  // (ln(1 + u) - u) / u^2

  const auto scaled = significandIn(x, 0x1p-10);
  const auto R = roundToNearest(reciprocalEstimate(narrow(scaled)));  // 512 to 1024
  const auto halved = asSigned(bits((R <= kLastHalvedR).lanes));      // -1 or 0
  const auto k = toReal<double>(asSigned(highWord(x) >> 20) - Format<double>::kBias - halved);
  const auto u = scaled * widen(R) - 1.0;
  return ((u + polynomial(u, kSeries) * (u * u)) + gather(LnTable513_64f, truncateToInt(R) - 512)) + k * kLn2<double>;
}

// e^t by linear interpolation between powers 2^(n/2048), for a normal result. Relative error 7.2e-9.
template <int N>
Vec<double, N> expByInterpolation(Vec<double, N> t) {
  constexpr double kScale = 0x40A71547652B82FE_f64;  // 2048 / ln 2
  constexpr double kSlope = 0x3F362F3904051FA1_f64;  // 2^(1/2048) - 1

  const auto s = t * kScale;
  const auto [n, nBits] = nearestInteger(s - 0.5);
  const auto below = gather(PowExp2Table2048, nBits & 2047);
  return (below * ((s - n) * kSlope) + below) * binadeOf<2048>(nBits);
}

}  // namespace zorvm
