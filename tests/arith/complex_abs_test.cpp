/*
 * Checks the complex absolute value at zeros, NaNs, infinities and both ends of the range. A row
 * holds the two parts of the argument, the expected result and, where given, the status, the flags
 * that must be raised and those that must stay clear. The pattern in front picks the functions to
 * run.
 */
#include <cfloat>
#include <cmath>

#include "support/cases/cases.h"

namespace zorvm::test {
namespace {

TEST(ComplexAbs, SpecialParts) {
  expectCases("Abs_..fc", {{{-3, -4}, {5}},
                           {{-0.0, -0.0}, {0.0}},
                           {{-7, 0}, {7}},
                           {{kInf, kNaN}, {kInf}},
                           {{kNaN, -kInf}, {kInf}},
                           {{kNaN, 1}, {kNaN}},
                           {{0, kNaN}, {kNaN}},
                           {{kNaN, kSignallingNaN}, {kQuietedNaN}}});
  // The sign of a NaN is dropped in binary32 but kept in binary64.
  expectCases("Abs_32fc", {{{-kNaN, 1}, {kNaN}}});
  expectCases("Abs_64fc", {{{-kNaN, 1}, {-kNaN}}});
}

TEST(ComplexAbs, ServesBothEndsOfTheRangeInAnyMode) {
  for (const unsigned modes : {0U, kUpward | kFlushToZero | kDenormalsAreZero}) {
    // The second row is 1.41 units of 2^-149 and must give one unit even under kUpward, so the
    // caller's rounding mode must not show.
    expectCases("Abs_32fc",
                {{{0, -0x1p-149}, {0x1p-149}},
                 {{0x1p-149, 0x1p-149}, {0x1p-149}},
                 {{0x3p100, 0x4p100}, {0x5p100}},
                 {{FLT_MAX, FLT_MAX}, {kInf}}},
                modes);
    expectCases("Abs_64fc",
                {{{0, -0x1p-1074}, {0x1p-1074}},
                 {{0x1p-1074, 0x1p-1074}, {0x1p-1074}},
                 {{0x1p600, 1}, {0x1p600}},
                 {{DBL_MAX, DBL_MAX}, {kInf}}},
                modes);
  }
}

// Whether these come close to overflowing on the way depends on the processor's estimate.
TEST(ComplexAbs, NoIntermediateOverflows) {
  // The root is about 1.9998 * 2^1023, still below the overflow limit.
  expectCases("Abs_64fc", {{{0x1.68p1023, 0x1.6cp1023}, {about(hypotl(0x1.68p1023, 0x1.6cp1023))}}});

  // The sum of the squares is one of the last finite numbers.
  std::vector<Case> topSquares;
  for (const double re : {0x1.fffffep63, 0x1.fffffcp63, 0x1.fffffap63}) {
    for (double im = 0x1p50; im < 0x1p54; im += 0x1p50) topSquares.push_back({{re, im}, {about(hypotl(re, im))}});
  }
  expectCases("Abs_32fc", topSquares);
}

// A root formed as s times 1 / sqrt(s) would meet 0 * infinity here and raise invalid.
TEST(ComplexAbs, OfZeroRaisesNoInvalid) { expectCases("Abs_..fc", {{{0, -0.0}, {0}, StatusOk, 0, kInvalid}}); }

}  // namespace
}  // namespace zorvm::test
