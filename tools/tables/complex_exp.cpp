/*
 * Generates sines and cosines of the 64 multiples of pi/32 in a full turn, each as two parts to be
 * added. The quarter turns, rows 0, 16, 32 and 48, are written out by hand, with their zeros'
 * signs.
 */
#include "table_file.h"

namespace tables {
namespace {

// The power of two nearest to x, with the sign of x.
Real nearestPowerOfTwo(const Real& x) { return copysign(exp2(floor(log2(abs(x) * 4 / 3))), x); }

const TableFile exponential("explog/tables/complex_exp.h", [](Output& out) {
  out.add<double>({
      .name = "ExpSinCosTable64",
      .comment = "{cosLo, sinHi, sinLo, cosHi} of j pi/32: cosHi is a power of two or zero, and sinLo has 24 bits.",
      .rows = 64,
      .row = [](int j) -> Row {
        // For j = 8 the cosine is 0.7071 and cosHi 0.5, which leaves 0.2071 for cosLo. For j = 15,
        // 0.0980 lies nearest to 0.125, so cosLo is negative.
        const Real angle = j * mpfr::const_pi() / 32, cosHi = nearestPowerOfTwo(cos(angle));
        const Row sine = hiLo<double>(sin(angle));
        return {cos(angle) - cosHi, sine[0], roundToBits(sine[1], 24), cosHi};
      },
      .known = {{1, {0xBF73B92E176D6D31_f64, 0x3FB917A6BC29B42C_f64, 0xBC3E2718E0000000_f64, 1}},
                {8, {0x3FCA827999FCEF32_f64, 0x3FE6A09E667F3BCD_f64, 0xBC8BDD3420000000_f64, 0.5}},
                {15, {0xBF9BA1650F592F50_f64, 0x3FEFD88DA3D12526_f64, 0xBC887DF640000000_f64, 0.125}},
                {63, {0xBF73B92E176D6D31_f64, 0xBFB917A6BC29B42C_f64, 0x3C3E2718E0000000_f64, 1}}},
      .pinned =
          {{0, {0, -0.0, -0.0, 1}}, {16, {0, 1, -0.0, -0.0}}, {32, {0, -0.0, -0.0, -1}}, {48, {0, -1, -0.0, -0.0}}},
  });
});

}  // namespace
}  // namespace tables
