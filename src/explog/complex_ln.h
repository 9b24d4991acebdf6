// ln z = ln(s) / 2 + i atan2(y, x), with s = x^2 + y^2. Near the unit circle ln s is a series in s - 1, which is formed
// without cancellation error; elsewhere s is split into an exponent and a significand.
#pragma once

#include "complex/front_end.h"
#include "numerics/atan_breakpoints.h"
#include "numerics/atan_octant.h"
#include "numerics/logarithm.h"
#include "numerics/tables/exp_ln_steps.h"

namespace zorvm {

struct ComplexLnLanes : FrontEnd<ComplexLn, MapKernel> {
  using Guard = BothGuards<X87ExtendedGuard, NearestUnflushedGuard>;
};

// The upper word of a binary64 holds this much of its fraction.
inline constexpr int kHighFractionBits = 20;
inline constexpr uint32_t kHighFractionMask = (1U << kHighFractionBits) - 1;

// The j in [0, kSteps] for which 1 + j/kSteps is nearest to the significand of s, the larger one of a tie.
template <uint32_t kSteps, Floating V>
auto gridPointTiesUp(V s) {
  constexpr uint32_t kStep = (1U << kHighFractionBits) / kSteps;
  return ((highWord(s) & kHighFractionMask) + kStep / 2) >> std::countr_zero(kStep);
}

}  // namespace zorvm
