// Far from zero, |sinh x| and cosh x are both e^|x| / 2, which is computed in binary64 for either precision.
#include "hyperbolic/sinh_cosh.h"
#include "numerics/exp_reduction.h"
#include "numerics/flags.h"
#include "numerics/tables/exp2_hi_lo.h"

namespace zorvm {
namespace {

// The smallest a for which e^a / 2 overflows: 89.415993 and 710.47586.
template <Real T>
constexpr double kOverflowBound = std::same_as<T, float> ? 0x42B2D4FD_f32 : 0x408633CE8FB9F87E_f64;

// e^a / 2 = 2^(m - 1) * 2^(j/64) * e^r, with 64 m + j = round(64 a / ln 2). The polynomial allows that rounding any
// direction.
double HalfExp_64f(double a) {
  const auto [n, nBits] = shiftedInteger(a * InvLn2x64);
  const double r = remainderAfter(a, n, kLn2Over64);
  const auto [hi, lo] = Exp2HiLoTable64_64f[nBits & 63];
  const double y = hi + (hi * (polynomial(r, ExpSeries64) * r * r + r) + lo);
  const int m = asSigned(lowWord(nBits)) >> 6;
  return (y * powerOfTwo<double>(m - 2)) * 2;  // in two steps, since 2^(m - 1) may be 2^1024
}

template <Real T>
Outcome<T> sinhSpecialLane(T argument) {
  if (!isFinite(argument)) return argument + argument;
  const double x = argument;
  if (abs(x) >= kOverflowBound<T>) return {T(x * kLargest<double>), StatusOverflow};
  return T(copySign(HalfExp_64f(abs(x)), x));
}

template <Real T>
Outcome<T> coshSpecialLane(T argument) {
  if (!isFinite(argument)) return argument * argument;
  const double a = abs(argument);
  if (a >= kOverflowBound<T>) return {T(raiseOverflow()), StatusOverflow};
  return T(HalfExp_64f(a));
}

}  // namespace

Outcome<float> SinhSpecialLane_32f(float x) { return sinhSpecialLane(x); }
Outcome<double> SinhSpecialLane_64f(double x) { return sinhSpecialLane(x); }
Outcome<float> CoshSpecialLane_32f(float x) { return coshSpecialLane(x); }
Outcome<double> CoshSpecialLane_64f(double x) { return coshSpecialLane(x); }

}  // namespace zorvm
