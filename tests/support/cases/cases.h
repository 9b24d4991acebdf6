// Tables of cases: special values, thresholds, statuses, promised flags and known bit patterns.
#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>

#include "support/catalogue.h"

namespace zorvm::test {

// A number of either precision by its encoding. The binary32 one is widened, signalling NaNs included.
inline double operator""_f32(unsigned long long bits) {
  return widenBits(std::bit_cast<float>(static_cast<std::uint32_t>(bits)));
}
constexpr double operator""_f64(unsigned long long bits) { return std::bit_cast<double>(bits); }

// These serve both precisions. The two NaNs have payloads of their own.
inline constexpr double kInf = std::numeric_limits<double>::infinity();
inline constexpr double kNaN = 0x7FF8100000000000_f64;
inline constexpr double kSignallingNaN = 0x7FF0200000000000_f64;
inline constexpr double kQuietedNaN = 0x7FF8200000000000_f64;  // kSignallingNaN made quiet
inline constexpr double kDefaultNaN = 0xFFF8000000000000_f64;

// One expected result. A plain number asks for exactly its bits, once rounded to the function's precision.
struct Expected {
  enum class Kind { kExactly, kAbout, kRelative, kAnyQuietNaN, kAnything };

  Expected(double exactly) : kind(Kind::kExactly), value(exactly) {}
  Expected(Kind how, long double nearly = 0, double limit = 0) : kind(how), approximate(nearly), bound(limit) {}

  Kind kind;
  double value = 0;
  long double approximate = 0;
  double bound = 0;  // in ulp, or relative; 0 for the function's own bound
};

// Within the function's bound of a true value, and of its sign.
inline Expected about(long double trueValue) { return {Expected::Kind::kAbout, trueValue}; }

// Within so many ulp, or so large a relative error, of a true value. Under other modes the usual margin is added.
inline Expected within(double ulps, long double trueValue) { return {Expected::Kind::kAbout, trueValue, ulps}; }
inline Expected withinRelative(double error, long double trueValue) {
  return {Expected::Kind::kRelative, trueValue, error};
}
inline const Expected kAnyNaN = Expected::Kind::kAnyQuietNaN;
inline const Expected kAnything = Expected::Kind::kAnything;

struct Case {
  Point arguments;  // rounded to the function's precision
  std::vector<Expected> results;
  VmStatus status = StatusOk;
  unsigned raised = 0;     // flags that must be raised, in either unit
  unsigned notRaised = 0;  // flags that must not be
};

// Where a case's element stands in the array.
enum Placement : unsigned {
  kAlone = 1,          // an array of one
  kInBlock = 2,        // a block of sixteen copies
  kAmongOrdinary = 4,  // within a block of ordinary elements, whose own flags are not held against it
  kEverywhere = 7,
};

// Runs the cases through every function whose name starts with a match of the pattern, under the given MXCSR modes.
void expectCases(const std::string& pattern, const std::vector<Case>& cases, unsigned modes = 0,
                 unsigned placements = kEverywhere);

// The same with each case's element in place of neighbours[index], in that one array. The neighbours must raise none of
// the flags that a case says are not raised.
void expectCasesAmong(const std::string& pattern, const std::vector<Point>& neighbours, std::size_t index,
                      const std::vector<Case>& cases, unsigned modes = 0);

}  // namespace zorvm::test
