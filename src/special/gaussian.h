// What Erfc and CdfNorm share. The tail of either is a Gaussian e^s, s = -x^2 or -x^2/2, times a factor that varies
// slowly and is a polynomial on each piece. e^s = 2^floor(n/128) * 2^(j/128) * e^r, with n = round(128 s / ln 2) and
// j = n mod 128. The series for e^r are good enough on |r| <= ln 2 / 128, so the rounding may be in any direction.
#pragma once

#include "numerics/exp_reduction.h"
#include "numerics/pieces.h"
#include "numerics/polynomial.h"
#include "special/split_arithmetic.h"
#include "special/tables/gaussian.h"

namespace zorvm {

using FinePieces = Pieces<-6, 16>;   // for cubics
using CoarsePieces = Pieces<-2, 4>;  // for the higher degrees

// -a^2, with a high part of 26 bits. The square is ordered so that a NaN keeps the sign of the high part of a.
template <class V>
HiLo<V> minusSquare(V a) {
  const auto [hi, lo] = dekkerSplit(a);
  const auto [head, rest] = dekkerSplit(orderedMul(hi, -hi));
  const V cross = -hi * lo;
  return {head, rest + ((cross + cross) - lo * lo)};
}

// -a^2 / 2, likewise.
template <class V>
HiLo<V> minusHalfSquare(V a) {
  const auto [hi, lo] = minusSquare(a);
  return {hi * 0.5, lo * 0.5};
}

// Which NaN a sum gives where two meet: whichever the compiler's order of operands makes it, or that of the head of s.
enum class NaNOf { kEither, kHead };

namespace gaussian {

// ln 2 / 128.
inline constexpr ReductionStep<double> kStep = {128 * kLog2e<double>, 0x3F762E4300000000_f64, 0xBDB05C610CA86C39_f64};
inline constexpr double kTaylor[] = {
    1, 1, 1.0 / 2, 0x3FC5555555555555_f64, 0x3FA5555555555555_f64, 0x3F81111111111111_f64};

// e^r - 1. With NaNOf::kHead a NaN is that of s.hi, or the default NaN where s.hi is infinite, in every build; the
// ordered sum costs a little.
template <NaNOf kNaN = NaNOf::kEither, class V>
V expm1OfRest(HiLo<V> s, V n) {
  const V rest = remainderAfter(s.hi, n, kStep);
  const V r = kNaN == NaNOf::kHead ? orderedAdd(rest, s.lo) : rest + s.lo;
  return hornerOver<5, 1>(r, kTaylor) * r;
}

}  // namespace gaussian

// e^s with the sign of x, to 42 bits with a series of degree 4 and to 34 bits with one of degree 3.
template <int kDegree, class V>
V signedGaussian(V s, V x) {
  const auto [n, nBits] = shiftedInteger(s * gaussian::kStep.reciprocal);
  const V r = s - n * (kLn2<double> / 128);
  const V e = hornerOver<kDegree, 0>(r, gaussian::kTaylor) * gather(Exp2FracTable128, nBits & 127);
  return e * orBits(binadeOf<128>(nBits), signOf(x));
}

// A significand and a power of two, kept apart because their product may be subnormal.
template <class Significand, class V>
struct Scaled {
  Significand significand;
  V scale;
};

// The factors of a tail: the polynomial at a, from rows {c0, ..., c12}, and unit * e^s as a significand and a scale.
// The unit is a power of two that keeps the scale normal.
template <class V>
struct TailFactors {
  V factor, exponential, scale;
};

template <NaNOf kNaN = NaNOf::kEither, size_t kRows, class V>
TailFactors<V> gaussianTailFactors(const double (&table)[kRows][13], V a, HiLo<V> s, double unit = 1) {
  const V factor = hornerOver<12, 0>(CoarsePieces::offset(a), CoarsePieces::row(table, a));
  const auto [n, nBits] = shiftedInteger(s.hi * gaussian::kStep.reciprocal);
  const V power = gather(Exp2FracTable128, nBits & 127);
  return {factor, gaussian::expm1OfRest<kNaN>(s, n) * power + power, binadeOf<128>(nBits, unit)};
}

// unit * e^s times the polynomial, with the scale kept apart.
template <size_t kRows, class V>
Scaled<V, V> gaussianTail(const double (&table)[kRows][13], V a, HiLo<V> s, double unit = 1) {
  const auto [factor, exponential, scale] = gaussianTailFactors(table, a, s, unit);
  return {factor * exponential, scale};
}

// The same as a double word, from rows {c0lo, c0hi, c1lo, c1hi, c2, ..., c13}. kError is how the sums of the two
// leading terms take their errors.
template <SumError kError = SumError::kFast, size_t kRows, class V>
Scaled<HiLo<V>, V> compensatedGaussianTail(const double (&table)[kRows][16], V a, HiLo<V> s, double unit = 1) {
  const V t = CoarsePieces::offset(a);
  const auto c = CoarsePieces::row(table, a);
  const V higherTerms = hornerOver<15, 4>(t, c) * t;
  const HiLo<V> linear = splitProduct(splitSum<kError>(HiLo{c[3], c[2]}, higherTerms), dekkerSplit(t));
  const HiLo<V> factor = splitSum<kError>(HiLo{c[1], c[0]}, linear);

  const auto [n, nBits] = shiftedInteger(s.hi * gaussian::kStep.reciprocal);
  const auto [hi, lo] = gather(Exp2FracSplitTable128, nBits & 127);
  return {splitProduct(factor, {hi, gaussian::expm1OfRest(s, n) * (hi + lo) + lo}), binadeOf<128>(nBits, unit)};
}

// base + y * scale, for a power of two `scale` and a base that is 0 or the larger term: one rounding that matters
// while y.lo * scale is normal. A subnormal y.lo * scale is first rounded to a multiple of the smallest subnormal,
// which can cost a quarter of an ulp of a result just above the smallest normal. Where y.hi is a NaN, the result is
// that NaN.
template <class V>
V addScaled(V base, HiLo<V> y, V scale) {
  const auto [sum, error] = fastTwoSum(base, y.hi * scale);
  return orderedAdd(error, y.lo * scale) + sum;
}

}  // namespace zorvm
