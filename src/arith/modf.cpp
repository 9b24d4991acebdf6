#include "core/kernel.h"
#include "numerics/bits.h"

namespace zorvm {
namespace {

// Rounding toward zero, |x| + 2^p - 2^p is the integral part of |x|, p being the number of fraction bits. Exact.
template <Real T>
struct Modf : BlockKernel<kRegisterLanes<T>> {
  using Guard = MxcsrGuard<kMxcsrModes, kMxcsrRounding>;
  static constexpr T kAllIntegral = powerOfTwo<T>(Format<T>::kFractionBits);

  static auto flagged(FullVec<T> x) { return notBelow(abs(x), kAllIntegral); }

  template <Floating V>
  static Pair<V> fast(V x) {
    const V magnitude = abs(x);
    const V integral = (magnitude + kAllIntegral) - kAllIntegral;
    return {orBits(integral, signOf(x)), orBits(magnitude - integral, signOf(x))};
  }

  static Pair<T> element(T x) {
    if (isNaN(x)) return {x + x, x + x};
    if (abs(x) >= kAllIntegral) return {x, signOf(x)};
    return fast(x);
  }
};

}  // namespace

ZORVM_KERNEL(Modf_32f, Modf<float>);
ZORVM_KERNEL(Modf_64f, Modf<double>);

}  // namespace zorvm
