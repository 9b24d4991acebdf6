// Below 2^-5 a polynomial, the longer the larger x is. From there on x is reduced to |y| <= pi/4, where
// sin y = y (1 + U) and cos y = 1 + U with polynomials U of degree 9 in y^2, whose two leading terms are carried in
// extra precision. Largest error 4.4 extended ulp.
#include "complex/ext_trig.h"

#include "complex/ext_series.h"

namespace zorvm {
namespace {

// ---- Small arguments ----

constexpr int kSmallExponent = -5;

// (sin x - x) / x^3 and (cos x - 1) / x^2, in x^2.
constexpr ExtValue kSinDegree3[] = {0xBFFC'AAAAAAAAAA884444_f80};
constexpr ExtValue kSinDegree5[] = {0xBFFC'AAAAAAAAAAAAA8CA_f80, 0x3FF8'88888874E04E0633_f80};
constexpr ExtValue kSinDegree9[] = {0xBFFC'AAAAAAAAAAAAAAAA_f80, 0x3FF8'88888888888830E6_f80,
                                    0xBFF2'D00D00CF1CE4A850_f80, 0x3FEC'B8EE0E12BDEADA13_f80};
constexpr ExtValue kCosDegree2[] = {0xBFFD'FFFFFFFFFFAA0000_f80};
constexpr ExtValue kCosDegree4[] = {0xBFFD'FFFFFFFFFFFFF96F_f80, 0x3FFA'AAAAAA884444473E_f80};
constexpr ExtValue kCosDegree8[] = {0xBFFD'FFFFFFFFFFFFFFFF_f80, 0x3FFA'AAAAAAAAAAA9B9AD_f80,
                                    0xBFF5'B60B60B4C13A3733_f80, 0x3FEF'D00B8C0F465D9116_f80};

template <Scheme kScheme>
ExtValue smallSin(ExtValue x) {
  const int e = exponentOf(x);
  if (e < kTinyExponent) return firstTerm(x, x);
  if (e < -19) return oddPolynomial(x, kSinDegree3);
  if (e < -11) return oddPolynomial(x, kSinDegree5);
  return oddPolynomial<kScheme>(x, kSinDegree9);
}

template <Scheme kScheme>
ExtValue smallCos(ExtValue x) {
  const int e = exponentOf(x);
  if (e < kTinyExponent) return firstTerm(1, x);
  if (e < -19) return evenPolynomial(x, kCosDegree2);
  if (e < -11) return evenPolynomial(x, kCosDegree4);
  return evenPolynomial<kScheme>(x, kCosDegree8);
}

// ---- Reduction ----

// a - n pi/4 by Cody and Waite's method. Each part is taken from the head and from the whole; the tail is what the
// whole then has more. The last part is too small to disturb the tail.
template <size_t kParts>
ExtPair subtractOctants(ExtValue a, ExtValue n, const double (&quarterPi)[kParts]) {
  ExtPair y = splitHead<32>(a - n * quarterPi[0]);
  ExtValue whole = 0;
  for (size_t k = 1; k < kParts; ++k) {
    const ExtValue part = n * quarterPi[k];
    whole = k + 1 < kParts ? (y.lo - part) + y.hi : whole - part;
    y.hi -= part;
    y.lo = whole - y.hi;
  }
  return y;
}

ReducedAngle reduce(const ExtValue& x) {
  const ExtValue a = ExtAbs(x);
  const int e = exponentOf(x);
  if (e >= kHugeAngleExponent) return withShortHead<12>(ExtTrigReduce(a));
  const unsigned n = evenOctantOf(a);
  if (n == 0) return {n, {a, 0}};
  return {n, e < kFivePartExponent ? subtractOctants(a, n, kQuarterPiIn3) : subtractOctants(a, n, kQuarterPiIn5)};
}

// The sign of the sine of n pi/4 + y. The cosine is the sine a quarter turn further on.
double sineSign(unsigned n) { return signFactor((n & kHalfTurn) != 0); }

// ---- The polynomials on |y| <= pi/4 ----

// U, in y^2.
constexpr int kTerms = 9;
using Series = SplitSeries<2, kTerms>;

constexpr Series kSine = {{-0x1.554p-3, 0x1.1p-7},
                          {0xBFF0'AAAAAAAAAAAAAAAB_f80, 0x3FF0'8888888888888884_f80, 0xBFF2'D00D00D00D00CFFB_f80,
                           0x3FEC'B8EF1D2AB6397771_f80, 0xBFE5'D7322B3FA9C82DF0_f80, 0x3FDE'B092309CA8E0B798_f80,
                           0xBFD6'D73F9DF8B7A1CEF7_f80, 0x3FCE'CA949FED3A4F8A69_f80, 0xBFC6'967BC63B3FE9053C_f80}};
constexpr Series kCosine = {{-0.5, 0x1.5p-5},
                            {0x3FB2'ABEC40714050C9AF_f80, 0x3FF4'AAAAAAAAAAAAAAA5_f80, 0xBFF5'B60B60B60B60B5DD_f80,
                             0x3FEF'D00D00D00D006EDC_f80, 0xBFE9'93F27DBBC47E5D08_f80, 0x3FE2'8F76C77EFC0FC2CA_f80,
                             0xBFDA'C9CBA3A10E36FE20_f80, 0x3FD2'D73D83472C35360A_f80, 0xBFCA'B28DFB9BA5869F05_f80}};

// 1 + u.
ExtValue cosineFrom(ExtPair u) {
  const auto [leading, error] = fastTwoSum(1.0L, u.hi);
  return leading + (error + u.lo);
}

// sin(n pi/4 + y).
ExtValue sineAt(unsigned n, ExtPair y) {
  const ExtPair terms = termsOf(tradesPlaces(n) ? kCosine : kSine, evenPowersOf(y));
  const ExtPair u = fastTwoSum(terms.hi, terms.lo);
  if (tradesPlaces(n)) return sineSign(n) * cosineFrom(u);
  const auto [leading, error] = fastTwoSum(y.hi, y.hi * u.hi);
  return sineSign(n) * (leading + ((u.lo * sumOf(y) + y.lo * u.hi) + (y.lo + error)));
}

// The sums of `rest` in both series, by Horner's rule. Two chains this long overlap only if their steps alternate.
SineAndCosine restsAt(ExtValue s) {
  SineAndCosine sum = {kSine.rest[kTerms - 1] * s, kCosine.rest[kTerms - 1] * s};
#pragma GCC unroll kTerms
  for (int k = kTerms - 2; k >= 0; --k) {
    sum.sin = computedHere((sum.sin + kSine.rest[k]) * s);
    sum.cos = computedHere((sum.cos + kCosine.rest[k]) * s);
  }
  return sum;
}

// U with a high part of 11 bits.
ExtPair shortSeries(const Series& series, const SplitPowers& powers, ExtValue rest) {
  const ExtPair terms = termsOf(series, powers, rest);
  const ExtValue head = splitHead<11>(sumOf(terms)).hi;
  return {head, (terms.hi - head) + terms.lo};
}

SineAndCosine sineAndCosineOf(ExtPair y) {
  const SplitPowers powers = evenPowersOf(y);
  const SineAndCosine rests = restsAt(sumOf(powers.first));
  const ExtPair u = shortSeries(kSine, powers, rests.sin);
  const ExtValue cos = cosineFrom(shortSeries(kCosine, powers, rests.cos));
  const auto [leading, error] = fastTwoSum(y.hi, y.hi * u.hi);
  return {leading + (((u.hi * y.lo + u.lo * sumOf(y)) + y.lo) + error), cos};
}

ExtValue nanFor(ExtValue x) { return isNaN(x) ? x : extInvalid(); }

}  // namespace

[[gnu::flatten]] ExtValue ExtSin(ExtValue x) {
  if (exponentOf(x) < kSmallExponent) return smallSin<Scheme::kTwoChains>(x);
  if (!isFinite(x)) return nanFor(x);
  const auto [n, y] = reduce(x);
  return signFactor(signBit(x)) * sineAt(n, y);
}

[[gnu::flatten]] ExtValue ExtCos(ExtValue x) {
  if (exponentOf(x) < kSmallExponent) return smallCos<Scheme::kTwoChains>(x);
  if (!isFinite(x)) return nanFor(x);
  const auto [n, y] = reduce(x);
  return sineAt(n + kQuarterTurn, y);
}

[[gnu::flatten]] ExtAngle::ExtAngle(ExtValue value) : x(value), reduced(reduce(value)) {}

[[gnu::flatten]] SineAndCosine ExtSinCos(const ExtAngle& angle) {
  const ExtValue& x = angle.x;
  if (exponentOf(x) < kSmallExponent) return {smallSin<Scheme::kHorner>(x), smallCos<Scheme::kHorner>(x)};
  const auto& [n, y] = angle.reduced;
  const auto [sin, cos] = sineAndCosineOf(y);
  return {signFactor(signBit(x)) * sineSign(n) * (tradesPlaces(n) ? cos : sin),
          sineSign(n + kQuarterTurn) * (tradesPlaces(n) ? sin : cos)};
}

}  // namespace zorvm
