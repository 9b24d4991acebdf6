#include "support/cases/cases.h"

namespace zorvm::test {
namespace {

constexpr long double kSin1 = 0.841470984807896506653L, kCos1 = 0.540302305868139717401L;
constexpr long double kTan1 = 1.55740772465490223051L;
constexpr long double kSinh1 = 1.17520119364380145688L, kCosh1 = 1.54308063481524377848L;

// In the grids, s is the sign of the real part and t that of the imaginary part.
constexpr std::pair<double, double> kQuadrants[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};

TEST(ComplexCosh, SpecialValues) {
  for (const auto& [s, t] : kQuadrants) {
    expectCases("Cosh_..fc", {{{s * 0, t * 0}, {1, s * t * 0}, StatusOk, 0, kAllFlags},
                              {{s, t * 0}, {about(kCosh1), s * t * 0}},
                              {{s * 3000, t * 0}, {kInf, s * t * 0}, StatusOk, kOverflow},
                              {{s * kInf, t * 0}, {kInf, s * t * 0}, StatusOk, 0, kAllFlags},
                              {{kNaN, t * 0}, {kNaN, t * 0}},
                              {{s * 0, t}, {about(kCos1), s * t * 0}, StatusOk, kInexact},
                              {{s * 0, t * 4}, {kAnything, -s * t * 0}},
                              {{s * 1000, t * 2}, {-kInf, s * t * kInf}, StatusOk, kOverflow},
                              {{s * 3000, t * 2}, {-kInf, s * t * kInf}, StatusOk, kOverflow},
                              {{s * kInf, t * 0.5}, {kInf, s * t * kInf}, StatusOk, 0, kAllFlags},
                              {{s * kInf, t * 4}, {-kInf, -s * t * kInf}, StatusOk, 0, kOverflow},
                              {{kSignallingNaN, t}, {kQuietedNaN, kQuietedNaN}, StatusOk, kInvalid},
                              {{s * 0, t * kInf}, {kDefaultNaN, s * t * 0}, StatusOk, kInvalid},
                              {{s, t * kInf}, {kDefaultNaN, kDefaultNaN}, StatusOk, kInvalid},
                              {{s * kInf, t * kInf}, {kInf, kDefaultNaN}, StatusOk, kInvalid},
                              {{s * 0, kNaN}, {kNaN, -s * 0}, StatusOk, 0, kAllFlags},
                              {{s, kNaN}, {kNaN, kNaN}},
                              {{s * kInf, kNaN}, {kInf, kNaN}},
                              {{kNaN, kSignallingNaN}, {kNaN, kQuietedNaN}, StatusOk, kInvalid}});
  }
}

TEST(ComplexSinh, SpecialValues) {
  for (const auto& [s, t] : kQuadrants) {
    expectCases("Sinh_..fc", {{{s * 0, t * 0}, {s * 0, t * 0}, StatusOk, 0, kAllFlags},
                              {{s, t * 0}, {about(s * kSinh1), t * 0}},
                              {{s * 3000, t * 0}, {s * kInf, t * 0}, StatusOk, kOverflow},
                              {{s * kInf, t * 0}, {s * kInf, t * 0}, StatusOk, 0, kAllFlags},
                              {{kNaN, t * 0}, {kNaN, t * 0}},
                              {{s * 0, t}, {s * 0, about(t * kSin1)}, StatusOk, kInexact},
                              {{s * 0, t * 2}, {-s * 0, kAnything}},
                              {{s * 3000, t * 2}, {-s * kInf, t * kInf}, StatusOk, kOverflow},
                              {{s * kInf, t * 0.5}, {s * kInf, t * kInf}, StatusOk, 0, kAllFlags},
                              {{s * kInf, t * 4}, {-s * kInf, -t * kInf}},
                              {{kNaN, t}, {kNaN, kNaN}},
                              {{s * 0, t * kInf}, {s * 0, kDefaultNaN}, StatusOk, kInvalid},
                              {{s, t * kInf}, {kDefaultNaN, kDefaultNaN}, StatusOk, kInvalid},
                              {{s * kInf, t * kInf}, {s * kInf, kDefaultNaN}, StatusOk, kInvalid},
                              {{s * 0, kNaN}, {s * 0, kNaN}},
                              {{s, kNaN}, {kNaN, kNaN}},
                              {{s * kInf, kNaN}, {s * kInf, kNaN}},
                              {{kSignallingNaN, kNaN}, {kQuietedNaN, kNaN}, StatusOk, kInvalid}});
  }
  expectCases("Sinh_64fc", {{{0x1p-1074, 0}, {0x1p-1074, 0}, StatusOk, kUnderflow}});
}

TEST(ComplexTanh, SpecialValues) {
  for (const auto& [s, t] : kQuadrants) {
    expectCases("Tanh_..fc", {{{s * 0, t * 0}, {s * 0, t * 0}, StatusOk, 0, kAllFlags},
                              {{s, t * 0}, {about(s * kSinh1 / kCosh1), t * 0}},
                              {{s * 600, t * 0}, {s, t * 0}, StatusOk, kInexact, kUnderflow},
                              {{s * kInf, t * 0}, {s, t * 0}, StatusOk, 0, kAllFlags},
                              {{kNaN, t * 0}, {kNaN, t * 0}},
                              {{s * 0, t}, {s * 0, about(t * kTan1)}},
                              {{s * 600, t}, {s, t * 0}, StatusOk, kUnderflow},
                              {{s * 600, t * 2}, {s, -t * 0}, StatusOk, kUnderflow},
                              {{s * kInf, t * 0.5}, {s, t * 0}, StatusOk, 0, kAllFlags},
                              {{s * kInf, t * 2}, {s, -t * 0}, StatusOk, 0, kUnderflow},
                              {{kNaN, t}, {kNaN, kNaN}},
                              {{s * 0, t * kInf}, {kDefaultNaN, kDefaultNaN}, StatusOk, kInvalid},
                              {{s, t * kInf}, {kDefaultNaN, kDefaultNaN}, StatusOk, kInvalid},
                              {{s * kInf, t * kInf}, {s, t * 0}, StatusOk, 0, kAllFlags},
                              {{kNaN, t * kInf}, {kNaN, kNaN}},
                              {{s * 0, kNaN}, {kNaN, kNaN}},
                              {{s * kInf, kSignallingNaN}, {s, 0}, StatusOk, kInvalid},
                              {{kNaN, kSignallingNaN}, {kNaN, kQuietedNaN}}});
  }
}

TEST(ComplexCircular, QuarterTurnsNegateZerosButNotNaNs) {
  expectCases("Cos_..fc", {{{0, 0}, {1, -0.0}}, {{1, kNaN}, {kNaN, kNaN}}, {{2, -kInf}, {-kInf, kInf}}});
  expectCases("Sin_..fc", {{{kNaN, 0}, {kNaN, 0}}, {{-0.0, kNaN}, {-0.0, kNaN}}});
  expectCases("Tan_..fc", {{{1, 0}, {about(kTan1), 0}}, {{2, -kInf}, {-0.0, -1}}});
}

TEST(ComplexHyperbolic, OverflowsBesideASubnormalAngleInEveryMode) {
  for (const unsigned modes : {0U, kDownward, kUpward, kTowardZero, kDenormalsAreZero}) {
    expectCases("(Cosh|Sinh)_64fc",
                {{{3000, 0x1p-1074}, {kInf, kInf}, StatusOk, kOverflow, kInvalid},
                 {{3000, -0x1p-1022}, {kInf, -kInf}, StatusOk, kOverflow}},
                modes);
    expectCases("Cos_64fc", {{{0x1p-1074, 3000}, {kInf, -kInf}, StatusOk, kOverflow, kInvalid}}, modes);
    expectCases("Sin_64fc", {{{0x1p-1074, 3000}, {kInf, kInf}, StatusOk, kOverflow, kInvalid}}, modes);
  }
}

}  // namespace
}  // namespace zorvm::test
