#include "special/inverse_special.h"

#include "numerics/double_word.h"
#include "numerics/flags.h"
#include "special/inverse_tail.h"

namespace zorvm {
namespace {

// erfinv(x) = x sqrt(pi)/2 (1 + pi x^2 / 12 + ...), of which a tiny x needs only the first term.
constexpr double kSlope = 0x3FEC5BF891B4EF6B_f64;
constexpr double kSlopeHi = 0x3FEC5C0000000000_f64;  // 11 bits
constexpr double kSlopeLo = 0xBECDB92C4255618F_f64;

float erfInvOfTiny(float x) { return narrow(widen(x) * kSlope); }

// The product is formed in two parts, scaled clear of underflow, and rounded once.
double erfInvOfTiny(double x) {
  constexpr double kScale = 0x1p256;
  constexpr double kScaledNormal = kSmallestNormal<double> * kScale;

  const double scaled = x * kScale;
  const auto [xHi, xLo] = shortSplit(scaled);
  const double hi = xHi * kSlopeHi;
  const double lo = xLo * kSlopeHi + scaled * kSlopeLo;
  const double sum = hi + lo;
  if (abs(sum) >= kScaledNormal) return sum * (1 / kScale);

  // In the binade of kScaledNormal the sum rounds as a subnormal does, and its fraction is then the result's. If it
  // rounds up into the next binade, subtracting the encodings leaves the smallest normal number.
  raiseUnderflow();
  const double offset = copySign(kScaledNormal, x);
  const double head = shortSplit(sum + offset).hi;
  const double shifted = head + ((hi - (head - offset)) + lo);
  return fromBits(bits(shifted) - bits(kScaledNormal));
}

template <Real T>
Outcome<T> erfInvSpecialLane(T x) {
  if (isNaN(x)) return quiet(x);
  if (isZero(x)) return x;
  if (abs(x) < 1) return erfInvOfTiny(x);
  if (abs(x) == 1) return {copySign(raiseDivideByZero<T>(), x), StatusSingularity};
  return {raiseInvalid<T>(), StatusDomain};
}

// A subnormal goes by way of its encoding, so that denormals-are-zero cannot hand the tail a zero.
double widenPositive(float x) { return isSubnormal(x) ? bits(x) * 0x1p-149 : x; }
double widenPositive(double x) { return x; }

// A function on (0, end) with a pole at either end, that at 0 having the sign of `signAtZero`.
template <Real T>
Outcome<T> tailOrPole(T x, double (*tail)(double), Like<T> end, Like<T> signAtZero) {
  if (isNaN(x)) return quiet(x);
  if (isZero(x)) return {signAtZero * raiseDivideByZero<T>(), StatusSingularity};
  if (x == end) return {-signAtZero * raiseDivideByZero<T>(), StatusSingularity};
  if (signBit(x) || x > end) return {raiseInvalid<T>(), StatusDomain};
  return T(tail(widenPositive(x)));
}

}  // namespace

Outcome<float> ErfInvSpecialLane(float x) { return erfInvSpecialLane(x); }
Outcome<double> ErfInvSpecialLane(double x) { return erfInvSpecialLane(x); }

Outcome<float> ErfcInvSpecialLane(float y) { return tailOrPole(y, ErfcInvTail, 2, 1); }
Outcome<double> ErfcInvSpecialLane(double y) { return tailOrPole(y, ErfcInvTail, 2, 1); }

Outcome<float> CdfNormInvSpecialLane(float p) { return tailOrPole(p, CdfNormInvTail, 1, -1); }
Outcome<double> CdfNormInvSpecialLane(double p) { return tailOrPole(p, CdfNormInvTail, 1, -1); }

}  // namespace zorvm
