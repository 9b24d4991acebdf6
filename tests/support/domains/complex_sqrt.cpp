#include <cmath>
#include <utility>

#include "support/sampler.h"

namespace zorvm::test {
namespace {

// Parts of any size, from equal to just beyond the ratio at which the smaller is dropped; or a root whose smaller part
// is near the end of the normal range.
Point hardParts(const Function& function, Random& random) {
  const int range = function.binary32 ? 126 : 1022, digits = function.binary32 ? 24 : 53;
  const double larger = random.magnitude(-range - digits + 1, range + 2);
  Point z = {larger, larger * random.magnitude(-digits - 22, 0)};
  if (random.sign() < 0) std::swap(z[0], z[1]);
  if (random.integer(0, 3) == 0) z = {larger, std::ldexp(std::sqrt(larger) * random.magnitude(-digits, 80), -range)};
  return {function.representable(random.sign() * z[0]), function.representable(random.sign() * z[1])};
}

const Domains domains = {
    {.functions = "Sqrt_..fc",
     .ordinary = {{-10, 10}},
     .landmarks = {2, 4, 0x1p127, 0x1p-1021, 0x1p-968, 0x1p-500, 0x1p-459, 0x1p500, 0x1p511},
     .hard = hardParts},
};

}  // namespace
}  // namespace zorvm::test
