// Acosh in the lower classes of both precisions, with no extra precision anywhere:
//
//   acosh x = sqrt(t) * series(t), t = x - 1    below kSeriesLimit
//   acosh x = ln(x + sqrt(t)), t = x^2 - 1      up to kLargestSquarable
//   acosh x = ln(2 x)                           above
#pragma once

#include "core/status.h"
#include "hyperbolic/inverse.h"

namespace zorvm {

// Class supplies the two bounds; kSmallest, the least x that its root serves; root(t); series(t); ln(w, doublings),
// which is ln(2^doublings * w); and passesThrough(x), the mask of the lanes that are their own result.
template <Floating V, class Class>
struct AcoshDirect : BlockKernel<1> {
  static constexpr int kLanes = V::kLanes;

  static auto flagged(V x) { return outside(x, Class::kSmallest, Class::kLargestSquarable); }

  static V fast(V x) {
    const auto isFar = x >= Class::kSeriesLimit;
    const V t = select(isFar, x * x, x) - 1;
    const V root = Class::root(t);
    return select(isFar, Class::ln(root + x, 0), Class::series(t) * root);
  }

  // Below 1 the root has already made the result the default NaN.
  static Outcome<V> secondPath(V x, V fastResult) {
    const V y = select(x > Class::kLargestSquarable, Class::ln(x, 1), zeroIf(x == 1, fastResult));
    return {select(Class::passesThrough(x), x, y), any(x < 1) ? StatusDomain : StatusOk};
  }
};

}  // namespace zorvm
