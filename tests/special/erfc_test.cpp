/*
 * Checks the complementary error function: special values, status and flags on underflow, known
 * bit patterns under several modes, and the thresholds where results turn subnormal or zero. Most
 * tests give case tables to expectCases, which picks functions by pattern and places each case
 * alone, in a block or among ordinary elements. The placement matters because status belongs to
 * the whole array, not to an element. The last test builds its own arrays to show which neighbours
 * make a subnormal result count.
 */
#include "support/cases/cases.h"

namespace zorvm::test {
namespace {

TEST(Erfc, SpecialValues) {
  expectCases("Erfc_", {{{kInf}, {0}},
                        {{-kInf}, {2}},
                        {{30}, {0}, StatusUnderflow},
                        {{-30}, {2}},
                        {{kNaN}, {kNaN}},
                        {{-kNaN}, {-kNaN}}});
  expectCases("Erfc_(32f_A2|64f)", {{{0}, {1}}, {{-0.0}, {1}}, {{-0x1p-56}, {1}}});
  // In class A11 the two zeros miss 1 by nearly the same amount on opposite sides: 0xD89 steps of
  // 2^-24 below for 0, 0x6C4 steps of 2^-23 above for -0, about 2.065e-4 each.
  expectCases("Erfc_32f_A11", {{{0}, {0x3F7FF277_f32}}, {{-0.0}, {0x3F8006C4_f32}}});
  expectCases("Erfc_(32f_A11|64f_A26|64f_A50)", {{{kSignallingNaN}, {kSignallingNaN}, StatusOk, kInvalid}});
  expectCases("Erfc_(32f_A2|64f_A53)", {{{kSignallingNaN}, {kQuietedNaN}, StatusOk, kInvalid}});
}

TEST(Erfc, FullClassesRaiseNothingBeyondTheirRange) {
  constexpr unsigned kAlarms = kInvalid | kOverflow | kUnderflow;
  const std::vector<Case> cases = {{{kInf}, {0}, StatusOk, 0, kAlarms}, {{kNaN}, {kNaN}, StatusOk, 0, kAlarms}};
  expectCases("Erfc_(32f_A24|64f_A53)", cases);
  expectCases("Erfc_32f_A24", {{{3e38}, {0}, StatusUnderflow, 0, kAlarms}});
  expectCases("Erfc_64f_A53", {{{1e300}, {0}, StatusUnderflow, 0, kAlarms}});
  expectCases("Erfc_64f_A53", {{{1e-300}, {1}, StatusOk, 0, kAlarms}}, 0, kAlone);
  expectCases("Erfc_32f_A24", {{{11}, {0}, StatusUnderflow, 0, kAlarms}});
  expectCases("Erfc_64f_A53", {{{28}, {0}, StatusUnderflow, 0, kAlarms}});
  expectCases("Erfc_32f_A21", {{{11}, {0}, StatusUnderflow, kUnderflow}});
  expectCases("Erfc_64f_A(26|50)", {{{28}, {0}, StatusUnderflow, kUnderflow}});
}

TEST(Erfc, KnownValuesWhateverTheCallersModes) {
  for (const unsigned modes : {0U, kTowardZero | kFlushToZero | kDenormalsAreZero}) {
    expectCases("Erfc_32f_A11", {{{0.5}, {0x3EF575D8_f32}}, {{-2}, {0x3FFF66C0_f32}}, {{5}, {0x2BD86B51_f32}}}, modes);
    // 9.5 lies past the threshold near 9.1945 from which an array of one reports an underflow, so
    // the StatusOk expected here needs a full block. The subnormal result must also survive
    // flush-to-zero.
    expectCases("Erfc_32f_A11", {{{9.5}, {0x0000690D_f32}}}, modes, kInBlock);
    expectCases("Erfc_32f_A2", {{{10}, {0x1p-149}}}, modes, kInBlock);
    expectCases("Erfc_64f_A(26|50)", {{{1}, {0x3FC4226162FBDDD4_f64}}, {{-1}, {0x3FFD7BB3D3A08446_f64}}}, modes);
    expectCases("Erfc_64f_A53",
                {{{1}, {0x3FC4226162FBDDD5_f64}},
                 {{-1}, {0x3FFD7BB3D3A08445_f64}},
                 {{0x403A8B11FFFFFFFF_f64}, {0x0010034678682F9E_f64}},
                 {{0x403A8B1200000000_f64}, {0x0010034678682C4B_f64}},
                 {{27}, {0x0000000000019E0F_f64}}},
                modes);
  }
}

// The worst arguments found for the fits; each must meet its class's figure.
TEST(Erfc, HardestArgumentsOfTheFits) {
  expectCases("Erfc_32f_A21", {{{0x4103F616_f32}, {within(2.05, 0xf.d2f1615acd883d2p-106L)}},
                               {{0x41069881_f32}, {within(2.05, 0xf.fbb40f60485b7b8p-110L)}}});
}

TEST(Erfc, Thresholds) {
  // Each pair holds neighbouring numbers, the last argument before a change and the first after
  // it. This pair pins only the status, so the results may be anything.
  expectCases("Erfc_32f_", {{{0x41131CDF_f32}, {kAnything}}, {{0x41131CE0_f32}, {kAnything}, StatusUnderflow}}, 0,
              kAlone);
  expectCases("Erfc_32f_A11", {{{0x4120DDFC_f32}, {0x1p-149}}, {{0x4120DDFD_f32}, {0}, StatusUnderflow}}, 0, kInBlock);
  expectCases("Erfc_32f_A21", {{{0x4120DDFC_f32}, {0}}, {{0x4120DDFD_f32}, {0}, StatusUnderflow}}, 0, kInBlock);
  expectCases("Erfc_32f_A24", {{{0x4120DDFB_f32}, {0x1p-149}}, {{0x4120DDFC_f32}, {0}, StatusUnderflow}}, 0, kInBlock);
  expectCases("Erfc_64f_", {{{0x403A8B12FC6E4891_f64}, {0x0010000000000332_f64}}});
  expectCases("Erfc_64f_A(26|50)", {{{0x403A8B12FC6E4892_f64}, {0x000FFFFFFFFFFFE0_f64}, StatusUnderflow}}, 0, kAlone);
  expectCases("Erfc_64f_A53",
              {{{0x403B39DC41E48BFC_f64}, {0x1p-1074}}, {{0x403B39DC41E48BFD_f64}, {0}, StatusUnderflow}});
}

TEST(Erfc, ReportsSubnormalResultsOnlyFromFlaggedOrIncompleteBlocks) {
  for (const Function& function : functionsMatching("Erfc_(32f|64f_A26|64f_A50)")) {
    // With blocks of 8 the array has 17 elements: two full blocks and one element left over.
    // Indices 7 and 8 fall into different blocks, 7 and 0 into the same one, and 16 into the
    // remainder.
    const std::size_t block = function.accuracyClass() == 11 ? 8 : 4;
    const auto statusWith = [&](std::size_t subnormalAt, std::size_t flaggedAt) {
      std::vector<Point> points(2 * block + 1);
      points[subnormalAt] = {function.binary32 ? 9.5 : 27};
      points[flaggedAt] = {-30};
      return evaluate(function, points).status;
    };
    EXPECT_EQ(statusWith(block - 1, block), StatusOk) << function;
    EXPECT_EQ(statusWith(block - 1, 0), StatusUnderflow) << function;
    EXPECT_EQ(statusWith(2 * block, 0), StatusUnderflow) << function;
  }
}

}  // namespace
}  // namespace zorvm::test
