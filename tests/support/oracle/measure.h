// The error of a function at given points.
#pragma once

#include "support/oracle/oracle.h"

namespace zorvm::test {

// Points with their true results, which all classes of a family and type can share.
struct Samples {
  Samples(const Function& function, std::vector<Point> arguments);

  std::vector<Point> points;
  std::vector<Exact> exact;
};

struct Error {
  double ulps = 0;
  Point at = {};
  Results results = {};

  void keepLarger(const Error& other) {
    if (other.ulps > ulps) *this = other;
  }
};

std::string describe(const Function& function, const Error& error);

// The error at each point: the largest among its results in the array as given, in a block of copies of itself, beside
// special elements and alone. Outside the default modes, only normal arguments with normal results are judged.
std::vector<Error> errorsOf(const Function& function, const Samples& samples, unsigned modes = 0);
Error largestError(const Function& function, const Samples& samples, unsigned modes = 0);

}  // namespace zorvm::test
