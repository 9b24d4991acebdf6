// The scalar square root behind the special lanes of Sqrt and Hypot, up to its last correction.
#pragma once

#include "numerics/rsqrt.h"
#include "numerics/tables/rsqrt_seeds.h"

namespace zorvm {

// x = m * 4^k with 1 <= m < 4. The root of m is good to a few ulp; adding (m - root^2) * slope finishes it.
struct SeededRoot {
  double m;
  int k;
  double root, slope;
};

// For a positive normal x. Three steps take the seed's 8 bits to 53.
inline SeededRoot seededRoot(double x) {
  constexpr int kIndexBits = 8;
  const int exponent = asSigned(exponentField(x)) - Format<double>::kBias;
  const size_t odd = exponent & 1;
  const size_t leadingFraction =
      (bits(x) & Format<double>::kFractionMask) >> (Format<double>::kFractionBits - kIndexBits);
  const double m = significandIn(x, odd ? 2 : 1);
  const double seed = RsqrtSeedTable512[odd << kIndexBits | leadingFraction];
  const auto [root, slope] = CoupledRoot<double>::from(m, seed).refined().refined().refined();
  return {m, exponent >> 1, root, slope};
}

}  // namespace zorvm
