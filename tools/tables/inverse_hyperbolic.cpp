/*
 * Computes tables of logarithms on [1, 2] for inverse hyperbolic functions. One table holds cubics
 * for ln m, from chebyshevFit or a Taylor expansion; the others hold ln c or -ln r in two parts
 * beside a reciprocal. gridPoint supplies the points 1 + j/steps for all of them.
 */
#include "fit.h"
#include "table_file.h"

namespace tables {
namespace {

Real gridPoint(int j, int steps) { return 1 + Real(j) / steps; }

// The Taylor cubic of ln m about c, in powers of m.
Row taylorCubic(const Real& c) { return {log(c) - Real(11) / 6, 3 / c, -3 / (2 * c * c), 1 / (3 * c * c * c)}; }

// Chebyshev nodes lie inside an interval, so a fitted cubic would not meet ln m exactly at its
// ends. The first row therefore expands about its left end and the last about its right end; at m
// = 1 the former gives -11/6 + 3 - 3/2 + 1/3 = 0.
Row logCubic(int j) {
  if (j == 0) return taylorCubic(1);
  if (j == 255) return taylorCubic(2);
  return chebyshevFit([](const Real& m) { return log(m); }, gridPoint(j, 256), gridPoint(j + 1, 256), 3);
}

const TableFile file("hyperbolic/tables/logarithms.h", [](Output& out) {
  out.add<double>({
      .name = "LogCubicTable256",
      .comment =
          "ln m on [1 + j/256, 1 + (j + 1)/256) as a cubic in m, constant term first. The first and the last row\n"
          "are the Taylor cubics about 1 and 2, so that ln 1 is exactly 0.",
      .rows = 256,
      .row = logCubic,
      .known = {{0, {0xBFFD555555555555_f64, 3, -1.5, 0x3FD5555555555555_f64}},
                {255, {0xBFF23E33D5D8385E_f64, 1.5, -0.375, 0x3FA5555555555555_f64}}},
      .pinned = {{1, {0xBFFD3DC088C7CBF6_f64, 0x4007DCBA530B9FE1_f64, 0xBFF7B9A781B77A52_f64, 0x3FD4F7CD91E2CBC0_f64}},
                 {128,
                  {0xBFF6D3396D535C6F_f64, 0x3FFFF55BA01CE59E_f64, 0xBFE54726CCE4EAAB_f64, 0x3FB92F7E336F2DBA_f64}}},
  });
  out.add<double>({
      .name = "AcoshLogTable256_64f",
      .comment =
          "{hi, lo, 1 / c} for c = 1 + j/256: hi + lo = ln c, and hi is rounded toward zero. Atanh reads it too.",
      .rows = 256,
      .row = [](int j) -> Row {
        const Real c = gridPoint(j, 256);
        // ln c is never negative here, so rounding toward zero leaves lo at 0 or above. Row 0 is
        // {0, 0, 1}.
        const Real hi = roundTo<double>(log(c), MPFR_RNDZ);
        return {hi, log(c) - hi, 1 / c};
      },
      .known = {{1, {0x3F6FF00AA2B10BC0_f64, 0x3C02821AD5A6D353_f64, 0x3FEFE01FE01FE020_f64}},
                {2, {0x3F7FE02A6B106788_f64, 0x3C2F86ED20723B85_f64, 0x3FEFC07F01FC07F0_f64}},
                {128, {0x3FD9F323ECBF984B_f64, 0x3C8E56D1AECDE80A_f64, 0x3FE5555555555555_f64}},
                {255, {0x3FE61E3EFDA46466_f64, 0x3C92F246C090828E_f64, 0x3FE0080402010080_f64}}},
  });
  out.add<double>({
      .name = "AsinhLogRecipTable65_A26",
      .comment = "{r, hi, lo}: r is 1 / (1 + j/64) to 12 bits, hi + lo = -ln r, and hi is cut to a multiple of 2^-43.",
      .rows = 65,
      .row = [](int j) -> Row {
        // For j = 32, 4096 / 1.5 is about 2730.67, so r = 2731 / 4096. Row 64 gives exactly 1/2,
        // and its logarithm is ln 2.
        const Real r = roundToMultiple(1 / gridPoint(j, 64), -12);
        // The logarithm is that of the rounded r, so hi + lo matches the r in the same row. Being
        // below 1 and a multiple of 2^-43, hi takes at most 43 bits and leaves low bits of the
        // double clear.
        const Real hi = roundToMultiple(log(1 / r), -43, MPFR_RNDZ);
        return {r, hi, log(1 / r) - hi};
      },
      .known = {{1, {0x3FEF820000000000_f64, 0x3F8FBEA8B13C0000_f64, 0x3CDEC927B17E4E13_f64}},
                {32, {0x3FE5560000000000_f64, 0x3FD9F123F4BF6800_f64, 0x3D36892015F2401F_f64}},
                {63, {0x3FE0200000000000_f64, 0x3FE5EE82AA241800_f64, 0x3D2202380CDA46BE_f64}},
                {64, {0.5, 0x3FE62E42FEFA3800_f64, 0x3D2EF35793C76730_f64}}},
  });
});

}  // namespace
}  // namespace tables
