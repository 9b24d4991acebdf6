// The tables of the real logarithms. Most have a row for each integer R from `least` to 2 * least.
#include "table_file.h"

namespace tables {
namespace {

using Logarithm = Real (*)(const Real&);

// A one-argument wrapper that fits the Logarithm pointer; the library's own log also has a
// rounding mode parameter.
Real natural(const Real& x) { return log(x); }
Real decimal(const Real& x) { return log10(x); }

// log(1024 / R), or log(512 / R) where that is nearer to 0.
auto centredRows(Logarithm logarithm) {
  return [=](int j) -> Row {
    const int r = 512 + j;
    // 724 is the last integer below 512 sqrt 2, where the two choices are equally far from 0. R =
    // 724 gives ln(512 / 724), about -0.3465, and R = 725 gives ln(1024 / 725), about 0.3453. Both
    // end rows are 0.
    return {logarithm(Real(r <= 724 ? 512 : 1024) / r)};
  };
}

// log(2 least / R) - bias * (log2Hi + log2Lo), with a high part that adds exactly to any multiple of log2Hi.
struct BiasedRows {
  Logarithm logarithm;
  // least is the R of row 0, so a full table has least + 1 rows; bias is the number of log 2
  // subtracted from each row.
  int least, bias;
  // The two parts must be the kernel's own constants, bit for bit, or the cancellation in row 0 is
  // lost. log2Lo may be negative.
  Real log2Hi, log2Lo;
  // With -40 and a bias of 1023 for ln, high parts are multiples of 2^-40 below 2^10 in size,
  // which takes at most 50 of a double's 53 bits.
  int headUnit;  // the logarithm's share of the high part is a multiple of 2^headUnit

