// Payne and Hanek's reduction: a is cut into two halves of 32 bits, whose products with the 31-bit chunks of 4/pi are
// exact. Chunks whose products are multiples of 8 are skipped; the next eight give the octant and the fraction.
#include "complex/ext_trig_reduce.h"

#include "complex/tables/ext_four_over_pi.h"

namespace zorvm {
namespace {

constexpr int kChunkBits = 31;
// One more chunk is skipped for every kChunkBits by which the exponent of a passes this one.
constexpr int kFirstSkipExponent = 34;
// With this many bits left over, the leading products are too large to leave room for a fraction.
constexpr int kCrowdedBits = 17;

constexpr ExtPair kQuarterPi = {0x3FE921FB54400000_f64, 0x3DC0B4611A626331_f64};

// x > 0 cut after kBits significant bits.
template <int kBits>
ExtValue truncated(ExtValue x) {
  return extFromFields(significandOf(x) & ~uint64_t{0} << (64 - kBits), exponentOf(x));
}

// What is left of the first two products once a multiple of 8 is taken off.
ExtPair leadingProductsModulo8(ExtPair a, const ExtValue* chunk) {
  const auto [sum, error] = fastTwoSum(chunk[0] * a.lo, chunk[1] * a.hi);
  return {sum - truncated<40>(sum + error), error};
}

// The products that lie wholly below the binary point, added to f by falling size.
ExtPair addTrailingProducts(ExtValue f, ExtPair a, const ExtValue* chunk) {
  for (int k = 2; k <= 3; ++k) f = (f + chunk[k] * a.hi) + chunk[k] * a.lo;
  f += chunk[4] * a.hi;
  for (int k = 4; k <= 5; ++k) f += chunk[k] * a.lo + chunk[k + 1] * a.hi;
  return fastTwoSum(f, chunk[6] * a.lo + chunk[7] * a.hi);
}

}  // namespace

ReducedAngle ExtTrigReduce(ExtValue a) {
  const ExtPair halves = {truncated<32>(a), a - truncated<32>(a)};
  const int spareBits = exponentOf(a) - kFirstSkipExponent;
  const ExtValue* chunk = ExtFourOverPiChunks + spareBits / kChunkBits;
  ExtPair carried = {0, 0};
  if (spareBits % kChunkBits >= kCrowdedBits) carried = leadingProductsModulo8(halves, chunk++);

  const ExtValue first = carried.hi + chunk[0] * halves.lo;
  const ExtValue sum = first + chunk[1] * halves.hi;
  const ExtValue error = chunk[1] * halves.hi + ((first + carried.lo) - sum);
  const auto octant = static_cast<int64_t>(((sum + error) + chunk[1] * halves.lo) + chunk[2] * halves.hi);

  // An odd octant is measured back from its end, so the fraction lies in [-1, 1).
  const int odd = octant & 1;
  const ExtValue leading = chunk[1] * halves.lo + ((error + (sum - octant)) - odd);
  const auto [hi, lo] = addTrailingProducts(leading, halves, chunk);
  const ExtValue y = hi * kQuarterPi.hi + (lo * kQuarterPi.hi + (lo + hi) * kQuarterPi.lo);
  return {static_cast<unsigned>(octant + odd), splitHead<52>(y)};
}

}  // namespace zorvm
