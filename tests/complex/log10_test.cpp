#include "support/cases/cases.h"

namespace zorvm::test {
namespace {

// Angles divided by ln 10.
constexpr double kQuarterPi = 0x3FD5D47C4CB2FBA1_f64;
constexpr double kHalfPi = 0x3FE5D47C4CB2FBA1_f64;
constexpr double kThreeQuarterPi = 0x3FF05F5D39863CB9_f64;
constexpr double kPi = 0x3FF5D47C4CB2FBA1_f64;

TEST(ComplexLog10, SpecialValuesOnBothSidesOfTheCut) {
  for (const double s : {1.0, -1.0}) {
    const double zero = s * 0, inf = s * kInf;
    expectCases("Log10_..fc", {{{0, zero}, {-kInf, zero}, StatusOk, kDivideByZero, kInvalid},
                               {{-0.0, zero}, {-kInf, s * kPi}, StatusOk, kDivideByZero, kInvalid},
                               {{1, zero}, {0, zero}, StatusOk, 0, kAllFlags},
                               {{10, zero}, {1, zero}},
                               {{-1, zero}, {0, s * kPi}},
                               {{0, s}, {0, s * kHalfPi}},
                               {{-0.0, s}, {0, s * kHalfPi}},
                               {{kInf, zero}, {kInf, zero}},
                               {{kInf, s * 0.1}, {kInf, zero}, StatusOk, 0, kAllFlags},
                               {{-kInf, zero}, {kInf, s * kPi}},
                               {{-kInf, s}, {kInf, s * kPi}},
                               {{0, inf}, {kInf, s * kHalfPi}},
                               {{-1, inf}, {kInf, s * kHalfPi}},
                               {{kInf, inf}, {kInf, s * kQuarterPi}},
                               {{-kInf, inf}, {kInf, s * kThreeQuarterPi}},
                               {{inf, kNaN}, {kInf, kNaN}, StatusOk, 0, kAllFlags},
                               {{kNaN, inf}, {kInf, kNaN}},
                               {{zero, kNaN}, {kNaN, kNaN}},
                               {{kNaN, s}, {kNaN, kNaN}},
                               {{kNaN, kSignallingNaN}, {kNaN, kNaN}, StatusOk, kInvalid}});
  }
}

TEST(ComplexLog10, EndsOfTheRange) {
  constexpr double kLargest = std::numeric_limits<double>::max();
  expectCases("Log10_64fc",
              {{{kLargest, kLargest}, {about(308.405230557748734448L), kQuarterPi}, StatusOk, 0, kOverflow},
               {{1, 0x1p-1071}, {0, 0x3p-1074}, StatusOk, kUnderflow}});
  expectCases("Log10_64fc", {{{-0x1p-1074, 0}, {about(-323.306215343115803660L), kPi}}}, kDenormalsAreZero);
  expectCases("Log10_32fc", {{{1, 0x1p-146}, {0, 0x3p-149}, StatusOk, kUnderflow}});
}

// x^2 + y^2 - 1 is far smaller here than the rounding errors of the two squares.
TEST(ComplexLog10, RealPartSurvivesCancellationOnTheUnitCircle) {
  expectCases("Log10_64fc",
              {{{0x1.fffffffffc7cp-1, 0x1.dfffffffff2d1p-20}, {about(1.10913010728788871860e-37L), kAnything}}});
}

// Denormals-are-zero makes both parts zero. The x87 unit would see the subnormals if it loaded them itself.
TEST(ComplexLog10, SubnormalPartsAreZeroUnderDenormalsAreZero) {
  expectCases("Log10_32fc", {{{-0x1.4504p-135, 0x1.bap-142}, {-kInf, 0x1.5d47c4p+0}}},
              kFlushToZero | kDenormalsAreZero);
}

TEST(ComplexLog10, OnlyTheNarrowingFollowsTheCallersRounding) {
  expectCases("Log10_64fc", {{{-1, 0}, {0, kPi}}}, kUpward);
  expectCases("Log10_64fc", {{{-1, 0}, {0, kPi}}}, kDownward);
  expectCases("Log10_32fc", {{{-1, 0}, {0, 0x3FAEA3E3_f32}}}, kUpward);
  expectCases("Log10_32fc", {{{-1, 0}, {0, 0x3FAEA3E2_f32}}}, kDownward);
}

}  // namespace
}  // namespace zorvm::test
