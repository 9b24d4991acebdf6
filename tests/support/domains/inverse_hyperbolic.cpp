#include "support/sampler.h"

namespace zorvm::test {
namespace {

// The series and the first stretch of the logarithm, where the result is small and the argument's errors count most.
Point smallAsinh(const Function&, Random& random) { return {random.magnitude(-6, 2)}; }
Point smallAcosh(const Function&, Random& random) { return {1 + random.magnitude(-8, 2)}; }
Point smallAtanh(const Function&, Random& random) { return {random.magnitude(-10, 0)}; }

const Domains domains = {
    {.functions = "Asinh_32f_",
     .ordinary = {{-10, 10}},
     .landmarks = {0x1p-27, 0x1p-8, 0.75, 1, 1.2, 4, 1e19, 0x1p64},
     .hard = smallAsinh},
    {.functions = "Asinh_64f_",
     .ordinary = {{-10, 10}},
     .landmarks = {0.125, 0.5625, 0.75, 0x1p28, 1e154, 0x1p1023},
     .hard = smallAsinh},
    {.functions = "Acosh_32f_",
     .ordinary = {{1, 10}},
     .landmarks = {1, 1.25, 1.5, 4, 1e19, 0x1p64},
     .hard = smallAcosh},
    {.functions = "Acosh_64f_",
     .ordinary = {{1, 10}},
     .landmarks = {1, 1.0625, 1.13001, 1.25, 0x1p28, 0x1p512, 0x1p1023},
     .hard = smallAcosh},
    {.functions = "Atanh_..f_",
     .ordinary = {{-0.999, 0.999}},
     .landmarks = {0x1p-8, 0.5, 0.6, 0.6875, 0.75, 1},
     .hard = smallAtanh},
};

}  // namespace
}  // namespace zorvm::test
