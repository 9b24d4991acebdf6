/*
 * Checks the error function on tables of cases and on sampled points: special values, saturation
 * in class A11, tiny arguments and odd symmetry. expectCases runs a table through the functions
 * that a pattern selects, while the symmetry test evaluates its samples directly, once as drawn
 * and once negated.
 */
#include "support/cases/cases.h"
#include "support/sampler.h"

namespace zorvm::test {
namespace {

TEST(Erf, SpecialValues) {
  expectCases("Erf_", {{{0}, {0}},
                       {{-0.0}, {-0.0}},
                       {{6}, {1}},
                       {{-1e30}, {-1}},
                       {{kInf}, {1}},
                       {{-kInf}, {-1}},
                       {{kNaN}, {kNaN}},
                       {{kSignallingNaN}, {kQuietedNaN}}});
}

TEST(Erf, LowestClassSaturatesAboveThreeAndIgnoresTheCallersModes) {
  // 0x40400001 is the binary32 number right after 3, so the two cases pin the step from 0x3F7FF7DA
  // to exactly 1.
  const std::vector<Case> cases = {
      {{0.5}, {0x3F05429E_f32}}, {{3}, {0x3F7FF7DA_f32}}, {{0x40400001_f32}, {1}}, {{0x1p-149}, {0x1p-149}}};
  for (const unsigned modes : {0U, kTowardZero | kFlushToZero | kDenormalsAreZero}) {
    expectCases("Erf_32f_A11", cases, modes);
  }
}

TEST(Erf, TinyArgumentsGiveNoStatus) {
  expectCases("Erf_32f_A2",
              {{{0x1p-62}, {0x20906EBB_f32}}, {{0x207FFFFF_f32}, {0x20906EBA_f32}}, {{0x1p-149}, {0x1p-149}}});
  expectCases("Erf_64f_", {{{0x1p-512}, {0x1FF20DD750429B6D_f64}},
                           {{0x1FEFFFFFFFFFFFFF_f64}, {0x1FF20DD750429B6D_f64}},
                           {{-1e-310}, {-1.1283791670955e-310}},
                           {{0x1p-1074}, {0x1p-1074}}});
}

TEST(Erf, IsOddBitForBit) {
  for (const Function& function : functionsMatching("Erf_")) {
    std::vector<Point> points = samplePoints(function, 1000);
    // This has to come before the loop below, which negates the same points in place.
    const auto expected = evaluate(function, points).results;
    for (Point& point : points) point[0] = -point[0];
    const auto mirrored = evaluate(function, points).results;
    for (std::size_t i = 0; i < points.size(); ++i) {
      ASSERT_EQ(mirrored[i][0], -expected[i][0]) << function << " of " << describe(function, points[i]);
    }
  }
}

}  // namespace
}  // namespace zorvm::test
