// |x|^y = 2^(y log2 |x|) in two-part binary64 arithmetic, in any mode of MXCSR. Largest error 0.55 ulp.
#include "power/pow_special.h"

#include "numerics/flags.h"
#include "power/pow_base2.h"
#include "power/pow_rules.h"
#include "power/tables/pow_stages.h"

namespace zorvm {
namespace {

// (log2(1 + w / Log2eHi) - w) / w for |w| < 2.3e-5, and (2^r - 1) / r.
constexpr double kLog2Series[] = {0x3E79C3A6966457E8_f64, 0xBFD62E4346694107_f64, 0x3FC47FD462B6DEE1_f64,
                                  0xBFB550472A9012D8_f64};
constexpr double kExp2Series[] = {kLn2<double>, 0x3FCEBFBDFF82C58F_f64, 0x3FAC6B08D704A0C0_f64, 0x3F83B2AB6FBA4E77_f64,
                                  0x3F55D87FE78A6731_f64};

// log2 a = tabulated + log2(1 + w / Log2eHi). tabulated.hi and w are exact.
struct StagedReduction {
  HiLo<double> tabulated, w;
};

// a * b - product, exactly, where product is a * b rounded (Dekker).
double productError(double a, double b, double product) {
  const auto [aHi, aLo] = veltkampSplit(a);
  const auto [bHi, bLo] = veltkampSplit(b);
  return (((aHi * bHi - product) + aLo * bHi) + aHi * bLo) + aLo * bLo;
}

// Three short reciprocals, each chosen by the next bits of the product so far, take the significand to Log2eHi + w.
StagedReduction reduceInStages(double a) {
  constexpr double kLowestSignificand = 0.75 - 0x1p-7;  // where row 16 of the first stage starts, halved

  const auto [normal, offset] = normalise(a);
  const double k = exponentFrom(normal, kLowestSignificand) + offset;
  const double m = significandIn(normal, 1.0);
  const uint32_t i1 = roundedIndex<0xFC000>(highWord(m));
  const double m1 = m * PowRecipStage1[i1];
  const uint32_t i2 = roundedIndex<0xFC00>(highWord(m1));
  const double m2 = m1 * PowRecipStage2[i2];
  const uint32_t i3 = roundedIndex<0xFF0>(highWord(m2));
  const double m3 = m2 * PowRecipStage3[i3];
  const double reciprocal = (PowRecipStage1[i1] * PowRecipStage2[i2]) * PowRecipStage3[i3];  // 15 + 15 + 23 bits

  const auto [hi1, lo1] = PowLog2Stage1[i1];
  const auto [hi2, lo2] = PowLog2Stage2[i2];
  const auto [hi3, lo3] = PowLog2Stage3[i3];
  return {{((k + hi1) + hi2) + hi3, lo1 + (lo2 + lo3)}, {m3 - Log2eHi, productError(m, reciprocal, m3)}};
}

HiLo<double> log2Of(StagedReduction a) {
  const double w = a.w.hi + a.w.lo;
  const auto [linear, error1] = fastTwoSum(a.tabulated.hi, a.w.hi);
  const auto [corrected, error2] = fastTwoSum(linear, w * polynomial(w, kLog2Series));
  // The second term is the larger where w.hi is zero.
  const auto [sum, error3] = twoSum(corrected, a.tabulated.lo + (a.w.lo + error1));
  return {sum, error3 + error2};
}

// y * z, as the exact product of the rounded upper halves and the rest.
HiLo<double> productOf(double y, HiLo<double> z) {
  const auto [hi, lo] = splitProduct(veltkampSplit(y), veltkampSplit(z.hi));
  return {hi, lo + z.lo * y};
}

// sign * (v.hi + v.lo) * 2^k below the normal range. Far down, the rounding of v.hi is too fine to matter. Nearer, a
// short head scales exactly and only the rest is rounded, in its own direction, to the spacing of the subnormals.
// That rounding is done while the rest is still 2^200 too large, so that no operand is subnormal, which
// denormals-are-zero would read as zero. The flags come from a product of their own: a tiny term added for them would
// round upward to the smallest subnormal, and could make a result that rounds to -0 positive.
double scaleSubnormal(HiLo<double> v, int k, int resultExponent, double sign) {
  constexpr double kShifter = 0x1.8p-822;  // the sum keeps multiples of 2^-874, which scale down to those of 2^-1074

  raiseUnderflow();
  const double up = powerOfTwo<double>(k + 200), down = sign * 0x1p-200;
  if (resultExponent < -1032) return (v.hi * up) * down;
  const auto [head, rest] = veltkampSplit(v.hi);
  const double roundedRest = roundedToPlaceOf(((rest + v.lo) * up) * sign, kShifter);
  return copySign(((head * up) * sign + roundedRest) * 0x1p-200, sign);  // a result flushed to zero keeps the sign
}

// sign * 2^t for |t| < 2^13.
double signedExp2(HiLo<double> t, double sign) {
  const Exp2Reduction<double> reduced(t);
  const auto [hi, lo] = reduced.tablePower();
  const auto v = fastTwoSum(hi, hi * (reduced.r * polynomial(reduced.r, kExp2Series)) + lo);
  const int k = reduced.exponent();
  const int resultExponent = asSigned(exponentField(v.hi)) - Format<double>::kBias + k;
  if (resultExponent >= 1024) return sign * raiseOverflow();
  if (resultExponent >= -1022) return sign * addToBits(v.hi, static_cast<uint64_t>(k) << 52);
  if (resultExponent >= -1084) return scaleSubnormal(v, k, resultExponent, sign);
  return copySign(raiseUnderflow(), sign);  // a product would read a subnormal as zero under denormals-are-zero
}

double generalPower(double a, double y, double sign) {
  const StagedReduction reduced = reduceInStages(a);
  // Next to 1, directed rounding can leave the whole logarithm in w.lo.
  const double roughLog2 = (reduced.tabulated.hi + reduced.w.hi) + reduced.w.lo;
  const int productExponent = asSigned(exponentField(y) + exponentField(roughLog2)) - 2 * Format<double>::kBias;
  const bool grows = signBit(y) == signBit(roughLog2);
  if (productExponent >= 11) return copySign(grows ? raiseOverflow() : raiseUnderflow(), sign);
  if (productExponent <= -62) return sign * (opaque(1.0) + kSmallestNormal<double>);  // inexact
  return signedExp2(productOf(y, log2Of(reduced)), sign);
}

// Unlike Powx, Pow makes its NaNs quiet and raises divide-by-zero at the pole.
template <Real T>
Outcome<T> powSpecialLane(T x, T y) {
  const double base = x, exponent = y;
  const auto [power, status] = powerOfAny(base, exponent, generalPower);
  if (isNaN(x) || isNaN(y)) {
    const T nan = opaque(orderedAdd(x, y));  // raises invalid for a signalling NaN, even where the power is 1
    if (isNaN(power)) return nan;
  }
  if (status == StatusDomain && isZero(base)) raiseDivideByZero();
  // A binary64 subnormal lies far below the binary32 range, and narrows in every mode as the smallest normal number of
  // its sign does; denormals-are-zero would read it as zero.
  const bool belowBinary32 = std::same_as<T, float> && isSubnormal(power);
  return {static_cast<T>(belowBinary32 ? copySign(kSmallestNormal<double>, power) : power), status};
}

}  // namespace

Outcome<float> PowSpecialLane_32f(float x, float y) { return powSpecialLane(x, y); }
Outcome<double> PowSpecialLane_64f(double x, double y) { return powSpecialLane(x, y); }

}  // namespace zorvm
