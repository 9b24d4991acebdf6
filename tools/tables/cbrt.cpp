/*
 * Generates the tables for cube roots and their reciprocals, with [1, 2) cut into 32 intervals.
 * The root tables hold three groups of 32 rows, one for each remainder of the exponent modulo 3,
 * and split each value into a high double and the rest. The seed table holds a cubic for each
 * interval instead.
 */
#include "fit.h"
#include "table_file.h"

namespace tables {
namespace {

// Interval 0 has the midpoint 65/64, and interval 31 has 127/64.
Real midpoint(int j) { return 1 + Real(2 * j + 1) / 64; }
// Row 30 has r = 0 and c = 125/64, so its root is exactly 1.25. Row 32 starts again at interval 0
// with r = 1.
Real root(int row) { return cbrt(ldexp(midpoint(row % 32), row / 32)); }
// Rounding toward zero keeps the high part of these positive values from exceeding them, so the
// low part is never negative.
Real highPart(const Real& x) { return roundTo<double>(x, MPFR_RNDZ); }
Real lowPart(const Real& x) { return x - highPart(x); }

const TableFile file("power/tables/cbrt.h", [](Output& out) {
  out.add<double>({
      .name = "CbrtRecipTable32",
      .comment = "-1 / c, where c = 1 + (2j + 1)/64 is the midpoint of interval j.",
      .rows = 32,
      .row = [](int j) -> Row { return {-1 / midpoint(j)}; },
      .known = {{0, {0xBFEF81F81F81F820_f64}}, {31, {0xBFE0204081020408_f64}}},
  });
  out.add<double>({
      .name = "CbrtRootHi96",
      .comment = "cbrt(2^r c) in row 32 r + j, rounded toward zero.",
      .rows = 96,
      .row = [](int j) -> Row { return {highPart(root(j))}; },
      .known =
          {{0, {0x3FF01539221D4C97_f64}}, {30, {1.25}}, {32, {0x3FF443604B34D9B2_f64}}, {95, {0x3FFFEA9C61E47CD3_f64}}},
  });
  out.add<double>({
      .name = "CbrtRootLo96",
      .comment = "The rest of cbrt(2^r c).",
      .rows = 96,
      .row = [](int j) -> Row { return {lowPart(root(j))}; },
  });
  // The reciprocal is taken of the unrounded root and then split, so it does not inherit the
  // rounding of CbrtRootHi96.
  out.add<double>({
      .name = "InvCbrtRootHi96",
      .comment = "1 / cbrt(2^r c) in row 32 r + j, rounded toward zero.",
      .rows = 96,
      .row = [](int j) -> Row { return {highPart(1 / root(j))}; },
      .known = {{0, {0x3FEFD5C5BF0441DA_f64}}, {95, {0x3FE00AB8F9D2F374_f64}}},
  });
  out.add<double>({
      .name = "InvCbrtRootLo96",
      .comment = "The rest of 1 / cbrt(2^r c).",
      .rows = 96,
      .row = [](int j) -> Row { return {lowPart(1 / root(j))}; },
      .known = {{0, {0x3C5333601309B626_f64}}},
  });
  out.add<double>({
      .name = "InvCbrtSeedTable32",
      .comment = "A cubic in m, constant term first, within 2^-29.88 of 1 / cbrt(m) on interval j.",
      .rows = 32,
      .row =
          [](int j) {
            // The fit is in m itself, over [1 + j/32, 1 + (j+1)/32], not in the distance from the
            // midpoint.
            return chebyshevFit([](const Real& m) { return 1 / cbrt(m); }, 1 + Real(j) / 32, 1 + Real(j + 1) / 32, 3);
          },
      .pinned = {{0, {0x3FFB834F43415315_f64, 0xBFF451BBAD93F39D_f64, 0x3FE6DDBB9EB835D6_f64, 0xBFC5038B2A767435_f64}},
                 {31,
                  {0x3FF601C785A79566_f64, 0xBFE0A2B764428343_f64, 0x3FC329817CC11B5C_f64, 0xBF92068C695578ED_f64}}},
  });
});

}  // namespace
}  // namespace tables
