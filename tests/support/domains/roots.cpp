#include "support/sampler.h"

namespace zorvm::test {
namespace {

// Operands within a few binades of each other, where both count and the smaller is split or not.
Point comparableOperands(const Function& function, Random& random) {
  const int range = random.integer(0, 1) == 0 ? 36 : function.binary32 ? 126 : 1022;
  const double x = random.magnitude(-range - 2, range);
  return {function.representable(x), function.representable(x * random.magnitude(-8, 0))};
}

const Domains domains = {
    {.functions = "Inv_",
     .ordinary = {{0.01, 100}},
     .landmarks = {0x1p-128, 0x1.fep125, 0x1.ffdp125, 0x1p126, 0x1p-1024, 0x1p-1021, 0x1p1021, 0x1p1022, 0x1p1023}},
    {.functions = "Sqrt_..f_",
     .ordinary = {{0.01, 100}},
     .landmarks = {2, 4, 0x1.002p-126, 0x1.ffep127, 0x1p-970, 0x1p1021}},
    {.functions = "InvSqrt_", .ordinary = {{0.01, 100}}, .landmarks = {2, 4, 0x1p126, 0x1p1022}},
    // The results turn zero, subnormal and infinite.
    {.functions = "Pow3o2_32f_", .ordinary = {{0.01, 100}}, .landmarks = {0x1p-100, 0x1p-84, 4.874083287581734e25}},
    {.functions = "Pow3o2_64f_",
     .ordinary = {{0.01, 100}},
     .landmarks = {0x1.428ap-717, 0x1.9660p-682, 3.185251336522431e205}},
    {.functions = "Hypot_",
     .ordinary = {{-100, 100}, {-100, 100}},
     .landmarks = {0x1p-998, 0x1.6a0ap-34, 0x1.a887p-34, 0x1p33, 0x1.1e37p33},
     .hard = comparableOperands},
};

}  // namespace
}  // namespace zorvm::test
