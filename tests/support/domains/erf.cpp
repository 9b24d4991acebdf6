/*
 * Test arguments for the error function, its complement and the normal distribution function, with
 * separate landmarks for each precision. All entries share one generator, which aims at the
 * borders between polynomial pieces.
 */
#include "support/sampler.h"

namespace zorvm::test {
namespace {

// The ends of the pieces, where a polynomial is at its worst: numbers of five significant bits.
Point nearEndOfPiece(const Function& function, Random& random) {
  // The shift makes this a power of two from 2^-10 to 2, and the factor 16 to 31 below supplies
  // five significant bits with the top one set. A shift of 6 and a factor of 24 give 2^-4 * 24 =
  // 1.5; the borders run from 2^-6 to 62.
  const double binade = 0x1p-10 * (1 << random.integer(0, 11));
  const double x = random.near(function, binade * random.integer(16, 31));
  return {random.sign() * x};
}

const Domains domains = {
    {.functions = "Erf_32f_", .ordinary = {{-4, 4}}, .landmarks = {0x1p-62, 0x1p-5, 3, 4}, .hard = nearEndOfPiece},
    {.functions = "Erf_64f_",
     .ordinary = {{-4, 4}},
     .landmarks = {0x1p-1034, 1.971920364530142e-308, 0x1p-512, 0.125, 4, 4.5, 5.921587195794508, 6},
     .hard = nearEndOfPiece},
    {.functions = "Erfc_32f_",
     .ordinary = {{-4, 8}},
     .landmarks = {0x1p-27, 0x1p-6, 0.25, 3.8325066566467285, 9.194549560546875, 10.054195404052734},
     .hard = nearEndOfPiece},
    {.functions = "Erfc_64f_",
     .ordinary = {{-4, 8}},
     .landmarks = {0x1p-55, 0.25, 26.543243408203125, 26.543258454250978, 27.226017111108366, 27.226028442382812},
     .hard = nearEndOfPiece},
    {.functions = "CdfNorm_32f_",
     .ordinary = {{-6, 6}},
     .landmarks = {0x1p-6, 0.25, 5.41998291015625, 12.949953079223633, 14.170185089111328},
     .hard = nearEndOfPiece},
    {.functions = "CdfNorm_64f_",
     .ordinary = {{-6, 6}},
     .landmarks = {0.25, 8.292361075813595, 37.51937934714449, 37.74026543984266, 38.485408335567335},
     .hard = nearEndOfPiece},
};

}  // namespace
}  // namespace zorvm::test
