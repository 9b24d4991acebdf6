// e^x = 2^k * 2^(j/64) * e^r in binary64, with 64 k + j = round(64 x / ln 2). The polynomial is good enough on
// |r| <= ln 2 / 64, so the rounding may be in any direction.
#include "explog/exp_special.h"

#include "explog/tables/exp2.h"
#include "numerics/double_word.h"
#include "numerics/exp_reduction.h"
#include "numerics/flags.h"
#include "numerics/nearest_integer.h"
#include "numerics/polynomial.h"

namespace zorvm {
namespace {

struct ExpBounds {
  double overflow;   // the largest x with a finite result
  double subnormal;  // the smallest x with a normal result
  double zero;       // the smallest x whose result does not round to zero
};

constexpr ExpBounds kBounds32 = {0x42B17217_f32, 0xC2AEAC4F_f32, 0xC2CFF1B4_f32};
constexpr ExpBounds kBounds64 = {0x40862E42FEFA39EF_f64, 0xC086232BDD7ABCD2_f64, 0xC0874910D52D3051_f64};

// (hi + lo) * 2^k for a normal result; k may be 1024.
double scaleNormal(double hi, double lo, int k) {
  if (k == 1024) return ((lo + hi) * 0x1p1023) * 2;
  return (lo + hi) * powerOfTwo<double>(k);
}

// (hi + lo) * 2^k with one rounding into the subnormal range: the sum is formed 2^60 too large and cut into a head
// that scales exactly and a rest, which is rounded to the place of the subnormals before it is scaled, so that no
// subnormal is added. Far down, the first rounding is too fine to matter.
double scaleSubnormal(double hi, double lo, int k) {
  constexpr double kShifter = 0x1.8p-962;  // its last place, 2^-1014, scales down to 2^-1074
  const double scale = powerOfTwo<double>(k + 60);
  const auto [sum, error] = fastTwoSum(hi * scale, lo * scale);
  if (k <= -1033) return sum * 0x1p-60;
  const auto [head, rest] = splitByShifter(sum, sum * 0x1.8p32);
  return (head + roundedToPlaceOf(error + rest, kShifter)) * 0x1p-60;
}

template <Real T>
Outcome<T> expSpecialLane(T argument, ExpBounds bounds) {
  if (!isFinite(argument)) return isInfinite(argument) && signBit(argument) ? T(0) : argument * argument;
  const double x = argument;
  if (abs(x) < 0x1p-52) return T(1 + x);
  if (x > bounds.overflow) return {T(raiseOverflow()), StatusOverflow};
  if (x < bounds.zero) return {T(raiseUnderflow()), StatusUnderflow};

  const auto [n, nBits] = shiftedInteger(x * InvLn2x64);
  const double r = std::same_as<T, float> ? (x - n * Ln2x64Lo) - n * Ln2x64Hi : remainderAfter(x, n, kLn2Over64);
  const auto [hi, rel] = Exp2FracRelTable64[nBits & 63];
  const double lo = ((polynomial(r, ExpSeries64) * r * r + r) + rel) * hi;
  const int k = asSigned(lowWord(nBits)) >> 6;
  if (x < bounds.subnormal) return {T(scaleSubnormal(hi, lo, k)), StatusUnderflow};
  return T(scaleNormal(hi, lo, k));
}

}  // namespace

Outcome<float> ExpSpecialLane_32f(float x) { return expSpecialLane(x, kBounds32); }
Outcome<double> ExpSpecialLane_64f(double x) { return expSpecialLane(x, kBounds64); }

}  // namespace zorvm
