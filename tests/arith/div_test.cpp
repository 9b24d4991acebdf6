/*
 * Checks real quotients for zero, infinite, NaN and subnormal divisors and for divisors with a
 * tiny reciprocal, then the exact bits of a class that shares one division among four divisors.
 */
#include "support/cases/cases.h"
#include "support/sampler.h"

namespace zorvm::test {
namespace {

TEST(Div, SpecialDivisorsGiveTheIeeeQuotient) {
  expectCases("Div_..f_", {{{5, 0}, {kInf}, StatusSingularity, kDivideByZero},
                           {{5, -0.0}, {-kInf}, StatusSingularity, kDivideByZero},
                           {{0, 0}, {kDefaultNaN}, StatusSingularity, kDivideByZero | kInvalid},
                           {{kNaN, 0}, {kNaN}, StatusSingularity, kDivideByZero},
                           {{-5, kInf}, {-0.0}},
                           {{kInf, kInf}, {kDefaultNaN}},
                           {{5, kNaN}, {kNaN}}});
  expectCases("Div_32f_", {{{0x3p-140, 0x1p-149}, {1536}}, {{1, 0x1p-149}, {kInf}, StatusOk, kOverflow}});
  expectCases("Div_64f_", {{{0x3p-1065, 0x1p-1074}, {1536}}, {{0x1.8p1023, 0x1.8p1023}, {1}}});
  // The divisor now reads as zero and counts as a singularity, whereas above the same 1 / 2^-149 =
  // 2^149 merely overflows.
  expectCases("Div_32f_", {{{1, 0x1p-149}, {kInf}, StatusSingularity}}, kDenormalsAreZero);
  expectCases("Div_64f_", {{{1, 0x1p-1074}, {kInf}, StatusSingularity}}, kDenormalsAreZero);
}

TEST(Div, LargeDivisorsDoNotLoseTheirReciprocal) {
  expectCases("Div_32f_", {{{0x1p126, 0x1p126}, {1}}, {{0x1.fep125, 0x1.fep125}, {about(1)}}});
  for (const unsigned modes : {kFlushToZero, kDenormalsAreZero}) {
    // The reciprocal of 1.5 * 2^1022 is subnormal; if it were taken as zero, the quotient would be
    // 0 instead of 1.
    expectCases("Div_64f_", {{{0x1.8p1022, 0x1.8p1022}, {1}}}, modes);
  }
}

TEST(Div, BatchesEveryFourthDivisorOfABlockButNotInTheTail) {
  const Function function = functionsMatching("Div_64f_A50")[0];
  const std::vector<Point> points = ordinaryPoints(function, 31);
  const auto got = evaluate(function, points).results;
  // Scaling by powers of two changes no rounding, so the divisors can stand for their significands.
  const auto quotient = [](double a, double b0, double b1, double b2, double b3) {
    // 1 / (b0 b1 b2 b3) times b1 b2 b3 is 1 / b0. The brackets matter, as another order of
    // products may round differently.
    return a * (1 / ((b0 * b1) * (b2 * b3)) * ((b2 * b3) * b1));
  };
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(got[i][0], quotient(points[i][0], points[i][1], points[i + 4][1], points[i + 8][1], points[i + 12][1]));
  }
  // The 15 elements after the block of 16 each fill all four places with their own divisor.
  for (int i = 16; i < 31; ++i) {
    const double b = points[i][1];
    EXPECT_EQ(got[i][0], quotient(points[i][0], b, b, b, b));
  }
}

}  // namespace
}  // namespace zorvm::test
