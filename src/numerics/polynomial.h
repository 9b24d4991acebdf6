// Polynomials in the orders of evaluation that the kernels use. Each product and each sum is rounded on its own.
#pragma once

#include <cstddef>

namespace zorvm {

// horner(x, c3, c2, c1, c0) = ((c3 * x + c2) * x + c1) * x + c0.
template <class V, class Leading, class... Lower>
V horner(V x, Leading leading, Lower... lower) {
  V sum = leading;
  ((sum = sum * x + lower), ...);
  return sum;
}

// The same over every kStride-th entry of an array or a gathered row, from c[kLeading] up or down to c[kConstant]:
// hornerOver<4, 0, 2>(x, c) = (c[4] * x + c[2]) * x + c[0].
template <int kLeading, int kConstant, int kStride = 1, class V, class Coefficients>
V hornerOver(V x, const Coefficients& c) {
  static_assert((kLeading - kConstant) % kStride == 0);
  if constexpr (kLeading == kConstant) {
    return c[kConstant];
  } else {
    constexpr int kLinear = kLeading > kConstant ? kConstant + kStride : kConstant - kStride;
    return hornerOver<kLeading, kLinear, kStride>(x, c) * x + c[kConstant];
  }
}

// c[0] + c[1] x + c[2] x^2 + ..., by Horner's rule.
template <class V, class T, std::size_t kCount>
V polynomial(V x, const T (&c)[kCount]) {
  return hornerOver<kCount - 1, 0>(x, c);
}

// (c[0] + c[1] x) + (c[2] + c[3] x) x^2 + ..., by Horner's rule in x^2: half the chain of dependent operations.
template <std::size_t kFirst = 0, class V, class T, std::size_t kCount>
requires(kCount % 2 == 0) V polynomialByPairs(V x, const T (&c)[kCount]) {
  const V pair = c[kFirst + 1] * x + c[kFirst];
  if constexpr (kFirst + 2 == kCount) {
    return pair;
  } else {
    return polynomialByPairs<kFirst + 2>(x, c) * (x * x) + pair;
  }
}

// ---- In two chains that run side by side, given xx = x^2 ----

// c[0] + c[2] xx + c[4] xx^2 + ...
template <class V, class T, std::size_t kCount>
V evenChain(V xx, const T (&c)[kCount]) {
  return hornerOver<(kCount - 1) / 2 * 2, 0, 2>(xx, c);
}

// c[1] + c[3] xx + c[5] xx^2 + ...
template <class V, class T, std::size_t kCount>
V oddChain(V xx, const T (&c)[kCount]) {
  return hornerOver<kCount / 2 * 2 - 1, 1, 2>(xx, c);
}

// c[0] + c[1] x + c[2] x^2 + ...
template <class V>
V twoChains(V x, V xx, const auto& c) {
  return oddChain(xx, c) * x + evenChain(xx, c);
}

// c[0] x + c[1] x^2 + c[2] x^3 + ...
template <class V>
V twoChainsTimesX(V x, V xx, const auto& c) {
  return oddChain(xx, c) * xx + evenChain(xx, c) * x;
}

template <class V>
V twoChains(V x, const auto& c) {
  return twoChains(x, x * x, c);
}

template <class V>
V twoChainsTimesX(V x, const auto& c) {
  return twoChainsTimesX(x, x * x, c);
}

}  // namespace zorvm
