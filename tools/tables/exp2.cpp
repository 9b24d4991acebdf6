/*
 * Computes tables of 2^x, some of them scaled or split into parts, one row at a time from the row
 * number. exp2Fraction supplies the power in Real, and each row function returns it alone, scales
 * it or splits it. Two file-scope objects each pair the path of a header with a callback that adds
 * tables to its Output.
 */
#include "table_file.h"

namespace tables {
namespace {

// Making j a Real before the division keeps 1/64 from being cut to 0. j may be negative: -64 of
// 128 steps gives 2^(-1/2).
Real exp2Fraction(int j, int steps) { return exp2(Real(j) / steps); }

const TableFile shared("numerics/tables/exp2_hi_lo.h", [](Output& out) {
  out.add<double>({
      .name = "Exp2HiLoTable64_64f",
      .comment = "{hi, lo} of 2^(j/64).",
      .rows = 64,
      .row = [](int j) { return hiLo<double>(exp2Fraction(j, 64)); },
      .known = {{1, {0x3FF02C9A3E778061_f64, 0xBC719083535B085D_f64}}},
  });
});

const TableFile file("explog/tables/exp2.h", [](Output& out) {
  out.add<float>({
      .name = "Exp2Table512_32f",
      .comment = "2^(j/512).",
      .rows = 512,
      .row = [](int j) -> Row { return {exp2Fraction(j, 512)}; },
      .known = {{1, {0x3F802C64_f32}}, {511, {0x3FFFA756_f32}}},
  });
  out.add<float>({
      .name = "Exp2HiLoTable128_32f",
      .comment = "{hi, lo} of 2^(j/128).",
      .rows = 128,
      .row = [](int j) { return hiLo<float>(exp2Fraction(j, 128)); },
      .known = {{1, {0x3F80B1ED_f32, 0x331FB333_f32}}, {126, {0x3FFD3E0C_f32, 0x31CF486C_f32}}},
  });
  // Row 0 is the bare coefficient, since 2^0 = 1. The product is formed in Real, from a power not
  // yet rounded to double.
  out.add<double>({
      .name = "Exp2ScaledTable64_64f",
      .comment = "2^(j/64) times the leading coefficient of the quadratic for 2^(f/64).",
      .rows = 64,
      .row = [](int j) -> Row { return {0x3F0EBFBA4E01A90D_f64 * exp2Fraction(j, 64)}; },
      .known = {{1, {0x3F0F1571FBC5F70E_f64}}, {63, {0x3F1E6AEF00C19FCA_f64}}},
  });
  out.add<double>({
      .name = "Exp2ScaledTable1024_64f",
      .comment = "2^(j/1024) times the leading coefficient of the cubic for e^r.",
      .rows = 1024,
      .row = [](int j) -> Row { return {0x3FC5555556E68764_f64 * exp2Fraction(j, 1024)}; },
      .known = {{1, {0x3FC55908096AAE03_f64}}, {1023, {0x3FD551A348610137_f64}}},
  });
  out.add<double>({
      .name = "Exp2FracRelTable64",
      .comment = "{hi, rel} with 2^(j/64) = hi * (1 + rel).",
      .rows = 64,
      .row = [](int j) -> Row {
        const Row parts = hiLo<double>(exp2Fraction(j, 64));
        // hi + lo = hi * (1 + lo / hi), and hi is at least 1, so the quotient exists. In row 1 hi
        // is about 1.011, which makes rel slightly smaller than lo.
        return {parts[0], parts[1] / parts[0]};
      },
      .known = {{1, {0x3FF02C9A3E778061_f64, 0xBC7160139CD8DC5D_f64}},
                {62, {0x3FFF50765B6E4540_f64, 0x3C8A64A931D185EE_f64}}},
  });
  out.add<double>({
      .name = "Exp2SplitTable128",
      .comment = "{hi, lo} of 2^((j - 64)/128), with hi cut to 32 bits.",
      .rows = 128,
      .row = [](int j) -> Row {
        // The exponent runs from -1/2 in row 0 through 0 in row 64 to 63/128 in row 127.
        const Real power = exp2Fraction(j - 64, 128);
        // Rounding toward zero keeps the rest from going negative. A hi of 32 bits leaves 21 of a
        // double's 53 free, so its product with a factor of up to 21 bits is exact.
        const Real hi = roundToBits(power, 32, MPFR_RNDZ);
        return {hi, power - hi};
      },
      .known = {{0, {0x3FE6A09E66600000_f64, 0x3DEF3BCC908B2FB1_f64}},
                {65, {0x3FF0163DA9E00000_f64, 0x3DFB33356D84A66B_f64}},
                {126, {0x3FF6623882400000_f64, 0x3DF522249127D9E3_f64}}},
  });
});

}  // namespace
}  // namespace tables
