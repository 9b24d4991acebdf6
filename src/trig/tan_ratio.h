// The fast tangents: |x| = n pi/2 + r with |r| <= pi/4, and tan r = P(r) / Q(r), so that tan |x| is P / Q for an even n
// and -Q / P for an odd one.
#pragma once

#include "numerics/angle_reduction.h"
#include "numerics/polynomial.h"

namespace zorvm {

template <class V>
struct Ratio {
  V numerator, denominator;
};

// P / Q, or Q / P in the lanes where `odd` is -0.
template <Floating V>
Ratio<V> invertedIf(V odd, Ratio<V> ratio) {
  return {selectBySign(odd, ratio.denominator, ratio.numerator), selectBySign(odd, ratio.numerator, ratio.denominator)};
}

// Method supplies kQuadrant, the parts of pi/2, then kP and kQ, the series of P / r and of Q in r^2, and `divide`.
template <class Method, Real T, int N>
Vec<T, N> tangentByRatio(Vec<T, N> x) {
  const auto [n, nBits] = shiftedInteger(abs(x) * kTwoOverPi<T>);
  const auto r = minusMultiple(abs(x), n, Method::kQuadrant);
  const auto odd = paritySign(nBits);
  const auto z = r * r;
  const auto [a, b] = invertedIf(odd, {polynomial(z, Method::kP) * r, polynomial(z, Method::kQ)});
  return Method::divide(a, b) ^ (odd ^ signOf(x));
}

}  // namespace zorvm
