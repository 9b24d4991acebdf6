/*
 * Test arguments for the arc tangent of one value, of a quotient and of a complex number. The
 * one-operand entries rely on intervals and landmarks, while the others also draw points from a
 * generator that chooses x and a slope first and derives y from them.
 */
#include <cmath>

#include "support/sampler.h"

namespace zorvm::test {
namespace {

// A point at any distance, whose slope is near a border or a breakpoint of a reduction, or near the end of the range.
Point nearSpecialSlope(const Function& function, Random& random) {
  static constexpr double kSlopes[] = {0.125, 0.25, 0.375, 0.4375, 0.5,    0.6875,  0.72,   1,     1.1875,
                                       1.5,   1.75, 2,     2.4375, 2.6875, 0x1p-53, 0x1p53, 0x1p73};
  const int range = function.binary32 ? 126 : 1022;
  // The second range keeps x small enough for a steep slope: in binary32 x is at most 2^-62, so
  // even 2^73 gives a finite y near 2^11.
  const double x = random.sign() < 0 ? random.magnitude(-range, range) : random.magnitude(-range, 64 - range);
  const double slope = random.integer(0, 7) == 0 ? random.magnitude(-range - 8, 64 - range)
                                                 : random.near(function, kSlopes[random.bits() % std::size(kSlopes)]);
  const double signedX = random.sign() * x, signedY = random.sign() * x * slope;
  // A complex element holds its real part first, whereas the two-operand form takes y before x.
  return function.isComplex() ? Point{signedX, signedY} : Point{signedY, signedX};
}

const Domains domains = {
    {.functions = "Atan_32f_",
     .ordinary = {{-10, 10}},
     .landmarks = {0x1p-125, 0.375, 0.5, 0.72, 1.75, 2, 2.6875, 0x1p123}},
    {.functions = "Atan_64f_",
     .ordinary = {{-10, 10}},
     .landmarks = {0x1p-1020, 0x1p-960, 0.4375, 0.5, 0.6875, 1.1875, 1.5, 2.4375, 0x1p993}},
    {.functions = "Atan2_32f_|Arg_32fc_",
     .ordinary = {{-10, 10}, {-10, 10}},
     .landmarks = {0x1p-125, 0x1p-100, 0x1p123},
     .hard = nearSpecialSlope},
    {.functions = "Atan2_64f_|Arg_64fc_",
     .ordinary = {{-10, 10}, {-10, 10}},
     .landmarks = {0x1p-1020, 0x1p-960, 0x1p-255, 0x1p255, 0x1p960, 0x1p993},
     .hard = nearSpecialSlope},
};

}  // namespace
}  // namespace zorvm::test
