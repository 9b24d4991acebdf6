// a = j pi/4 + r for a positive a and an even j, by one of three methods according to the size of a.
#include "trig/quadrant.h"

#include "numerics/angle_reduction.h"
#include "numerics/double_word.h"
#include "trig/tables/pi_bits.h"

namespace zorvm {
namespace {

using Sum = HiLo<double>;

// Adds a term to the high part, and the error of that to the low part.
Sum accumulate(Sum sum, double term) {
  const auto [hi, error] = fastTwoSum(sum.hi, term);
  return {hi, error + sum.lo};
}

// a - j pi/4, for j < 2^24.
Sum minusFourParts(double a, double j) {
  constexpr double kPiOver4[] = {0.7853981629014015, 4.960467904491228e-10, -6.088525906594782e-19,
                                 1.7607799325916e-27};
  const Sum sum = accumulate(fastTwoSum(a - j * kPiOver4[0], -j * kPiOver4[1]), -j * kPiOver4[2]);
  return {sum.hi, sum.lo - j * kPiOver4[3]};
}

// The same for j < 2^31.
Sum minusFiveParts(double a, double j) {
  constexpr double kPiOver4[] = {0.7853975296020508, 6.337954800983425e-07, -8.256991011063031e-14,
                                 -6.675151087907452e-20, 8.223128468162129e-27};
  const auto [hi, lo] = accumulate(fastTwoSum(a - j * kPiOver4[0], -j * kPiOver4[1]), -j * kPiOver4[2]);
  const Sum sum = accumulate(fastTwoSum(hi, lo), -j * kPiOver4[3]);
  return {sum.hi, sum.lo - j * kPiOver4[4]};
}

QuadrantAngle reduceModerate(double a) {
  const int32_t quadrants = (truncateToInt(a * (4 * kInvPi<double>)) + 1) / 2;
  const double j = 2 * quadrants;
  const Sum sum = a < 0x1p23 ? minusFourParts(a, j) : minusFiveParts(a, j);
  const auto [hi, lo] = fastTwoSum(sum.hi, sum.lo);
  return {asUnsigned(quadrants), hi, lo};
}

// (sum + last) pi/4.
Sum octantsToRadians(Sum sum, double last) {
  constexpr double kPiOver4Hi = 0.7853981256484985;  // 23 bits
  constexpr double kPiOver4Lo = 3.774894977445941e-08;
  constexpr double kSplitter = 0x1.8p26;
  const double total = last + sum.hi;
  const double head = splitByShifter(total, total * kSplitter).hi;
  const double rest = (last + (sum.hi - head)) + sum.lo;
  return fastTwoSum(head * kPiOver4Hi, rest * kPiOver4Hi + (rest + head) * kPiOver4Lo);
}

// Sums the exact products of the halves of a with nine chunks of 4 / pi, the largest first. Earlier chunks would give
// only multiples of 8, which are whole turns.
QuadrantAngle reduceHuge(double a) {
  constexpr int kChunkBits = 25;
  constexpr double kChunkScale = 0x1p-200;
  const uint32_t excess = exponentField(a) - exponentField(kHugeAngle);
  const double* const chunk = FourOverPiChunks + excess / kChunkBits;
  const auto [hi, lo] = dekkerSplit(a * kChunkScale);

  // The leading products are below about 2^(31 + excess mod 25). Their bits from about 2^15 up are whole turns too.
  Sum sum = fastTwoSum(lo * chunk[0], hi * chunk[1]);
  sum.hi -= keepBits(sum.hi + sum.lo, ~uint64_t{0} << (37 - excess % kChunkBits));
  sum = accumulate(accumulate(sum, lo * chunk[1]), hi * chunk[2]);

  // Two more products settle the number of octants, and the fraction is measured from the nearer even one.
  const auto octants = static_cast<int64_t>(hi * chunk[3] + (lo * chunk[2] + (sum.lo + sum.hi)));
  sum = fastTwoSum(sum.hi - static_cast<double>(octants), sum.lo);
  sum.hi -= static_cast<double>(octants & 1);

  for (const double term : {lo * chunk[2], hi * chunk[3], lo * chunk[3], hi * chunk[4], lo * chunk[4], hi * chunk[5],
                            lo * chunk[5] + hi * chunk[6], lo * chunk[6] + hi * chunk[7]}) {
    sum = accumulate(sum, term);
  }
  const Sum remainder = octantsToRadians(sum, lo * chunk[7] + hi * chunk[8]);
  return {static_cast<uint32_t>((octants + 1) >> 1), remainder.hi, remainder.lo};
}

}  // namespace

QuadrantAngle TrigReduceQuadrant(double x) {
  const double a = abs(x);
  const auto [quadrant, hi, lo] = a < kHugeAngle ? reduceModerate(a) : reduceHuge(a);
  return {(signBit(x) ? -quadrant : quadrant) & 3, xorBits(hi, signOf(x)), xorBits(lo, signOf(x))};
}

}  // namespace zorvm
