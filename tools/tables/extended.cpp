// The tables of the extended-precision routines.
#include <algorithm>

#include "table_file.h"

namespace tables {
namespace {

// The rest is taken in Real and carries a sign: it is negative where the head was rounded up.
Row headAndRest(const Real& x, const Real& head) { return {head, x - head}; }

// The reciprocal of the midpoint of [1 + j/256, 1 + (j + 1)/256), to the nearest multiple of
// 2^-11. For j = 128, 256 / 384.5 is about 1363.56 / 2048, so r = 1364 / 2048.
Real logReciprocal(int j) { return roundToMultiple(256 / (256 + j + Real(0.5)), -11); }

const TableFile logarithms("complex/tables/ext_log.h", [](Output& out) {
  out.add<double>({
      .name = "ExtLogTable",
      .comment = "{hi, lo} of -ln r for the r of LogRecipTable256, with a hi of 40 bits.",
      .rows = 256,
      .row =
          [](int j) {
            // The logarithm is that of the rounded r, not of the midpoint, so the rounding of r
            // adds no error to it. r stays below 1, hence the logarithm is positive.
            const Real logarithm = -log(logReciprocal(j));
            return headAndRest(logarithm, roundToBits(logarithm, 40));
          },
      .known = {{128, {0x3FDA0325ED150000_f64, 0xBD22DC20B0D5E095_f64}}},
  });
});

const TableFile angles("complex/tables/ext_atan.h", [](Output& out) {
  out.add<double>({
      .name = "ExtAtanAngleTable",
      .comment =
          "{hi, lo} of the angle of the point k steps along the path (128, 0), (128, 128), (-128, 128), (-128, 0);\n"
          "hi has 32 bits.",
      .rows = 513,
      .row =
          [](int k) {
            // The clamps trace the path: k = 1 is the point (128, 1), k = 128 the corner (128,
            // 128) with angle pi/4, k = 256 the point (0, 128) with pi/2, and k = 512 the point
            // (-128, 0) with pi.
            const Real angle = atan2(Real(std::min({k, 128, 512 - k})), Real(std::clamp(256 - k, -128, 128)));
            return headAndRest(angle, roundToBits(angle, 32));
          },
      .known = {{1, {0x3F7FFFD555C00000_f64, 0xBD5115A34BFCEE57_f64}},
                {128, {0x3FE921FB54400000_f64, 0x3DC0B4611A626331_f64}},
                {512, {0x400921FB54400000_f64, 0x3DE0B4611A626331_f64}}},
  });
});

const TableFile tangents("complex/tables/ext_tan.h", [](Output& out) {
  // Rows start at t = pi/64 because cot t has no value at 0.
  out.add<double>({
      .name = "ExtTanTables",
      .comment = "{hi, lo} of tan t + cot t, of -cot t and of tan t, for t = j pi/64 in row j - 1; hi has 24 bits.",
      .rows = 16,
      .row =
          [](int row) {
            // Dropping the last bits makes tan(pi/4) exact.
            const Real tangent = roundToBits(tan((row + 1) * mpfr::const_pi() / 64), kPrecision - 8);
            Row columns;
            // This order fixes the six columns. Row 15 has t = pi/4 and a tangent of exactly 1,
            // which gives 2, -1 and 1 with low parts of 0.
            for (const Real& x : {tangent + 1 / tangent, -1 / tangent, tangent}) {
              for (const Real& part : hiLo<float>(x)) columns.push_back(part);
            }
            return columns;
          },
      .known = {{15, {2, 0, -1, 0, 1, 0}}},
  });
});

const TableFile powers("complex/tables/ext_exp2.h", [](Output& out) {
  out.add<double>({
      .name = "ExtExp2Table",
      .comment = "{hi, lo} of 2^(j/256) in row j + 128; hi is a multiple of 2^-31.",
      .rows = 257,
      .row =
          [](int row) {
            // Row 0 is 2^(-1/2), row 128 is 1 and row 256 is 2^(1/2). Both ends are present, and
            // in the known rows the last is exactly twice the first.
            const Real power = exp2(Real(row - 128) / 256);
            return headAndRest(power, roundToMultiple(power, -31));
          },
      .known = {{0, {0x3FE6A09E66800000_f64, 0xBD98866DEE9A09D9_f64}},
                {1, {0x3FE6B052FA800000_f64, 0xBDD5D183CB8E15A7_f64}},
                {256, {0x3FF6A09E66800000_f64, 0xBDA8866DEE9A09D9_f64}}},
  });
});

const TableFile chunks("complex/tables/ext_four_over_pi.h", [](Output& out) {
  out.add<long double>({
      .name = "ExtFourOverPiChunks",
      .comment = "Chunks of 31 bits that add up to 4/pi, after a zero: as many as the largest binary64 angle needs.",
      .rows = 40,
      .row = [](int k) -> Row {
        // Digit k of 2/pi in base 2^31: floor drops the later digits and fmod the earlier ones.
        // The last row reaches 31 * 39 = 1209 bits past the point, so pi needs far more precision
        // than a double; 1500 bits leave a margin.
        const Real digit = fmod(floor(ldexp(2 / mpfr::const_pi(1500), 31 * k)), 0x1p31);
        // The extra factor of 2 turns 2/pi into 4/pi. Row 0 is 0 since 2/pi is below 1; in row 1
        // the digit 0x517CC1B7 times 2^-30 is 0xA2F9836Ep-31.
        return {ldexp(digit, 1 - 31 * k)};
      },
      .known = {{0, {0}}, {1, {0xA2F9836Ep-31}}, {2, {0x9C882A50p-64}}},
  });
});

}  // namespace
}  // namespace tables
