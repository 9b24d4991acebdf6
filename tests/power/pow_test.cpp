/*
 * Checks x^y as computed by Pow and Powx: special values, signs, statuses, exception flags,
 * accuracy and exact bits. Tests under PowAndPowx mostly use the pattern "Powx?_" to hold both
 * functions to the same table, and split it where they differ; the later tests take one function
 * at a time. Much of the file concerns the caller's rounding and flushing modes, which can change
 * the results of Pow but not those expected of Powx. One test evaluates a batch directly, because
 * its results depend on the position of an element.
 */
#include "support/cases/cases.h"

namespace zorvm::test {
namespace {

TEST(PowAndPowx, SpecialValuesAndSigns) {
  // A zero base with a negative exponent is a domain error, even for -infinity. The result is
  // negative only for a negative base and an odd integer exponent: 2^23 + 1 is odd, 2^60 is even.
  // 2^22 + 0.5 is still exact in binary32 and no integer, so a finite negative base has no real
  // power there.
  expectCases("Powx?_..f_", {{{1, kNaN}, {1}},
                             {{kNaN, -0.0}, {1}},
                             {{0, 0}, {1}},
                             {{kNaN, 2.5}, {kNaN}},
                             {{-1, kNaN}, {kNaN}},
                             {{kNaN, kQuietedNaN}, {kNaN}},
                             {{-0.0, -3}, {-kInf}, StatusDomain, kInvalid},
                             {{-0.0, -2}, {kInf}, StatusDomain, kInvalid},
                             {{0, -0.5}, {kInf}, StatusDomain, kInvalid},
                             {{-0.0, -kInf}, {kInf}, StatusDomain, kInvalid},
                             {{-0.0, 5}, {-0.0}},
                             {{-0.0, 0.5}, {0}},
                             {{0, kInf}, {0}},
                             {{-1, -kInf}, {1}},
                             {{-1, 0x1p23 + 1}, {-1}},
                             {{-1, 0x1p60}, {1}},
                             {{-1, 0.5}, {kDefaultNaN}, StatusDomain, kInvalid},
                             {{-8, 0x1p22 + 0.5}, {kDefaultNaN}, StatusDomain, kInvalid},
                             {{0.5, -kInf}, {kInf}},
                             {{-0.5, kInf}, {0}},
                             {{2, -kInf}, {0}},
                             {{-2, kInf}, {kInf}},
                             {{kInf, -1}, {0}},
                             {{-kInf, -3}, {-0.0}},
                             {{-kInf, 5}, {-kInf}},
                             {{-kInf, 0.5}, {kInf}},
                             {{-2, 1}, {-2}},
                             {{-2, 3}, {-8}}});
  // These exponents need binary64. 2^52 + 1 is odd, but from 2^53 on neighbouring doubles are at
  // least 2 apart, so larger exponents are even and the result is positive.
  expectCases("Powx?_64f_", {{{-1, 0x1p52 + 1}, {-1}}, {{-1, 0x1p53 + 2}, {1}}, {{1, 0x1p1017}, {1}}});
}

TEST(PowAndPowx, DifferOnSignallingNaNsAndAtThePole) {
  expectCases("Pow_..f_", {{{kSignallingNaN, 2.5}, {kQuietedNaN}, StatusOk, kInvalid},
                           {{2, kSignallingNaN}, {kQuietedNaN}, StatusOk, kInvalid},
                           {{0, -1}, {kInf}, StatusDomain, kDivideByZero}});
  // Unlike Pow, Powx hands a signalling NaN back unquieted for these operands, and its pole at
  // 0^-1 must not raise divide-by-zero.
  expectCases("Powx_..f_", {{{kSignallingNaN, 2.5}, {kSignallingNaN}},
                            {{2, kSignallingNaN}, {kSignallingNaN}},
                            {{0, -1}, {kInf}, StatusDomain, 0, kDivideByZero}});
}

TEST(PowAndPowx, LeaveTheRangeWithoutAStatus) {
  // Overflow and underflow show in the flags while the status stays StatusOk. The sign still
  // follows the parity of the exponent: (-2)^2001 is -infinity and (-2)^-201 is -0.
  expectCases("Powx?_32f_", {{{2, 128}, {kInf}, StatusOk, kOverflow},
                             {{-2, 2001}, {-kInf}, StatusOk, kOverflow},
                             {{2, -149}, {0x1p-149}},
                             {{-2, -201}, {-0.0}, StatusOk, kUnderflow},
                             {{0x1p-149, 0.5}, {0x1A3504F3_f32}}});
  // Subnormal results can be read off as multiples of 2^-1074: 2^-1030.5 is 2^43.5 of them. In the
  // last case (1 + 2^-52)^(2^60) is about e^(2^8) = e^256, and the even exponent removes the sign.
  expectCases("Powx?_64f_", {{{2, 1023}, {0x1p1023}},
                             {{2, 1024}, {kInf}, StatusOk, kOverflow},
                             {{2, -1030.5}, {0x00000B504F333F9E_f64}, StatusOk, kUnderflow},
                             {{1.5, -1800}, {0x0000000000218862_f64}},
                             {{2, -1074}, {0x1p-1074}},
                             {{0.5, 1e300}, {0}},
                             {{0x1p-1074, 0.5}, {0x1p-537}},
                             {{-1 - 0x1p-52, 0x1p60}, {about(1.511427665004060585162e111L)}}});
  expectCases("Powx_64f_", {{{0.9, -7000}, {kInf}, StatusOk, 0, kOverflow}}, 0, kAlone);
}

TEST(PowAndPowx, KeepTheSignOfAResultThatRoundsToZero) {
  // Both magnitudes lie below 2^-1075, half of the smallest subnormal, and so round to zero; the
  // odd exponents make it -0.
  expectCases("Powx?_64f_", {{{-2, -1077}, {-0.0}}, {{-2.000001, -1075}, {-0.0}}});
}

TEST(PowAndPowx, StayAccurateForLargeExponents) {
  // An error d in ln(x) becomes a relative error of about 700000 * d in the result, so the
  // logarithm must carry more digits than the result keeps.
  expectCases("Powx?_64f_", {{{0.9991, 700000}, {about(1.867583343594764818682e-274L)}}});
  expectCases("Powx?_32f_", {{{0x3F803FB9_f32, 0x4727388A_f32}, {about(1.315476764446248543580e36L)}},
                             {{0x406C73DD_f32, 0xC285AFCE_f32}, {about(1.153728139640001962964e-38L)}}});
}

TEST(Pow, ToTheZeroIsOneOnlyInTheHigherClasses) {
  // The lower classes treat a zero exponent like other finite ones and miss 1: A21 is one unit
  // above it, A11 is 1267 units of 2^-24 below. A NaN or zero base still gives exactly 1 in each
  // class.
  expectCases("Pow_32f_A11", {{{2, 0}, {0x3F7FFB0D_f32}}});
  expectCases("Pow_32f_A21", {{{2, 0}, {0x3F800001_f32}}});
  expectCases("Pow_64f_A26", {{{2, 0}, {0x3FEFFFFFFC27DD9E_f64}}});
  expectCases("Pow_(32f_A24|64f_A5)|Powx_..f_", {{{2, 0}, {1}}, {{1, 5}, {1}}});
  for (const unsigned modes : {kDownward, kTowardZero}) {
    // 1 - 2^-24 is the binary32 number next below 1, so the rounding mode reaches the A24 result,
    // while the two upper binary64 classes still return 1.
    expectCases("Pow_32f_A24", {{{3, 0}, {1 - 0x1p-24}}, {{1, 2}, {1 - 0x1p-24}}}, modes);
    expectCases("Pow_64f_A5", {{{3, 0}, {1}}, {{1, 2}, {1}}}, modes);
  }
}

// x = 2 leaves nothing to the processor's reciprocal estimate: the significand gives R = 1024 and u = 0.
TEST(Pow, GivesKnownBitsInA26) { expectCases("Pow_64f_A26", {{{2, 0x1.00bp+0}, {0x400007A1BA5279FA_f64}}}); }

TEST(Pow, HoldsInOtherModes) {
  expectCases("Pow_..f_", {{{2, 0x1p-30}, {about(1.000000000645543616995L)}}}, kUpward);
  expectCases(
      "Pow_..f_",
      {{{2, -0x1p-30}, {about(0.9999999993544563834218L)}}, {{2, 0x1.fp-13}, {about(1.000163950530989679451L)}}},
      kDownward);
  // With x = -(1 - 2^-53), the exponent 2^53 gives about e^-1 and -5 * 2^60 gives about e^(5 *
  // 2^7) = e^640. Both exponents are even, so the results are positive.
  expectCases("Pow_64f_",
              {{{-1 + 0x1p-53, 0x1p53}, {about(0.3678794411714423011741L)}},
               {{-1 + 0x1p-53, -0x5p60}, {about(8.881133903159188820493e277L)}}},
              kUpward);
  expectCases("Pow_64f_", {{{10, -307}, {about(1e-307L)}}}, kFlushToZero);
  // Either operand read as zero would show: 0^-0.01 is infinite instead of 10^3.1, and infinity^0
  // is 1 instead of infinity.
  expectCases("Pow_64f_", {{{1e-310, -0.01}, {about(1258.925411794167435948L)}}, {{kInf, 1e-310}, {kInf}}},
              kDenormalsAreZero);
}

// Rounding upward, a tiny term added for the flags would give -2^-1075 a positive sign and 2^-1074 another unit. Under
// denormals-are-zero, no subnormal may be read back.
TEST(Pow, KeepsSubnormalResultsInEveryMode) {
  expectCases("Pow_..f_", {{{-2, -1075}, {-0.0}}}, kUpward);
  expectCases("Pow_64f_", {{{2, -1074}, {0x1p-1074}}}, kUpward);
  expectCases("Pow_64f_",
              {{{2, -1033}, {0x0000020000000000_f64}},
               {{2, -1025}, {0x0002000000000000_f64}, StatusOk, kUnderflow},
               {{-2, -1025}, {-0x1p-1025}}},
              kDenormalsAreZero);
  // Rounding upward, a positive result too small for the format becomes its smallest subnormal,
  // however far below it lies: 2^-5000 gives 2^-1074 here and 2^-149 in binary32.
  expectCases("Pow_64f_", {{{2, -1030}, {0x1p-1030}}, {{2, -1200}, {0x1p-1074}}, {{2, -5000}, {0x1p-1074}}},
              kDenormalsAreZero | kUpward);
  expectCases("Pow_32f_", {{{2, -1030}, {0x1p-149}}, {{2, -1200}, {0x1p-149}}, {{2, -5000}, {0x1p-149}}},
              kDenormalsAreZero | kUpward);
}

TEST(Powx, GivesKnownBits) {
  // A11 and A21 share their bits and differ from A24 by one unit, below it for the cube and above
  // it for the fourth power.
  expectCases("Powx_32f_A[12]1", {{{0x3FF8A236_f32, 3}, {0x40EA87DC_f32}}, {{0x3FC7A69F_f32, 4}, {0x40BD6811_f32}}});
  expectCases("Powx_32f_A24", {{{0x3FF8A236_f32, 3}, {0x40EA87DD_f32}}, {{0x3FC7A69F_f32, 4}, {0x40BD6810_f32}}});
  expectCases("Powx_32f_", {{{2, 0x42FFCCCD_f32}, {0x7F6EDB51_f32}}, {{0xBF800001_f32, 0x1p24}, {0x40EC7324_f32}}});
  expectCases("Powx_64f_A26", {{{3, 0.5}, {0x3FFBB67AE750CA48_f64}}, {{-3, 2}, {0x40220000001FD96E_f64}}});
  expectCases("Powx_64f_A5", {{{-10, -2}, {0x3F847AE147AE147B_f64}}, {{-3, 2}, {9}}});
  // With the exponent 2 the signalling NaN comes back quieted, whereas 2.5 returns it unchanged.
  expectCases("Powx_(32f_|64f_A5)", {{{kSignallingNaN, 2}, {kQuietedNaN}}});
}

TEST(Powx, SendsAWholeBlockButNoWholeTailToTheElementRoutine) {
  constexpr double kByElement = 0x3FFBB67AE8584CAB_f64, kByVector = 0x3FFBB67AE8584CAA_f64;  // the latter is sqrt(3)
  std::vector<Point> points(11, {3, 0.5});
  // Indices 0 to 3 and 4 to 7 are the blocks, 8 to 10 the tail. (-1)^0.5 is a domain error at 6
  // and 9; the first sends 4, 5 and 7 to the element routine too, the second leaves 8 and 10 with
  // the vector result.
  points[6][0] = points[9][0] = -1;
  const Evaluation got = evaluate(functionsMatching("Powx_64f_A53")[0], points);
  EXPECT_EQ(got.status, StatusDomain);
  for (const int i : {0, 3, 8, 10}) EXPECT_EQ(got.results[i][0], kByVector) << i;
  for (const int i : {4, 5, 7}) EXPECT_EQ(got.results[i][0], kByElement) << i;
}

TEST(Powx, IgnoresTheCallersModesAndKeepsItsFlagsOnlyInA26) {
  // Rounding upward and both flushing modes would each disturb the cases below, which expect
  // subnormals to be read and written and results to be rounded to nearest.
  constexpr unsigned kModes = kDenormalsAreZero | kFlushToZero | kUpward;
  expectCases("Powx_32f_", {{{0x1p-149, 0.5}, {0x1A3504F3_f32}}}, kModes);
  expectCases("Powx_64f_",
              {{{1e-310, 0.5}, {about(9.999999999999984724664e-156L)}},
               {{2, -1025}, {0x1p-1025}},
               {{2, -1033}, {0x1p-1033}},
               {{2, -1074}, {0x1p-1074}}},
              kModes);
  expectCases("Powx_64f_A26", {{{-2, 0.5}, {kDefaultNaN}, StatusDomain, kInvalid}}, kModes);
  expectCases("Powx_(32f_|64f_A5)", {{{-2, 0.5}, {kDefaultNaN}, StatusDomain, 0, kInvalid}}, kModes);
}

TEST(Powx, RaisesNoFlagFarBeyondTheRange) {
  // The power exceeds the range by far, since y * ln(x) is about 2.2e284, but unlike 2^1024 it
  // must not set the overflow flag.
  expectCases("Powx_64f_", {{{1 + 0x1p-52, 1e300}, {kInf}, StatusOk, 0, kOverflow}});
}

}  // namespace
}  // namespace zorvm::test
