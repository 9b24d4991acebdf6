#include "support/cases/cases.h"

namespace zorvm::test {
namespace {

TEST(CdfNorm, SpecialValues) {
  expectCases("CdfNorm_", {{{-kInf}, {0}},
                           {{kInf}, {1}},
                           {{1e30}, {1}},
                           {{-1e30}, {0}, StatusUnderflow, kUnderflow},
                           {{-kNaN}, {kNaN}},
                           {{kSignallingNaN}, {kQuietedNaN}}});
  expectCases("CdfNorm_(32f|64f_A5)", {{{0}, {0.5}}, {{-0.0}, {0.5}}});
  expectCases("CdfNorm_64f_A26", {{{0}, {0x3FE000000002F4DC_f64}}, {{-0.0}, {0x3FDFFFFFFFFA1649_f64}}});
}

// A NaN takes the arithmetic of every other lane, which works on |x| and, in the two upper binary64 classes, on a
// copy of it cut to 26 bits.
TEST(CdfNorm, NaNsPassThroughTheArithmetic) {
  expectCases("CdfNorm_32f", {{{0xFFC00000_f32}, {0x7FC00000_f32}}, {{0x7F800001_f32}, {0x7FC00001_f32}}});
  expectCases("CdfNorm_64f_A26", {{{0xFFF8000000000000_f64}, {0x7FF8000000000000_f64}},
                                  {{0x7FF8000000000123_f64}, {0x7FF8000000000123_f64}},
                                  {{0x7FF0000000000001_f64}, {0x7FF8000000000001_f64}}});
  expectCases("CdfNorm_64f_A5", {{{0xFFF8000000000000_f64}, {0x7FF8000000000000_f64}},
                                 {{0x7FF8000000000123_f64}, {0x7FF8000000000000_f64}}});
  // Cut to 26 bits, this one is infinity, and the reduction of -infinity gives the default NaN.
  expectCases("CdfNorm_64f_A50", {{{0x7FF0000000000001_f64}, {kDefaultNaN}}});
  expectCases("CdfNorm_64f_A53", {{{0x7FF0000000000001_f64}, {0x7FF8000000000000_f64}}});
}

TEST(CdfNorm, Thresholds) {
  expectCases("CdfNorm_32f_", {{{0x40AD7080_f32}, {0x3F7FFFFF_f32}},
                               {{0x40AD7081_f32}, {1}},
                               {{0xC162B914_f32}, {0x1p-149}},
                               {{0xC162B915_f32}, {0}, StatusUnderflow, kUnderflow}});
  expectCases("CdfNorm_64f_A5", {{{0x402095B059D67C4C_f64}, {1 - 0x1p-53}}, {{0x402095B059D67C4D_f64}, {1}}});
  expectCases("CdfNorm_64f_A26", {{{0xC042C27B05BF1A0A_f64}, {0x000FFFFFFFA60601_f64}}});
  expectCases("CdfNorm_64f_A53", {{{0xC042C27B05BF1A0A_f64}, {0x001000000000043C_f64}}});
}

// Rounding up, a result below the smallest subnormal rounds to it, unless the binary32 kernels read it back as zero.
TEST(CdfNorm, UnderflowsToTheSmallestSubnormalRoundingUp) {
  expectCases("CdfNorm_32f_", {{{-15}, {0x1p-149}, StatusUnderflow}}, kUpward);
  expectCases("CdfNorm_64f_", {{{-39}, {0x1p-1074}, StatusUnderflow}}, kUpward);
  expectCases("CdfNorm_32f_", {{{-15}, {0}, StatusUnderflow}}, kUpward | kDenormalsAreZero);
  expectCases("CdfNorm_64f_", {{{-39}, {0x1p-1074}, StatusUnderflow}}, kUpward | kDenormalsAreZero);
  expectCases("CdfNorm_..f_", {{{-39}, {0}, StatusUnderflow}}, kUpward | kFlushToZero);
}

// Denormals-are-zero must not read the parts of a subnormal result as zero.
TEST(CdfNorm, SubnormalBinary64ResultsAreRoundedToNearestInEveryClass) {
  for (const unsigned modes : {0U, kDenormalsAreZero}) {
    expectCases("CdfNorm_64f_",
                {{{0xC042C27B05BF1A0B_f64}, {0x000FFFFFFFFFFF8B_f64}},
                 {{-37.52}, {0x000FA1A74FEF8600_f64}},
                 {{-37.6}, {0x0000C5DAF5E261B0_f64}},
                 {{0xC042DEC104973DDC_f64}, {0x000000FFFFFFFFFF_f64}},
                 {{-38}, {0x00000000037B23B8_f64}, StatusOk, kUnderflow},
                 {{-38.4}, {0x000000000000000D_f64}, StatusOk, kUnderflow},
                 {{0xC0433E21DC3F3BD7_f64}, {0x1p-1074}},
                 {{0xC0433E21DC3F3BD8_f64}, {0}, StatusUnderflow, kUnderflow}},
                modes);
  }
}

// At the first flagged argument Phi(x) is 0x000FFFFFFFFFFF8A.C9 * 2^-1074. Near 0 the error terms of the compensated
// sums of A53, out by an ulp of their coefficient when rounding toward zero, leave Phi(x) = 1/2 +- 4e-18 an ulp to the
// other side of 1/2.
TEST(CdfNorm, KnownBitsTowardZero) {
  expectCases("CdfNorm_64f_", {{{0xC042C27B05BF1A0B_f64}, {0x000FFFFFFFFFFF8A_f64}}}, kTowardZero);
  expectCases(
      "CdfNorm_64f_A53",
      {{{0x3C6B8F6552DAD825_f64}, {0x3FDFFFFFFFFFFFFF_f64}}, {{0xBC632D4EE7C4985F_f64}, {0x3FE0000000000000_f64}}},
      kTowardZero);
}

TEST(CdfNorm, KeepsTheLowPartOfASmallResultUnderFlushToZero) {
  expectCases("CdfNorm_64f_", {{{-37.5}, {about(4.605353009581954843828e-308L)}}}, kFlushToZero);
}

// A negative low part flushed to -0 must not make the sum -0 when rounding down.
TEST(CdfNorm, FlushesSubnormalResultsToPlusZero) {
  for (const unsigned modes : {kFlushToZero, kFlushToZero | kDownward}) {
    expectCases("CdfNorm_64f_", {{{0xC042C27B05BF1A0B_f64}, {0}}, {{-37.6}, {0}}, {{-38}, {0}}}, modes);
  }
}

// The worst arguments found for the binary64 fit of the last piece, where u nears 32 and 37.5. The arithmetic itself,
// with M rounded once, leaves about 2.77 ulp and 4.18e-16 elsewhere in the range.
TEST(CdfNorm, WorstArgumentsOfTheBinary64Fit) {
  struct Worst {
    double x;
    Expected result;
  };
  const Worst worst[] = {
      {0xC0400011BF14C4B8_f64, within(2.9, 0xf.ddf45a375219a93p-749L)},
      {0xC0400011BF0ED514_f64, within(2.9, 0xf.ddf471c9561c36ap-749L)},
      {0xC042B7D12A8B637A_f64, withinRelative(4.3e-16, 0xb.5fa02d007154d5fp-1021L)},
      {0xC042B7D12A99D884_f64, withinRelative(4.3e-16, 0xb.5f9ffce07f0ff6cp-1021L)},
  };
  for (const auto& [x, result] : worst) expectCases("CdfNorm_64f_A50", {{{x}, {result}}});
}

TEST(CdfNorm, SaturatesWithoutOverflow) { expectCases("CdfNorm_", {{{40}, {1}, StatusOk, 0, kOverflow}}); }

}  // namespace
}  // namespace zorvm::test
