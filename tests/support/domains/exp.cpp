/*
 * Test arguments for the exponential, real and complex, and for the real form that subtracts one.
 * Real entries need only intervals and landmarks; the complex ones add a generator for results
 * with one small part.
 */
#include <numbers>

#include "support/sampler.h"

namespace zorvm::test {
namespace {

// An angle near a zero of the sine or the cosine, or so small that the imaginary part is nearly subnormal, or finite
// beside an overflowing modulus.
Point smallPart(const Function& function, Random& random) {
  // Within 80 of zero, e^x is finite and normal even in binary32.
  const double x = random.uniform(-80, 80);
  if (random.integer(0, 3) == 0) {
    const int smallest = function.binary32 ? -149 : -1074;
    const double y = random.sign() * random.magnitude(smallest, smallest + 140);
    // The wider range goes up to about 208 in binary32, where e^x alone overflows but its product
    // with a tiny sine may not: e^150 is near 2^216, and y = 2^-149 brings the imaginary part back
    // to about 2^67.
    return {random.sign() < 0 ? x : random.uniform(0, -1.4 * smallest), y};
  }
  // Even counts land on zeros of the sine and odd ones on zeros of the cosine. The two limits keep
  // angles just under 512 and 10000.
  const int quadrants = random.integer(1, random.sign() < 0 ? 325 : 6366);
  return {x, random.sign() * random.near(function, quadrants * std::numbers::pi / 2)};
}

const Domains domains = {
    {.functions = "Exp_32f_", .ordinary = {{-80, 80}}, .landmarks = {0x1p-52, 87.3365402, 88.7228317, 103.972076}},
    {.functions = "Exp_64f_",
     .ordinary = {{-200, 200}},
     .landmarks = {0x1p-52, 698.650390625, 708.39599609375, 708.39641853226408, 709.7772976810359, 709.78271289338397,
                   715.3, 745.13321910194111}},
    {.functions = "Expm1_32f_", .ordinary = {{-30, 30}}, .landmarks = {0x1p-57, 0x1p-8, 86.6433716, 88.7228317}},
    {.functions = "Expm1_64f_",
     .ordinary = {{-30, 30}},
     .landmarks = {0x1p-57, 0x1p-8, 0.29999995231628418, 36.44183349609375, 40.202545166015625, 43.05426025390625,
                   86.64337158203125, 709.4334316969299, 709.438846909278, 709.7822265625, 709.78271289338397}},
    {.functions = "Exp_32fc",
     .ordinary = {{-20, 20}},
     .landmarks = {0.78539816, 87.3365479, 88.7228317, 103.972076, 512, 10000},
     .hard = smallPart},
    {.functions = "Exp_64fc",
     .ordinary = {{-20, 20}},
     .landmarks = {0.049087385212340519, 512, 709.78271289338397, 745.13321910194111},
     .hard = smallPart},
};

}  // namespace
}  // namespace zorvm::test
