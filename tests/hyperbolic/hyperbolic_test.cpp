/*
 * Checks sinh, cosh and tanh through tables of special values, overflow thresholds and tiny
 * arguments, many of them repeated under other rounding and flushing modes. A last test sweeps
 * tanh over the range where it reaches 1 and requires that no result lies above that. Patterns
 * pick the accuracy classes wherever these differ, as with signalling NaNs and cosh 0.
 */
#include "support/cases/cases.h"

namespace zorvm::test {
namespace {

TEST(Hyperbolic, SpecialValues) {
  expectCases("Sinh_..f_", {{{kInf}, {kInf}}, {{-kInf}, {-kInf}}});
  expectCases("Cosh_..f_", {{{kInf}, {kInf}}, {{-kInf}, {kInf}}, {{0}, {1}}, {{-0.0}, {1}}});
  expectCases("Tanh_..f_", {{{kInf}, {1}}, {{-kInf}, {-1}}, {{20}, {1}}, {{-3e38}, {-1}}});
  expectCases("(Sinh|Cosh|Tanh)_..f_", {{{kNaN}, {kNaN}}, {{-kNaN}, {-kNaN}}});
  expectCases("(Sinh|Cosh)_..f_|Tanh_32f_|Tanh_64f_A(26|50)", {{{kSignallingNaN}, {kQuietedNaN}, StatusOk, kInvalid}});
  // A53 returns the signalling NaN as it came, unlike the functions of the line above.
  expectCases("Tanh_64f_A53", {{{kSignallingNaN}, {kSignallingNaN}}});
  // The one class whose cosh 0 follows a directed rounding below 1.
  for (const unsigned modes : {kDownward, kTowardZero}) {
    // 0x3F7FFFFF is 1 - 2^-24, the binary32 number just below 1.
    expectCases("Cosh_32f_A24", {{{0}, {0x3F7FFFFF_f32}}, {{-0.0}, {0x3F7FFFFF_f32}}}, modes);
    expectCases("Cosh_32f_A[12]1|Cosh_64f_", {{{0}, {1}}, {{-0.0}, {1}}}, modes);
  }
}

TEST(Hyperbolic, OverflowThresholds) {
  // Both functions approach e^x / 2, so they last ln 2 longer than exp: 88.7228 + 0.6931 =
  // 89.4159. Here e^x alone is out of range, yet the overflow flag must stay clear.
  expectCases("(Sinh|Cosh)_32f_", {{{0x42B2D4FC_f32}, {about(3.40281963750862078950e38L)}, StatusOk, 0, kOverflow},
                                   {{0x42B2D4FD_f32}, {kInf}, StatusOverflow, kOverflow}});
  expectCases("(Sinh|Cosh)_64f_", {{{0x408633CE8FB9F87D_f64}, {about(1.79769313486217438206e308L)}},
                                   {{0x408633CE8FB9F87E_f64}, {kInf}, StatusOverflow, kOverflow}});
  // Sinh keeps the sign of its argument when it overflows; cosh, being even, does not.
  expectCases("Sinh_..f_", {{{-1000}, {-kInf}, StatusOverflow, kOverflow}});
  expectCases("Cosh_..f_", {{{-1000}, {kInf}, StatusOverflow, kOverflow}});
}

TEST(Hyperbolic, OddFunctionsKeepTheSignOfZeroInAnyMode) {
  for (const unsigned modes : allModes()) expectCases("(Sinh|Tanh)_..f_", {{{0}, {0}}, {{-0.0}, {-0.0}}}, modes);
}

TEST(Hyperbolic, TinyArguments) {
  // A11 scales a tiny argument by a factor just below 1, while the classes of the next line return
  // it unchanged.
  expectCases("Sinh_32f_A11", {{{0x1p-20}, {0x3F7FFBC9_f32 * 0x1p-20}}});
  expectCases("Sinh_32f_A2|Tanh_32f_", {{{0x1p-20}, {0x1p-20}}, {{-0x1p-149}, {-0x1p-149}}});
  expectCases("(Sinh|Tanh)_64f_", {{{0x1p-512}, {0x1p-512}}, {{-0x1p-1074}, {-0x1p-1074}}});
  expectCases("Tanh_64f_A(26|50)", {{{0x1p-513}, {0x1p-513}, StatusOk, kInexact}});
  // A subnormal must survive even when subnormal operands are read as zero and results are
  // flushed.
  expectCases("Tanh_64f_A53", {{{0x1p-1074}, {0x1p-1074}}}, kUpward | kFlushToZero | kDenormalsAreZero);
}

TEST(Hyperbolic, ReducesToNearestUnderDirectedRounding) {
  expectCases("Sinh_..f_", {{{1e-10}, {about(1e-10L)}}}, kUpward);
  // Rounded upward, the reduction of 1e-10 would take out one step too many.
  expectCases("Cosh_32f_A(11|21)|Cosh_64f_A(26|50)", {{{1e-10}, {about(1)}}}, kUpward);
}

TEST(Hyperbolic, TanhNeverExceedsOne) {
  std::vector<Point> points;
  // Tanh rounds to 1 from about 9.0 in binary32 and 19.1 in binary64, so the range covers both
  // approaches. The step 2^-8 is exact, and x gathers no error.
  for (double x = 8; x < 21; x += 0x1p-8) points.push_back({x});
  for (const Function& function : functionsMatching("Tanh_..f_")) {
    for (const unsigned modes : {0U, kUpward}) {
      const Evaluation evaluation = evaluate(function, points, {modes});
      for (size_t i = 0; i < points.size(); ++i) {
        ASSERT_LE(evaluation.results[i][0], 1) << function << " at " << points[i][0];
      }
    }
  }
}

}  // namespace
}  // namespace zorvm::test
