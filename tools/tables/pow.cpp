// The tables of the real Pow and Powx.
#include "table_file.h"

namespace tables {
namespace {

// The leading 23 significant bits of log2 e. Rounding this value to 23 bits leaves it unchanged,
// which is why the rows that stand for 1 in the third stage hold it exactly.
Real log2eHi() { return 0x3FF7154740000000_f64; }
// i may be negative: the later stages use onePlus(i - 32, 1024) and the like for numbers below 1.
// Converting i first avoids an integer division.
Real onePlus(int i, int steps) { return 1 + Real(i) / steps; }

// x cut toward zero to a multiple of 2^exponent, and the rest.
Row cutAt(const Real& x, int exponent) {
  // With rounding toward zero both parts have the sign of x, or are zero, and the rest is smaller
  // than 2^exponent in magnitude.
  const Real hi = roundToMultiple(x, exponent, MPFR_RNDZ);
  return {hi, x - hi};
}

// The upper indices of the second and the third stage stand for numbers just below 1, whose bits are twice as fine.
Real stage1(int i) { return roundToBits(1 / onePlus(i, 32), 15); }
// Row 14 stands for 1 + 14/512 and row 15 for 1 - 17/1024, so the index wraps from the largest
// number above 1 to the smallest below it. Rows 0 and 32 both stand for 1. Code that forms the
// index must wrap at the same place.
Real stage2(int i) { return roundToBits(1 / (i <= 14 ? onePlus(i, 512) : onePlus(i - 32, 1024)), 15); }
// Here the wrap lies between row 60, for 1 + 60/32768, and row 61, for 1 - 67/65536.
Real stage3(int i) { return roundToBits(log2eHi() / (i <= 60 ? onePlus(i, 32768) : onePlus(i - 128, 65536)), 23); }

const TableFile stages("power/tables/pow_stages.h", [](Output& out) {
  out.add<double>({
      .name = "PowRecipStage1",
      .comment = "1 / (1 + i/32) to 15 bits.",
      .rows = 33,
      .row = [](int i) -> Row { return {stage1(i)}; },
      .known = {{0, {1}}, {32, {0.5}}},
  });
  // Taking off 1 keeps the values between about -0.42 and 0.56 and makes row 32 exactly zero, so
  // an argument just below a power of two loses nothing to cancellation. Whoever reads rows 16 and
  // up must add the 1 to the binary exponent.
  out.add<double>({
      .name = "PowLog2Stage1",
      .comment = "{hi, lo} of -log2 PowRecipStage1[i], less 1 from i = 16 on. hi is a multiple of 2^-42.",
      .rows = 33,
      .row = [](int i) { return cutAt(log2(1 / stage1(i)) - (i >= 16 ? 1 : 0), -42); },
      .known = {{0, {0, 0}}, {32, {0, 0}}},
  });
  out.add<double>({
      .name = "PowRecipStage2",
      .comment = "1 / (1 + i/512) up to i = 14, then 1 / (1 - (32 - i)/1024), to 15 bits.",
      .rows = 33,
      .row = [](int i) -> Row { return {stage2(i)}; },
      .known = {{0, {1}}, {32, {1}}},
  });
  // From row 15 on the reciprocal exceeds 1, so both parts are negative, or zero in row 32.
  out.add<double>({
      .name = "PowLog2Stage2",
      .comment = "{hi, lo} of -log2 PowRecipStage2[i]. hi is a multiple of 2^-42.",
      .rows = 33,
      .row = [](int i) { return cutAt(log2(1 / stage2(i)), -42); },
  });
  out.add<double>({
      .name = "PowRecipStage3",
      .comment = "Log2eHi / (1 + i/32768) up to i = 60, then Log2eHi / (1 - (128 - i)/65536), to 23 bits.",
      .rows = 129,
      .row = [](int i) -> Row { return {stage3(i)}; },
      .known = {{0, {log2eHi()}}, {128, {log2eHi()}}},
  });
  // With R the row of PowRecipStage3, log2 x = log2(Log2eHi / R) + log2(x R / Log2eHi). The factor
  // cancels, yet x R - Log2eHi is already close to the first term of the second logarithm.
  out.add<double>({
      .name = "PowLog2Stage3",
      .comment = "{hi, lo} of log2(Log2eHi / PowRecipStage3[i]). hi is a multiple of 2^-42.",
      .rows = 129,
      .row = [](int i) { return cutAt(log2(log2eHi() / stage3(i)), -42); },
  });
});

Real reciprocal1025(int i) { return roundToBits(log2eHi() / onePlus(i, 1024), 23); }
// The switch at 512, which stands for 1.5, takes the value from about 0.584 down to -0.415. Both
// tables of logarithms below use this function, so they share the switch and need the same
// reciprocals.
Real logarithm1025(int i) { return log2(log2eHi() / reciprocal1025(i)) - (i >= 512 ? 1 : 0); }

const TableFile base2("power/tables/pow_base2.h", [](Output& out) {
  out.add<double>({
      .name = "PowLog2RecipTable1025",
      .comment = "Log2eHi / (1 + i/1024) to 23 bits.",
      .rows = 1025,
      .row = [](int i) -> Row { return {reciprocal1025(i)}; },
      .known = {{1, {0x3FF70F8340000000_f64}}, {512, {0x3FEEC709C0000000_f64}}, {1024, {0x3FE7154740000000_f64}}},
  });
  out.add<double>({
      .name = "PowLog2Table1025",
      .comment = "{hi, lo} of log2(Log2eHi / PowLog2RecipTable1025[i]), less 1 from i = 512 on. hi has 21 bits.",
      .rows = 1025,
      .row = [](int i) -> Row {
        // A number of bits, not a fixed multiple, so small logarithms keep a finer hi. The lower
        // 32 bits of hi are zero as a double.
        const Real hi = roundToBits(logarithm1025(i), 21, MPFR_RNDZ);
        return {hi, logarithm1025(i) - hi};
      },
      .known = {{1, {0x3F5712E100000000_f64, 0x3E0EE8A22F7C5987_f64}},
                {512, {0xBFDA8FF900000000_f64, 0xBE86302155DF0DE3_f64}},
                {1024, {0, 0}}},
  });
  out.add<double>({
      .name = "PowxLog2Table1025_64f",
      .comment = "The same logarithms in one part.",
      .rows = 1025,
      .row = [](int i) -> Row { return {logarithm1025(i)}; },
      .known = {{1, {0x3F5712E1F745117C_f64}}, {511, {0x3FE2B050CB80A2F0_f64}}, {512, {0xBFDA8FF9B1810AAF_f64}}},
  });
  // The pinned lo of row 64 ends in 455, one unit off the rule: the halved row 64 of
  // CoshExp2Table128_64f, which the rule does reproduce, ends in 456.
  out.add<double>({
      .name = "PowExp2Table128",
      .comment = "{hi, lo} of 2^(j/128).",
      .rows = 128,
      .row = [](int j) { return hiLo<double>(exp2(Real(j) / 128)); },
      .known = {{1, {0x3FF0163DA9FB3335_f64, 0x3C9B61299AB8CDB7_f64}}},
      .pinned = {{64, {0x3FF6A09E667F3BCD_f64, 0xBC9BDD3413B26455_f64}}},
  });
});

// 1 - 7.16e-9, which centres the error of linear interpolation on zero.
Real interpolationFactor() { return 0x3FEFFFFFFC27DD9E_f64; }

const TableFile interpolated("power/tables/pow_interpolated.h", [](Output& out) {
  out.add<double>({
      .name = "PowExp2Table2048",
      .comment = "2^(j/2048) rounded, times (1 - 7.16e-9), rounded again: about a quarter of the rows are one unit\n"
                 "from the nearest value. The factor centres the error of linear interpolation on zero.",
      .rows = 2048,
      .row = [](int j) -> Row {
        // A chord of 2^x lies above the curve by at most (ln 2 / 2048)^2 / 8, about 1.43e-8 of the
        // value, and the factor takes off half of that. Both roundings count: a single one at the
        // end would change some rows.
        return {roundTo<double>(interpolationFactor() * roundTo<double>(exp2(Real(j) / 2048)))};
      },
      .known = {{0, {interpolationFactor()}}},
  });
});

}  // namespace
}  // namespace tables
