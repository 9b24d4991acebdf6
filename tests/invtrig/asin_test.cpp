// Asin and Acos.
#include <numbers>

#include "support/cases/cases.h"

namespace zorvm::test {
namespace {

constexpr double kPi = std::numbers::pi;

TEST(Asin, SpecialValues) {
  // Even a quiet NaN must raise invalid here when it is negative, and an exact ±1 must raise
  // inexact.
  expectCases("Asin_..f_", {{{0}, {0}},
                            {{-0.0}, {-0.0}},
                            {{1}, {kPi / 2}, StatusOk, kInexact},
                            {{-1}, {-kPi / 2}},
                            {{-kNaN}, {-kNaN}, StatusOk, kInvalid},
                            {{kSignallingNaN}, {kQuietedNaN}, StatusOk, kInvalid}});
  expectCases("Asin_..f_", {{{0}, {0}}, {{-0.0}, {-0.0}}}, kDownward);
  // The smallest subnormal comes back unchanged with the underflow flag, but the status stays
  // StatusOk.
  expectCases("Asin_32f_", {{{-0x1p-149}, {-0x1p-149}, StatusOk, kUnderflow}});
  expectCases("Asin_64f_", {{{-0x1p-1074}, {-0x1p-1074}, StatusOk, kUnderflow}});
}

TEST(Acos, SpecialValues) {
  // Acos ignores the sign of a zero, and near zero the argument is too small to move pi / 2.
  expectCases("Acos_..f_", {{{0}, {kPi / 2}},
                            {{-0.0}, {kPi / 2}},
                            {{0x1p-149}, {kPi / 2}},
                            {{1}, {0}},
                            {{-1}, {kPi}},
                            {{kSignallingNaN}, {kAnyNaN}, StatusOk, kInvalid}});
  // Rounding down, pi / 2 - pi / 2 would be -0, but the result must be +0.
  expectCases("Acos_..f_", {{{1}, {0}}}, kDownward);
}

// A NaN passes through the reduction as -|x|. Where s has two parts, the result takes the sign of x on top.
TEST(Acos, GivesNaNsTheSignOfTheirPath) {
  // The sign of the argument is lost, so both NaNs come out negative.
  expectCases("Acos_32f_A(11|21)|Acos_64f_A(26|50)",
              {{{kNaN}, {-kNaN}}, {{-kNaN}, {-kNaN}}, {{kSignallingNaN}, {-kQuietedNaN}, StatusOk, kInvalid}});
  // -|x| is negative, and the sign of x then flips it or not: a positive NaN stays negative, and a
  // negative one turns positive.
  expectCases("Acos_64f_A53", {{{0x7FF8000000000000_f64}, {0xFFF8000000000000_f64}},
                               {{-kNaN}, {kNaN}},
                               {{kSignallingNaN}, {-kQuietedNaN}, StatusOk, kInvalid}});
  // In A24 the NaN keeps the sign it came with.
  expectCases("Acos_32f_A24", {{{kNaN}, {kNaN}}, {{-kNaN}, {-kNaN}}});
}

TEST(AsinAndAcos, ReportArgumentsBeyondOne) {
  // Builds the case of a refused argument, which gives the default NaN with both a status and a
  // flag.
  const auto refused = [](double x) { return Case{{x}, {kDefaultNaN}, StatusDomain, kInvalid}; };
  // 1 + 2^-23 is the first binary32 number above 1, so this table fits both precisions.
  expectCases("A(sin|cos)_..f_", {refused(1 + 0x1p-23), refused(-1.5), refused(1e30), refused(kInf), refused(-kInf)});
  // Only binary64 can hold these: in binary32, 1 + 2^-52 would round to 1, which is a legal
  // argument.
  expectCases("A(sin|cos)_64f_", {refused(1 + 0x1p-52), refused(-1e300)});
}

// Splitting and narrowing cut the payload on the way to the root.
TEST(AsinAndAcos, KeepTheWholePayloadOfANaN) {
  // The lowest fraction bit is set, so a step that drops low bits would return 0x7FC00000 and show
  // up here.
  expectCases("Asin_32f_|Acos_32f_A24", {{{0x7FC00001_f32}, {0x7FC00001_f32}}});
  // The payload stays whole, and only the sign is set, as in the test of signs above.
  expectCases("Acos_32f_A(11|21)", {{{0x7FC00001_f32}, {0xFFC00001_f32}}});
  expectCases("Asin_64f_", {{{0x7FF8000000000001_f64}, {0x7FF8000000000001_f64}}});
  expectCases("Acos_64f_", {{{0x7FF8000000000001_f64}, {0xFFF8000000000001_f64}}});
}

// These classes use no estimate instruction.
TEST(Asin, KnownResults) {
  // Estimates may differ between processors, so results as rough as these can be pinned only
  // without them. At 1e-10 and at 0.25 the relative error is about 3e-5.
  expectCases("Asin_32f_A11", {{{1e-10}, {1.0000317934855119e-10}},
                               {{0.25}, {0.25267234444618225}},
                               {{0.5}, {0.5236306190490723}},
                               {{0.9}, {1.1197824478149414}}});
  // 0x3EFFFFFF is the number just below 0.5. Its result and that of 0.5 are one binary32 step,
  // 2^-24, apart and in the right order.
  expectCases("Asin_32f_A21", {{{0.1}, {0.1001674234867096}},
                               {{0.25}, {0.252680242061615}},
                               {{0x3EFFFFFF_f32}, {0.5235987305641174}},
                               {{0.5}, {0.5235987901687622}},
                               {{0.75}, {0.8480621576309204}}});
  // The last digits belong to this class alone; change them only when its results are meant to
  // change.
  expectCases("Asin_64f_A50", {{{0.1}, {0.1001674211615598}},
                               {{0.25}, {0.25268025514207865}},
                               {{0.5}, {0.5235987755982989}},
                               {{0.75}, {0.8480620789814809}},
                               {{0.9}, {1.1197695149986342}}});
}

}  // namespace
}  // namespace zorvm::test
