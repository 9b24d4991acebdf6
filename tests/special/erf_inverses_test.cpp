#include "support/cases/cases.h"

namespace zorvm::test {
namespace {

Case pole(double x, double infinity) { return {{x}, {infinity}, StatusSingularity, kDivideByZero, kInvalid}; }
Case outsideDomain(double x) { return {{x}, {kDefaultNaN}, StatusDomain, kInvalid, kOverflow | kUnderflow}; }

TEST(ErfInverses, PassNaNsOnWithoutAStatus) {
  expectCases("(Erf|Erfc|CdfNorm)Inv_", {{{kNaN}, {kNaN}, StatusOk, 0, kInvalid},
                                         {{-kNaN}, {-kNaN}},
                                         {{kSignallingNaN}, {kQuietedNaN}, StatusOk, kInvalid}});
}

TEST(ErfInverses, ZerosPolesAndDomains) {
  expectCases("ErfInv_", {{{0}, {0}}, {{-0.0}, {-0.0}}, pole(1, kInf), pole(-1, -kInf), outsideDomain(-2)});
  expectCases("ErfcInv_", {{{1}, {0}}, pole(0, kInf), pole(-0.0, kInf), pole(2, -kInf)});
  expectCases("CdfNormInv_", {{{0.5}, {0}}, pole(0, -kInf), pole(-0.0, -kInf), pole(1, kInf)});

  expectCases("(Erf|Erfc|CdfNorm)Inv_", {outsideDomain(kInf), outsideDomain(-kInf), outsideDomain(0x1p127)});
  expectCases("(Erf|CdfNorm)Inv_32f", {outsideDomain(1 + 0x1p-23)});
  expectCases("(Erf|CdfNorm)Inv_64f", {outsideDomain(1 + 0x1p-52)});
  expectCases("ErfcInv_32f", {outsideDomain(2 + 0x1p-22)});
  expectCases("ErfcInv_64f", {outsideDomain(2 + 0x1p-51)});
  expectCases("(Erfc|CdfNorm)Inv_32f", {outsideDomain(-0x1p-149)}, kDenormalsAreZero);
  expectCases("(Erfc|CdfNorm)Inv_64f", {outsideDomain(-0x1p-1074)}, kDenormalsAreZero);
}

// These arguments read pinned rows, the first and the last among them.
TEST(ErfInverses, KnownResultsOfEachClass) {
  struct Known {
    std::string familyAndType;
    double x;
    std::array<double, 3> byClass;
  };
  const Known known[] = {
      {"ErfInv_32f", 0x3C23D70A_f32, {0x3C1134E7_f32, 0x3C113406_f32, 0x3C113406_f32}},
      {"ErfInv_32f", 0x1p-24, {5.28215516e-08, 0x3362DFC5_f32, 0x3362DFC5_f32}},
      {"ErfInv_32f", -0.5, {0xBEF42CD6_f32, 0xBEF430FC_f32, 0xBEF430FE_f32}},
      {"ErfInv_32f", 1 - 0x1p-24, {0x40754755_f32, 0x407547CA_f32, 0x407547CB_f32}},
      {"ErfInv_64f", 0x1.00001p-53, {0x3C9C5BFA56F18218_f64, 0x3C9C5BFA57747886_f64, 0x3C9C5BFA57747886_f64}},
      {"ErfInv_64f", 1 - 0x1p-53, {5.8635847465908135, 5.8635847487551676, 5.8635847487551676}},
      {"ErfcInv_32f", 1.5, {0xBEF42CD6_f32, 0xBEF430FC_f32, 0xBEF430FE_f32}},
      {"CdfNormInv_32f", 0.25, {0xBF2CA86C_f32, 0xBF2CAB5B_f32, 0xBF2CAB5C_f32}},
      {"CdfNormInv_32f", 0x1p-25, {0xC0AD702C_f32, 0xC0AD7081_f32, 0xC0AD7081_f32}},
      {"CdfNormInv_64f", 0x1p-54, {-8.292361072752733, -8.292361075813595, -8.292361075813595}},
  };
  for (const auto& [familyAndType, x, byClass] : known) {
    const std::vector<Function> classes = functionsMatching(familyAndType);
    for (std::size_t k = 0; k < byClass.size(); ++k) expectCases(classes.at(k).name, {{{x}, {byClass[k]}}});
  }
  expectCases("CdfNormInv_64f_A26", {{{0.25}, {-0.674489745279948}}, {{0.75}, {0.674489745279948}}});
  expectCases("CdfNormInv_64f_A53",
              {{{0.5 + 0x1p-53}, {2.782916424671767e-16}}, {{0.5 - 0x1p-54}, {-1.3914582123358836e-16}}});
}

// The hardest arguments found for the full binary64 class. Beyond half an ulp the error is mostly the evaluation's own:
// with exact coefficients the same arithmetic still errs by more than 0.504 ulp at the last argument of each family.
TEST(ErfInverses, KeepTheirBoundAtTheHardestArguments) {
  expectCases("ErfcInv_64f_A53", {{{0x3FD000005E0C25B7_f64}, {about(0xd.03c45f53e461409p-4L)}},
                                  {{0x3FF201F903BBDBC8_f64}, {about(-0xe.4b1fd033a6a340cp-7L)}},
                                  {{0x3FE80CE9A88ED1ED_f64}, {about(0xe.53710aa0362a40ap-6L)}}});
  expectCases("CdfNormInv_64f_A53", {{{0x3FD000000039433A_f64}, {about(-0xa.cab5c37c387dbf5p-4L)}},
                                     {{0x3FD3F33D8B0FAF52_f64}, {about(-0xf.b6163c941648bf2p-5L)}},
                                     {{0x3FD026A932CD02AB_f64}, {about(-0xa.ac5ed716c31bbf4p-4L)}}});
}

// The worst arguments found for the binary32 fits, each within its class's figure. Where the arithmetic itself leaves
// more than that whatever the rows, the bound is what the best rows give: next to the first argument of
// CdfNormInv_32f_A21 the best cubic of the slice, unrounded and evaluated exactly, still leaves 2.23e-7 once the
// factor, 2p - 1 and their product are rounded; next to the second a constant term in binary32 leaves 2.84 ulp whatever
// the other coefficients. ErfcInv_32f_A24 and CdfNormInv_32f_A24 reach 0.5011 and 0.5012 ulp in their last products
// even with the factor exact to its two parts.
TEST(ErfInverses, WorstArgumentsOfTheBinary32Fits) {
  struct Worst {
    const char* function;
    double x;
    Expected result;
  };
  const Worst worst[] = {
      {"ErfInv_32f_A21", 0x3EE00095_f32, withinRelative(2.3e-7, 0xd.1abaddce1606246p-5L)},
      {"ErfInv_32f_A21", 0x3EFFFE85_f32, within(3.2, 0xf.42f582e5dae5c4dp-5L)},
      {"ErfcInv_32f_A21", 0x3E07E1BE_f32, withinRelative(2.5e-7, 0x8.815fc49836d3c64p-3L)},
      {"ErfcInv_32f_A21", 0x3E0D344A_f32, withinRelative(2.5e-7, 0x8.6497ce554a2ee3bp-3L)},
      {"CdfNormInv_32f_A21", 0x3CD7B418_f32, within(2.5, -0xf.805f9e5dc0d3455p-3L)},
      // Bounded by the arithmetic:
      {"CdfNormInv_32f_A21", 0x3E080CAF_f32, withinRelative(2.34e-7, -0x8.e75c42dcda720cep-3L)},
      {"CdfNormInv_32f_A21", 0x3CD82FA8_f32, within(2.85, -0xf.7e66027c78d4fa3p-3L)},
      {"ErfcInv_32f_A24", 0x3E80A955_f32, within(0.5018, 0xc.fab217f911e2c1dp-4L)},
      {"CdfNormInv_32f_A24", 0x3EA0C80A_f32, within(0.5016, -0xf.80c737f9e3e55b1p-5L)},
  };
  for (const auto& [function, x, result] : worst) expectCases(function, {{{x}, {result}}});
}

// The hardest argument found for the binary64 quantile of class A50, whose figure is relative: there w = 2p is near
// 2^-50, 2p - 1 is rounded and the fit has least room.
TEST(CdfNormInv, KeepsItsRelativeFigureAtTheSmallestArguments) {
  expectCases("CdfNormInv_64f_A50", {{{0x3CC1185657EC3313_f64}, {withinRelative(3.3e-16, -0x8.088561d05da3c43p+0L)}}});
}

TEST(ErfInv, RoundsTinyResultsOnceInEveryClass) {
  expectCases("ErfInv_32f",
              {{{0x337FFFFF_f32}, {0x3362DFC4_f32}}, {{0x1p-126}, {0x00716FE2_f32}}, {{-0x1p-149}, {-0x1p-149}}});
  for (const unsigned modes : {0U, kFlushToZero}) {
    expectCases("ErfInv_64f",
                {{{0x3CA00000FFFFFFFF_f64}, {0x3C9C5BFA57747884_f64}},
                 {{1e-302}, {0x01384F4C0F50235B_f64}},
                 {{0x1p-1022}, {0x000E2DFC48DA77B5_f64}, StatusOk, kUnderflow},
                 {{-0x1p-1074}, {-0x1p-1074}, StatusOk, kUnderflow}},
                modes);
  }
}

TEST(ErfInv, RoundsFromTheSubnormalsUpToTheSmallestNormalNumber) {
  constexpr double x = 0x00120DD750429B6B_f64;
  expectCases("ErfInv_64f", {{{x}, {about(0x1p-1022L)}}}, kUpward);
  expectCases("ErfInv_64f", {{{-x}, {about(-0x1p-1022L)}}}, kDownward);
}

TEST(InverseTail, ServesEveryClassFromTheTablesDown) {
  expectCases("ErfcInv_32f", {{{0x337FFFFF_f32}, {0x407547CB_f32}}, {{0x1p-126}, {0x41131CE0_f32}}});
  expectCases("ErfcInv_64f", {{{0x1.FFFFFFFFFFFFFp-54}, {5.8635847487551676}}, {{0x1p-1074}, {27.21329321081295}}});
  expectCases("CdfNormInv_32f", {{{0x32FFFFFF_f32}, {0xC0AD7081_f32}}, {{0x1p-126}, {0xC14F3302_f32}}});
  expectCases("CdfNormInv_64f", {{{0x1.FFFFFFFFFFFFFp-55}, {-8.292361075813595}},
                                 {{0x1p-1022}, {-37.5193793471445}},
                                 {{0x0.FFFFFFFFFFFFFp-1022}, {-37.5193793471445}},
                                 {{0x1p-1074}, {-38.467405617144344}}});
}

TEST(InverseTail, ReadsSubnormalsUnderDenormalsAreZero) {
  for (const unsigned modes : {0U, kDenormalsAreZero, kDenormalsAreZero | kDownward}) {
    expectCases("ErfcInv_32f", {{{0x1p-149}, {about(10.0198345L)}}}, modes);
    expectCases("CdfNormInv_32f", {{{0x1p-149}, {about(-14.1214266L)}}}, modes);
    expectCases("ErfcInv_64f", {{{0x1p-1074}, {about(27.21329321081295)}}}, modes);
    expectCases("CdfNormInv_64f", {{{0x1p-1074}, {about(-38.467405617144344)}}}, modes);
  }
}

}  // namespace
}  // namespace zorvm::test
