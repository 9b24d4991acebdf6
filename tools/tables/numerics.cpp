// The tables that several families read.
#include "table_file.h"

namespace tables {
namespace {

// The two halves of the rule join without a gap, since j / 128 equals 2 (1 + (j - 256)/256). For j
// = 1, 2048 / sqrt(1.00390625) is about 2044.01, so the row is 2044/2048 = 0.998046875.
const TableFile seeds("numerics/tables/rsqrt_seeds.h", [](Output& out) {
  out.add<double>({
      .name = "RsqrtSeedTable512",
      .comment = "1 / sqrt(a) to 11 bits, for a = 1 + j/256 (j < 256) and a = 2 (1 + (j - 256)/256).\n"
                 "The entry for a = 4 serves indices that are rounded, not truncated.",
      .rows = 513,
      .row = [](int j) -> Row { return {roundToMultiple(rec_sqrt(j < 256 ? 1 + Real(j) / 256 : Real(j) / 128), -11)}; },
      .known = {{1, {0x3FEFF00000000000_f64}}, {255, {0x3FE6A80000000000_f64}}, {511, {0x3FE0040000000000_f64}}},
  });
});

const TableFile logarithms("numerics/tables/ln_recip.h", [](Output& out) {
  out.add<double>({
      .name = "LnRecipTable65",
      .comment = "{r, hi, lo}: r is 1 / (1 + j/64) to 11 bits, hi + lo = -ln r, and hi is a multiple of 2^-42.",
      .rows = 65,
      .row = [](int j) -> Row {
        // For j = 32, 2048 * 64/96 is about 1365.33, so r is 1365/2048 = 0.66650390625. The
        // logarithms below are those of this rounded r, so its rounding adds no error to them.
        const Real r = roundToMultiple(64 / Real(64 + j), -11);
        // get_exp() counts from a significand in [1/2, 1), so ln 2 has exponent 0 and is cut at
        // 2^-42, while 0.01575 in row 1 has exponent -5 and is cut at 2^-37. Smaller logarithms
        // thus get a coarser step, which is still a multiple of 2^-42. Zero has no exponent to
        // read, hence the separate case for j = 0.
        const Real hi = j == 0 ? 0 : roundToMultiple(log(1 / r), -42 - static_cast<int>(log(1 / r).get_exp()));
        return {r, hi, log(1 / r) - hi};
      },
      .known = {{1, {0.984375, 0x3F90205658A00000_f64, 0xBD894F716C1B8BDF_f64}},
                {32, {0.66650390625, 0x3FD9F7240CC0E000_f64, 0x3D4B6291B174879D_f64}},
                {64, {0.5, 0x3FE62E42FEFA3800_f64, 0x3D2EF35793C76730_f64}}},
  });
  out.add<double>({
      .name = "LogRecipTable256",
      .comment = "{r, hi, lo}: r is 1 / (1 + (j + 1/2)/256) to 11 bits, hi + lo = -ln r, and hi has 21 bits.",
      .rows = 256,
      .row = [](int j) -> Row {
        // The half puts r at the middle of slice j. So r stays below 1 even in row 0, where it is
        // 2044/2048, and its logarithm is not zero.
        const Real r = roundToBits(256 / Real(256.5 + j), 11);
        // Cutting toward zero keeps lo from being negative. With 21 bits the lower 32 bits of the
        // double are zero, so hi times an integer of up to 32 bits is exact.
        const Real hi = roundToBits(-log(r), 21, MPFR_RNDZ);
        return {r, hi, -log(r) - hi};
      },
      .known = {{0, {0x3F7F8000_f32, 0x3F60040100000000_f64, 0x3E0575622779C19C_f64}},
                {255, {0x3F002000_f32, 0x3FE6264300000000_f64, 0x3E9FD9F2E85E3147_f64}}},
  });
});

const TableFile expAndLn("numerics/tables/exp_ln_steps.h", [](Output& out) {
  out.add<float>({
      .name = "LnRecipTable65_32fc",
      .comment = "{hi, lo, r, 0}: r is 1 / (1 + j/64) to 8 bits, hi + lo = -ln r, and hi is a multiple of 2^-14.\n"
                 "The padding makes a row one load.",
      .rows = 65,
      .row = [](int j) -> Row {
        // For j = 16, 256 * 0.8 = 204.8 rounds to 205, so r is 205/256 = 0.80078125.
        const Real r = roundToMultiple(64 / Real(64 + j), -8);
        // hi stays below 1 and so has at most 14 significant bits, which leaves 10 of a float's 24
        // free for an exact product with a small integer.
        const Real hi = roundToMultiple(log(1 / r), -14, MPFR_RNDZ);
        return {hi, log(1 / r) - hi, r, 0};
      },
      .known = {{0, {0, 0, 1, 0}},
                {1, {0x3C810000_f32, 0x35ACB127_f32, 0x3F7C0000_f32, 0}},
                {16, {0x3E637000_f32, 0x387DE378_f32, 0x3F4D0000_f32, 0}},
                {64, {0x3F317000_f32, 0x3805FDF4_f32, 0.5, 0}}},
  });
  out.add<double>({
      .name = "LnStepTable257",
      .comment = "{ln a, 1 / a} for a = 1 + j/256.",
      .rows = 257,
      .row = [](int j) -> Row {
        // a runs from 1 to 2 with both ends included, so index 256, reached by rounding up or by
        // taking the next row, is valid.
        const Real a = 1 + Real(j) / 256;
        return {log(a), 1 / a};
      },
      .known = {{1, {0x3F6FF00AA2B10BC0_f64, 0x3FEFE01FE01FE020_f64}},
                {128, {0x3FD9F323ECBF984C_f64, 0x3FE5555555555555_f64}},
                {255, {0x3FE61E3EFDA46467_f64, 0x3FE0080402010080_f64}}},
  });
  out.add<float>({
      .name = "Exp2TruncRelTable128_32f",
      .comment = "{hi, rel} with 2^(j/128) = hi * (1 + rel), and hi rounded toward zero.",
      .rows = 128,
      .row = [](int j) -> Row {
        // hi is already a float value when rel is formed, so rel makes up for exactly what that
        // conversion cut off. It is zero or positive, and below 2^-23.
        const Real power = exp2(Real(j) / 128), hi = roundTo<float>(power, MPFR_RNDZ);
        return {hi, (power - hi) / hi};
      },
      .known = {{1, {0x3F80B1ED_f32, 0x331ED669_f32}},
                {2, {0x3F8164D1_f32, 0x33F11BE4_f32}},
                {64, {0x3FB504F3_f32, 0x329302AE_f32}},
                {126, {0x3FFD3E0C_f32, 0x31518A42_f32}}},
  });
});

}  // namespace
}  // namespace tables
