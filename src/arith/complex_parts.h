// Each part of a complex product is a sum of two real products. The classes differ in how they form that sum, which
// they pass here as dot(x, y, u, v) = x y + u v. A quotient is a conj(b) times 1 / |b|^2.
#pragma once

#include "numerics/bits.h"

namespace zorvm {

template <class T>
struct Parts {
  T re, im;
};

template <class T>
Parts(T, T) -> Parts<T>;

template <class Z, class Dot>
auto product(Z a, Z b, Dot dot) {
  return Parts{dot(a.re, b.re, -a.im, b.im), dot(a.re, b.im, a.im, b.re)};
}

template <class Z, class Dot>
auto productWithConjugate(Z a, Z b, Dot dot) {
  return Parts{dot(a.re, b.re, a.im, b.im), dot(-a.re, b.im, a.im, b.re)};
}

// The complex number or vector Z with the parts f(z.re) and f(z.im).
template <class Z, class From, class Function>
Z eachPart(From z, Function f) {
  return {f(z.re), f(z.im)};
}

// Whether a part is zero, infinite or NaN.
template <class Z>
bool hasSpecialPart(Z z) {
  return isZero(z.re) || isZero(z.im) || !isFinite(z.re) || !isFinite(z.im);
}

}  // namespace zorvm
