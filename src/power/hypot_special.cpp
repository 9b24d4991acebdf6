// Both operands are scaled by one power of two and split, and the root of the sum of squares is taken in binary64.
#include "power/hypot_special.h"

#include "power/seeded_sqrt.h"

namespace zorvm {
namespace {

// The k that takes a * 2^k into [4, 8), or for the smallest a as near as keeps 2^k and 2^-k normal.
int scaleExponent(double a) {
  constexpr int kTargetField = Format<double>::kBias + 2;
  constexpr int kTinyField = 25, kTinyShortfall = 23;
  const int field = asSigned(exponentField(a));
  return kTargetField - field - (field < kTinyField ? kTinyShortfall : 0);
}

// a^2 + b^2 for a >= b. A much smaller b goes into the low part whole.
template <Real T>
HiLo<double> sumOfSquares(double a, double b) {
  constexpr uint32_t kLargestGap = 6;
  const auto [aHi, aLo] = veltkampSplit(a);
  const auto [bHi, bLo] = exponentField(a) > exponentField(b) + kLargestGap ? HiLo{0.0, b} : veltkampSplit(b);
  const double aRest = aLo * (aHi + a);
  return {aHi * aHi + bHi * bHi, std::same_as<T, float> ? (bHi + b) * bLo + aRest : (aRest + bLo * b) + bHi * bLo};
}

// sqrt(s.hi + s.lo), finished as carefully as a result of type T needs.
template <Real T>
double rootOfSum(HiLo<double> s) {
  const auto [m, k, root, slope] = seededRoot(s.hi + s.lo);
  const auto [hi, lo] = veltkampSplit(root);
  const double scale = powerOfTwo<double>(-2 * k);
  const double residual = std::same_as<T, float>
                              ? m + ((-hi - lo * 2) * hi + (0 - lo * lo))
                              : ((s.lo * scale + (s.hi * scale - hi * hi)) - (hi * 2) * lo) - lo * lo;
  return (root + residual * slope) * powerOfTwo<double>(k);
}

template <Real T>
T hypotSpecialLane(T x, T y) {
  if (isInfinite(x) || isInfinite(y)) return kInfinity<T>;
  if (isNaN(x) || isNaN(y)) return orderedMul(x, y);
  if (x == 0 && y == 0) return 0;

  const double larger = max(abs(x), abs(y)), smaller = min(abs(x), abs(y));
  const int k = scaleExponent(larger);
  const double scale = powerOfTwo<double>(k);
  return T(rootOfSum<T>(sumOfSquares<T>(larger * scale, smaller * scale)) * powerOfTwo<double>(-k));
}

}  // namespace

float HypotSpecialLane_32f(float x, float y) { return hypotSpecialLane(x, y); }
double HypotSpecialLane_64f(double x, double y) { return hypotSpecialLane(x, y); }

}  // namespace zorvm
