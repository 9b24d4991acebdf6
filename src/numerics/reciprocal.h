// The reciprocals behind the lower classes of Div and Inv.
#pragma once

#include "numerics/bits.h"
#include "simd/control_registers.h"

namespace zorvm {

// The binary32 estimate of 1 / x after one Newton step.
template <Floating V>
V refinedReciprocalEstimate(V x) {
  const V r = reciprocalEstimate(x);
  return (r + r) - (x * r) * r;
}

// 1 / m for sixteen lanes, with one division and nine multiplications.
// Lanes k, k + 4, k + 8 and k + 12 form a batch, whose product must neither overflow nor
// underflow. Each result carries five roundings and depends in its last bits on the rest of its batch.
inline F64x16 BatchedReciprocal_64f(F64x16 m) {
  const F64x4 m0 = lowHalf(lowHalf(m)), m1 = highHalf(lowHalf(m));
  const F64x4 m2 = lowHalf(highHalf(m)), m3 = highHalf(highHalf(m));
  const F64x4 p01 = m0 * m1, p23 = m2 * m3;
  const F64x4 r = 1.0 / (p01 * p23);
  return join(join(r * (p23 * m1), r * (p23 * m0)), join(r * (p01 * m3), r * (p01 * m2)));
}

// The batched reciprocal over nearly the whole range: with x = m * 2^e and 1 <= |m| < 2, 1 / x = 2^-e / m. Every m is
// finite whatever x is, so a lane that cannot be served does not disturb its batch.
class WideBatchedReciprocal {
 public:
  auto cannotServe(F64x16 x) const { return outside(highWord(x) & 0x7FFFFFFF, highWord(0x1p-1021), largestHighWord_); }

  F64x16 operator()(F64x16 x) const {
    const auto m = orBits(keepBits(x, ~Format<double>::kExponentMask), 1.0);
    return reciprocalBinade(x) * BatchedReciprocal_64f(m);
  }

 private:
  // From 2^1022 up the reciprocal is subnormal, which costs one bit at most unless it is flushed.
  uint32_t largestHighWord_ = highWord(flushesSubnormals() ? 0x1p1021 : 0x1p1023) - 1;
};

}  // namespace zorvm
