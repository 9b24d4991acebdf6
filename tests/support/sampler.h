// Where each function is tested. Samples are the same on every platform, so samplers use no inexact library function.
#pragma once

#include <cstdint>

#include "support/catalogue.h"

namespace zorvm::test {

class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint64_t bits();
  int integer(int low, int high);  // both included
  double uniform(double low, double high);
  double sign() { return (bits() & 1) != 0 ? -1 : 1; }
  // Positive, in [2^lowExponent, 2^highExponent) with every binade equally likely.
  double magnitude(int lowExponent, int highExponent);
  // Any finite number of the function's precision, with every encoding equally likely.
  double anyFinite(const Function& function);
  // Near x, from one ulp to half a binade away, with every power of two of distance equally likely.
  double near(const Function& function, double x);

 private:
  std::uint64_t state_;
};

// The number `steps` encodings further from zero than x, in the function's precision.
double stepAway(const Function& function, double x, std::int64_t steps);

struct Range {
  double low, high;
};

struct Domain {
  // The functions that it describes, as a pattern for Function::matches. All classes of a type share one domain.
  const char* functions;
  // Everyday arguments, which stay on the fast path and give no status: a range for the parts of each operand.
  Range ordinary[2];
  // Thresholds, zeros, poles and other places where errors gather. Both signs are tried.
  std::vector<double> landmarks = {};
  // Hard arguments that the general samplers would not find.
  Point (*hard)(const Function&, Random&) = nullptr;
  // Whether a complex result's error is measured in ulp of its modulus, rather than each part's in its own.
  bool (*errorOfModulus)(const Function&) = nullptr;
  // What the error at a point is divided by: a condition number that the function is documented to suffer from, or
  // infinity for arguments that it is documented not to serve.
  double (*allowance)(const Function&, const Point&) = nullptr;
};

// At namespace scope in tests/support/domains, this adds domains to the catalogue.
struct Domains {
  Domains(std::initializer_list<Domain> domains);
};

const Domain& domainOf(const Function& function);

// With a scalar operand, these share one.
std::vector<Point> ordinaryPoints(const Function& function, std::size_t count);
// Finite arguments: ordinary ones, all exponents, the surroundings of landmarks, and the domain's hard ones.
std::vector<Point> samplePoints(const Function& function, std::size_t count, std::uint64_t seed = 1);
// Every combination of zeros, extremes, infinities, NaNs and a few plain numbers, of both signs.
std::vector<Point> specialPoints(const Function& function);
// Arbitrary encodings, with NaNs and subnormals more often than chance would have them.
std::vector<Point> arbitraryPoints(const Function& function, std::size_t count);

}  // namespace zorvm::test
