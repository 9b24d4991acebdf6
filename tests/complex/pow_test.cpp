#include "support/cases/cases.h"
#include "support/sampler.h"

namespace zorvm::test {
namespace {

TEST(ComplexPow, SpecialValuesAreThoseOfTheFormula) {
  expectCases("Powx?_..fc", {{{0, 0, 0, 0}, {kAnyNaN, kAnyNaN}, StatusOk, kInvalid | kDivideByZero},
                             {{0, 0, 2, 0}, {0, 0}, StatusOk, kInvalid | kDivideByZero},
                             {{0, 0, -2, 0}, {kInf, kAnyNaN}},
                             {{kInf, 0, -2, 0}, {0, 0}},
                             {{kInf, 0, 2, 1}, {kInf, kAnyNaN}, StatusOk, kInvalid},
                             {{3, 4, 0, 0}, {1, 0}},
                             {{0.5, -0.5, 0, 0}, {1, -0.0}},
                             {{1, 0, 3, 4}, {1, 0}, StatusOk, 0, kAllFlags},
                             {{kNaN, 1, 0, 0}, {kNaN, kNaN}},
                             {{2, 1, 1, kNaN}, {kNaN, kNaN}}});
}

TEST(ComplexPow, TakesTheSideOfTheCutFromTheSignOfZero) {
  expectCases("Powx?_..fc", {{{-4, 0, 0.5, 0}, {kAnything, 2}}, {{-4, -0.0, 0.5, 0}, {kAnything, -2}}});
}

// The angle of 2^(x + 4i) is 2.77, in the second quadrant. The sizes of x reach each range of the exponential.
TEST(ComplexPow, OverflowAndUnderflowKeepTheSignsOfBothParts) {
  for (const double x : {1100.0, 3000.0, 14000.0, 1e30}) {
    expectCases("Powx?_..fc", {{{2, 0, x, 4}, {-kInf, kInf}, StatusOk, kOverflow, kInvalid},
                               {{2, 0, x, 0}, {kInf, 0}, StatusOk, kOverflow, kInvalid},
                               {{2, 0, -x, 4}, {-0.0, 0}, StatusOk, kUnderflow, kInvalid},
                               {{2, 0, -x, 0}, {0, 0}, StatusOk, kUnderflow, kInvalid}});
  }
  expectCases("Powx?_32fc", {{{2, 0, -140, 0}, {0x1p-140, 0}, StatusOk, kUnderflow}});
  expectCases("Powx?_64fc", {{{2, 0, -1060, 0}, {0x1p-1060, 0}, StatusOk, kUnderflow}});
}

// The exponent of Powx travels in one register, in two or by address, depending on its type and the platform.
TEST(ComplexPow, PowxGivesTheResultsOfPow) {
  for (const Function& powx : functionsMatching("Powx_..fc")) {
    const Function pow = functionsMatching("Pow" + powx.name.substr(powx.name.find('_')))[0];
    const std::vector<Point> points = ordinaryPoints(powx, 20);
    EXPECT_EQ(evaluate(powx, points).results, evaluate(pow, points).results) << powx;
  }
}

}  // namespace
}  // namespace zorvm::test
