#include "support/cases/cases.h"

namespace zorvm::test {
namespace {

TEST(Modf, GivesTheSamePartsInEveryMode) {
  for (const unsigned modes : allModes()) {
    expectCases("Modf_",
                {{{-3.75}, {-3, -0.75}},
                 {{-3}, {-3, -0.0}},
                 {{-0.25}, {-0.0, -0.25}},
                 {{-0.0}, {-0.0, -0.0}},
                 {{-kInf}, {-kInf, -0.0}, StatusOk, 0, kAllFlags},
                 {{kSignallingNaN}, {kQuietedNaN, kQuietedNaN}}},
                modes);
    expectCases("Modf_32f",
                {{{8388607.5}, {8388607, 0.5}}, {{8388609}, {8388609, 0}}, {{-0x1p-149}, {-0.0, -0x1p-149}}}, modes);
    expectCases("Modf_64f", {{{0x1p52 - 0.5}, {0x1p52 - 1, 0.5}}, {{-0x1p-1074}, {-0.0, -0x1p-1074}}}, modes);
  }
}

TEST(Modf, KeepsItsFlagsOnlyIfItDidNotChangeMxcsr) {
  expectCases("Modf_", {{{2.5}, {2, 0.5}, StatusOk, 0, kAllFlags}});
  expectCases("Modf_", {{{2.5}, {2, 0.5}, StatusOk, kInexact}}, kTowardZero);
}

}  // namespace
}  // namespace zorvm::test
