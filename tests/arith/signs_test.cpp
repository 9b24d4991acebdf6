#include "support/cases/cases.h"

namespace zorvm::test {
namespace {

TEST(Abs, OfRealsIsAMultiplication) {
  expectCases("Abs_..f_", {{{-0.0}, {0}},
                           {{-kInf}, {kInf}},
                           {{-kNaN}, {-kNaN}, StatusOk, 0, kAllFlags},
                           {{-kSignallingNaN}, {-kQuietedNaN}, StatusOk, kInvalid}});
  expectCases("Abs_32f_", {{{-0x1p-149}, {0}, StatusOk, kUnderflow}}, kFlushToZero);
  expectCases("Abs_64f_", {{{-0x1p-1074}, {0}}}, kDenormalsAreZero);
}

TEST(Conj, OnlyInvertsABit) {
  expectCases("Conj_",
              {{{-0.0, 0}, {-0.0, -0.0}},
               {{kSignallingNaN, kSignallingNaN}, {kSignallingNaN, -kSignallingNaN}, StatusOk, 0, kAllFlags},
               {{0x1p-149, -0x1p-149}, {0x1p-149, 0x1p-149}}},
              kFlushToZero | kDenormalsAreZero);
}

}  // namespace
}  // namespace zorvm::test
