/*
 * Checks the complex square root at infinities, NaNs, signed zeros and both ends of the range,
 * then for parts of very different size. Most tests hand tables of arguments and expected parts to
 * expectCases, some under several rounding and flushing modes. The last test needs no reference
 * values: it evaluates the same points twice, the second time scaled, and compares the two runs.
 */
#include <cmath>

#include "support/cases/cases.h"
#include "support/sampler.h"

namespace zorvm::test {
namespace {

TEST(ComplexSqrt, InfinitiesAndNaNs) {
  expectCases("Sqrt_..fc", {{{kInf, -1}, {kInf, -0.0}},
                            {{-kInf, -1}, {0, -kInf}},
                            {{kNaN, kInf}, {kInf, kInf}},
                            {{1, -kInf}, {kInf, -kInf}},
                            {{-kInf, kNaN}, {kAnyNaN, kInf}},
                            {{kInf, kNaN}, {kInf, kAnyNaN}},
                            {{kSignallingNaN, 1}, {kAnyNaN, kAnyNaN}},
                            {{0, kSignallingNaN}, {kAnyNaN, kAnyNaN}}});
  expectCases("Sqrt_64fc_A53",
              {{{kSignallingNaN, -1}, {kQuietedNaN, -kQuietedNaN}}, {{kInf, kSignallingNaN}, {kInf, kSignallingNaN}}});
}

TEST(ComplexSqrt, ZerosHaveTheRightSignsInEveryMode) {
  for (const unsigned modes : allModes()) {
    // The sign of a zero imaginary part picks the side of the cut along the negative axis: -4 + 0i
    // gives 2i, -4 - 0i gives -2i. For -8i the root is 2 - 2i.
    expectCases("Sqrt_..fc",
                {{{0, 0}, {0, 0}, StatusOk, 0, kInvalid},
                 {{-0.0, -0.0}, {0, -0.0}},
                 {{-4, 0}, {0, about(2)}},
                 {{-4, -0.0}, {0, about(-2)}},
                 {{4, 0}, {about(2), 0}},
                 {{4, -0.0}, {about(2), -0.0}},
                 {{-0.0, -8}, {about(2), about(-2)}}},
                modes);
  }
}

TEST(ComplexSqrt, EndsOfTheRange) {
  // The first argument is 2^126 * (-1.5 + 2i) with modulus 2.5 * 2^126, whose square would
  // overflow binary32. The real part is sqrt((2.5 - 1.5) / 2 * 2^126) = 2^62 * sqrt(2).
  expectCases("Sqrt_32fc",
              {{{-0x1.8p126, 0x1p127}, {about(0x1p62L * std::sqrt(2.0L)), about(0x1p63L * std::sqrt(2.0L))}},
               {{1, 0x1p-126}, {1, 0x1p-127}, StatusOk, kUnderflow}});
  expectCases("Sqrt_64fc",
              {{{0x1.8p1022, 0x1p1023}, {about(0x1p511L * std::sqrt(2.0L)), about(0x1p510L * std::sqrt(2.0L))}},
               {{-0x3p-1074, 0x4p-1074}, {about(0x1p-537), about(0x1p-536)}},
               {{0, 0x1p-1073}, {0x1p-537, 0x1p-537}},
               {{4, 0x1p-1070}, {2, 0x1p-1072}},
               {{1, 0x1p-1020}, {1, 0x1p-1021}, StatusOk, 0, kUnderflow},
               {{1e300, -1e-300}, {about(1e150), -0.0}}});
  expectCases("Sqrt_64fc_A(26|50)", {{{4, 0x1p-1070}, {2, 0x1p-1072}, StatusOk, kUnderflow}});
}

TEST(ComplexSqrt, PartsOfVeryDifferentSizeAreServedInEveryMode) {
  // For x far above |y| the root is s + i * y / (2s) with s = sqrt(x), to well beyond double
  // precision. With x = 1 and y = 1e-200, y * y underflows, yet the imaginary part 5e-201 is
  // normal and must survive flushing.
  const auto nearRealAxis = [](double x, double y) {
    const long double s = std::sqrt(static_cast<long double>(x));
    return Case{{x, y}, {about(s), about(y / (2 * s))}};
  };
  const std::vector<Case> cases = {nearRealAxis(1e308, 1), nearRealAxis(0x1.fp510, 0x1p460), nearRealAxis(1e60, 1e-275),
                                   nearRealAxis(1, 1e-100), nearRealAxis(1, 1e-200)};
  expectCases("Sqrt_64fc", cases, kFlushToZero);
  expectCases("Sqrt_64fc", cases, kDownward);
}

// A quotient that flushes to zero must not take the sign of its rounded-down low terms.
TEST(ComplexSqrt, AFlushedQuotientIsAPositiveZero) {
  // The second argument has a negative real part, so here the tiny quotient y / (2s) is the real
  // part of the root.
  expectCases("Sqrt_64fc",
              {{{0x40D2A337357AE2CC_f64, 0x001E4093DF8432A8_f64}, {about(138.147973706318142833L), 0}},
               {{-1.5, 0x0000C00000000000_f64}, {0, about(1.22474487139158904910L)}}},
              kDownward | kFlushToZero);
}

TEST(ComplexSqrt, ScalingByAPowerOfFourChangesNoDigit) {
  for (const Function& function : functionsMatching("Sqrt_64fc")) {
    std::vector<Point> points = ordinaryPoints(function, 512);
    const auto moderate = evaluate(function, points).results;
    // 2^800 is 4^400, so the roots grow by exactly 2^400 and can be compared bit for bit.
    for (Point& z : points) z = {z[0] * 0x1p800, z[1] * 0x1p800};
    const auto huge = evaluate(function, points).results;
    for (std::size_t i = 0; i < points.size(); ++i) {
      ASSERT_EQ(huge[i], (Results{moderate[i][0] * 0x1p400, moderate[i][1] * 0x1p400})) << function;
    }
  }
}

}  // namespace
}  // namespace zorvm::test
