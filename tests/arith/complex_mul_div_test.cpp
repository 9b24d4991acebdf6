/*
 * Pins complex products and quotients to exact bits, NaNs and flags. A point holds the real and
 * imaginary parts of the first operand, then of the second. Whole families run first; later tests
 * pick classes by pattern, where A2 also matches A24 and A5 also A53, because the classes differ
 * in their intermediate steps. The last test calls `evaluate` itself, since there a result depends
 * on the element's neighbours.
 */
#include "support/cases/cases.h"

namespace zorvm::test {
namespace {

// Leaves out inexact, which a correctly rounded result may raise.
constexpr unsigned kErrors = kAllFlags & ~kInexact;

TEST(ComplexMulDiv, ExactAndSpecialValuesInEveryClass) {
  expectCases("Mul_..fc", {{{1, 2, 3, 4}, {-5, 10}, StatusOk, 0, kAllFlags},
                           {{0, 1, 0, 1}, {-1, 0.0}},
                           {{kInf, 0, 1, 0}, {kInf, kDefaultNaN}, StatusOk, kInvalid}});
  // The second operand is the conjugated one: (1 + 2i)(3 - 4i) = 11 + 2i.
  expectCases("MulByConj_", {{{1, 2, 3, 4}, {11, 2}, StatusOk, 0, kAllFlags},
                             {{3, 4, 3, 4}, {25, 0.0}},
                             {{1, -0.0, 1, 0}, {1, -0.0}},
                             {{1, 1, kInf, 1}, {kInf, kInf}, StatusOk, 0, kAllFlags},
                             {{kInf, 0, 1, 0}, {kInf, kAnyNaN}, StatusOk, kInvalid}});
  // In 0 / (-1 + i) the imaginary part takes its sign from the terms: 0 * -1 - 0 * 1 = -0 - 0 =
  // -0.
  expectCases("Div_..fc", {{{3, 4, 0, 2}, {2, -1.5}, StatusOk, 0, kAllFlags},
                           {{1, 1, 1, -1}, {0.0, 1}},
                           {{0, 0, -1, 1}, {0.0, -0.0}},
                           {{1, 2, 0, 0}, {kAnyNaN, kAnyNaN}, StatusOk, kDivideByZero | kInvalid},
                           {{1, 1, kInf, 1}, {kAnyNaN, kAnyNaN}, StatusOk, kInvalid},
                           {{kNaN, 1, 1, 1}, {kAnyNaN, kAnyNaN}, StatusOk, 0, kErrors}});
}

TEST(ComplexMulDiv, WhichNaNWins) {
  expectCases("Mul_(32fc_A11|64fc_A26)",
              {{{kNaN, 1, kQuietedNaN, 1}, {kQuietedNaN, kQuietedNaN}}, {{1, 1, 1, kNaN}, {kNaN, kNaN}}});
  expectCases("Mul_32fc_A2", {{{1, kNaN, 1, 1}, {-kNaN, kNaN}}});
  expectCases("(Mul|Div)_64fc_A5", {{{1, 1, 1, kSignallingNaN}, {kQuietedNaN, kQuietedNaN}, StatusOk, kInvalid}});
  expectCases("MulByConj_64fc_A5", {{{1, 1, 1, kNaN}, {kNaN, -kNaN}}});
}

TEST(ComplexMulDiv, OnlyThePlainClassesRoundOrOverflowTheirProducts) {
  // The imaginary part is 1 + 2^-11 - (1 + 2^-12)^2 = -2^-24. Rounding the square to binary32
  // gives 1 + 2^-11, and the difference vanishes.
  const Point cancelling = {1 + 0x1p-12, 1 + 0x1p-11, 1, 1 + 0x1p-12};
  expectCases("MulByConj_32fc_A11", {{cancelling, {2 + 0x1p-10, 0.0}}});
  expectCases("MulByConj_32fc_A2", {{cancelling, {2 + 0x1p-10, -0x1p-24}}});
  // The squared divisor is 2^128, infinite in binary32, which leaves a NaN; binary64 holds it
  // easily.
  expectCases("Div_32fc_A11", {{{0x1p64, 0, 0x1p64, 0}, {kAnyNaN, 0.0}}});
  expectCases("Div_32fc_A2", {{{0x1p64, 0, 0x1p64, 0}, {1, 0.0}}});
  expectCases("Mul_64fc_A26", {{{0x1p600, 0x1p600, 0x1p600, -0x1p600}, {kInf, kAnyNaN}}});
  expectCases("Mul_64fc_A5", {{{0x1p600, 0x1p600, 0x1p600, -0x1p600}, {kInf, 0.0}, StatusOk, kOverflow, kInvalid}});
}

TEST(ComplexMulDiv, OnlyTheWideningClassesFollowTheCallersModes) {
  // The quotient 2^-130 is subnormal in binary32, so narrowing it under kFlushToZero gives 0. The
  // product is 1 + 2^-22 + 2^-46, which only upward rounding takes to 1 + 3 * 2^-23.
  const Point tiny = {0x1p-100, 0, 0x1p30, 0}, inexact = {1 + 0x1p-23, 0, 1 + 0x1p-23, 0};
  expectCases("Div_32fc_A11", {{tiny, {0x1p-130, 0.0}}}, kFlushToZero);
  expectCases("Div_32fc_A2", {{tiny, {0.0, 0.0}}}, kFlushToZero);
  expectCases("Mul_32fc_A11", {{inexact, {1 + 0x1p-22, 0.0}}}, kUpward);
  expectCases("Mul_32fc_A2", {{inexact, {1 + 0x3p-23, 0.0}}}, kUpward);
}

TEST(ComplexMulDiv, DoubleDoubleBits) {
  // The exact real part is the rounding error of a product, -0x1.b023c2e5f9994p-54.
  expectCases("MulByConj_64fc_A5", {{{0x1.dda1473cf256dp0, -1, 0x1.db5b58f4d3e27p0, 0x1.bb7256bd50ec4p1},
                                     {-0x1.b023c4e5f9994p-54, kAnything}}});
  expectCases("Div_64fc_A5", {{{0.1, 0.1, 0.1, 0.2}, {0x1.3333333333333p-1, -0x1.9999999999999p-3}},
                              {{0x1p-484, 0x1p-484, 0x1p511, 0x1p511}, {0x1p-995, 0.0}},
                              {{0x1p511, 0x1p-484, 0x1p-484, 0x1p-484}, {0x1p994, -0x1p994}}});
}

TEST(ComplexMulDiv, ExtendedFallbackRaisesOnlyTheFlagsOfItsResult) {
  const Point smallest = {0x1p-1074, 0x1p-1074, 0x1p-1074, 0x1p-1074}, apart = {1e300, 1e300, 1e-300, 1e-300};
  // The products of `smallest` are 2^-2148, so zero with underflow is the true outcome. Its
  // quotient below is 1, although the squared divisor would vanish in binary64, and no flag of
  // such a step may show.
  expectCases("MulByConj_64fc_A5",
              {{smallest, {0.0, 0.0}, StatusOk, kUnderflow}, {apart, {2, 0.0}, StatusOk, 0, kErrors}});
  expectCases("Div_64fc_A5", {{smallest, {1, 0.0}, StatusOk, 0, kErrors},
                              {apart, {kInf, 0.0}, StatusOk, kOverflow, kInvalid | kDivideByZero},
                              {{1, 1, 0x1p600, 0x1p600}, {0x1p-600, 0.0}, StatusOk, 0, kErrors}});
}

TEST(ComplexMulDiv, LargeDivisorsDoNotLoseTheirReciprocal) {
  for (const unsigned modes : {kFlushToZero, kDenormalsAreZero}) {
    // The first divisor has the squared magnitude 2^1023. Its reciprocal 2^-1023 is subnormal, and
    // these modes would make it, and so the quotient, zero.
    expectCases("Div_64fc_A5",
                {{{0x1p511, 0x1p511, 0x1p511, 0x1p511}, {1, 0.0}}, {{0x3p505, 0x3p505, 0x3p505, 0x3p505}, {1, 0.0}}},
                modes);
  }
}

TEST(ComplexMulDiv, AnElementIsFinishedInTheX87UnitIfItsPairMateIsOutOfRange) {
  // The exact real part of the first row is 1 + 2^-53 + 2^-70. Rounded once it goes up to 1 +
  // 2^-52; rounded to 64 bits first it becomes the tie 1 + 2^-53, which then goes to 1.
  const struct {
    const char* name;
    Point point;
    Results paired, single;
  } rows[] = {
      {"Mul_64fc_A53", {1, 0x1p-53 + 0x1p-70, 1, -1}, {1 + 0x1p-52, -1 + 0x1p-53}, {1, -1 + 0x1p-53}},
      {"MulByConj_64fc_A53", {1, 0x1p-53 + 0x1p-70, 1, 1}, {1 + 0x1p-52, -1 + 0x1p-53}, {1, -1 + 0x1p-53}},
      {"Div_64fc_A53", {0.1, 0.7, 0.4, 0.3}, {1 - 0x1p-53, 1 - 0x1p-53}, {1 - 0x1p-53, 1}},
  };
  // Lies on both limits of the range; each `out` below oversteps one of them by a single unit in
  // the last place.
  const Point in = {0x1p-484, 1, 1, 0x1.00000ffffffffp511};
  for (const auto& row : rows) {
    const Function function = functionsMatching(row.name)[0];
    const auto third = [&](std::vector<Point> points) { return evaluate(function, points).results[2]; };
    for (const Point& out : {Point{0x1.fffffffffffffp-485, 1, 1, 1}, Point{1, 1, 1, 0x1.00001p511}}) {
      EXPECT_EQ(third({out, out, row.point, in}), row.paired) << function;
      EXPECT_EQ(third({in, in, row.point, out}), row.single) << function;
      // The last of three is paired with the first.
      EXPECT_EQ(third({in, out, row.point}), row.paired) << function;
      EXPECT_EQ(third({out, in, row.point}), row.single) << function;
    }
  }
}

}  // namespace
}  // namespace zorvm::test
