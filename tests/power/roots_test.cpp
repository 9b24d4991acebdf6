// Inv, Sqrt, InvSqrt, Pow3o2 and Hypot on real numbers.
#include <cmath>

#include "support/cases/cases.h"

namespace zorvm::test {
namespace {

// Keeps the order of the arguments, so results[i] belongs to arguments[i], and the position in the
// list decides which block an argument falls into.
Evaluation evaluateOn(const Function& function, const std::vector<double>& arguments) {
  std::vector<Point> points;
  for (const double x : arguments) points.push_back({x});
  return evaluate(function, points);
}

TEST(Inv, SpecialArgumentsGiveTheIeeeQuotient) {
  expectCases("Inv_", {{{0}, {kInf}, StatusSingularity, kDivideByZero},
                       {{-0.0}, {-kInf}, StatusSingularity, kDivideByZero},
                       {{-kInf}, {-0.0}},
                       {{kSignallingNaN}, {kQuietedNaN}}});
  // The reciprocal of 2^-149 is beyond binary32 and overflows with StatusOk, whereas the subnormal
  // 2^-127 still has the finite reciprocal 2^127.
  expectCases("Inv_32f_",
              {{{0x1p-149}, {kInf}, StatusOk, kOverflow}, {{0x1p-127}, {0x1p127}}, {{0x1p126}, {0x1p-126}}});
  expectCases("Inv_64f_", {{{0x1p-1074}, {kInf}, StatusOk, kOverflow}, {{-0x1p1023}, {-0x1p-1023}}});
  // Denormals-are-zero makes this argument a zero: the result stays infinite, but the status turns
  // from StatusOk into StatusSingularity.
  expectCases("Inv_64f_", {{{0x1p-1074}, {kInf}, StatusSingularity}}, kDenormalsAreZero);
}

TEST(Inv, BatchesShowInTheLastBitButDoNotLoseTheSmallestNormalResult) {
  expectCases("Inv_64f_A(26|50)", {{{0.1}, {0x4023FFFFFFFFFFFF_f64}}}, 0, kAlone | kInBlock);
  // The quotient is the smallest normal number. An approximation even slightly below it would be
  // subnormal and flushed to zero.
  expectCases("Inv_64f_", {{{0x1p1022}, {0x1p-1022}}}, kFlushToZero | kDownward);
}

TEST(Roots, ShareTheirDomain) {
  const std::vector<Case> cases = {{{-4}, {kDefaultNaN}, StatusDomain},
                                   {{-kInf}, {kDefaultNaN}, StatusDomain},
                                   {{-kNaN}, {-kNaN}},
                                   {{kSignallingNaN}, {kQuietedNaN}}};
  // The underscore after f keeps out the complex functions, for which -4 is a valid argument. NaNs
  // pass through without a domain error.
  expectCases("(Sqrt|InvSqrt|Pow3o2)_..f_", cases);
  expectCases("(Sqrt|InvSqrt|Pow3o2)_32f_", {{{-0x1p-149}, {kDefaultNaN}, StatusDomain}});
  expectCases("(Sqrt|InvSqrt|Pow3o2)_64f_", {{{-0x1p-1074}, {kDefaultNaN}, StatusDomain}});
}

TEST(Sqrt, SpecialValues) {
  expectCases("Sqrt_..f_",
              {{{0}, {0}}, {{-0.0}, {-0.0}}, {{kInf}, {kInf}}, {{-1}, {kDefaultNaN}, StatusDomain, kInvalid}});
  // The largest subnormal is 2^-126 * (1 - 2^-23), so its root is about 2^-63 * (1 - 2^-24), the
  // binary32 number next below 2^-63.
  expectCases("Sqrt_32f_", {{{0x00000001_f32}, {0x1A3504F3_f32}}, {{0x007FFFFF_f32}, {0x1FFFFFFF_f32}}});
  expectCases("Sqrt_64f_", {{{0x1p-1074}, {0x1p-537}}});
}

TEST(Sqrt, ServesTheEndsOfTheRangeInEveryMode) {
  const auto root = [](double x) { return Case{{x}, {about(std::sqrt(static_cast<long double>(x)))}}; };
  for (const unsigned modes : allModes()) {
    expectCases("Sqrt_32f_", {root(0x7F7FFFFF_f32), root(0x1p-126)}, modes);
    expectCases("Sqrt_64f_", {root(1e308), root(1e-305)}, modes);
  }
}

TEST(InvSqrt, SpecialValues) {
  expectCases(
      "InvSqrt_",
      {{{0}, {kInf}, StatusSingularity, 0, kDivideByZero}, {{-0.0}, {-kInf}, StatusSingularity}, {{kInf}, {0}}});
  // Unlike Inv, InvSqrt must still see a subnormal argument under denormals-are-zero: 2^-140 gives
  // 2^70, not a singularity.
  expectCases("InvSqrt_32f_", {{{0x1p-140}, {about(0x1p70)}}}, kDenormalsAreZero);
  expectCases("InvSqrt_64f_", {{{0x1p-1074}, {about(0x1p537)}}}, kDenormalsAreZero);
}

TEST(InvSqrt, LastStatusWinsExceptWithinABlockOfA24) {
  for (const Function& function : functionsMatching("InvSqrt_")) {
    SCOPED_TRACE(function.name);
    EXPECT_EQ(evaluateOn(function, {-1, -0.0}).status, StatusSingularity);
    EXPECT_EQ(evaluateOn(function, {-0.0, -1}).status, StatusDomain);
    // The zero at index 8 lies beyond the first block of eight, so its status replaces the earlier
    // one in A24 as well.
    EXPECT_EQ(evaluateOn(function, {-1, 1, 1, 1, 1, 1, 1, 1, -0.0}).status, StatusSingularity);
    // Both bad arguments now share one full block. A24 reports the domain error although the zero
    // comes later; the other classes still report the last one.
    EXPECT_EQ(evaluateOn(function, {-1, -0.0, 1, 1, 1, 1, 1, 1}).status,
              function.accuracyClass() == 24 ? StatusDomain : StatusSingularity);
  }
}

TEST(Pow3o2, SpecialValues) {
  expectCases("Pow3o2_", {{{0}, {0}}, {{kInf}, {kInf}}, {{-1}, {kDefaultNaN}, StatusDomain, 0, kInvalid}});
  // The status stays StatusOk when the power leaves the range: 1e30 gives 1e45, above the largest
  // binary32 number, and 1e-35 gives about 3e-53, below the smallest subnormal.
  expectCases("Pow3o2_32f_", {{{1e30}, {kInf}}, {{0x7F7FFFFF_f32}, {kInf}}, {{1e-35}, {0}}, {{0x1p-149}, {0}}});
  expectCases("Pow3o2_64f_", {{{1e300}, {kInf}}, {{1e308}, {kInf}}, {{1e-300}, {0}}, {{0x1p-1074}, {0}}});
  // The result is subnormal in binary32 and must survive flush-to-zero.
  expectCases("Pow3o2_32f_", {{{0x1p-96}, {0x1p-144}}}, kFlushToZero);
}

TEST(Pow3o2, MinusZeroLosesItsSignOnlyInCleanBlocksOfTheHigherClasses) {
  for (const Function& function : functionsMatching("Pow3o2_")) {
    SCOPED_TRACE(function.name);
    // Puts -0 first, the given value last and ones between, then tells whether the first result is
    // negative. It takes signbit because -0 compares equal to 0.
    const auto keepsSign = [&](std::size_t count, double last) {
      std::vector<double> arguments(count, 1);
      arguments.front() = -0.0;
      arguments.back() = last;
      return std::signbit(evaluateOn(function, arguments).results[0][0]);
    };
    const std::size_t block = function.binary32 ? 8 : 4;
    // A tail shorter than a block keeps the sign, and so does a full block that holds the invalid
    // -1. In the last check the -1 sits in the second block, so the first counts as clean and the
    // sign survives only in A11 and A26.
    EXPECT_TRUE(keepsSign(block - 1, 1));
    EXPECT_TRUE(keepsSign(block, -1));
    EXPECT_EQ(keepsSign(block, 1), function.matches(".*_A(11|26)"));
    EXPECT_EQ(keepsSign(2 * block, -1), function.matches(".*_A(11|26)"));
  }
}

TEST(Hypot, SpecialValuesAndExtremeOperands) {
  // An infinite operand wins over a quiet NaN on either side; otherwise the NaN is returned,
  // quieted if it was signalling.
  expectCases("Hypot_", {{{kInf, kNaN}, {kInf}},
                         {{kNaN, -kInf}, {kInf}},
                         {{kNaN, 1}, {kNaN}},
                         {{1, kSignallingNaN}, {kQuietedNaN}},
                         {{kSignallingNaN, kNaN}, {kQuietedNaN}},
                         {{-0.0, 0}, {0}}});
  // 1e20 squared exceeds binary32, though the result, about 1.41e20, fits. For two operands of
  // 2^-149 the exact result is 1.41 * 2^-149, which rounds to 2^-149.
  expectCases("Hypot_32f_", {{{1e20, 1e20}, {0x60F553B3_f32}},
                             {{1e-30, 0}, {1e-30}},
                             {{0x1p-149, 0x1p-149}, {0x1p-149}, StatusOk, kUnderflow},
                             {{0x7F7FFFFF_f32, 0x7F7FFFFF_f32}, {kInf}, StatusOk, kOverflow}});
  // The second case is a 3-4-5 triangle of subnormals, whose squares would vanish in binary64.
  expectCases("Hypot_64f_", {{{1e300, 1e300}, {0x7E40E4D50F99B211_f64}},
                             {{3e-320, -4e-320}, {5e-320}},
                             {{0x1p-1074, 0x1p-1074}, {0x1p-1074}, StatusOk, kUnderflow},
                             {{1.5e308, 1.5e308}, {kInf}, StatusOk, kOverflow}});
}

}  // namespace
}  // namespace zorvm::test
