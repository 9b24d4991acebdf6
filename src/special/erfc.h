// erfc x = limit + sign(x) e^(-x^2) P(|x|), where P(a) stands for erfc(a) e^(a^2) and the limit is that of erfc on the
// side of x. A block with an argument beyond the fast range is computed again by the same formula, after which selects
// put its special lanes right. Only such blocks and the last, incomplete one report underflow.
#pragma once

#include "core/status.h"
#include "numerics/bits.h"

namespace zorvm {

template <Floating V>
V erfcLimit(V x) {
  return keepIf(signBit(x), 2);
}

// y, with the NaNs of x made quiet in their lanes. The other lanes raise no flag.
template <Floating V>
V withQuietNaNs(V y, V x) {
  const V nans = keepIf(isNaN(x), x);
  return select(isNaN(x), nans * nans, y);
}

// StatusUnderflow if a finite lane is at least `threshold`.
template <Floating V>
VmStatus underflowFrom(LaneOf<V> threshold, V x) {
  return all(outside(x, threshold, kLargest<LaneOf<V>>)) ? StatusOk : StatusUnderflow;
}

}  // namespace zorvm
