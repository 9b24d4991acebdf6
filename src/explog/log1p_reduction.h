// Log1p takes the logarithm of 1 + x held as an unevaluated sum, so that a small x keeps all its bits.
#pragma once

#include "explog/log_reduction.h"

namespace zorvm {

template <Floating V>
class OnePlus {
  using T = LaneOf<V>;

 public:
  explicit OnePlus(V x)
      : magnitude_(abs(x)),
        larger_(max(V(1), x)),
        smaller_(min(V(1), x)),
        sum_(larger_ + zeroIf(magnitude_ < kNegligible, smaller_)) {}

  // The rounded sum, and the rest.
  HiLo<V> rounded() const { return withRest(sum_); }

  // A head without its last kCutBits bits, and the rest. For |x| below `uncutBelow` the head stays whole, since the
  // rest could not hold both x and the bits cut off.
  template <int kCutBits>
  HiLo<V> shortened(T uncutBelow) const {
    return withRest(select(magnitude_ < uncutBelow, sum_, keepBits(sum_, ~BitsOf<T>{0} << kCutBits)));
  }

 private:
  // Below this, 1 + x rounds to 1 when rounding to nearest. In another direction it may not, and x would be lost.
  static constexpr T kNegligible = std::numeric_limits<T>::epsilon() / 4;

  HiLo<V> withRest(V head) const { return {head, (larger_ - head) + smaller_}; }

  V magnitude_, larger_, smaller_, sum_;
};

// (w.hi + w.lo) * multiplier - 1 and the rounding error of its last sum, for a multiplier near 1 / w.
template <Floating V>
HiLo<V> residualOf(HiLo<V> w, V multiplier) {
  return fastTwoSum(w.hi * multiplier - 1, w.lo * multiplier);
}

}  // namespace zorvm
