/*
 * Checks the complex exponential and logarithm against tables of cases, from special values and
 * known results to flags, directed rounding and flushing. A case pairs an argument {re, im} with a
 * result {re, im}, and may add a status, the flags that must be raised and the flags that must
 * stay clear. The name handed to expectCases is a pattern, so one table can serve several
 * precisions and accuracy classes; a trailing argument sets the rounding and flushing modes. The
 * tests share only the constants below and can run in any order.
 */
#include <cmath>
#include <numbers>

#include "support/cases/cases.h"

namespace zorvm::test {
namespace {

constexpr long double kE = std::numbers::e_v<long double>;
constexpr long double kLn2 = std::numbers::ln2_v<long double>;
constexpr double kPi = std::numbers::pi;

TEST(ComplexExp, SpecialValues) {
  // Each row runs for both signs of the imaginary part, since exp of a conjugate is the conjugate
  // of exp. With {inf, 2s}, cos 2 is negative and sin 2s has the sign of s, which gives {-inf, s *
  // inf}.
  for (const double s : {1.0, -1.0}) {
    // Multiplying by s makes a true -0.0 when s is -1.
    const double zero = s * 0, inf = s * kInf;
    expectCases("Exp_..fc", {{{0, zero}, {1, zero}},
                             {{-0.0, zero}, {1, zero}},
                             {{kInf, zero}, {kInf, zero}},
                             {{-kInf, zero}, {0, zero}},
                             {{kInf, s * 2}, {-kInf, inf}},
                             {{-kInf, s * 2}, {-0.0, zero}},
                             {{1, inf}, {kAnyNaN, kAnyNaN}, StatusOk, kInvalid},
                             {{kInf, inf}, {kInf, kAnyNaN}},
                             {{-kInf, inf}, {0, zero}},
                             {{kNaN, zero}, {kNaN, zero}},
                             {{kNaN, s}, {kAnyNaN, kAnyNaN}},
                             {{s, kNaN}, {kAnyNaN, kAnyNaN}}});
  }
  // A NaN with a zero imaginary part must raise invalid in this class, but must not in binary64.
  expectCases("Exp_32fc_A24", {{{kNaN, 0}, {kNaN, 0}, StatusOk, kInvalid}});
  expectCases("Exp_64fc", {{{kNaN, 0}, {kNaN, 0}, StatusOk, 0, kInvalid},
                           {{kInf, 0}, {kInf, 0}, StatusOk, 0, kInvalid | kOverflow}});
}

TEST(ComplexExp, OverflowAndUnderflowRaiseFlagsButGiveNoStatus) {
  // Binary32 ends at e^88.72, so 89 overflows. e^-88 is about 6.05e-39, below the smallest normal
  // 2^-126. e^-110 vanishes, and both zeros are negative because cos(-2) and sin(-2) are.
  expectCases("Exp_32fc", {{{89, 0}, {kInf, 0}, StatusOk, kOverflow},
                           {{-88, 0}, {about(6.05460189540118588e-39L), 0}, StatusOk, kUnderflow},
                           {{-110, -2}, {-0.0, -0.0}, StatusOk, kUnderflow}});
  // e^711 is about 3.38 times the largest double; times cos 2 = -0.416 it is still 1.4 times too
  // large, hence -inf.
  expectCases("Exp_64fc",
              {{{711, 2}, {-kInf, kInf}, StatusOk, kOverflow}, {{-750, -2}, {-0.0, -0.0}, StatusOk, kUnderflow}});
}

TEST(ComplexExp, KnownResults) {
  expectCases("Exp_32fc_A24", {{{1, 0}, {2.71828175, 0}}});
  // kPi falls short of pi by about 1.22e-16, which is therefore its sine. In the row of -0.5,
  // 1e-320 is 2024 steps of 2^-1074, and 2024 * 0.6065 rounds to 1228 steps, or 6.067e-321.
  expectCases("Exp_64fc", {{{0, kPi}, {-1, 1.2246467991473532e-16}},
                           {{0, kPi / 2}, {6.123233995736766e-17, 1}},
                           {{511.99999999999994, 0}, {2.2844135865396268e+222, 0}},
                           {{0, 5e-324}, {1, 5e-324}},
                           {{-1, 5e-324}, {0.36787944117144233, 0}},
                           {{-0.5, 1e-320}, {0.6065306597126334, 6.067e-321}},
                           {{-500, 1e-200}, {7.124576406741286e-218, 0}}});
}

TEST(ComplexExp, UnderflowKeepsTheSignOfTheSine) {
  // The imaginary part is far below half of 2^-1074 and rounds to zero, so only its sign is left
  // to check.
  expectCases("Exp_64fc", {{{0xC0452417DB067F38_f64, -0x1p-1074}, {kAnything, -0.0}}});
  for (const unsigned rounding : {0U, +kDownward, +kUpward, +kTowardZero}) {
    // 2^-1060 is subnormal, so flushing leaves a zero, whose sign must follow the argument in each
    // rounding direction.
    expectCases("Exp_64fc", {{{0, -0x1p-1060}, {1, -0.0}}, {{0, 0x1p-1060}, {1, 0}}}, kFlushToZero | rounding);
  }
}

// n = 128 x / ln 2 rounds in the caller's direction, and the remainder is x + m ln 2 / 128 with m = -n, whose low
// product rounds in that direction too.
TEST(ComplexExp, DirectedRoundingOfTheReduction) {
  // The second argument is about 0.0113238, so n is 2.09 and rounds up to 3 instead of 2, which
  // leaves a remainder near -0.0049, beyond the half step of 0.0027.
  expectCases("Exp_32fc_A(11|21)",
              {{{0x41AE43C3_f32, 0}, {0x4F2C02A5_f32, 0}}, {{0x3C398784_f32, 0}, {0x3F81752C_f32, 0}}}, kUpward);
  // Here the second argument is about 0.0097632, and n = 1.80 rounds down to 1 instead of 2.
  expectCases("Exp_32fc_A(11|21)",
              {{{0x41AE000A_f32, 0}, {0x4F266A53_f32, 0}}, {{0x3C1FF5F4_f32, 0}, {0x3F81417C_f32, 0}}}, kDownward);
}

TEST(ComplexExp, DirectedRoundingKeepsTinyAndZeroAngles) {
  for (const unsigned modes : {kUpward, kDownward, kTowardZero}) {
    for (const double y : {0x1p-33, -0x1p-33}) expectCases("Exp_..fc", {{{0, y}, {about(1), about(y)}}}, modes);
    // Rounding down, a difference of equal numbers is -0, so the +0 would be lost if it came out
    // of such a difference.
    expectCases("Exp_..fc", {{{0, 0}, {1, 0}}, {{0, -0.0}, {1, -0.0}}}, modes);
  }
}

TEST(ComplexExp, FlushingKeepsASmallNormalImaginaryPartWhole) {
  for (const unsigned modes : {kFlushToZero, kDenormalsAreZero}) {
    // 2^-1020 is only four times the smallest normal, so any partial term below a quarter of it
    // would be flushed and its bits lost.
    expectCases("Exp_64fc", {{{1, 0x1p-1020}, {about(kE), about(kE * 0x1p-1020L)}}}, modes);
  }
}

TEST(ComplexLn, SpecialValuesOnBothSidesOfTheCut) {
  for (const double s : {1.0, -1.0}) {
    const double zero = s * 0, inf = s * kInf;
    // On the negative real axis the sign of the zero picks the side of the cut: {-1, 0} has the
    // angle pi and {-1, -0.0} has -pi. An infinite part makes the modulus infinite even beside a
    // NaN, while the angle is then NaN.
    expectCases("Ln_..fc", {{{0, zero}, {-kInf, zero}, StatusOk, kDivideByZero},
                            {{-0.0, zero}, {-kInf, s * kPi}, StatusOk, kDivideByZero},
                            {{2, zero}, {std::numbers::ln2, zero}, StatusOk, 0, kDivideByZero},
                            {{-1, zero}, {0, s * kPi}},
                            {{0, s}, {0, s * kPi / 2}},
                            {{-kInf, s}, {kInf, s * kPi}},
                            {{kInf, inf}, {kInf, s * kPi / 4}},
                            {{inf, kNaN}, {kInf, kNaN}},
                            {{kNaN, inf}, {kInf, kNaN}},
                            {{s, kNaN}, {kNaN, kNaN}}});
  }
  // The real part is about half the square of 2^-140, or 2^-281, and vanishes; the angle stays as
  // a subnormal.
  expectCases("Ln_32fc", {{{1, 0x1p-140}, {0, 0x1p-140}, StatusOk, kUnderflow}});
}

TEST(ComplexLn, KnownResultsInEveryRoundingMode) {
  for (const unsigned modes : {0U, +kUpward, +kDownward}) {
    expectCases("Ln_32fc_A24", {{{1, 1}, {about(kLn2 / 2), kPi / 4}}, {{-1, 0}, {0, kPi}}}, modes);
    // The doubles nearest 0.6 and 0.8 are off by -2.22e-17 and 4.44e-17, so the modulus exceeds 1
    // by 0.6 * -2.22e-17 + 0.8 * 4.44e-17 = 2.22e-17, and the real part is that and not zero.
    expectCases("Ln_64fc", {{{0.6, 0.8}, {0x3C7999999999999A_f64, about(0.927295218001612277L)}}}, modes);
    // These are compared exactly in all three modes. In the last row ln sqrt(1 + x^2) is x^2 / 2,
    // so 2^-500 gives 2^-1001.
    expectCases("Ln_64fc_A53",
                {{{3, 4}, {0x3FF9C041F7ED8D33_f64, 0x3FEDAC670561BB4F_f64}},
                 {{-1, -1}, {0x3FD62E42FEFA39EF_f64, -0x4002D97C7F3321D2_f64}},
                 {{1e-100, 1e100}, {0x406CC845B54B54F2_f64, kPi / 2}},
                 {{0x1p-500, 1}, {0x1p-1001, kPi / 2}}},
                modes);
  }
}

// x^2 + y^2 - 1 is about 2^-121 here.
TEST(ComplexLn, RealPartSurvivesCancellationOnTheUnitCircle) {
  // The decimal logarithm of the modulus times ln 10, about 2.55e-37. Squares rounded to double
  // would leave errors near 2^-53 and swamp it.
  constexpr long double kLnModulus = 1.10913010728788871860e-37L * std::numbers::ln10_v<long double>;
  expectCases("Ln_64fc", {{{0x1.fffffffffc7cp-1, 0x1.dfffffffff2d1p-20}, {about(kLnModulus), kAnything}}});
}

TEST(ComplexLn, DenormalsAreZeroLosesNoTermsOfSmallParts) {
  constexpr double kX = 0x1.0000007p-500;
  // The modulus of {x, x} is x * sqrt 2. Its squares near 2^-1000 are normal, but their low parts
  // near 2^-1053 are subnormal and would be read as zero.
  const long double lnModulus = std::log(static_cast<long double>(kX)) + kLn2 / 2;
  expectCases("Ln_64fc", {{{kX, kX}, {about(lnModulus), kAnything}}}, kDenormalsAreZero);
  // Both parts, 2^-125 and 1.25 * 2^-125, are normal in binary32, so the mode must leave their
  // ratio of 5/4 alone.
  expectCases("Ln_32fc", {{{0x4p-127, 0x5p-127}, {kAnything, about(std::atan(1.25L))}}}, kDenormalsAreZero);
}

}  // namespace
}  // namespace zorvm::test
