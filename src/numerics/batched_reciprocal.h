// Four reciprocals for one division and nine multiplications.
#pragma once

#include "numerics/bits.h"

namespace zorvm {

// 1 / m for sixteen lanes. Lanes k, k + 4, k + 8 and k + 12 form a batch, whose product must neither overflow nor
// underflow. Each result carries five roundings and depends in its last bits on the rest of its batch.
inline F64x16 BatchedReciprocal_64f(F64x16 m) {
  const F64x4 m0 = lowHalf(lowHalf(m)), m1 = highHalf(lowHalf(m));
  const F64x4 m2 = lowHalf(highHalf(m)), m3 = highHalf(highHalf(m));
  const F64x4 p01 = m0 * m1, p23 = m2 * m3;
  const F64x4 r = 1.0 / (p01 * p23);
  return join(join(r * (p23 * m1), r * (p23 * m0)), join(r * (p01 * m3), r * (p01 * m2)));
}

// 2^-e * unit for |x| in [2^e, 2^(e + 1)), below the last binade. Complementing the exponent field gives 2^(1 - e).
template <Floating V>
V reciprocalBinade(V x, LaneOf<V> unit = 1) {
  using T = LaneOf<V>;
  return xorBits(keepBits(x, Format<T>::kExponentMask), kInfinity<T>) * (unit / 2);
}

}  // namespace zorvm
