// The shapes that the trigonometric kernels share, and what they make of infinities and NaNs.
#pragma once

#include "core/shapes.h"
#include "core/status.h"
#include "numerics/bits.h"

namespace zorvm {

// For an x that is not finite: a NaN, and StatusDomain unless x was one already.
template <Real T>
Outcome<T> TrigInfSpecialLane(T x) {
  if (isInfinite(x)) return {x * 0, StatusDomain};
  return x * x;
}

// Under directed rounding a reduction would take the floor or the ceiling of its quotient, and leave a remainder twice
// as large as the polynomials allow.
struct TrigLanes : LaneMaskKernel {
  using Guard = MxcsrGuard<kMxcsrRounding, 0, RaisedFlags::kKept>;
};

// A block with a large argument goes whole through `secondPath`, which serves every finite number.
template <int kElements>
struct TrigBlocks : TrigLanes {
  static constexpr int kBlock = kElements;
  static constexpr Tail kTail = Tail::kSingly;

  template <Real T>
  static Outcome<T> element(T x) {
    return TrigInfSpecialLane(x);
  }
};

}  // namespace zorvm
