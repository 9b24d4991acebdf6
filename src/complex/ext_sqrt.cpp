// sqrt a = a y (1 + e)^(-1/2) for a in [1, 4), where y is an 11-bit seed for 1 / sqrt a and e = a y^2 - 1 is below
// 2^-8. Largest error 1.5 extended ulp.
#include "complex/ext_sqrt.h"

#include "numerics/polynomial.h"
#include "numerics/tables/rsqrt_seeds.h"

namespace zorvm {
namespace {

constexpr int kSeedsPerBinade = 256;
constexpr ExtValue kSplitter = 0x1p22 + 1;

// ((1 + e)^(-1/2) - 1) / e, by the binomial series.
constexpr double kBinomial[] = {-1. / 2, 3. / 8, -5. / 16, 35. / 128, -63. / 256, 231. / 1024, -429. / 2048};

}  // namespace

ExtValue ExtSqrt(ExtValue x) {
  if (isZero(x) || isNaN(x)) return x;
  if (signBit(x)) return extInvalid();
  if (isInfinite(x)) return x;

  const int exponent = exponentOf(x);
  const int parity = exponent & 1;
  const ExtValue a = extFromFields(significandOf(x), parity);
  const int step = nearestInteger(kSeedsPerBinade * extFromFields(significandOf(x), 0)).n - kSeedsPerBinade;
  const ExtValue y = RsqrtSeedTable512[step + kSeedsPerBinade * parity];

  const ExtValue e = a * (y * y) - 1;
  const auto [hi, lo] = veltkampSplit(a, kSplitter);
  const ExtValue root = y * (hi + (lo + a * (e * polynomial(e, kBinomial))));
  return root * extPowerOfTwo(exponent >> 1);
}

}  // namespace zorvm
