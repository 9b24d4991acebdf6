#include <cmath>

#include "support/sampler.h"

namespace zorvm::test {
namespace {

// log2 x to ten digits, from the series of atanh.
double roughLog2(double x) {
  const int exponent = std::ilogb(x) + (x < 1 ? 1 : 0);  // 0 on both sides of 1
  const double m = std::ldexp(x, -exponent);
  const double z = (m - 1) / (m + 1);
  double sum = 0;
  for (int k = 31; k > 0; k -= 2) sum = sum * z * z + 1.0 / k;
  return exponent + 2 * z * sum * 1.4426950408889634;
}

// Bases next to 1 or anywhere, with an exponent that puts the result next to an end of the range or anywhere in it.
Point largeProducts(const Function& function, Random& random) {
  const double top = function.binary32 ? 128 : 1024, digits = function.binary32 ? 24 : 53;
  const double bases[] = {random.near(function, 1), 1 + random.sign() * random.magnitude(-13, -4),
                          random.uniform(0.5, 2), std::abs(random.anyFinite(function))};
  const double x = function.representable(bases[random.integer(0, 3)]);
  if (x == 0 || x == 1) return {x, random.anyFinite(function)};

  const double targets[] = {random.uniform(-top, top), top + random.uniform(-3, 1), -top + random.uniform(1, 3),
                            -top + random.uniform(-digits, digits + 10)};
  const double y = targets[random.integer(0, 3)] / roughLog2(x);
  return random.integer(0, 7) == 0 ? Point{-x, std::round(y)} : Point{x, y};
}

const Domains domains = {
    {.functions = "Powx?_32f_",
     .ordinary = {{0.01, 100}, {-10, 10}},
     .landmarks = {0.98828, 1 - 0x1p-7, 1 + 0x1p-6, 4.0 / 3, 1.4142, 2, 3, 4, 0x1p23, 0x1p24},
     .hard = largeProducts},
    {.functions = "Powx?_64f_",
     .ordinary = {{0.01, 100}, {-10, 10}},
     .landmarks = {1 - 0x1p-12, 1 + 0x1p-11, 1.4142, 1.484375, 1.49951171875, 2, 3, 4, 0x1p52, 0x1p53, 0x1p1017},
     .hard = largeProducts},
};

}  // namespace
}  // namespace zorvm::test
