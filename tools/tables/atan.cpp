/*
 * Generates two arctangent tables that store each angle as a high and a low part, so that their
 * sum carries more than double precision. Each TableFile names a header and the function that adds
 * its tables, with a lambda that computes row j in multiple precision and some rows written out.
 */
#include "table_file.h"

namespace tables {
namespace {

const TableFile file("invtrig/tables/atan.h", [](Output& out) {
  out.add<double>({
      .name = "ArcTangentTable",
      .comment = "{hi, lo} of atan b, with 26 bits in hi, for b = 1.25 * 2^e and 1.75 * 2^e in turn, e = -3 to 53.",
      .rows = 114,
      .row = [](int j) -> Row {
        // Row 0 is for 1.25 * 2^-3 = 0.15625, and row 113 for 1.75 * 2^53.
        const Real angle = atan(ldexp(Real(j % 2 == 0 ? 1.25 : 1.75), j / 2 - 3));
        const Real hi = roundToBits(angle, 26);
        // The high part may lie above the angle, as in rows 6, 7 and 113, and the low part is then
        // negative.
        return {hi, angle - hi};
      },
      .known = {{0, {0x3FC3D6EEE8000000_f64, 0x3DF8CC4D8B0D1D86_f64}},
                {1, {0x3FCB90D750000000_f64, 0x3E1493051022F622_f64}},
                {6, {0x3FECAC7C58000000_f64, 0xBE0EE4186F251EC5_f64}},
                {7, {0x3FF0D38F30000000_f64, 0xBE4D22FB0B7A1B84_f64}},
                {54, {0x3FF921FB48000000_f64, 0xBE2113F690C68629_f64}},
                {55, {0x3FF921FB48000000_f64, 0x3E48FCD679103285_f64}},
                {113, {0x3FF921FB58000000_f64, -1.3909067677608432e-08}}},
  });
});

const TableFile breakpoints("numerics/tables/atan_breakpoints.h", [](Output& out) {
  out.add<double>({
      .name = "AtanBreakpointTable",
      .comment = "{b, hi, lo} with hi + lo = atan b, for b = j/2. The last row is the vertical: {1, hi, lo} of pi/2.",
      .rows = 5,
      .row = [](int j) -> Row {
        const bool vertical = j == 4;
        // No finite b has the arctangent pi/2, so the last row stores 1 in place of j/2 = 2, and a
        // reader must treat it separately.
        const Real b = vertical ? 1 : j / 2.0;
        const Row angle = hiLo<double>(vertical ? mpfr::const_pi() / 2 : atan(b));
        return {b, angle[0], angle[1]};
      },
      .known = {{1, {0.5, 0x3FDDAC670561BB4F_f64, 0x3C7A2B7F222F65E2_f64}},
                {2, {1, 0x3FE921FB54442D18_f64, 0x3C81A62633145C07_f64}},
                {3, {1.5, 0x3FEF730BD281F69B_f64, 0x3C7007887AF0CBBD_f64}},
                {4, {1, 0x3FF921FB54442D18_f64, 0x3C91A62633145C07_f64}}},
  });
});

}  // namespace
}  // namespace tables
