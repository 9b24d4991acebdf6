/*
 * Checks ln, log10 and log1p: poles and domain errors with their statuses and flags, both ends of
 * the domain, known results and directed rounding. Most tests are tables of cases. One instead
 * samples the A53 functions and bounds their largest error against a long double reference, after
 * leaving out the arguments that take a special path.
 */
#include <cfloat>
#include <cmath>

#include "support/bounds.h"
#include "support/cases/cases.h"
#include "support/sampler.h"

namespace zorvm::test {
namespace {

TEST(Logarithms, SpecialValues) {
  expectCases("(Ln|Log10|Log1p)_..f_", {{{kInf}, {kInf}},
                                        {{kNaN}, {kNaN}},
                                        {{kSignallingNaN}, {kQuietedNaN}, StatusOk, kInvalid},
                                        {{-kInf}, {kDefaultNaN}, StatusDomain, kInvalid},
                                        {{-2}, {kDefaultNaN}, StatusDomain, kInvalid}});
  // Zero of either sign is a pole, while the smallest negative subnormal is already a domain
  // error.
  expectCases("(Ln|Log10)_..f_", {{{0}, {-kInf}, StatusSingularity, kDivideByZero},
                                  {{-0.0}, {-kInf}, StatusSingularity, kDivideByZero},
                                  {{-0x1p-149}, {kDefaultNaN}, StatusDomain, kInvalid},
                                  {{1}, {0}}});
  // For log1p the pole lies at -1. Rounding to nearest, -0.0 gives +0, so the sign of a zero
  // argument is not kept.
  expectCases("Log1p_", {{{-1}, {-kInf}, StatusSingularity, kDivideByZero}, {{0}, {0}}, {{-0.0}, {0}}});
  // Rounding down, these zeros come from a difference of equal numbers, and so are -0.
  expectCases("(Ln|Log10)_..f_", {{{1}, {-0.0}}}, kDownward);
  expectCases("Log1p_", {{{0}, {-0.0}}, {{-0.0}, {-0.0}}}, kDownward);
}

TEST(Logarithms, EndsOfTheDomain) {
  // 2^-149 gives -149 ln 2, about -103.28; the binary64 row below likewise gives -1074 ln 2.
  expectCases("Ln_32f_", {{{0x1p-149}, {about(-103.278929903431851103L)}}});
  expectCases("Ln_64f_", {{{0x1p-1074}, {about(-744.440071921381262314L)}}});
  expectCases("Log10_32f_", {{{0x1p-149}, {about(-44.8534693539331980868L)}}});
  expectCases("Log10_64f_", {{{0x1p-1074}, {-323.30621534311581}}});
  // The neighbours of -1: 2^-24 above it the result is -24 ln 2, and 2^-23 below it there is none.
  expectCases("Log1p_32f_", {{{-1 + 0x1p-24}, {about(-16.6355323334386874260L)}},
                             {{-1 - 0x1p-23}, {kDefaultNaN}, StatusDomain},
                             {{0x1p-149}, {0x1p-149}}});
  expectCases("Log1p_64f_", {{{-1 + 0x1p-53}, {about(-36.7368005696771013991L)}},
                             {{-1 - 0x1p-52}, {kDefaultNaN}, StatusDomain},
                             {{0x1p-1074}, {0x1p-1074}}});
}

TEST(Logarithms, KnownResults) {
  expectCases("Ln_64f_", {{{2}, {0.69314718055994529}}, {{0.5}, {-0.69314718055994529}}});
  expectCases("Log10_(32f_A2.|64f_A53)", {{{10}, {1}}, {{100}, {2}}, {{0.1}, {-1}}});
}

// The bounds of these two are set by their special lanes, and would hide a fault in the vector path.
TEST(Logarithms, A53StaysBelowOneUlpOnItsVectorPath) {
  for (const Function& function : functionsMatching("(Ln|Log1p)_64f_A53")) {
    const bool addsOne = function.matches("Log1p");
    const std::vector<Point> points = samplePoints(function, 20000);
    const auto results = evaluate(function, points).results;
    double largest = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
      const long double x = points[i][0];
      // Leaves out subnormals, arguments above 2^1012 and those at or beyond the pole, which is -1
      // for log1p and 0 for ln.
      if (std::abs(x) < DBL_MIN || x > 0x1p1012 || x <= (addsOne ? -1 : 0)) continue;
      // The reference is computed in long double from the same argument, which converts exactly.
      const long double exact = addsOne ? std::log1p(x) : std::log(x);
      largest = std::max(largest, ulpsBetween(function, results[i][0], exact, exact));
    }
    // The limit applies to the worst of the remaining points.
    EXPECT_LE(largest, 0.76) << function;
  }
}

TEST(Log1p, KeepsTinyAndHugeArgumentsUnderDirectedRounding) {
  for (const unsigned modes : {kDownward, kUpward, kTowardZero}) {
    // Rounded upward, 1 + 2^-100 becomes 1 plus a whole ulp, so a logarithm of the bare sum would
    // be far too large.
    expectCases("Log1p_", {{{0x1p-100}, {about(0x1p-100L)}}, {{-0x1p-100}, {about(-0x1p-100L)}}}, modes);
  }
  // In its own precision FLT_MAX + 1 rounds upward to infinity, yet the result must be finite.
  expectCases("Log1p_32f_", {{{FLT_MAX}, {about(88.7228390520683530537L)}}}, kUpward);
  expectCases("Log1p_64f_", {{{DBL_MAX}, {about(709.782712893383996732L)}}}, kUpward);
}

TEST(Log10, AQuietNaNRaisesInvalidOnlyInTheTail) {
  // Placement decides the path: alone, the element is in the tail, and the flag is required. In a
  // block, as below, it is forbidden.
  expectCases("Log10_..f_", {{{kNaN}, {kNaN}, StatusOk, kInvalid}}, 0, kAlone);
  expectCases("Log10_..f_", {{{kNaN}, {kNaN}, StatusOk, 0, kInvalid}}, 0, kInBlock);
}

}  // namespace
}  // namespace zorvm::test
