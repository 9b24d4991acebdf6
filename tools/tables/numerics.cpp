// The tables that several families read.
#include "table_file.h"

namespace tables {
namespace {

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
        const Real r = roundToMultiple(64 / Real(64 + j), -11);
        const Real hi = j == 0 ? 0 : roundToMultiple(log(1 / r), -42 - static_cast<int>(log(1 / r).get_exp()));
        return {r, hi, log(1 / r) - hi};
      },
      .known = {{1, {0.984375, 0x3F90205658A00000_f64, 0xBD894F716C1B8BDF_f64}},
                {32, {0.66650390625, 0x3FD9F7240CC0E000_f64, 0x3D4B6291B174879D_f64}},
                {64, {0.5, 0x3FE62E42FEFA3800_f64, 0x3D2EF35793C76730_f64}}},
  });
});

}  // namespace
}  // namespace tables
