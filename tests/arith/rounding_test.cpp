#include "support/cases/cases.h"

namespace zorvm::test {
namespace {

TEST(Rounding, LeavesIntegralValuesAndNaNs) {
  expectCases("(Ceil|Floor|Trunc|Round|Rint|NearbyInt)_", {{{-0.0}, {-0.0}, StatusOk, 0, kAllFlags},
                                                           {{-2}, {-2}, StatusOk, 0, kAllFlags},
                                                           {{8388609}, {8388609}, StatusOk, 0, kAllFlags},
                                                           {{-kInf}, {-kInf}},
                                                           {{-kNaN}, {-kNaN}, StatusOk, 0, kAllFlags},
                                                           {{kSignallingNaN}, {kQuietedNaN}, StatusOk, kInvalid}});
}

TEST(Rounding, FixedDirectionsIgnoreTheCallersMode) {
  for (const unsigned modes : {0U, kDownward, kUpward, kTowardZero}) {
    expectCases("Ceil_", {{{-0.5}, {-0.0}, StatusOk, kInexact}, {{8388607.5}, {8388608}}}, modes);
    expectCases("Floor_", {{{0.5}, {0}, StatusOk, kInexact}, {{-0.5}, {-1}}}, modes);
    expectCases("Trunc_", {{{-0.7}, {-0.0}, StatusOk, kInexact}, {{2.9}, {2}}}, modes);
    expectCases("Round_",
                {{{0.1}, {0}, StatusOk, kInexact}, {{-0.3}, {-0.0}}, {{2.9}, {3}}, {{0.5}, {1}}, {{-2.5}, {-3}}},
                modes);
    expectCases("Round_32f", {{{0x1.fffffep-2}, {0}}, {{8388607.5}, {8388608}}}, modes);
    expectCases("Round_64f", {{{0x1.fffffffffffffp-2}, {0}}, {{0x1p52 - 0.5}, {0x1p52}}}, modes);
  }
  expectCases("Ceil_64f", {{{0x1p-1074}, {0}}}, kDenormalsAreZero);
  expectCases("(Ceil|Floor|Trunc|Round|Rint|NearbyInt)_32f", {{{0x1p-149}, {0}, StatusOk, 0, kInexact}},
              kDenormalsAreZero);
}

TEST(Rounding, RintAndNearbyIntFollowTheCallersMode) {
  expectCases("Rint_", {{{2.5}, {2}, StatusOk, kInexact}});
  expectCases("NearbyInt_", {{{2.5}, {2}, StatusOk, 0, kAllFlags}});
  expectCases("(Rint|NearbyInt)_", {{{2.1}, {3}}, {{-0.9}, {-0.0}}}, kUpward);
  expectCases("(Rint|NearbyInt)_", {{{2.9}, {2}}, {{-0.1}, {-1}}}, kDownward);
}

}  // namespace
}  // namespace zorvm::test
