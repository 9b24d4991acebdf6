#include <cmath>
#include <numbers>

#include "support/sampler.h"

namespace zorvm::test {
namespace {

constexpr double kPi = std::numbers::pi;

// A braced argument is evaluated from left to right, so every compiler draws the same numbers.
Point inAnyOctant(Point z, Random& random) {
  z = {random.sign() * z[0], random.sign() * z[1]};
  if (random.sign() < 0) std::swap(z[0], z[1]);
  return z;
}

// The axes have routines of their own, with a polynomial for every few binades.
Point onAxis(const Function& function, Random& random) {
  const double x = random.sign() < 0 ? random.magnitude(-20, 12) : random.magnitude(-80, 42);
  return inAnyOctant({random.integer(0, 7) == 0 ? random.anyFinite(function) : x, 0}, random);
}

// Near a multiple of pi/2, where a part vanishes or the tangent has a pole.
Point nearQuarterTurnOrAxis(const Function& function, Random& random) {
  if (random.sign() < 0) return onAxis(function, random);
  const double angle = std::floor(random.magnitude(0, 32)) * (kPi / 2);
  return inAnyOctant({angle, random.sign() < 0 ? 0 : random.magnitude(-60, 10)}, random);
}

// Near a branch point, near the unit circle, or anywhere among the crossovers.
Point nearBranchPointOrAxis(const Function& function, Random& random) {
  switch (random.integer(0, 3)) {
    case 0:
      return inAnyOctant({random.near(function, 1), random.sign() < 0 ? 0 : random.magnitude(-60, 0)}, random);
    case 1: {
      const double x = random.uniform(0, 1);
      return inAnyOctant({x, random.near(function, std::sqrt(1 - x * x))}, random);
    }
    case 2:
      return inAnyOctant({random.uniform(0, 2), random.uniform(0, 2)}, random);
    default:
      return onAxis(function, random);
  }
}

const Domains domains = {
    {.functions = "(Sin|Cos|Tan)h?_..fc",
     .ordinary = {{-10, 10}},
     .landmarks = {0x1p-75, 0x1p-18, 0x1p-11, 0x1p-5, 0.5, kPi / 4, kPi / 2, kPi, 26.166015625, 89.4, 355, 0x1p9, 710.4,
                   1454, 0x1p11, 0x1p17, 0x1p30},
     .hard = nearQuarterTurnOrAxis},
    {.functions = "A(sin|cos|tan)h?_..fc",
     .ordinary = {{-10, 10}},
     .landmarks = {0x1p-75, 0x1p-18, 0x1p-12, 0x1p-7, 0.25, 0.5, 0.6417, 0.875, 0.9, 1.25, 1.5, 135},
     .hard = nearBranchPointOrAxis},
};

}  // namespace
}  // namespace zorvm::test