  // Row 0 stands for log 2 - bias * log 2. For binary64 that is -1022 log 2, which the exponent
  // field 1022 of an x just below 1 cancels.
  Row operator()(int j) const {
    // The first row takes log 2 as the kernel does, so that it cancels exactly just below x = 1.
    if (j == 0) return {(1 - bias) * log2Hi, (1 - bias) * log2Lo};
    const Real value = logarithm(Real(2 * least) / (least + j));
    const Real head = roundToMultiple(value, headUnit);
    // What the rounding of head leaves out goes to the low part, so the two columns still add up
    // to value - bias * (log2Hi + log2Lo). In the last row value is 0 and only the bias terms
    // remain.
    return {head - bias * log2Hi, (value - head) - bias * log2Lo};
  }
};

const TableFile centredFile("numerics/tables/ln_centred.h", [](Output& out) {
  out.add<double>({
      .name = "LnTable513_64f",
      .comment = "For R = 512 + j: ln(512 / R) up to R = 724, then ln(1024 / R).",
      .rows = 513,
      .row = centredRows(natural),
      .known = {{1, {0xBF5FF802A9AB10E6_f64}}, {212, {0xBFD62C82F2B9C795_f64}}, {213, {0x3FD61965CDB02C1F_f64}}},
  });
});

const TableFile lnFile("explog/tables/ln.h", [](Output& out) {
  out.add<double>({
      .name = "LnHiLoTable513_64f",
      .comment = "{hi, lo} of ln(1024 / R) - 1023 L, for R = 512 + j and the kernel's short two-part L = ln 2.",
      .rows = 513,
      .row = BiasedRows{natural, 512, 1023, 0x3FE62E42FEFA0000_f64, 0x3D7CF79ABC9E0000_f64, -40},
      .known = {{1, {0xC086232FDC7AD828_f64, 0xBE1CEFCFFDA73B6A_f64}},
                {212, {0xC08625F16DD8DA28_f64, 0xBE1CF1984236A6E3_f64}},
                {512, {0xC08628B76E3A4180_f64, 0xBE1CF05CD5EED880_f64}}},
  });
  out.add<float>({
      .name = "Log1pTable_32f_A24",
      .comment = "{hi, lo} of ln(256 / R) - 127 L, for R = 128 + j and the kernel's short two-part L = ln 2.",
      .rows = 129,
      .row = BiasedRows{natural, 128, 127, 0x3F317200_f32, 0x35BFBE00_f32, -14},
      .known = {{0, {0xC2AEAC38_f32, 0xB93CBF08_f32}},
                {72, {0xC2AF90B4_f32, 0xB95AB0EE_f32}},
                {127, {0xC2B00D1C_f32, 0xB936392B_f32}},
                {128, {0xC2B00F1C_f32, 0xB93E3E84_f32}}},
  });
});

const TableFile log10File("explog/tables/log10.h", [](Output& out) {
  out.add<double>({
      .name = "Log10Table513_64f",
      .comment = "For R = 512 + j: log10(512 / R) up to R = 724, then log10(1024 / R).",
      .rows = 513,
      .row = centredRows(decimal),
      .known = {{1, {0xBF4BC48A867884B7_f64}}, {212, {0xBFC3428E2540096D_f64}}, {213, {0x3FC331F403985097_f64}}},
  });
  out.add<double>({
      .name = "Log10Table_64f_A53",
      .comment = "{hi, lo} of log10(444 / R) - 1023 L, for R = 222 + j and the kernel's short two-part L = log10 2.",
      .rows = 223,
      .row = BiasedRows{decimal, 222, 1023, 0x3FD34413509F0000_f64, 0x3D7E7FBCC47C0000_f64, -40},
      .known = {{0, {0xC0733A7146F6B080_f64, 0xBE1E707CE619C200_f64}},
                {34, {0xC0733B6EC42D4D20_f64, 0xBE1E785C9C4620D4_f64}},
                {222, {0xC0733F424BCAD840_f64, 0xBE1E781CD54AE100_f64}}},
  });
  // log2Hi lies above log10 2 here and log2Lo is negative, so the low parts in the known rows come
  // out positive.
  out.add<float>({
      .name = "Log10Table_32f_A24",
      .comment = "{hi, lo} of log10(222 / R) - 127 L, for R = 111 + j and the kernel's short two-part L = log10 2.",
      .rows = 112,
      .row = BiasedRows{decimal, 111, 127, 0x3E9A2100_f32, 0xB64AF600_f32, -14},
      .known = {{0, {0xC217B87C_f32, 0x39C7CA28_f32}},
                {1, {0xC217BC7E_f32, 0x39D1AA37_f32}},
                {17, {0xC217F7DE_f32, 0x39CD2EDA_f32}},
                {111, {0xC218ECBE_f32, 0x39C96014_f32}}},
  });
  out.add<double>({
      .name = "Log10RecipTable65",
      .comment =
          "{r * 111/256, hi, lo}: r is 1 / (1 + j/64) to 7 bits, hi + lo = -log10 r, and hi is a multiple of 2^-42.",
      .rows = 65,
      .row = [](int j) -> Row {
        // For j = 1, 128 * 64 / 65 is about 126.03, so r = 126 / 128. The first column is then
        // exact, since r * 111 / 256 is a multiple of 2^-15.
        const Real r = roundToMultiple(64 / Real(64 + j), -7);
        const Real value = log10(1 / r);
        // The unit follows the size of value, so a smaller logarithm gets a coarser one: near 0.30
        // in row 64 the exponent is -1 and the unit 2^-42, near 0.0068 in row 1 it is -7 and the
        // unit 2^-36. Row 0 is set apart because its value is 0, which has no usable exponent.
        const Real hi = j == 0 ? 0 : roundToMultiple(value, -43 - static_cast<int>(value.get_exp()));
        return {r * 111 / 256, hi, value - hi};
      },
      .known = {{1, {0x3FDB510000000000_f64, 0x3F7C03A80B000000_f64, 0xBD7A1FAC7D2AE08E_f64}},
                {32, {0x3FD26D8000000000_f64, 0x3FC6C1DB5F9BC000_f64, 0xBD3994B8986FE812_f64}},
                {64, {0x3FCBC00000000000_f64, 0x3FD34413509F8000_f64, 0xBD380433B83B532A_f64}}},
  });
});

}  // namespace
}  // namespace tables
