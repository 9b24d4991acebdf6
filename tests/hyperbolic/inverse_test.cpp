/*
 * Checks asinh, acosh and atanh: special values, domain errors, NaN payloads and the status that
 * an array returns. Two helpers build tables, one of arguments that must come back unchanged and
 * one of arguments below the domain of acosh. The atanh tests at the end evaluate whole arrays,
 * because the status and the results there depend on how elements are grouped.
 */
#include "support/cases/cases.h"
#include "support/sampler.h"

namespace zorvm::test {
namespace {

constexpr double kLargest64 = std::numeric_limits<double>::max();
const double kLargest32 = 0x7F7FFFFF_f32;
// The NaNs with every fraction bit set.
const double kFullNaN32 = 0x7FFFFFFF_f32;
// Unlike the default NaN, this pattern is also what some classes return for a domain error.
constexpr double kFullNaN64 = 0x7FFFFFFFFFFFFFFF_f64;

// Cases whose result is the argument itself, in both signs, so a single 0 also checks -0.0 and a
// NaN also checks its negative.
std::vector<Case> unchanged(std::initializer_list<double> arguments) {
  std::vector<Case> cases;
  for (const double x : arguments) {
    cases.push_back({{x}, {x}});
    cases.push_back({{-x}, {-x}});
  }
  return cases;
}

// Cases below the domain of acosh, all with one result and StatusDomain; `raised` holds the flags
// that must be raised.
std::vector<Case> belowOne(double result, unsigned raised = 0) {
  std::vector<Case> cases;
  // From the binary32 number just below 1, through both zeros, down to minus infinity.
  for (const double x : {1 - 0x1p-24, 0x1p-149, 0.0, -0.0, -1.0, -2.0, -1e30, -kInf}) {
    cases.push_back({{x}, {result}, StatusDomain, raised});
  }
  return cases;
}

TEST(InverseHyperbolic, OddFunctionsKeepZerosAndSubnormalsInAnyMode) {
  // The second entry combines rounding down with both kinds of flushing, so a subnormal must pass
  // through without arithmetic.
  for (const unsigned modes : {0U, kDownward | kFlushToZero | kDenormalsAreZero}) {
    expectCases("A(sin|tan)h_32f_", unchanged({0, 0x1p-149}), modes);
    expectCases("A(sin|tan)h_64f_", unchanged({0, 0x1p-1074}), modes);
  }
}

// Lanes that hold these go through the table look-ups too; in the sanitizer build an index out of range traps.
TEST(InverseHyperbolic, IdleLanesStayWithinTheTables) {
  expectCases("A(sin|cos)h_64f_", unchanged({kFullNaN64, 0x7FFFF800000001FF_f64}));
  // These arguments are in no table's range either, but they must end as domain errors.
  expectCases("Acosh_64f_", {{{-kLargest64}, {kDefaultNaN}, StatusDomain},
                             {{0xBFFFFFFFFFFFFFFF_f64}, {kDefaultNaN}, StatusDomain},
                             {{0x000FFFFFFFFFFFFF_f64}, {kDefaultNaN}, StatusDomain}});
  expectCases("A(sin|cos)h_32f_", unchanged({kFullNaN32}));
}

TEST(Asinh, SpecialAndKnownValues) {
  expectCases("Asinh_..f_", unchanged({kInf, kNaN}));
  expectCases("Asinh_32f_", unchanged({kSignallingNaN}));
  expectCases("Asinh_64f_", {{{kSignallingNaN}, {kQuietedNaN}}, {{-kSignallingNaN}, {-kQuietedNaN}}});
  // For large x, asinh x is ln 2x, here 88.7228 + 0.6931 = 89.4160, although 2x itself does not
  // fit in binary32. The same holds for binary64 below.
  expectCases("Asinh_32f_", {{{-kLargest32}, {about(-89.415986232628298L)}}});
  expectCases("Asinh_64f_", {{{-kLargest64}, {about(-710.475860073943942042L)}}});

  // One ulp below the A24 result, so the two classes can be told apart.
  expectCases("Asinh_32f_A21", {{{1}, {0x3F61A1B2_f32}}});
  expectCases("Asinh_32f_A24", {{{1}, {0x3F61A1B3_f32}}, {{4}, {0x40060FC5_f32}}, {{0x1p-27}, {0x1p-27}}});
  expectCases("Asinh_64f_A(26|50)", {{{1}, {0x3FEC34366179D426_f64}}});
  expectCases("Asinh_64f_A53", {{{1}, {0x3FEC34366179D427_f64}}, {{kLargest64}, {0x408633CE8FB9F87E_f64}}});
}

TEST(Acosh, SpecialAndKnownValues) {
  // Alone, these also show that the padding of a tail is no domain error.
  expectCases("Acosh_..f_", {{{1}, {0}}, {{2}, {about(1.31695789692481670863L)}}, {{kInf}, {kInf}}});
  expectCases("Acosh_32f_", {{{kLargest32}, {about(89.415986232628298L)}}});
  expectCases("Acosh_64f_A(26|50)", {{{kLargest64}, {710.4758600739439}}});
  expectCases("Acosh_64f_A53", {{{kLargest64}, {710.475860073944}}});

  expectCases("Acosh_..f_", unchanged({kNaN}));
  // Only the negative signalling NaN is quieted in these classes; the positive one comes back as
  // it is.
  expectCases("Acosh_32f_A[12]1", {{{kSignallingNaN}, {kSignallingNaN}}, {{-kSignallingNaN}, {-kQuietedNaN}}});
  expectCases("Acosh_32f_A24", unchanged({kSignallingNaN}));
  expectCases("Acosh_64f_", {{{kSignallingNaN}, {kQuietedNaN}}, {{-kSignallingNaN}, {-kQuietedNaN}}});
}

TEST(Acosh, BelowOneIsADomainError) {
  expectCases("Acosh_32f_A[12]1", belowOne(kDefaultNaN));
  // A24 marks the error with the NaN of all fraction bits set.
  expectCases("Acosh_32f_A24", belowOne(kFullNaN32));
  expectCases("Acosh_64f_", belowOne(kDefaultNaN, kInvalid));
}

TEST(Atanh, SpecialAndKnownValues) {
  expectCases("Atanh_..f_", {{{1}, {kInf}, StatusSingularity}, {{-1}, {-kInf}, StatusSingularity}});
  // The neighbours of 1. The first gives half of ln(2 / 2^-24), or 12.5 ln 2 = 8.664; the second
  // is beyond the pole and has no result.
  expectCases("Atanh_32f_",
              {{{1 - 0x1p-24}, {about(8.66433974209815521L)}}, {{1 + 0x1p-23}, {kDefaultNaN}, StatusDomain}});
  expectCases("Atanh_64f_", {{{1 - 0x1p-53}, {18.714973875118524}}, {{1 + 0x1p-52}, {kAnyNaN}, StatusDomain}});

  const char* vectorClasses = "Atanh_(32f_|64f_A26|64f_A50)";
  expectCases(vectorClasses, {{{-2}, {kDefaultNaN}, StatusDomain}, {{kInf}, {kDefaultNaN}, StatusDomain}});
  expectCases(vectorClasses, unchanged({kNaN, kSignallingNaN}));
  // A53 gives the full NaN with the sign of the argument, for domain errors and for these NaN
  // arguments alike.
  expectCases("Atanh_64f_A53", {{{-2}, {-kFullNaN64}, StatusDomain},
                                {{kInf}, {kFullNaN64}, StatusDomain},
                                {{kSignallingNaN}, {kFullNaN64}},
                                {{-kNaN}, {-kFullNaN64}}});
}

TEST(Atanh, APoleOutranksALaterDomainErrorOnlyWithinABlock) {
  for (const Function& function : functionsMatching("Atanh_..f_")) {
    const int block = function.binary32 ? 8 : 4;
    // Status of an array of two blocks and a tail of three, with the pole at `poleAt` and the
    // other argument at `laterAt`.
    const auto statusOf = [&](int poleAt, int laterAt, double later) {
      std::vector<Point> points(2 * block + 3);
      points[poleAt] = {1};
      points[laterAt] = {later};
      return evaluate(function, points).status;
    };
    SCOPED_TRACE(function.name);
    // Both lie in the first block. A53 still reports the later one, but the other classes report
    // the pole.
    EXPECT_EQ(statusOf(0, block - 1, 2), function.accuracyClass() == 53 ? StatusDomain : StatusSingularity);
    // Across a block boundary the later element wins in every class.
    EXPECT_EQ(statusOf(block - 1, block, 2), StatusDomain);
    EXPECT_EQ(statusOf(2 * block, 2 * block + 1, 2), StatusDomain) << "in the tail";
    // A NaN is no error, so it leaves the status of the earlier pole standing.
    EXPECT_EQ(statusOf(0, block, kNaN), StatusSingularity);
  }
}

TEST(Atanh, InA53APairDependsOnNothingAroundIt) {
  const Function function = functionsMatching("Atanh_64f_A53")[0];
  std::vector<Point> points = ordinaryPoints(function, 131);
  // Puts a tiny argument into the second place of pair 2, 3 and the first place of pair 126, 127.
  points[3] = points[126] = {1e-5};
  const Evaluation whole = evaluate(function, points);
  for (std::size_t i = 0; i < points.size(); ++i) {
    // Pairs start at even indices. The array has 131 elements, so the last one has no partner and
    // is evaluated alone.
    const auto fromPair = std::span(points).subspan(i - i % 2);
    const Evaluation alone = evaluate(function, fromPair.first(std::min<std::size_t>(2, fromPair.size())));
    // i % 2 finds the element again within its pair; equality is exact.
    EXPECT_EQ(whole.results[i][0], alone.results[i % 2][0]) << "element " << i;
  }
}

}  // namespace
}  // namespace zorvm::test
