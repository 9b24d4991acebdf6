/*
 * Checks addition, subtraction, multiplication and squaring: which NaN survives, signed zeros and
 * flags under the caller's modes, and the order of work when source and destination overlap.
 */
#include <numeric>

#include "support/cases/cases.h"

namespace zorvm::test {
namespace {

TEST(Elementwise, TheFirstNaNWins) {
  expectCases("(Add|Sub|Mul)_..f_", {{{kNaN, kSignallingNaN}, {kNaN}, StatusOk, kInvalid},
                                     {{kSignallingNaN, kNaN}, {kQuietedNaN}, StatusOk, kInvalid},
                                     {{1, -kNaN}, {-kNaN}, StatusOk, 0, kAllFlags}});
  expectCases("(Add|Sub)_..fc", {{{kNaN, kSignallingNaN, kSignallingNaN, kNaN}, {kNaN, kQuietedNaN}}});
}

TEST(Elementwise, FollowsIeeeUnderTheCallersModes) {
  expectCases("Add_..f_",
              {{{-0.0, -0.0}, {-0.0}}, {{0, -0.0}, {0}}, {{kInf, -kInf}, {kDefaultNaN}, StatusOk, kInvalid}});
  // Under downward rounding an exact zero sum of opposite signs is -0.
  expectCases("Add_..f_", {{{0, -0.0}, {-0.0}}}, kDownward);
  expectCases("Add_32f_", {{{1, 0x1p-30}, {1 + 0x1p-23}}}, kUpward);
  expectCases("Sqr_", {{{-0.0}, {0}}, {{kSignallingNaN}, {kQuietedNaN}}});
  expectCases("Sqr_32f_", {{{0x1p-70}, {0}, StatusOk, kUnderflow}, {{0x1p70}, {kInf}, StatusOk, kOverflow}},
              kFlushToZero);
}

TEST(Elementwise, PartlyOverlappingArraysGoInAscendingOrder) {
  for (const int shift : {-17, -1, 1, 3, 17}) {
    std::vector<double> got(100), ones(50, 1);
    std::iota(got.begin(), got.end(), 0);
    std::vector<double> expected = got;
    // The loop may read what it has just written: with shift 1, element 21 becomes 1 - 20 = -19,
    // then element 22 becomes 1 - -19 = 20.
    for (int i = 20; i < 70; ++i) expected[i + shift] = 1 - expected[i];
    zorsSub_64f_A53(ones.data(), &got[20], &got[20 + shift], 50);
    EXPECT_EQ(got, expected) << shift;
  }
  std::vector<float> sums(41, 0), ones(40, 1);
  // Each sum is the next input, so the last reaches 40; a whole vector loaded ahead would still
  // hold zeros.
  zorsAdd_32f_A24(&sums[0], ones.data(), &sums[1], 40);
  EXPECT_EQ(sums.back(), 40);
}

}  // namespace
}  // namespace zorvm::test
