// The sign and the special values of Atanh, for the classes that run in the vector unit.
#pragma once

#include "core/status.h"
#include "hyperbolic/inverse.h"

namespace zorvm {

// ofMagnitude(a) is atanh a on [0, 1). A block is one register. It has one status, in which a pole outranks a domain
// error; each element of the tail has its own.
template <Real T, FullVec<T> ofMagnitude(FullVec<T>)>
struct AtanhBlocks : BlockKernel<kRegisterLanes<T>> {
  using V = FullVec<T>;
  static constexpr Tail kTail = Tail::kSingly;

  static auto flagged(V x) { return notBelow(abs(x), 1); }
  static V fast(V x) { return ofMagnitude(abs(x)) | signOf(x); }

  static Outcome<V> secondPath(V x, V fastResult) {
    const auto isPole = abs(x) == 1, isOutside = abs(x) > 1;
    const V special = select(isPole, signOf(x) | kInfinity<T>, select(isOutside, kDefaultNaN<T>, x));
    const VmStatus status = any(isPole) ? StatusSingularity : any(isOutside) ? StatusDomain : StatusOk;
    return {select(flagged(x), special, fastResult), status};
  }
};

}  // namespace zorvm
