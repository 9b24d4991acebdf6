// These functions pass the limit of their class at the ends of the range. Everywhere else they must keep it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "support/oracle/measure.h"
#include "support/sampler.h"

namespace zorvm::test {
namespace {

TEST(ComplexArithmetic, IsTighterInTheMiddleOfTheRange) {
  const struct {
    const char* name;
    double lowest, highest;  // of the larger part of the last operand
    double ulps;
  } rows[] = {{"Abs_32fc_A24", 0x1p-58, INFINITY, 0.65},
              {"Abs_64fc_A53", 0x1p-500, INFINITY, 0.57},
              {"Div_64fc_A53", 0, 0x1p500, 1}};
  for (const auto& row : rows) {
    const Function function = functionsMatching(row.name)[0];
    const int last = function.argumentCount() - 1;
    std::vector<Point> points = samplePoints(function, 20000);
    std::erase_if(points, [&](const Point& p) {
      const double larger = std::max(std::abs(p[last - 1]), std::abs(p[last]));
      return larger < row.lowest || larger > row.highest;
    });
    const Error error = largestError(function, Samples(function, points));
    EXPECT_LE(error.ulps, row.ulps) << describe(function, error);
  }
}

}  // namespace
}  // namespace zorvm::test
