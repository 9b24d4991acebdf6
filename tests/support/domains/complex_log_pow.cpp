#include <cfloat>
#include <cmath>
#include <complex>

#include "support/sampler.h"

namespace zorvm::test {
namespace {

// On the unit circle as nearly as rounding allows, or at any small distance from it.
Point nearUnitCircle(const Function& function, Random& random) {
  const double x = function.representable(1 - random.magnitude(function.binary32 ? -24 : -53, 0));
  const double y = std::sqrt((1 - x) * (1 + x));
  const double radius = random.sign() < 0 ? 1 : 1 + random.sign() * random.magnitude(-50, -4);
  Point z = {random.sign() * radius * x, random.sign() * radius * y};
  if (random.sign() < 0) std::swap(z[0], z[1]);
  return z;
}

// Near the circle, or with a slope at a border between two reductions of the arc tangent.
Point nearCircleOrSlope(const Function& function, Random& random) {
  static constexpr double kSlopes[] = {0.375, 0.4375, 0.6875, 0.72, 1, 1.1875, 1.75, 2.4375, 2.6875};
  if (random.sign() < 0) return nearUnitCircle(function, random);
  const double x = random.sign() * random.magnitude(-2, 1);
  return {x, random.sign() * x * random.near(function, kSlopes[random.bits() % std::size(kSlopes)])};
}

// A base near the unit circle, whose large powers stay in range.
Point largePower(const Function& function, Random& random) {
  const Point z = nearUnitCircle(function, random);
  return {z[0], z[1], random.sign() * random.magnitude(-4, 36), random.sign() * random.magnitude(-30, 6)};
}

// w ln z is rounded to binary64, and its absolute error is the relative error of the power. That leaves nothing to
// judge where the product is huge or not finite, or in a part that is finite beside an overflowing modulus.
double powerConditioning(const Function& function, const Point& p) {
  using Complex = std::complex<long double>;
  const Complex exponent = Complex(p[2], p[3]) * std::log(Complex(p[0], p[1]));
  const double size = static_cast<double>(std::abs(exponent));
  if (!(size < 0x1p48) || exponent.real() > std::log(function.binary32 ? FLT_MAX : DBL_MAX)) return INFINITY;
  return 1 + size * (function.binary32 ? 0x1p-26 : 2);
}

const Domains domains = {
    {.functions = "Log10_..fc",
     .ordinary = {{-10, 10}},
     .landmarks = {0x1p-75, 0x1p-12, 0.70710678118654752, 0.98488578017961047, 1.0148891565092219, 10},
     .hard = nearUnitCircle},
    {.functions = "Ln_32fc",
     .ordinary = {{-10, 10}},
     .landmarks = {0x1p-125, 0x1p-100, 0x1p-70, 0.70710678118654752, 0.98488578017961047, 1.0148891565092219, 0x1p123},
     .hard = nearCircleOrSlope},
    {.functions = "Ln_64fc",
     .ordinary = {{-10, 10}},
     .landmarks = {0x1p-500, 0x1p-450, 0.68465319688145765, 0.96824583655185422, 1.0307764064044151, 0x1p500},
     .hard = nearCircleOrSlope},
    {.functions = "Powx?_..fc",
     .ordinary = {{-10, 10}, {-4, 4}},
     .landmarks = {0.5, 2},
     .hard = largePower,
     .errorOfModulus = [](const Function&) { return true; },
     .allowance = powerConditioning},
};

}  // namespace
}  // namespace zorvm::test
