// What Cbrt, InvCbrt and Pow2o3 share in both precisions: the division of the exponent by 3, and the kernels that
// turn a core into a function of every argument. A core is a struct whose `of(x)` serves normal numbers of either
// sign, as vectors and singly.
#pragma once

#include "core/shapes.h"
#include "core/status.h"
#include "numerics/bits.h"

namespace zorvm {

// An exponent as 3 q + r, with r = 0, 1 or 2.
template <Floating V>
struct ExponentThirds {
  V scale;  // 2^q
  decltype(exponentField(V())) remainder;
};

// Divides e, or -e for a kSign of -1, where |x| lies in [2^e, 2^(e + 1)). The quotient is formed in fixed point, with
// its integer part in the exponent field of a 32-bit word. Its fraction, 0, 1/3 or 2/3, begins with the two bits of r.
template <int kSign, Floating V>
ExponentThirds<V> exponentThirds(V x) {
  using T = LaneOf<V>;
  constexpr int kPoint = Format<T>::kFractionBits % 32;
  constexpr uint32_t kUnit = 1U << kPoint;
  constexpr uint32_t kThird = kSign * static_cast<int>(kUnit / 3);
  constexpr uint32_t kSlack = kUnit / 64;  // far more than e times the error of kThird
  constexpr uint32_t kOffset = Format<T>::kBias * (kUnit - kThird) + kSlack;

  const auto quotient = exponentField(x) * kThird + kOffset;
  const auto remainder = quotient >> (kPoint - 2) & 3;
  if constexpr (std::same_as<T, float>) {
    return {keepBits(fromBits(quotient), Format<T>::kExponentMask), remainder};
  } else {
    return {fromWords(quotient & ~(kUnit - 1)), remainder};
  }
}

template <class Core>
struct Squared {
  template <Floating V>
  static V of(V x) {
    const V y = Core::of(x);
    return y * y;
  }
};

// x^(kThirds/3) for a finite, non-zero x. A subnormal is made normal by a power of 8.
template <int kThirds, class Core, Real T>
T ofNormalOrSubnormal(T x) {
  constexpr int kShift = 20;
  if (!isSubnormal(x)) return Core::of(x);
  return Core::of(x * powerOfTwo<T>(3 * kShift)) * powerOfTwo<T>(-kThirds * kShift);
}

template <Real T, class Core>
struct CubeRootLanes : BlockKernel<1> {
  static auto flagged(FullVec<T> x) { return notPositiveNormal(abs(x)); }
  static FullVec<T> fast(FullVec<T> x) { return Core::of(x); }
};

template <Real T, class Core, class ElementCore = Core>
struct Cbrt : CubeRootLanes<T, Core> {
  static T element(T x) { return isZero(x) || !isFinite(x) ? x + x : ofNormalOrSubnormal<1, ElementCore>(x); }
};

template <Real T, class Core, class ElementCore = Core>
struct Pow2o3 : CubeRootLanes<T, Core> {
  static T element(T x) { return isZero(x) || !isFinite(x) ? x * x : ofNormalOrSubnormal<2, ElementCore>(x); }
};

template <Real T, class Core>
struct InvCbrt : CubeRootLanes<T, Core> {
  static Outcome<T> element(T x) {
    if (isZero(x)) return {copySign(kInfinity<T>, x), StatusSingularity};
    if (isInfinite(x)) return signOf(x);
    if (isNaN(x)) return x + x;
    return ofNormalOrSubnormal<-1, Core>(x);
  }
};

}  // namespace zorvm
