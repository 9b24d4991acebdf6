// Cbrt, InvCbrt and Pow2o3.
#include "support/cases/cases.h"

namespace zorvm::test {
namespace {

TEST(CubeRoots, SpecialValues) {
  // Names are matched from their start, so "Cbrt_" leaves out InvCbrt, whose zero gives infinity.
  // A cube root keeps the sign of its argument, that of -0 included, while the squaring in Pow2o3
  // removes it.
  expectCases("Cbrt_", {{{0}, {0}}, {{-0.0}, {-0.0}}, {{-kInf}, {-kInf}}});
  expectCases("Pow2o3_", {{{-0.0}, {0}}, {{-kInf}, {kInf}}});
  expectCases("InvCbrt_", {{{0}, {kInf}, StatusSingularity, 0, kDivideByZero | kInvalid},
                           {{-0.0}, {-kInf}, StatusSingularity},
                           {{-kInf}, {-0.0}}});
  // The pattern leaves out InvCbrt in binary32 A11 and A21. There a signalling NaN comes back with
  // its quiet bit still clear, as the next call expects; here it is quieted and raises invalid.
  expectCases("(Cbrt|Pow2o3)_|InvCbrt_..f_A(24|26|50|53)",
              {{{-kNaN}, {-kNaN}, StatusOk, 0, kInvalid}, {{kSignallingNaN}, {kQuietedNaN}, StatusOk, kInvalid}});
  expectCases("InvCbrt_32f_A(11|21)", {{{-kSignallingNaN}, {-kSignallingNaN}}});
}

TEST(CubeRoots, SubnormalsAreServedInEveryMode) {
  // Denormals-are-zero must not turn these arguments into zeros. The exact cases follow from the
  // exponent: 1074 = 3 * 358, so -2^-1074 has the cube root -2^-358 and the two-thirds power
  // 2^-716.
  for (const unsigned modes : {0U, kFlushToZero | kDenormalsAreZero | kTowardZero}) {
    expectCases("Cbrt_32f_", {{{-0x1p-149}, {0xA6A14518_f32}}, {{0x007FFFFF_f32}, {0x1p-42}}}, modes);
    expectCases("InvCbrt_32f_A11", {{{0x1p-149}, {0x584B2ED9_f32}}}, modes);
    expectCases("InvCbrt_32f_A2", {{{-0x1p-149}, {0xD84B2FF5_f32}}}, modes);
    expectCases("Pow2o3_32f_A(11|21)", {{{0x1p-149}, {0x0DCB2FF6_f32}}}, modes);
    expectCases("Pow2o3_32f_A24", {{{0x1p-149}, {0x0DCB2FF5_f32}}, {{0x007FFFFF_f32}, {0x157FFFFF_f32}}}, modes);
    expectCases("Cbrt_64f_", {{{-0x1p-1074}, {-0x1p-358}}}, modes);
    expectCases("InvCbrt_64f_", {{{0x1p-1074}, {0x1p358}}}, modes);
    expectCases("Pow2o3_64f_", {{{-0x1p-1074}, {0x1p-716}}}, modes);
  }
}

TEST(CubeRoots, KnownResults) {
  const double largest = 0x7F7FFFFF_f32;
  expectCases("Cbrt_32f_A11", {{{-27}, {0xC03FFEFD_f32}}, {{largest}, {0x54CB330A_f32}}});
  expectCases("Cbrt_32f_A21", {{{3}, {0x3FB89BA2_f32}}, {{largest}, {0x54CB2FF6_f32}}});
  expectCases("Cbrt_32f_A24", {{{3}, {0x3FB89BA3_f32}}, {{largest}, {0x54CB2FF5_f32}}});
  expectCases("Cbrt_..f_A(21|24|53)", {{{1}, {1}}, {{-27}, {-3}}, {{1000}, {10}}});
  expectCases("Cbrt_64f_", {{{-8}, {-2}}, {{1.953125}, {1.25}}});
  // One unit below 3: these classes may miss a perfect cube, though -8 and 1.953125 = 1.25^3 come
  // out exact.
  expectCases("Cbrt_64f_A(26|50)", {{{27}, {0x4007FFFFFFFFFFFF_f64}}});

  expectCases("InvCbrt_32f_A11", {{{27}, {0x3EAAAC49_f32}}, {{largest}, {0x2A214617_f32}}});
  expectCases("InvCbrt_32f_A2", {{{1000}, {0x3DCCCCCD_f32}}, {{largest}, {0x2A214518_f32}}});
  expectCases("InvCbrt_(32f_A2|64f)", {{{1}, {1}}, {{-8}, {-0.5}}});

  expectCases("Pow2o3_32f_A11", {{{-27}, {0x410FFE7C_f32}}, {{largest}, {0x6A2149FC_f32}}});
  expectCases("Pow2o3_32f_A21", {{{2}, {0x3FCB2FF6_f32}}, {{largest}, {0x6A214519_f32}}});
  expectCases("Pow2o3_32f_A24", {{{3}, {0x40052018_f32}}, {{largest}, {0x6A214517_f32}}});
  expectCases("Pow2o3_..f_A(21|24|50|53)", {{{-8}, {4}}, {{-27}, {9}}});
  expectCases("Pow2o3_64f_A26", {{{-8}, {4}}, {{27}, {0x4021FFFFFFFFFFFF_f64}}});
}

TEST(CubeRoots, AZeroChangesTheRestOfItsBlockInA21ButNotTheTail) {
  const auto expectBlocks = [](const char* name, double inFlaggedBlock, double elsewhere) {
    // Indices 0 to 15 and 16 to 31 are full blocks, 32 to 34 the tail. The zero at 5 changes the
    // first block; the one at 33 must leave its neighbours 32 and 34 alone.
    std::vector<Point> points(16 + 16 + 3, {3});
    points[5] = points[33] = {0};
    const auto results = evaluate(functionsMatching(name)[0], points).results;
    for (std::size_t i = 0; i < points.size(); ++i) {
      EXPECT_EQ(results[i][0], points[i][0] == 0 ? 0 : i < 16 ? inFlaggedBlock : elsewhere) << name << " at " << i;
    }
  };
  expectBlocks("Cbrt_32f_A11", 0x3FB89F22_f32, 0x3FB89F22_f32);
  // In the block with the zero, 3 gives the bits that KnownResults expects of A24, one unit above
  // the usual A21 result.
  expectBlocks("Cbrt_32f_A21", 0x3FB89BA3_f32, 0x3FB89BA2_f32);
  expectBlocks("Pow2o3_32f_A21", 0x40052019_f32, 0x40052017_f32);
}

}  // namespace
}  // namespace zorvm::test
