/*
 * Checks the sine, cosine, tangent and complex exponential kernels at chosen arguments, where
 * special values, known results or a change of path make the outcome predictable. Most tests pass
 * rows of arguments, results, status and flags to expectCases, with a pattern that picks the
 * functions. The path tests instead evaluate one argument alone and again beside a large one, and
 * compare the two results. They tell the paths apart by the result alone, so the position of the
 * large element in the array decides what is tested.
 */
#include <numbers>

#include "support/cases/cases.h"
#include "support/sampler.h"

namespace zorvm::test {
namespace {

constexpr double kHalfPi = std::numbers::pi / 2;

// Every family of a precision at one argument, within its bound of the true values.
void expectAllFamilies(const std::string& precision, double x, long double sine, long double cosine,
                       unsigned modes = 0) {
  expectCases("Sin_" + precision + "_", {{{x}, {about(sine)}}}, modes);
  expectCases("Cos_" + precision + "_", {{{x}, {about(cosine)}}}, modes);
  // The tangent's reference is the quotient of the two long double references, so a caller
  // supplies only those, and the cosine must not be zero.
  expectCases("Tan_" + precision + "_", {{{x}, {about(sine / cosine)}}}, modes);
  expectCases("SinCos_" + precision + "_", {{{x}, {about(sine), about(cosine)}}}, modes);
  // CIS returns the cosine first, as the real part, whereas SinCos returns the sine first.
  expectCases("CIS_" + precision + "c_", {{{x}, {about(cosine), about(sine)}}}, modes);
}

TEST(Trig, InfinitiesAndNaNs) {
  for (const double x : {kInf, -kInf}) {
    expectCases("(Sin|Cos|Tan)_..f_", {{{x}, {kDefaultNaN}, StatusDomain, kInvalid}});
    expectCases("SinCos_", {{{x}, {kDefaultNaN, kDefaultNaN}, StatusDomain, kInvalid}});
    // The 32fc row names neither a status nor a flag, while the 64fc row wants kInvalid together
    // with StatusOk, not the StatusDomain of the real functions.
    expectCases("CIS_32fc_", {{{x}, {kDefaultNaN, kDefaultNaN}}});
    expectCases("CIS_64fc_", {{{x}, {kDefaultNaN, kDefaultNaN}, StatusOk, kInvalid}});
  }
  // The fourth field holds flags that must be raised and the fifth flags that must not: a quiet
  // NaN passes through without kInvalid.
  expectCases("(Sin|Cos|Tan)_..f_", {{{kNaN}, {kAnyNaN}, StatusOk, 0, kInvalid}, {{kSignallingNaN}, {kAnyNaN}}});
  expectCases("SinCos_|CIS_",
              {{{kNaN}, {kAnyNaN, kAnyNaN}, StatusOk, 0, kInvalid}, {{kSignallingNaN}, {kAnyNaN, kAnyNaN}}});
}

// The sign of (-1)^n goes into the reduced argument ahead of the series, whose NaN wins over it.
TEST(Trig, SinesWithoutATableKeepTheSignOfANaN) {
  expectCases("Sin_64f_A(26|50)", {{{0x7FF8000000000001_f64}, {0x7FF8000000000001_f64}},
                                   {{0xFFF8000000000001_f64}, {0xFFF8000000000001_f64}},
                                   {{kNaN}, {kNaN}},
                                   {{-kNaN}, {-kNaN}}});
}

TEST(Trig, Zeros) {
  expectCases("(Sin|Tan)_..f_", {{{0}, {0}}, {{-0.0}, {-0.0}}});
  // For -0.0 the 32fc kernels keep the sign in the imaginary part, but the 64fc row below expects
  // plain 0.
  expectCases("CIS_32fc_", {{{0}, {1, 0}}, {{-0.0}, {1, -0.0}}});
  expectCases("CIS_64fc_", {{{0}, {1, 0}}, {{-0.0}, {1, 0}}});
  for (const double zero : {0.0, -0.0}) {
    // The less accurate classes miss 1 at zero: 0x3F800473 is 1 + 1139 * 2^-23, about 1.000136.
    expectCases("Cos_32f_A11", {{{zero}, {0x3F800473_f32}}});
    expectCases("Cos_64f_A26", {{{zero}, {1.0000000060538703}}});
    expectCases("Cos_(32f_A2|64f_A5)", {{{zero}, {1}}});
    expectCases("SinCos_32f_A11", {{{zero}, {0, 0x3F800473_f32}}});
    expectCases("SinCos_64f_A26", {{{zero}, {0, 1.0000000060538703}}});
    // This is the double just below 1, although Cos_64f_A50, which the A5 pattern above takes in,
    // gives 1 itself.
    expectCases("SinCos_64f_A50", {{{zero}, {0, 1 - 0x1p-53}}});
    expectCases("SinCos_(32f_A2|64f_A53)", {{{zero}, {0, 1}}});
  }
}

TEST(Trig, KnownResults) {
  // 0x461C4001 is the float just above 10000, the last fast argument of these kernels, and
  // 0xFF7FFFFF is the negated largest float.
  expectCases("Sin_32f_", {{{0x461C4001_f32}, {-0.30654409527778625}}, {{0xFF7FFFFF_f32}, {0x3F0599B3_f32}}});
  expectCases("Cos_32f_", {{{0x461C4001_f32}, {0xBF73ACDD_f32}}, {{0xFF7FFFFF_f32}, {0x3F5A5F96_f32}}});
  expectCases("SinCos_64f_A26", {{{1e22}, {-0.8522008497671888, 0.523214785395139}}});
  // As a float, pi/2 is rounded up, so its cosine is slightly negative. The double lies below pi/2
  // and has a positive one.
  expectCases("CIS_32fc_", {{{kHalfPi}, {-4.371139e-08, 1}}});
  expectCases("CIS_64fc_", {{{kHalfPi}, {6.123233995736766e-17, 1}},
                            {{2 * kHalfPi}, {-1, 1.2246467991473532e-16}},
                            {{0x1p17}, {0.04209081525029623, -0.9991137889507709}}});
  // The leading products of this reduction leave less than four octants.
  expectAllFamilies("64f", 0x1.003e068p380, 0.175740243345822650835L, -0.984436573309195495726L);
}

// The result for `x` at an index of an array that starts with `first`.
Results besides(const Function& function, double first, double x, std::size_t index, std::size_t length) {
  // Elements other than the first are all x, so index must be at least 1 and less than length.
  std::vector<Point> points(length, {x});
  points[0] = {first};
  return evaluate(function, points).results[index];
}

// The last bits of a result tell which path it took.
TEST(Trig, ALargeArgumentTakesItsBlockOffTheFastPath) {
  struct Row {
    const char* functions;
    double lastFast;
    std::size_t block;
  };
  for (const Row& row : {Row{"(Sin|Cos)_32f_", 10000, 16},
                         {"SinCos_32f_A24|CIS_32fc_", 10000, 8},
                         {"Tan_32f_A24", 10000, 4},
                         {"Sin_64f_A50", 0x1p24, 16},
                         {"Cos_64f_A50", 0x1p23 - kHalfPi, 16},
                         {"SinCos_64f_A50", 0x1p23, 8},
                         {"Tan_64f_A26", 128000, 8},
                         {"Tan_64f_A50", 128000.0625 - 0x1p-36, 2}}) {
    for (const Function& function : functionsMatching(row.functions)) {
      // Just below 2^23 doubles lie 2^-30 apart, but above it 2^-29. The sum of kHalfPi and an
      // argument one step over the bound can thus still round to 2^23, so Cos_64f goes two steps
      // over.
      const double large = stepAway(function, row.lastFast, function.matches("Cos_64f") ? 2 : 1);
      // Both paths may agree at a single point, so one difference among all the points is enough,
      // whereas the assertions below must hold at each point.
      bool blockDiffers = false;
      for (const Point& point : ordinaryPoints(function, 1000)) {
        const double x = point[0];
        const Results alone = evaluate(function, {&point, 1}).results[0];
        // The large argument is at index 0. With a block of 16, index 15 is the last that it can
        // affect and index 16 must be untouched.
        blockDiffers |= besides(function, large, x, row.block - 1, 32) != alone;
        ASSERT_EQ(besides(function, row.lastFast, x, 1, 32), alone) << function << ", at the bound";
        ASSERT_EQ(besides(function, large, x, row.block, 32), alone) << function << ", in the next block";
        // An array one shorter than a block holds no full block, so x stays on its usual path.
        // With a block of 2 that array would have no index 1.
        if (row.block > 2) {
          ASSERT_EQ(besides(function, large, x, 1, row.block - 1), alone) << function << ", in a tail";
        }
      }
      EXPECT_TRUE(blockDiffers) << function;
    }
  }
}

TEST(Trig, ReducesExactlyJustAboveTwoToTheSixteen) {
  expectAllFamilies("64f", 65537, -0.233478438206944361508L, -0.972361979353597547584L);
  expectAllFamilies("64f", 65567, 0.924709998055974861536L, -0.380672325623125600751L);
}

TEST(Trig, ReducesToNearestUnderDirectedRoundingAndKeepsTheFlags) {
  // The cosine is 1 - x^2/2, hence 5e-21 below 1. Rounding the tiny quotient x / (pi/2) upward
  // would give 1 where the nearest integer is 0.
  expectAllFamilies("..f", 1e-10f, 1e-10f, 1 - 5e-21L, kUpward);
  // 9002 is about 5730.85 quarter turns: the nearest integer is 5731, but rounding down would give
  // 5730.
  expectAllFamilies("..f", 9002, -0.972804898906734262901L, -0.231626053506634980417L, kDownward);
  expectCases("(Sin|Cos)_..f_|Tan_32f_A.1|Tan_64f_A26", {{{kInf}, {kDefaultNaN}, StatusDomain, kInvalid}}, kUpward);
}

TEST(Cis, KeepsSubnormalsWhateverTheCallersMode) {
  // Both arguments are subnormal in their own precision, so denormals-are-zero would turn them
  // into 0 and lose the sine.
  expectCases("CIS_32fc_", {{{0x1p-140}, {1, 0x1p-140}}}, kFlushToZero | kDenormalsAreZero);
  expectCases("CIS_64fc_", {{{0x1p-1060}, {1, 0x1p-1060}}}, kFlushToZero | kDenormalsAreZero);
}

// A50 shows what the scalar routine gives, for an element next to a huge one.
TEST(Tan, A53GivesAPairWithALargeArgumentToTheScalarRoutine) {
  const Function a50 = functionsMatching("Tan_64f_A50")[0], a53 = functionsMatching("Tan_64f_A53")[0];
  for (const Point& x : ordinaryPoints(a53, 100)) {
    std::vector<Point> points(66, x);
    // Elements 0 and 1 form the first pair, so element 0 goes to the scalar routine. Element 2
    // also has a large neighbour, but must match its result when alone.
    points[1] = points[3] = {128000};
    const auto got = evaluate(a53, points).results;
    EXPECT_EQ(got[0], besides(a50, 1e300, x[0], 1, 2));
    // The rest of the chunk runs singly, and the next chunk in pairs again.
    EXPECT_EQ(got[2], evaluate(a53, {&x, 1}).results[0]);
    // Elements 64 and 65 are a pair of the next chunk, so element 64 must get the scalar result
    // again.
    points[65] = {128000};
    EXPECT_EQ(evaluate(a53, points).results[64], got[0]);
  }
}

TEST(Tan, A53LeavesTheCallersX87ExceptionMasks) {
  // This is the usual 0x037F with the zero-divide mask, bit 2, cleared.
  constexpr unsigned short kDivideByZeroUnmasked = 0x037B;
  const std::vector<Point> points = {{1}, {1e22}, {2}};
  EXPECT_TRUE(evaluate(functionsMatching("Tan_64f_A53")[0], points, {0, kDivideByZeroUnmasked}).controlIntact);
}

TEST(CIS, AnInfinityRaisesInvalidInABlock) {
  expectCases("CIS_", {{{kInf}, {kDefaultNaN, kDefaultNaN}, StatusOk, kInvalid}}, 0, kInBlock);
}

// A large argument sends its block of four to the scalar routine, where a subnormal sine is x itself, but inexact.
TEST(CIS, ASubnormalSineBesideALargeArgumentRaisesUnderflow) {
  // 2^-1000 is a normal number, so its sine is inexact but must not raise underflow, unlike the
  // two subnormal arguments.
  expectCasesAmong("CIS_64fc_", {{1e5}, {0}, {0.5}, {0.5}}, 1,
                   {{{0x1p-1070}, {1, 0x1p-1070}, StatusOk, kUnderflow | kInexact},
                    {{-0x1p-1074}, {1, -0x1p-1074}, StatusOk, kUnderflow | kInexact},
                    {{0x1p-1000}, {1, 0x1p-1000}, StatusOk, kInexact, kUnderflow}});
}

}  // namespace
}  // namespace zorvm::test
