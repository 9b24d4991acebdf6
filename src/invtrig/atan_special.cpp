// atan q = atan b + atan t in double-double, with t = (q - b) / (1 + q b), q = |y / x| and b the middle of the half
// binade of q; below 1/8, b is 0.
#include "invtrig/atan_special.h"

#include <algorithm>
#include <iterator>

#include "invtrig/pi.h"
#include "invtrig/tables/atan.h"
#include "numerics/double_word.h"
#include "numerics/flags.h"
#include "numerics/polynomial.h"

namespace zorvm {
namespace {

using DoubleDouble = HiLo<double>;

constexpr DoubleDouble kQuarterPi = {0x3FE921FB54442D18_f64, 0x3C81A62633145C07_f64};
constexpr DoubleDouble kThreeQuartersPi = {0x4002D97C7F3321D2_f64, 0x3C9A79394C9E8A0A_f64};

// (atan t - t) / t^3 in powers of t^2.
constexpr double kSeries[] = {0xBFD5555555555555_f64, 0x3FC99999999991BB_f64, 0xBFC2492492382A27_f64,
                              0x3FBC71C6F9B157D3_f64, 0xBFB745BE69CCA475_f64, 0x3FB3AB7C1048AFD1_f64,
                              0xBFB029BD34239994_f64};

// Where ArcTangentTable begins.
constexpr double kTableStart = 0.125;

// Differences between the exponents of y and x.
constexpr int kFarApart = 54;    // from here on, atan q rounds to q for the smaller ratio q
constexpr int kNegligible = 74;  // and from here on, q is lost beside pi/2

// atan q = q for 0 <= q < 2^-53, raising inexact, and underflow if q is below the normal range of T.
template <Real T>
double atanOfTiny(double q) {
  const T result = static_cast<T>(q);
  return exponentField(result) == 0 ? result * result + q : q * (q + 1);
}

// The same sum with a high part of 26 bits.
DoubleDouble shortened(DoubleDouble x) {
  const auto [hi, rest] = veltkampSplit(x.hi);
  return {hi, rest + x.lo};
}

// u + b v, shortened, for a b of a few bits.
DoubleDouble plusMultiple(double u, double b, double v) {
  const auto [vHi, vLo] = veltkampSplit(v);
  const auto product = fastTwoSum(vHi * b, vLo * b);
  const auto sum = twoSum(u, product.hi);
  return shortened({sum.hi, sum.lo + product.lo});
}

// n / d for shortened operands.
DoubleDouble quotient(DoubleDouble n, DoubleDouble d) {
  const double r = veltkampSplit(1 / d.hi).hi;
  const double e = (1 - d.hi * r) - d.lo * r;
  const double c = ((e + 1) * e) * r;
  return fastTwoSum(n.hi * r, (n.hi * c + n.lo * c) + n.lo * r);
}

// atan t for |t| <= 1/8, with s about t^2.
DoubleDouble atanOfReduced(DoubleDouble t, double s) {
  const auto [tHi, tLo] = shortened(t);
  const auto [pHi, pLo] = veltkampSplit(polynomial(s, kSeries) * s);
  const auto [sum, error] = twoSum(tHi * pHi, tHi);
  return {sum, (tLo + error) + ((pHi * tLo + tLo * pLo) + tHi * pLo)};
}

// atan(y / x) for q = y / x >= 1/8. The exponent and the first fraction bit of q choose the row. Only a subnormal x
// takes q past the last row, whose angle is then near enough.
DoubleDouble atanByTable(double y, double x, double q) {
  constexpr int kRowShift = 19;
  constexpr uint32_t kLastRow = std::size(ArcTangentTable) - 1;
  const uint32_t halfBinade = highWord(q) >> kRowShift;
  const double b = fromWords(halfBinade << kRowShift | 1 << (kRowShift - 1));
  const auto [baseHi, baseLo] = ArcTangentTable[std::min(halfBinade - (highWord(kTableStart) >> kRowShift), kLastRow)];

  const auto t = quotient(plusMultiple(y, -b, x), plusMultiple(x, b, y));
  const auto rest = atanOfReduced(t, t.hi * t.hi);
  const auto [sum, error] = twoSum(rest.hi, baseHi);
  return {sum, (rest.lo + error) + baseLo};
}

// atan(y / x) for positive y and x whose exponents are not far apart. Scaled to a y near 1, nothing over- or
// underflows.
DoubleDouble atanOfRatio(double y, double x) {
  constexpr int kLargestScale = Format<double>::kBias - 1;
  const double q = y / x;
  const int exponent = asSigned(exponentField(y)) - Format<double>::kBias;
  const double scale = powerOfTwo<double>(-std::clamp(exponent, -kLargestScale, kLargestScale));
  if (q >= kTableStart) return atanByTable(y * scale, x * scale, q);
  return atanOfReduced(quotient(veltkampSplit(y * scale), veltkampSplit(x * scale)), q * q);
}

// The angle of (x, y) for y >= 0 and no NaN, to be rounded to T.
template <Real T>
double upperAngle(double y, double x) {
  const bool left = signBit(x);
  if (isInfinite(y) && isInfinite(x)) return rounded(left ? kThreeQuartersPi : kQuarterPi);
  // Zeros are tested as numbers: under denormals-are-zero the divisions below would see them in subnormals too.
  if (y == 0 || isInfinite(x)) return left ? rounded(kPi<double>) : 0;
  if (x == 0 || isInfinite(y)) return rounded(kHalfPi<double>);

  const int gap = asSigned(exponentField(y) - exponentField(x));
  if (gap <= -kFarApart) return left ? rounded(kPi<double>) : atanOfTiny<T>(y / x);
  if (gap >= kNegligible) return rounded(kHalfPi<double>);
  if (gap >= kFarApart) return (kHalfPi<double>.lo - x / y) + kHalfPi<double>.hi;

  const auto [hi, lo] = atanOfRatio(y, abs(x));
  const DoubleDouble base = left ? kPi<double> : DoubleDouble{0, 0};
  const auto [sum, error] = twoSum(left ? -hi : hi, base.hi);
  return ((base.lo + (left ? -lo : lo)) + error) + sum;
}

template <Real T>
T atanSpecialLane(T x) {
  if (isNaN(x)) return x + x;
  const double a = abs(x);
  return static_cast<T>(copySign<double>(a < 1 ? atanOfTiny<T>(a) : rounded(kHalfPi<double>), x));
}

template <Real T>
T atan2SpecialLane(T y, T x) {
  if (isNaN(y) || isNaN(x)) return orderedAdd(y, x);
  return static_cast<T>(copySign<double>(upperAngle<T>(abs(y), x), y));
}

}  // namespace

float AtanSpecialLane_32f(float x) { return atanSpecialLane(x); }
double AtanSpecialLane_64f(double x) { return atanSpecialLane(x); }

float Atan2SpecialLane_32f(float y, float x) { return atan2SpecialLane(y, x); }
double Atan2SpecialLane_64f(double y, double x) { return atan2SpecialLane(y, x); }

}  // namespace zorvm
