/*
 * Builds the rows of the float and double tables for sinh and cosh. An argument is split into a
 * multiple of ln 2 / 8, ln 2 / 16 or a finer step, and a remainder r; a row holds either values at
 * that multiple or a polynomial in r fitted over half a step to each side. Rows stay in working
 * precision until they are written, except where a helper rounds one part early because another
 * part must make up for exactly that rounding. Pinned rows replace what the rule yields, so a
 * change to a helper does not reach them.
 */
#include "fit.h"
#include "table_file.h"

namespace tables {
namespace {

Real ln2Times(int j, int steps) { return mpfr::const_log2() * j / steps; }
// With a = j ln 2 / steps this is e^a / 2, so a negative j gives e^-a / 2.
Real halfExp2(int j, int steps) { return exp2(Real(j) / steps) / 2; }

// f(j ln 2 / 16 + r) as a cubic in r.
Row cubicAround(const RealFunction& f, int j) {
  // The reach is half the spacing of the centres, so neighbouring rows meet and leave no gap.
  const Real centre = ln2Times(j, 16), reach = ln2Times(1, 32);
  return chebyshevFit([&](const Real& r) { return f(centre + r); }, -reach, reach, 3);
}

// Leaves in c[0] only what twice the stored c[2] lacks of the constant term.
Row splitConstantTerm(Row c) {
  // For sinh and cosh alike c[2] is about half the value at the centre, so twice c[2] nearly
  // restores it. The float rounding matters, because c[0] must correct the c[2] that is stored. In
  // row 240 twice c[2] is 16384.640625 and c[0] is about -0.64066, which together give nearly
  // 16384, the value at 15 ln 2.
  c[0] -= 2 * roundTo<float>(c[2]);
  return c;
}

Row sinhCubic(int j) {
  // Near zero sinh a is almost a, so fitting only the difference keeps the relative accuracy of
  // small results. These rows keep their whole constant term; whoever reads them adds a, and must
  // switch to 2 c[2] at row 32.
  if (j < 32) return cubicAround([](const Real& a) { return sinh(a) - a; }, j);
  return splitConstantTerm(cubicAround([](const Real& a) { return sinh(a); }, j));
}

// cosh is at least 1, so no row needs the treatment of small arguments. In row 0, c[2] is just
// under 1/2 and c[0] holds the 4.9e-5 that is lacking.
Row coshCubic(int j) {
  return splitConstantTerm(cubicAround([](const Real& a) { return cosh(a); }, j));
}

// sinh(j ln 2 / 8), exactly where j / 8 is an integer k: 2^(k-1) - 2^(-k-1), which for k = 27 lies halfway between two
// binary64 numbers, so that only the exact value rounds the right way.
Real sinhAtEighth(int j) {
  if (j % 8 != 0) return sinh(ln2Times(j, 8));
  const int k = j / 8;
  // The working precision holds this difference exactly. For j = 216, k is 27; the numbers just
  // below 2^26 are 2^-27 apart, so 2^26 - 2^-28 is a tie, which goes to the even neighbour 2^26.
  return (exp2(Real(k)) - exp2(Real(-k))) / 2;
}

// sinh(j ln 2 / 8 + r) to degree 7. The value and the slope at r = 0 are rounded before the rest is fitted, so that
// away from the centre the higher terms make up for most of those two roundings.
Row sinhSeptic(int j) {
  const Real centre = ln2Times(j, 8), reach = ln2Times(1, 16);
  // Both are rounded here because the fit below must see the stored numbers. It approximates (sinh
  // - value) / r, and the slope stands in at r = 0, where that quotient would be 0/0.
  const Real value = roundTo<double>(sinhAtEighth(j)), slope = roundTo<double>(cosh(centre));
  Row c =
      chebyshevFit([&](const Real& r) { return r == 0 ? slope : (sinh(centre + r) - value) / r; }, -reach, reach, 6);
  // The quotient has degree 6. Placing the value in front shifts each coefficient up one power,
  // which gives degree 7.
  c.insert(c.begin(), value);
  return c;
}

const TableFile binary32("hyperbolic/tables/sinh_cosh_32f.h", [](Output& out) {
  out.add<float>({
      .name = "SinhCoeffTable256_32f",
      .comment =
          "Cubics in r, constant term first, for a = j ln 2 / 16 + r. They give sinh a - a in the first 32 rows, and\n"
          "sinh a - 2 c[2] in the others.",
      .rows = 256,
      .row = sinhCubic,
      .pinned = {{0, {0x00000000_f32, 0x2900542E_f32, 0xADC1203E_f32, 0x3E2AAB2E_f32}},
                 {1, {0x37635DB6_f32, 0x3A760862_f32, 0x3CB181AA_f32, 0x3E2ACD5A_f32}},
                 {31, {0x3EE22676_f32, 0x3F85DAD6_f32, 0x3F6470AB_f32, 0x3EAE7CC9_f32}},
                 {32, {0xB899C128_f32, 0x40080000_f32, 0x3F700267_f32, 0x3EB5560B_f32}},
                 {100, {0xBAC36CA7_f32, 0x42183EAA_f32, 0x419832BD_f32, 0x40CB24F0_f32}},
                 {240, {0xBF24023B_f32, 0x46800000_f32, 0x46000148_f32, 0x452AABF5_f32}},
                 {255, {0xBF9CFC27_f32, 0x46F5257D_f32, 0x467527F1_f32, 0x45A3726D_f32}}},
  });
  out.add<float>({
      .name = "CoshCoeffTable256_32f",
      .comment = "cosh(j ln 2 / 16 + r) - 2 c[2] as a cubic in r, constant term first.",
      .rows = 256,
      .row = coshCubic,
      .pinned = {{0, {0x384CFFEC_f32, 0x33E35AA1_f32, 0x3EFFFCCC_f32, 0x3AEC9983_f32}},
                 {1, {0xB82404A3_f32, 0x3D31804E_f32, 0x3F002009_f32, 0x3BEC9E23_f32}},
                 {32, {0xB8AE014D_f32, 0x3FF00000_f32, 0x3F88015C_f32, 0x3EA0009E_f32}},
                 {100, {0xBAC344BF_f32, 0x42183136_f32, 0x41984031_f32, 0x40CAFA15_f32}},
                 {240, {0xBF24003B_f32, 0x46800000_f32, 0x46000148_f32, 0x452AAAB5_f32}},
                 {255, {0xBF9CFBA1_f32, 0x46F5257D_f32, 0x467527F1_f32, 0x45A37219_f32}}},
  });
});

const TableFile binary64("hyperbolic/tables/sinh_cosh_64f.h", [](Output& out) {
  // The two columns give both functions: sinh a + e^-a / 2 is e^a / 2, and adding e^-a / 2 once
  // more gives cosh a. At j = 64, where a = ln 2 / 2, both columns are sqrt(2) / 4, about 0.35355.
  out.add<double>({
      .name = "SinhTable128_64f",
      .comment = "{sinh a, e^-a / 2} for a = j ln 2 / 128.",
      .rows = 128,
      .row = [](int j) -> Row {
        return {sinh(ln2Times(j, 128)), halfExp2(-j, 128)};
      },
      .known = {{0, {0, 0.5}},
                {1, {0x3F762E4A19BD1E74_f64, 0x3FDFD3C22B8F71F1_f64}},
                {64, {0x3FD6A09E667F3BCD_f64, 0x3FD6A09E667F3BCD_f64}},
                {127, {0x3FE7C8A35691D856_f64, 0x3FD0163DA9FB3335_f64}}},
  });
  // Rows 0 and 1 must stay pinned, because sinhSeptic yields powers of r while these two rows hold
  // odd powers of a itself.
  out.add<double>({
      .name = "SinhCoeffTable256_64f",
      .comment =
          "sinh a for a = j ln 2 / 8 + r, constant term first. The first two rows hold the coefficients of 1, a, a^3,\n"
          "..., a^13, the others those of 1, r, r^2, ..., r^7.",
      .rows = 256,
      .row = sinhSeptic,
      .known = {{216, {0x4190000000000000_f64}}},  // sinh(27 ln 2) = 2^26 - 2^-28, a tie
      .pinned = {{0,
                  {0.0, 1.0, 0.16666666666666666, 0.008333333333339629, 0.00019841269691565496, 2.75589358436889e-06,
                   1.69332597894411e-08, 1.5428364857114778e-07}},
                 {1,
                  {3.332939382853987e-22, 1.0, 0.16666666666666666, 0.008333333333337434, 0.0001984126976437449,
                   2.7558033297918403e-06, 2.182013151678314e-08, 5.703486447380078e-08}},
                 {2,
                  {0x3FC64AB8F61134FA_f64, 0x3FF03DA6EB6F9076_f64, 0x3FB64AB8F61135C3_f64, 0x3FC5A78939EA0B7E_f64,
                   0x3F7DB8F69C6FE818_f64, 0x3F8152D43101F555_f64, 0x3F2FB4B93D671DFA_f64, 0x3F2A653B035954F8_f64}},
                 {248,
                  {0x41D0000000000000_f64, 0x41D0000000000000_f64, 0x41C000000000010C_f64, 0x41A55555555552DD_f64,
                   0x41855555547F987E_f64, 0x4161111111CD829C_f64, 0x4136C1CC1EA05232_f64, 0x410A0192A844AE5D_f64}},
                 {255,
                  {0x41DD5818DCFBA487_f64, 0x41DD5818DCFBA487_f64, 0x41CD5818DCFBAB6B_f64, 0x41B39010935277FE_f64,
                   0x4193901091E8D8D2_f64, 0x416F4CE74C4C0426_f64, 0x4144DE603B3809BF_f64, 0x4117DA2383211DAA_f64}}},
  });
  // The extra row for j = 256 serves an index that is rounded up.
  out.add<double>({
      .name = "CoshExp2Table257_64f",
      .comment = "2^(j/256) / 2.",
      .rows = 257,
      .row = [](int j) -> Row { return {halfExp2(j, 256)}; },
      .known = {{0, {0.5}}, {1, {0x3FE00B1AFA5ABCBF_f64}}, {128, {0x3FE6A09E667F3BCD_f64}}, {256, {1}}},
  });
  out.add<double>({
      .name = "CoshExp2Table128_64f",
      .comment = "{hi, lo} of 2^(j/128) / 2, and 2^(-j/128) / 2.",
      .rows = 128,
      .row = [](int j) -> Row {
        // The split is made after the halving. Halving is exact here, so both parts are just half
        // those of 2^(j/128).
        const Row parts = hiLo<double>(halfExp2(j, 128));
        return {parts[0], parts[1], halfExp2(-j, 128)};
      },
      .known = {{0, {0.5, 0, 0.5}},
                {1, {0x3FE0163DA9FB3335_f64, 0x3C8B61299AB8CDB7_f64, 0x3FDFD3C22B8F71F1_f64}},
                {64, {0x3FE6A09E667F3BCD_f64, 0xBC8BDD3413B26456_f64, 0x3FD6A09E667F3BCD_f64}},
                {127, {0x3FEFD3C22B8F71F1_f64, 0x3C52EB74966579E7_f64, 0x3FD0163DA9FB3335_f64}}},
  });
});

}  // namespace
}  // namespace tables
