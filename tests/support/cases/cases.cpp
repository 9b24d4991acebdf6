#include "support/cases/cases.h"

#include <cmath>

#include "support/bounds.h"
#include "support/sampler.h"

namespace zorvm::test {
namespace {

bool holds(const Function& function, const Expected& expected, double y, unsigned modes) {
  const auto bits = std::bit_cast<std::uint64_t>(y);
  switch (expected.kind) {
    case Expected::Kind::kExactly:
      return bits == std::bit_cast<std::uint64_t>(function.representable(expected.value));
    case Expected::Kind::kAbout: {
      const double bound = modes == 0 ? boundOf(function).ulps : boundOf(function).inOtherModes();
      return std::signbit(y) == std::signbit(expected.approximate) &&
             ulpsBetween(function, y, expected.approximate, expected.approximate) <= bound;
    }
    case Expected::Kind::kAnyQuietNaN:
      return std::isnan(y) && (bits >> 51 & 1) != 0;
    case Expected::Kind::kAnything:
      break;
  }
  return true;
}

void expectCase(const Function& function, const Case& c, unsigned modes, Placement placement) {
  std::vector<Point> points(placement == kAlone ? 1 : 16, c.arguments);
  const std::size_t index = placement == kAlone ? 0 : 5;
  if (placement == kAmongOrdinary) {
    if (function.scalarOperand) return;  // ordinary elements need not be so under the case's operand
    points = ordinaryPoints(function, points.size());
    points[index] = c.arguments;
  }
  const Evaluation got = evaluate(function, points, {modes});

  SCOPED_TRACE(testing::Message() << function << " of " << describe(function, c.arguments) << " in mode 0x" << std::hex
                                  << modes
                                  << (placement == kAlone     ? ", alone"
                                      : placement == kInBlock ? ", in a block"
                                                              : ", among others"));
  ASSERT_EQ(c.results.size(), static_cast<std::size_t>(function.resultCount()));
  for (std::size_t k = 0; k < c.results.size(); ++k) {
    const double y = got.results[index][k];
    EXPECT_TRUE(holds(function, c.results[k], y, modes)) << "result " << k << " is " << describe({&y, 1}) << " = " << y;
  }
  EXPECT_EQ(got.status, c.status);
  EXPECT_EQ(got.flags & c.raised, c.raised) << "flags are missing";
  if (placement != kAmongOrdinary) {
    EXPECT_EQ(got.flags & c.notRaised, 0U) << "flags were raised";
  }
}

}  // namespace

void expectCases(const std::string& pattern, const std::vector<Case>& cases, unsigned modes, unsigned placements) {
  for (const Function& function : functionsMatching(pattern)) {
    for (const Case& c : cases) {
      for (const Placement placement : {kAlone, kInBlock, kAmongOrdinary}) {
        if ((placements & placement) != 0) expectCase(function, c, modes, placement);
      }
    }
  }
}

}  // namespace zorvm::test
