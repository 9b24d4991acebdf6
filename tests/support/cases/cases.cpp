/*
 * Runs tables of cases through the functions a pattern selects and reports mismatches as test
 * failures. expectCase builds the array for a placement; expectAt puts the case's element into it,
 * evaluates the array once and checks results, status and flags, with holds judging a single
 * result. expectCasesAmong goes straight to expectAt with the caller's neighbours. Status and
 * flags describe the whole array, so neighbours can change both.
 */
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
      // Comparing encodings tells 0 from -0 and one NaN payload from another, which == cannot do.
      return bits == std::bit_cast<std::uint64_t>(function.representable(expected.value));
    case Expected::Kind::kAbout: {
      // A bound of 0 means the function's own, so zero ulp cannot be asked for this way. A given
      // limit of 2.05 becomes 2 * 2.05 + 6 = 10.1 once any mode is set.
      const Bound own = expected.bound != 0 ? Bound{expected.bound} : boundOf(function);
      return std::signbit(y) == std::signbit(expected.approximate) &&
             ulpsBetween(function, y, expected.approximate, expected.approximate) <=
                 (modes == 0 ? own.ulps : own.inOtherModes());
    }
    case Expected::Kind::kRelative: {
      const double error = std::abs(static_cast<double>((y - expected.approximate) / expected.approximate));
      return std::signbit(y) == std::signbit(expected.approximate) &&
             error <= (modes == 0 ? expected.bound : 2 * expected.bound);
    }
    case Expected::Kind::kAnyQuietNaN:
      // Bit 51 is the quiet bit. It serves binary32 as well, because widenBits moves bit 22 up by
      // 29 places.
      return std::isnan(y) && (bits >> 51 & 1) != 0;
    case Expected::Kind::kAnything:
      break;
  }
  return true;
}

// The case at points[index], whose other elements are neighbours; `own` says whether all flags are its own.
void expectAt(const Function& function, const Case& c, unsigned modes, std::vector<Point> points, std::size_t index,
              const char* where, bool own) {
  points[index] = c.arguments;
  const Evaluation got = evaluate(function, points, {modes});

  SCOPED_TRACE(testing::Message() << function << " of " << describe(function, c.arguments) << " in mode 0x" << std::hex
                                  << modes << ", " << where);
  // A failed assertion leaves this function at once, so results, status and flags of the case then
  // go unchecked.
  ASSERT_EQ(c.results.size(), static_cast<std::size_t>(function.resultCount()));
  for (std::size_t k = 0; k < c.results.size(); ++k) {
    const double y = got.results[index][k];
    EXPECT_TRUE(holds(function, c.results[k], y, modes)) << "result " << k << " is " << describe({&y, 1}) << " = " << y;
  }
  EXPECT_EQ(got.status, c.status);
  EXPECT_EQ(got.flags & c.raised, c.raised) << "flags are missing";
  if (own) {
    EXPECT_EQ(got.flags & c.notRaised, 0U) << "flags were raised";
  }
}

void expectCase(const Function& function, const Case& c, unsigned modes, Placement placement) {
  if (placement == kAlone) {
    expectAt(function, c, modes, {c.arguments}, 0, "alone", true);
  } else if (placement == kInBlock) {
    expectAt(function, c, modes, std::vector<Point>(16, c.arguments), 5, "in a block", true);
  } else if (!function.scalarOperand) {  // ordinary elements need not be so under the case's operand
    expectAt(function, c, modes, ordinaryPoints(function, 16), 5, "among others", false);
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

void expectCasesAmong(const std::string& pattern, const std::vector<Point>& neighbours, std::size_t index,
                      const std::vector<Case>& cases, unsigned modes) {
  for (const Function& function : functionsMatching(pattern)) {
    for (const Case& c : cases) expectAt(function, c, modes, neighbours, index, "among the given neighbours", true);
  }
}

}  // namespace zorvm::test
