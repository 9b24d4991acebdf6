/*
 * Checks the real exponential at the exact arguments where overflow, underflow and total loss
 * begin, and pins which status an array returns when several elements have one. Further tests
 * cover exp 0 in each accuracy class, subnormal results and directed rounding. Most go through
 * tables matched to functions by pattern; the status test calls evaluate on whole arrays.
 */
#include "support/cases/cases.h"

namespace zorvm::test {
namespace {

TEST(Exp, SpecialValuesAndThresholds) {
  expectCases("Exp_..f_", {{{-kInf}, {0}}, {{kInf}, {kInf}}, {{kNaN}, {kNaN}}, {{kSignallingNaN}, {kQuietedNaN}}});
  // The rows come in pairs of adjacent bit patterns, the last argument before a change and the
  // first after it: finite to infinite, normal to subnormal, and 2^-149 to zero.
  expectCases("Exp_32f_", {{{0x42B17217_f32}, {about(3.40279853741184865674e38L)}},
                           {{0x42B17218_f32}, {kInf}, StatusOverflow, kOverflow},
                           {{0xC2AEAC4F_f32}, {kAnything}},
                           {{0xC2AEAC50_f32}, {kAnything}, StatusUnderflow, kUnderflow},
                           {{0xC2CFF1B4_f32}, {0x1p-149}, StatusUnderflow, kUnderflow},
                           {{0xC2CFF1B5_f32}, {0}, StatusUnderflow, kUnderflow}});
  expectCases("Exp_64f_", {{{0x40862E42FEFA39EF_f64}, {about(1.79769313486227321784e308L)}},
                           {{0x40862E42FEFA39F0_f64}, {kInf}, StatusOverflow, kOverflow},
                           {{0xC086232BDD7ABCD2_f64}, {kAnything}},
                           {{0xC086232BDD7ABCD3_f64}, {kAnything}, StatusUnderflow, kUnderflow},
                           {{0xC0874910D52D3051_f64}, {0x1p-1074}, StatusUnderflow, kUnderflow},
                           {{0xC0874910D52D3052_f64}, {0}, StatusUnderflow, kUnderflow}});
}

// The scaled parts of a subnormal result are rounded before they are scaled, so that no subnormal is added.
TEST(Exp, KeepsSubnormalResultsUnderDenormalsAreZero) {
  for (const unsigned modes : {0U, kDenormalsAreZero}) {
    // e^-709.5 is about 7.4e-309, below the smallest normal 2.2e-308.
    expectCases("Exp_64f_", {{{-709.5}, {0x00054E90C99FB878_f64}, StatusUnderflow, kUnderflow}}, modes);
  }
}

TEST(Exp, OfZeroIsOneOnlyInTheFullClasses) {
  expectCases("Exp_32f_A11", {{{0}, {0x3F7FFB49_f32}}});
  // One ulp above 1; the reduced classes are pinned to their exact results.
  expectCases("Exp_32f_A21", {{{0}, {0x3F800001_f32}}});
  expectCases("Exp_64f_A26", {{{0}, {1.0000000000268727}}});
  expectCases("Exp_64f_A50", {{{0}, {1 - 0x1p-53}}});
  expectCases("Exp_(32f_A24|64f_A53)", {{{0}, {1}}, {{-0.0}, {1}}});
}

TEST(Exp, ReturnsTheStatusOfTheLastElementThatHasOne) {
  for (const Function& function : functionsMatching("Exp_..f_")) {
    // Element 4 directly follows the other special one at 3, and 40 is the last of the array.
    for (const int last : {4, 20, 40}) {
      std::vector<Point> points(41);
      points[3] = {1000};
      points[last] = {-1000};
      EXPECT_EQ(evaluate(function, points).status, StatusUnderflow) << function;
      // With the two exchanged, the overflow comes last and must win instead.
      std::swap(points[3], points[last]);
      EXPECT_EQ(evaluate(function, points).status, StatusOverflow) << function;
    }
  }
}

TEST(Exp, ReducesToNearestUnderDirectedRounding) {
  // Rounded upward, the multiple taken out of 1e-10 would be 1 instead of 0, leaving a remainder
  // of almost a whole step.
  expectCases("Exp_..f_", {{{1e-10}, {about(1.0000000001L)}}}, kUpward);
  expectCases("Exp_64f_", {{{-698.65}, {about(3.80329680243139085925e-304L)}}}, kDownward);
}

}  // namespace
}  // namespace zorvm::test
