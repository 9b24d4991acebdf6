/*
 * Checks expm1 at special values, at the overflow threshold of each precision and at results
 * pinned to the bit. It also shows that the accuracy of an element in the lower binary64 classes
 * depends on the other elements of its block. Apart from that test, which evaluates an array of
 * eight, each test is a table of cases.
 */
#include "support/cases/cases.h"

namespace zorvm::test {
namespace {

TEST(Expm1, SpecialValues) {
  // kAllFlags in the last place means that no flag at all may be raised, not even inexact.
  expectCases("Expm1_", {{{0}, {0}, StatusOk, 0, kAllFlags},
                         {{-0.0}, {-0.0}, StatusOk, 0, kAllFlags},
                         {{kInf}, {kInf}, StatusOk, 0, kAllFlags},
                         {{-kInf}, {-1}, StatusOk, 0, kAllFlags},
                         {{kNaN}, {kNaN}, StatusOk, 0, kAllFlags},
                         {{-0x1p-149}, {-0x1p-149}, StatusOk, kUnderflow | kInexact},
                         {{0x1p-57}, {0x1p-57}, StatusOk, 0, kUnderflow},
                         {{-1000}, {-1}, StatusOk, kInexact},
                         {{1000}, {kInf}, StatusOverflow, kOverflow}});
  expectCases("Expm1_32f_", {{{kSignallingNaN}, {kQuietedNaN}, StatusOk, kInvalid}});
  // Binary64 hands a signalling NaN back unquieted and silently, where binary32 quiets it and
  // raises invalid.
  expectCases("Expm1_64f_", {{{kSignallingNaN}, {kSignallingNaN}, StatusOk, 0, kAllFlags}});
}

TEST(Expm1, OverflowsWhereItsPrecisionDoes) {
  // The last argument is about 709.78, where binary64 overflows; binary32 must have given infinity
  // long before, from 88.72 on.
  expectCases("Expm1_32f_", {{{0x42B17217_f32}, {0x7F7FFF84_f32}},
                             {{0x42B17218_f32}, {kInf}, StatusOverflow, kOverflow},
                             {{0x44317217_f32}, {kInf}, StatusOverflow, kOverflow}});
  expectCases("Expm1_64f_", {{{709.5}, {1.3549863193146328e+308}, StatusOk, 0, kInvalid | kOverflow},
                             {{-709}, {-1}},
                             {{-709.45}, {-1}},
                             {{0x40862E42FEFA39EF_f64}, {1.7976931348622732e+308}},
                             {{0x40862E42FEFA39F0_f64}, {kInf}, StatusOverflow, kOverflow}});
}

TEST(Expm1, KnownResults) {
  expectCases("Expm1_32f_", {{{0x1p-8}, {0x3B804015_f32}}, {{1}, {0x3FDBF0A9_f32}}});
  // Six ulps above the A53 result for the same argument.
  expectCases("Expm1_64f_A(26|50)", {{{0x3FD3333300000000_f64}, {0x3FD66415ED138BEA_f64}}}, 0, kAlone | kInBlock);
  // 2^-8 and the double just below it share one result. For -37, e^-37 is about 8.5e-17, or 0.77
  // of the spacing 2^-53 below 1, so the result is one step above -1.
  expectCases("Expm1_64f_A53", {{{0x3FD3333300000000_f64}, {0x3FD66415ED138BE4_f64}},
                                {{0x3F6FFFFFFFFFFFFF_f64}, {0x3F700802AB55777D_f64}},
                                {{0x1p-8}, {0x3F700802AB55777D_f64}},
                                {{36.44183349609375}, {6706365172692630}},
                                {{-37}, {-1 + 0x1p-53}}});
}

TEST(Expm1, OneDifficultElementGivesItsBlockOfFourFullAccuracy) {
  for (const Function& function : functionsMatching("Expm1_64f_A(26|50)")) {
    std::vector<Point> points(8, {1});
    // Zero is the difficult element: it sits in the first block, and the second holds only ones.
    points[3] = {0};
    const auto results = evaluate(function, points).results;
    // The same argument 1 ends in D3 beside the zero and in D4, one ulp higher, in the other
    // block.
    EXPECT_EQ(results[0][0], 0x3FFB7E151628AED3_f64) << function;
    EXPECT_EQ(results[4][0], 0x3FFB7E151628AED4_f64) << function;
  }
}

// Just above ln 2 / 128: reduced upward, the argument of the series would be twice its range.
TEST(Expm1, ReducesToNearestUnderDirectedRounding) {
  expectCases("Expm1_", {{{0x1.64p-8}, {about(0.00544690967002875653232L)}}}, kUpward);
}

}  // namespace
}  // namespace zorvm::test
