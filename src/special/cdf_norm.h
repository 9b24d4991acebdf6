// Phi(x) = limit - sign(x) e^(-x^2/2) M(|x|), where M(u) stands for Phi(-u) e^(u^2/2) and the limit is that of Phi on
// the side of x.
#pragma once

#include "core/status.h"
#include "special/gaussian.h"

namespace zorvm {

template <Floating V>
V cdfNormLimit(V x) {
  return zeroIf(signBit(x), 1);
}

// Phi(x) from m = M(|x|), short of full binary64 accuracy. kDegree is that of the series in the Gaussian. m comes
// first in the product, so that a NaN gives its magnitude, made quiet.
template <int kDegree, Floating V>
V cdfNormFromFactor(V m, V x) {
  return cdfNormLimit(x) - orderedMul(m, signedGaussian<kDegree>((x * x) * -0.5, x));
}

// Phi(x) for an x so far below zero that the result is zero (32f) or less than normal (64f), -infinity included.
Outcome<float> CdfNormSpecialLane_32f(float x);
Outcome<double> CdfNormSpecialLane_64f(double x);

}  // namespace zorvm
