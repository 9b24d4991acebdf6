// The parts of sqrt(x + iy) have the magnitudes s = sqrt((|z| + |x|) / 2), in which nothing cancels, and d = |y| / 2s.
#pragma once

#include "core/arrays.h"
#include "numerics/bits.h"

namespace zorvm {

// The principal root of z, an element or a vector of them, from s and d. Both must have their sign bits clear.
template <class Complex>
Complex principalRoot(Complex z, decltype(z.re) s, decltype(z.re) d) {
  const auto left = signBit(z.re);
  return {select(left, d, s), orBits(select(left, s, d), signOf(z.im))};
}

}  // namespace zorvm
