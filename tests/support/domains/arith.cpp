/*
 * Test arguments for real arithmetic, some complex arithmetic and rounding to integers.
 */
#include "support/sampler.h"

namespace zorvm::test {
namespace {

// The second interval for Div starts at 0.01, so its ordinary divisors stay away from zero.
const Domains domains = {
    {.functions = "(Add|Sub|Sqr|Conj)_|(Mul|Abs)_..f_", .ordinary = {{-100, 100}, {-100, 100}}},
    {.functions = "Div_..f_",
     .ordinary = {{-100, 100}, {0.01, 100}},
     .landmarks = {0x1.fep125, 0x1p126, 0x1p-1021, 0x1p1021, 0x1p1022, 0x1p1023}},
    {.functions = "(Ceil|Floor|Trunc|Round|Rint|NearbyInt|Modf)_",
     .ordinary = {{-1000, 1000}},
     .landmarks = {0.5, 1.5, 2.5, 0x1p22, 0x1p23, 0x1p51, 0x1p52}},
};

}  // namespace
}  // namespace zorvm::test
