// Sines and cosines without a table: sin(n pi + r) = (-1)^n sin r, with |r| <= pi/2 and one odd polynomial. A cosine
// is reduced by an odd multiple of pi/2 instead, and takes the same polynomial.
#pragma once

#include "core/shapes.h"
#include "numerics/angle_reduction.h"
#include "numerics/polynomial.h"

namespace zorvm {

// (sin r - r) / r^3 in r^2, for A24 and A26.
inline constexpr double kSineDegree9[] = {0xBFC55554BC836587_f64, 0x3F8110ED3804CA96_f64, 0xBF29F6FFEEA73463_f64,
                                          0x3EC5DBDF0E4C7DEE_f64};

// The method of one accuracy class: its parts of pi, and its series for (sin r - r) / r^3.
template <const auto& kPi, const auto& kSeries>
struct HalfTurns {
  template <Floating V>
  static V sine(V r) {
    const V z = r * r;
    return polynomial(z, kSeries) * z * r + r;
  }

  // sin(x - m pi), in the precision of the constants.
  template <Real T, int N>
  static Vec<T, N> sineFrom(Vec<T, N> m, Vec<T, N> x) {
    if constexpr (sizeof kPi[0] > sizeof(T)) {
      return narrow(sineFrom(widen(m), widen(x)));
    } else {
      return sine(minusMultiple(x, m, kPi));
    }
  }

  template <Real T, int N>
  static Vec<T, N> sin(Vec<T, N> x) {
    const auto [n, nBits] = shiftedInteger(abs(x) * kInvPi<T>);
    return sineFrom(n, abs(x)) ^ (paritySign(nBits) ^ signOf(x));
  }

  // The same, with the sign of (-1)^n given to r ahead of the series, which comes from r^2 before that and whose NaN
  // wins: equal numbers, but a NaN x keeps its sign. Only where the constants have the precision of T.
  template <Real T, int N>
  static Vec<T, N> sinSignedAhead(Vec<T, N> x) {
    const auto [n, nBits] = shiftedInteger(abs(x) * kInvPi<T>);
    const auto r = minusMultiple(abs(x), n, kPi);
    const auto z = r * r, signedR = r ^ paritySign(nBits);
    return orderedAdd(orderedMul(polynomial(z, kSeries) * z, signedR), signedR) ^ signOf(x);
  }

  template <Real T, int N>
  static Vec<T, N> cos(Vec<T, N> x) {
    const auto [n, nBits] = shiftedInteger((x + kPiOver2<T>)*kInvPi<T>);
    return sineFrom(n - T(0.5), x) ^ paritySign(nBits);
  }

  // One quotient serves both: the cosine is reduced by (n +- 1/2) pi, on the side of n pi where x lies.
  template <Real T, int N>
  static Pair<Vec<T, N>> sinCos(Vec<T, N> x) {
    const auto [n, nBits] = shiftedInteger(x * kInvPi<T>);
    const auto side = signOf((x - n * kPi[0]) - n * kPi[1]);
    const auto sign = paritySign(nBits);
    return {sineFrom(n, x) ^ sign, sineFrom(n + (side | T(0.5)), x) ^ (sign ^ -side)};
  }
};

}  // namespace zorvm
