// Every function against its oracle, in the default environment and in the other modes of MXCSR.
#include <gtest/gtest.h>

#include "support/bounds.h"
#include "support/oracle/measure.h"
#include "support/sampler.h"

namespace zorvm::test {
namespace {

struct WorstArgument {
  const char* function;
  Point point;
};

// Found by tools/accuracy.
const std::vector<WorstArgument> kWorstArguments = {
#include "worst_arguments.inc"
};

class Accuracy : public testing::TestWithParam<std::vector<Function>> {};

TEST_P(Accuracy, StaysWithinItsBound) {
  const Function& first = GetParam()[0];
  std::vector<Point> points = samplePoints(first, first.sourceParts == 2 ? 3000 : 10000);
  for (const Function& function : GetParam()) {
    for (const WorstArgument& worst : kWorstArguments) {
      if (function.name == worst.function) points.push_back(worst.point);
    }
  }
  const Samples samples(first, points);

  for (const Function& function : GetParam()) {
    const Bound bound = boundOf(function);
    EXPECT_EQ(bound.ulps > classLimit(function), bound.excuse != nullptr) << function;
    const Error error = largestError(function, samples);
    EXPECT_LE(error.ulps, bound.ulps) << describe(function, error);

    for (const unsigned modes : {kDownward, kUpward, kTowardZero, kFlushToZero, kDenormalsAreZero}) {
      // These two round in the caller's direction, which the oracle does not know.
      if (function.matches("Rint|NearbyInt") && (modes & kTowardZero) != 0) continue;
      const Error inMode = largestError(function, samples, modes);
      EXPECT_LE(inMode.ulps, bound.inOtherModes()) << describe(function, inMode) << " in mode 0x" << std::hex << modes;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(All, Accuracy, testing::ValuesIn(classGroups()),
                         [](const auto& test) { return test.param[0].familyAndType(); });

}  // namespace
}  // namespace zorvm::test
