// sqrt a = a y (1 + e)^(-1/2) for a in [1, 4), where y is an 11-bit seed for 1 / sqrt a and e = a y^2 - 1 is below
// 2^-8. Largest error 1.5 extended ulp.
#include "complex/ext_sqrt.h"

#include "numerics/rsqrt.h"
#include "numerics/tables/rsqrt_seeds.h"

namespace zorvm {
namespace {

constexpr int kSeedsPerBinade = 256;
constexpr ExtValue kSplitter = 0x1p22 + 1;

// The fraction of a significand in 256ths, rounded to nearest and ties to even.
size_t nearestSeed(uint64_t significand) {
  constexpr int kDroppedBits = 55;
  constexpr uint64_t kBelowHalf = (uint64_t{1} << (kDroppedBits - 1)) - 1;
  const uint64_t fraction = significand - ExtFormat::kIntegerBit;
  return (fraction + kBelowHalf + (fraction >> kDroppedBits & 1)) >> kDroppedBits;
}

}  // namespace

ExtValue ExtSqrt(ExtValue x) {
  if (!isPositiveFinite(x)) [[unlikely]] {
    return signBit(x) && !isZero(x) && !isNaN(x) ? extInvalid() : x;
  }

  const uint64_t significand = significandOf(x);
  const int exponent = exponentOf(x);
  const int parity = exponent & 1;
  const ExtValue a = extFromFields(significand, parity);
  const ExtValue y = RsqrtSeedTable512[nearestSeed(significand) + kSeedsPerBinade * parity];

  const ExtValue e = a * (y * y) - 1;
  const auto [hi, lo] = veltkampSplit(a, kSplitter);
  return (y * extPowerOfTwo(exponent >> 1)) * (hi + (lo + a * (e * hornerOver<7, 1>(e, kRsqrtBinomial<double>))));
}

}  // namespace zorvm
