#include <numbers>

#include "support/cases/cases.h"

namespace zorvm::test {
namespace {

constexpr double kPi = std::numbers::pi, kHalfPi = kPi / 2, kQuarterPi = kPi / 4;
constexpr double kThreeQuarterPi = 0x4002D97C7F3321D2_f64;
constexpr long double kSixthPi = std::numbers::pi_v<long double> / 6;
constexpr long double kLn2 = std::numbers::ln2_v<long double>;  // asinh(3/4), acosh(5/4)
constexpr long double kHalfLn3 = 0.549306144334054845698L;      // atanh(1/2)

TEST(ComplexAcos, SpecialValuesOnBothSidesOfTheCuts) {
  for (const double t : {1.0, -1.0}) {
    const double zero = t * 0, inf = t * kInf;
    expectCases("Acos_..fc", {{{0, zero}, {kHalfPi, -zero}, StatusOk, kInexact},
                              {{-0.0, t * 0.75}, {kHalfPi, about(-t * kLn2)}},
                              {{0.5, zero}, {about(2 * kSixthPi), -zero}},
                              {{1, zero}, {0, -zero}, StatusOk, 0, kAllFlags},
                              {{-1, zero}, {kPi, -zero}, StatusOk, kInexact},
                              {{1.25, zero}, {0, about(-t * kLn2)}},
                              {{-1.25, zero}, {kPi, about(-t * kLn2)}},
                              {{0, inf}, {kHalfPi, -inf}},
                              {{-1, inf}, {kHalfPi, -inf}, StatusOk, kInexact},
                              {{kInf, t}, {0, -inf}, StatusOk, 0, kAllFlags},
                              {{-kInf, zero}, {kPi, -inf}},
                              {{kInf, inf}, {kQuarterPi, -inf}},
                              {{-kInf, inf}, {kThreeQuarterPi, -inf}},
                              {{zero, kNaN}, {kHalfPi, kNaN}},
                              {{t, kNaN}, {kNaN, kNaN}, StatusOk, 0, kAllFlags},
                              {{inf, kNaN}, {kNaN, kInf}},
                              {{kNaN, zero}, {kNaN, kNaN}},
                              {{kNaN, inf}, {kNaN, -inf}},
                              {{kNaN, kSignallingNaN}, {kNaN, kQuietedNaN}, StatusOk, kInvalid}});
  }
  expectCases("Acos_64fc", {{{1.25, 0x3p-1074}, {0x4p-1074, about(-kLn2)}, StatusOk, kUnderflow}});
}

TEST(ComplexAcosh, SpecialValuesOnBothSidesOfTheCut) {
  for (const double t : {1.0, -1.0}) {
    const double zero = t * 0, inf = t * kInf;
    expectCases("Acosh_..fc", {{{-0.0, zero}, {0, t * kHalfPi}, StatusOk, kInexact},
                               {{0, t * 0.75}, {about(kLn2), t * kHalfPi}},
                               {{-0.5, zero}, {0, about(t * 4 * kSixthPi)}},
                               {{1, zero}, {0, zero}, StatusOk, 0, kAllFlags},
                               {{1.25, zero}, {about(kLn2), zero}},
                               {{-1.25, zero}, {about(kLn2), t * kPi}},
                               {{0, inf}, {kInf, t * kHalfPi}},
                               {{1, inf}, {kInf, t * kHalfPi}},
                               {{kInf, zero}, {kInf, zero}},
                               {{-kInf, t}, {kInf, t * kPi}, StatusOk, kInexact},
                               {{kInf, inf}, {kInf, t * kQuarterPi}},
                               {{-kInf, inf}, {kInf, t * kThreeQuarterPi}},
                               {{zero, kNaN}, {kNaN, kNaN}},
                               {{inf, kNaN}, {kInf, kNaN}},
                               {{kNaN, t}, {kNaN, kNaN}},
                               {{kNaN, inf}, {kInf, kNaN}},
                               {{kSignallingNaN, kNaN}, {kQuietedNaN, kNaN}, StatusOk, kInvalid}});
  }
}

TEST(ComplexAsinh, SpecialValuesOnBothSidesOfTheCuts) {
  for (const double s : {1.0, -1.0}) {
    for (const double t : {1.0, -1.0}) {
      expectCases("Asinh_..fc", {{{s * 0, t * 0}, {s * 0, t * 0}, StatusOk, 0, kAllFlags},
                                 {{s * 0.75, t * 0}, {about(s * kLn2), t * 0}},
                                 {{s * kInf, t * 0}, {s * kInf, t * 0}},
                                 {{kNaN, t * 0}, {kNaN, t * 0}},
                                 {{s * 0, t * 0.5}, {s * 0, about(t * kSixthPi)}},
                                 {{s * 0, t}, {s * 0, t * kHalfPi}, StatusOk, kInexact},
                                 {{s * 0, t * 1.25}, {about(s * kLn2), t * kHalfPi}},
                                 {{s * kInf, t}, {s * kInf, t * 0}, StatusOk, 0, kAllFlags},
                                 {{kNaN, t}, {kNaN, kNaN}},
                                 {{s, t * kInf}, {s * kInf, t * kHalfPi}},
                                 {{s * kInf, t * kInf}, {s * kInf, t * kQuarterPi}},
                                 {{kNaN, t * kInf}, {kInf, kNaN}},
                                 {{s * 0, kNaN}, {kNaN, kNaN}},
                                 {{s * kInf, kNaN}, {s * kInf, kNaN}},
                                 {{kNaN, kSignallingNaN}, {kNaN, kQuietedNaN}, StatusOk, kInvalid}});
    }
  }
}

TEST(ComplexAtanh, SpecialValuesOnBothSidesOfTheCuts) {
  for (const double s : {1.0, -1.0}) {
    for (const double t : {1.0, -1.0}) {
      expectCases("Atanh_..fc", {{{s * 0, t * 0}, {s * 0, t * 0}, StatusOk, 0, kAllFlags},
                                 {{s * 0.5, t * 0}, {about(s * kHalfLn3), t * 0}},
                                 {{s, t * 0}, {s * kInf, t * 0}, StatusOk, kDivideByZero, kInexact},
                                 {{s * 2, t * 0}, {about(s * kHalfLn3), t * kHalfPi}},
                                 {{s * kInf, t * 0}, {s * 0, t * kHalfPi}, StatusOk, kInexact},
                                 {{kNaN, t * 0}, {kNaN, kNaN}},
                                 {{s * 0, t}, {s * 0, t * kQuarterPi}},
                                 {{s * 3, t * kInf}, {s * 0, t * kHalfPi}},
                                 {{s * kInf, t * kInf}, {s * 0, t * kHalfPi}},
                                 {{kSignallingNaN, t * kInf}, {0, t * kHalfPi}, StatusOk, kInvalid},
                                 {{s * 0, kNaN}, {s * 0, kNaN}},
                                 {{s, kNaN}, {kNaN, kNaN}},
                                 {{s * kInf, kNaN}, {s * 0, kNaN}},
                                 {{kNaN, kSignallingNaN}, {kNaN, kQuietedNaN}, StatusOk, kInvalid}});
    }
  }
  expectCases("Atanh_64fc", {{{1, 0x1p-999}, {about(500 * kLn2), kQuarterPi}, StatusOk, 0, kUnderflow},
                             {{0x1p1000, 0x1p1000}, {0x1p-1001, kHalfPi}, StatusOk, 0, kOverflow}});
}

TEST(ComplexInverseCircular, QuarterTurnsNegateZerosButNotNaNs) {
  expectCases("Asin_..fc", {{{-0.0, kNaN}, {-0.0, kNaN}}, {{1.25, -0.0}, {kHalfPi, about(-kLn2)}}});
  expectCases("Atan_..fc", {{{0, 0}, {0, 0}}, {{0, 1}, {0, kInf}, StatusOk, kDivideByZero}, {{kNaN, kInf}, {kNaN, 0}}});
}

}  // namespace
}  // namespace zorvm::test
