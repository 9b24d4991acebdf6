/*
 * Test arguments for the inverses of the error function, its complement and the normal
 * distribution function. The generators draw a distance from a pole on a logarithmic scale and
 * then place the argument that far from an end of the domain.
 */
#include "support/sampler.h"

namespace zorvm::test {
namespace {

// A distance from a pole, with every binade of the tables equally likely.
double distanceFromPole(const Function& function, Random& random) {
  return random.magnitude(function.binary32 ? -24 : -53, 0);
}

Point nearOne(const Function& function, Random& random) {
  // The smallest distance, 2^-24 or 2^-53, leads to the largest number below 1 in the function's
  // precision.
  const double x = 1 - distanceFromPole(function, random);
  return {x * random.sign()};
}

template <int kEnd>
Point nearEitherEnd(const Function& function, Random& random) {
  // Scaling by half the width stops the distance at the middle, so the two ends together cover the
  // domain: up to 1 for kEnd = 2, up to 0.5 for kEnd = 1.
  const double distance = distanceFromPole(function, random) * kEnd / 2;
  return {random.sign() < 0 ? distance : kEnd - distance};
}

const Domains domains = {
    {.functions = "ErfInv_..f_",
     .ordinary = {{-0.999, 0.999}},
     .landmarks = {0x1.20DD750429B6Dp-1022, 0x1.20DD76p-126, 0x1.00001p-53, 0x1p-24, 0.5, 0.75},
     .hard = nearOne},
    {.functions = "ErfcInv_..f_",
     .ordinary = {{0.001, 1.999}},
     .landmarks = {0x1p-53, 0x1p-24, 0.25, 0.5, 2},
     .hard = nearEitherEnd<2>},
    {.functions = "CdfNormInv_..f_",
     .ordinary = {{0.0005, 0.9995}},
     .landmarks = {0x1p-54, 0x1p-25, 0.125, 0.25, 0.5},
     .hard = nearEitherEnd<1>},
};

}  // namespace
}  // namespace zorvm::test
