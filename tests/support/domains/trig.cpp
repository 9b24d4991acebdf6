#include <numbers>

#include "support/sampler.h"

namespace zorvm::test {
namespace {

// Next to a multiple of pi/2, where the reduction cancels, or of pi/4, where the quotient changes.
Point nearOctant(const Function& function, Random& random) {
  const auto octants = static_cast<std::int64_t>(random.magnitude(0, function.binary32 ? 22 : 40));
  const auto x = static_cast<double>(octants * (std::numbers::pi_v<long double> / 4));
  const bool adjacent = random.integer(0, 1) == 0;
  const double magnitude = adjacent ? stepAway(function, x, random.integer(-1, 1)) : random.near(function, x);
  return {random.sign() * magnitude};
}

// The bounds of the paths, then the numbers between them whose reduction cancels worst.
const Domains domains = {
    {.functions = "(Sin|Cos|SinCos|Tan)_32f_|CIS_32fc_",
     .ordinary = {{-100, 100}},
     .landmarks = {0x1p-20, 8256, 10000, 12800, 0x1p17, 0x1p23, 0x1p30, 0x1.f9cbe2p7, 0x1.4665d2p25, 0x1.f37c8ap95},
     .hard = nearOctant},
    {.functions = "(Sin|Cos|SinCos|Tan)_64f_|CIS_64fc_",
     .ordinary = {{-100, 100}},
     .landmarks = {0x1p-252,
                   0x1p-20,
                   12800,
                   0x1p16,
                   90112,
                   128000,
                   128000.0625,
                   0x1p17,
                   0x1p23 - std::numbers::pi / 2,
                   0x1p23,
                   0x1p23 + std::numbers::pi / 2,
                   0x1p24,
                   0x1p30,
                   0x1.6c6cbc45dc8dep5,
                   0x1.65a1dd290660fp16,
                   0x1.d3ecce1f28274p22,
                   0x1.d3ecce1f28274p23,
                   0x1.39c6fd67805a7p18,
                   0x1.b951f1572eba5p23,
                   0x1.6ac5b262ca1ffp849},
     .hard = nearOctant},
};

}  // namespace
}  // namespace zorvm::test
