// Atan, Atan2 and Arg.
#include <numbers>
#include <set>

#include "support/cases/cases.h"
#include "support/sampler.h"

namespace zorvm::test {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr long double kLongPi = std::numbers::pi_v<long double>;

// Cases of {y, x}, for Atan2 and for Arg in the given precision and classes.
void expectAngles(const std::string& bits, const std::string& classes, std::vector<Case> cases) {
  // The class may be a pattern or empty, which takes in every class: "32" with "A24" tests
  // Atan2_32f_A24 and Arg_32fc_A24.
  expectCases("Atan2_" + bits + "f_" + classes, cases);
  // Arg takes a complex number {x, y}, so the arguments trade places. The table was passed by
  // value, and the caller's stays in the order {y, x}.
  for (Case& c : cases) std::swap(c.arguments[0], c.arguments[1]);
  expectCases("Arg_" + bits + "fc_" + classes, cases);
}

TEST(Atan, SpecialValues) {
  expectCases("Atan_..f_", {{{0}, {0}},
                            {{-0.0}, {-0.0}},
                            {{kInf}, {kPi / 2}},
                            {{-kInf}, {-kPi / 2}},
                            {{kNaN}, {kNaN}},
                            {{kSignallingNaN}, {kQuietedNaN}, StatusOk, kInvalid}});
  // The smallest normal must come back unchanged, and 2^123 is so large that its distance from pi
  // / 2, about 2^-123, is lost in rounding.
  expectCases("Atan_32f_",
              {{{-0x1p-149}, {-0x1p-149}, StatusOk, kUnderflow}, {{0x1p-126}, {0x1p-126}}, {{0x1p123}, {kPi / 2}}});
  expectCases("Atan_64f_",
              {{{-0x1p-1074}, {-0x1p-1074}, StatusOk, kUnderflow}, {{0x1p-1021}, {0x1p-1021}}, {{0x1p993}, {kPi / 2}}});
}

TEST(Atan, BreakpointsAreRoundedCorrectly) {
  expectCases("Atan_(32f_A24|64f_A53)", {{{0.5}, {0x3FDDAC670561BB4F_f64}}, {{-1}, {-kPi / 4}}});
  expectCases("Atan_64f_A53", {{{1.5}, {0x3FEF730BD281F69B_f64}}});
  // For {2^-60, -1} the angle is pi - 2^-60, which rounds to pi.
  expectAngles("..", "A(24|53)", {{{1, 1}, {kPi / 4}}, {{-1, -1}, {-3 * kPi / 4}}, {{0x1p-60, -1}, {kPi}}});
  // The two angles have tangents 1/2 and 2 and add up to pi / 2, so they test both orders of the
  // division.
  expectAngles("32", "A24", {{{1, 2}, {0x3EED6338_f32}}, {{2, 1}, {0x3F8DB70D_f32}}});
}

TEST(Atan2, SpecialValues) {
  // All y are positive or +0 here. The sign of a zero x matters as well: {0, 0} gives 0 but {0,
  // -0.0} gives pi.
  std::vector<Case> cases = {{{0, 0}, {0}},          {{0, -0.0}, {kPi}},        {{0, 5}, {0}},
                             {{0, -5}, {kPi}},       {{5, 0}, {kPi / 2}},       {{5, -0.0}, {kPi / 2}},
                             {{5, kInf}, {0}},       {{5, -kInf}, {kPi}},       {{kInf, -5}, {kPi / 2}},
                             {{kInf, 0}, {kPi / 2}}, {{kInf, kInf}, {kPi / 4}}, {{kInf, -kInf}, {3 * kPi / 4}}};
  expectAngles("..", "", cases);
  // The lower half plane follows by symmetry, negating y and the angle. {0, -0.0} with pi becomes
  // {-0.0, -0.0} with -pi.
  for (Case& c : cases) c = {{-c.arguments[0], c.arguments[1]}, {-c.results[0].value}};
  expectAngles("..", "", cases);

  // With two NaNs the result is that of y, quieted if it was signalling, and a signalling NaN in
  // either place raises invalid.
  expectAngles("..", "",
               {{{0, kNaN}, {kNaN}},
                {{kNaN, kSignallingNaN}, {kNaN}, StatusOk, kInvalid},
                {{kSignallingNaN, kNaN}, {kQuietedNaN}, StatusOk, kInvalid}});
}

TEST(Atan2, UnderflowsWithoutAStatus) {
  // The second quotient is 2^-249, far below 2^-149, so only the sign of y remains.
  expectCases("Atan2_32f_", {{{0x1p-149, 1}, {0x1p-149}, StatusOk, kUnderflow},
                             {{-0x1p-149, 0x1p100}, {-0.0}, StatusOk, kUnderflow}});
  expectAngles("32", "A(11|24)", {{{0x1p-140, 1}, {0x1p-140}, StatusOk, kUnderflow}, {{-0x1p-124, 0x1p122}, {-0.0}}});
  expectAngles("64", "", {{{0x1p-1074, 1}, {0x1p-1074}, StatusOk, kUnderflow}});
}

TEST(Atan2, ServesSubnormalOperands) {
  // The quotients of these subnormals are ordinary: 2^-1074 / 2^-1073 is 1/2, and 2^-1000 /
  // 2^-1074 is 2^74, for an angle of almost pi / 2.
  expectAngles("64", "",
               {{{0x1p-1074, 0x1p-1073}, {0x3FDDAC670561BB4F_f64}}, {{0x1p-1000, 0x1p-1074}, {about(kLongPi / 2)}}});
  // Read as zeros, the first pair becomes {0, 0} with the angle 0, and the second {1, 0} with pi /
  // 2.
  expectCases("Atan2_64f_", {{{0x1p-1074, 0x1p-1073}, {0}}, {{1, 0x1p-1073}, {kPi / 2}}}, kDenormalsAreZero);
}

TEST(Atan2, KeepsSmallNormalOperandsWhenSubnormalsAreFlushed) {
  const Expected angle = about(0.942000040379463664738L);  // atan(11/8)
  for (const unsigned modes : {kFlushToZero, kDenormalsAreZero}) {
    expectCases("Atan_64f_", {{{1e-306}, {about(1e-306)}}}, modes);
    expectCases("Atan2_32f_", {{{0x1.6p-125, 0x1p-125}, {angle}}}, modes);
    // The same quotient of 11/8 near both ends of the exponent range, so scaling must not push
    // either operand into the subnormals or past the largest double. The quotient 1e-306 of the
    // last row is itself still normal.
    expectCases("Atan2_64f_",
                {{{0x1.6p-1020, 0x1p-1020}, {angle}},
                 {{0x1.6p992, 0x1p992}, {angle}},
                 {{1e-153, 1e153}, {about(1e-153 / static_cast<long double>(1e153))}}},
                modes);
  }
}

// atan x lies just below x, so that rounding upward gives x.
TEST(Atan, TinyNormalArgumentsRoundToThemselvesUpward) {
  constexpr double x = 0x0212340000000000_f64;
  expectCases("Atan_64f_A53", {{{x}, {x}}, {{-x}, {-x}}}, kUpward);
  // Dividing by 2^-20 is exact and raises the exponent field by 20, from 0x021 to 0x035.
  expectCases("Atan2_64f_A53", {{{x, 1}, {x}}, {{x, 0x1p-20}, {0x0352340000000000_f64}}}, kUpward);
}

TEST(Atan2, KeepsTheSignOfAVanishingResultWhenRoundingDown) {
  // The quotient 2^-198 is positive and too small for binary32. Rounding down must give +0, not
  // -0.
  expectCases("Atan2_32f_", {{{0x1p-99, 0x1p99}, {0}}}, kDownward);
  expectCases("Atan2_64f_", {{{0x1p-900, 0x1p900}, {0}}}, kDownward);
}

TEST(Arg, PutsTheDiagonalInTheOctantOfItsClass) {
  // One ulp below the binary32 number nearest pi / 4, which is 0x3F490FDB.
  expectCases("Arg_32fc_A21", {{{1, 1}, {0x3F490FDA_f32}}});
  // Arguments are {re, im}, so {1, -1} lies at -pi / 4. Its result is one ulp larger in magnitude
  // than the rounded pi / 4.
  expectCases("Arg_64fc_A(26|50)", {{{1, -1}, {-0.7853981633974484}}, {{-1, 1}, {3 * kPi / 4}}}, 0, kAlone | kInBlock);
}

TEST(Arg, SharedReciprocalDoesNotOverflow) {
  // If four denominators share one reciprocal, the last two rows multiply to about 1.27 * 2^-1020
  // and 14.1 * 2^1016, still normal, while four of 1e-80 give a subnormal 1e-320 whose reciprocal
  // would overflow.
  expectCases("Arg_64fc_", {{{1e-80, 1e-80}, {about(kLongPi / 4)}},
                            {{0x1.1p-255, 0x1.1p-255}, {about(kLongPi / 4)}},
                            {{0x1.fp254, 0x1.fp254}, {about(kLongPi / 4)}}});
}

// On the diagonal the vector path of A21 is one ulp low, which tells it from the scalar routine.
TEST(Arg, A21TestsOtherProductsInBlocksThanInTheTail) {
  expectCases("Arg_32fc_A21", {{{1e-6, 1e-6}, {kPi / 4}}, {{1e5, 1e5}, {kPi / 4}}}, 0, kAlone | kInBlock);
  const Function function = functionsMatching("Arg_32fc_A21")[0];
  std::vector<Point> points(9, {1, 1});
  // Element 0 lies in the block of eight and element 8 is the tail, so equal arguments take
  // different paths and differ in the last bit.
  points[0] = points[8] = {1e5, 1e5};
  const auto results = evaluate(function, points).results;
  EXPECT_EQ(results[0][0], 0x3F490FDA_f32);
  EXPECT_EQ(results[8][0], 0x3F490FDB_f32);
}

// The elements of an array of 31 whose results ever change when the one at `index` becomes zero.
std::set<int> disturbedBy(const Function& function, int index) {
  // A disturbed element may keep its result by chance, so the changes are collected over 1000
  // arrays.
  constexpr int kCount = 31, kTrials = 1000;
  const std::vector<Point> all = ordinaryPoints(function, kCount * kTrials);
  std::set<int> disturbed;
  // Cuts the sample into consecutive arrays of 31. Its size must be a multiple of kCount, or
  // `first` would step past the end.
  for (auto first = all.begin(); first != all.end(); first += kCount) {
    std::vector<Point> points(first, first + kCount);
    const auto before = evaluate(function, points).results;
    // Only this element changes between the two evaluations, so any other difference comes from
    // sharing a block with it.
    points[index] = {0, 0};
    const auto after = evaluate(function, points).results;
    for (int i = 0; i < kCount; ++i) {
      if (before[i] != after[i]) disturbed.insert(i);
    }
  }
  return disturbed;
}

TEST(Arg, ASpecialElementTakesItsBlockWithItButNotTheTail) {
  for (const Function& function : functionsMatching("Arg_")) {
    const bool blocksOfFour = function.accuracyClass() == 53;
    // For A53 the tail has begun by element 17, although whole blocks of four would fit up to
    // element 27. The other classes have three blocks of eight, so 25 is past them.
    const int inTail = blocksOfFour ? 17 : 25;
    // Element 5 lies in the block 4 to 7 or 0 to 7. The sets must be equal, so each member of the
    // block has to change at least once.
    EXPECT_EQ(disturbedBy(function, 5), (blocksOfFour ? std::set{4, 5, 6, 7} : std::set{0, 1, 2, 3, 4, 5, 6, 7}))
        << function;
    // In the tail the zero changes its own result and no other.
    EXPECT_EQ(disturbedBy(function, inTail), std::set{inTail}) << function;
  }
}

TEST(Atan, AQuietNaNRaisesInvalidOnlyInTheTail) {
  // Subtracting `raised` from kInvalid gives the flags that must stay clear: none when the element
  // is alone, and invalid when it is in a block.
  for (const auto& [placement, raised] : {std::pair{kAlone, kInvalid}, {kInBlock, 0}}) {
    expectCases("Atan_..f_A(11|21|26|50)", {{{kNaN}, {kNaN}, StatusOk, raised, kInvalid - raised}}, 0, placement);
    expectCases("Atan2_", {{{1, kNaN}, {kNaN}, StatusOk, raised, kInvalid - raised}}, 0, placement);
  }
}

}  // namespace
}  // namespace zorvm::test
