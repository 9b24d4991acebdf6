// The error that each function is held to.
#pragma once

#include "support/catalogue.h"

namespace zorvm::test {

struct Bound {
  double ulps;
  // Why the function passes the limit of its class, if it does.
  const char* excuse = nullptr;
  // The bound under directed rounding, flush-to-zero and denormals-are-zero, if the usual margin is not enough.
  double ulpsInOtherModes = 0;

  double inOtherModes() const { return ulpsInOtherModes != 0 ? ulpsInOtherModes : 2 * ulps + 6; }
};

Bound boundOf(const Function& function);
double classLimit(const Function& function);

// The distance from y to `exact`, in ulp of the function's precision at the magnitude `scale`. An infinity counts as
// the power of two after the largest number, and so does anything beyond. A NaN is infinitely far from all but a NaN.
double ulpsBetween(const Function& function, double y, long double exact, long double scale);

}  // namespace zorvm::test
