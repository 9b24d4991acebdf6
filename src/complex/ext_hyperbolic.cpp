// Below 2^-5 a polynomial, the longer the larger x is; below 1/2 a series whose leading terms are formed exactly; from
// there on e^x / 2 and e^-x / 2, from one reduction and two rows of the exponential's table. Largest error 1.0 extended
// ulp.
#include "complex/ext_hyperbolic.h"

#include "complex/ext_exp.h"

namespace zorvm {
namespace {

// ---- Below 2^-5 ----

// (sinh x - x) / x^3 and (cosh x - 1) / x^2, in x^2.
constexpr ExtValue kSinhDegree3[] = {0x3FFC'AAAAAAAAAD555555_f80};
constexpr ExtValue kSinhDegree5[] = {0x3FFC'AAAAAAAAAAAA7333_f80, 0x3FF8'888888EA0EA1072E_f80};
constexpr ExtValue kSinhDegree9[] = {0x3FFC'AAAAAAAAAAAAAAAB_f80, 0x3FF8'888888888888DC98_f80,
                                     0x3FF2'D00D00CF21A11946_f80, 0x3FEC'B8F02A2A23C7C93B_f80};
constexpr ExtValue kCoshDegree2[] = {0x3FFE'8000000000D55555_f80};
constexpr ExtValue kCoshDegree4[] = {0x3FFD'FFFFFFFFFFFFF3DE_f80, 0x3FFA'AAAAAAD55555596E_f80};
constexpr ExtValue kCoshDegree8[] = {0x3FFD'FFFFFFFFFFFFFFFB_f80, 0x3FFA'AAAAAAAAAAAD1B8E_f80,
                                     0x3FF5'B60B60B3E37461B8_f80, 0x3FEF'D00ECF278BD8E035_f80};

ExtValue smallSinh(ExtValue x) {
  const int e = exponentOf(x);
  if (e < kTinyExponent) return firstTerm(x, x);
  if (e < -17) return oddPolynomial(x, kSinhDegree3);
  if (e < -10) return oddPolynomial(x, kSinhDegree5);
  return oddPolynomial<Scheme::kTwoChains>(x, kSinhDegree9);
}

ExtValue smallCosh(ExtValue x) {
  const int e = exponentOf(x);
  if (e < kTinyExponent) return firstTerm(1, x);
  if (e < -18) return evenPolynomial(x, kCoshDegree2);
  if (e < -11) return evenPolynomial(x, kCoshDegree4);
  const ExtValue z = x * x, zz = z * z;
  return (1 + oddChain(zz, kCoshDegree8) * zz) + evenChain(zz, kCoshDegree8) * z;
}

SinhAndCosh smallSinhCosh(ExtValue x) {
  const int e = exponentOf(x);
  if (e < kTinyExponent) return {x, firstTerm(1, x)};
  if (e < -18) return {x + (kSinhDegree3[0] * (x * x)) * x, 1 + kCoshDegree2[0] * (x * x)};
  if (e < -11) return {oddPolynomial(x, kSinhDegree5), evenPolynomial(x, kCoshDegree4)};
  return {oddPolynomial(x, kSinhDegree9), evenPolynomial(x, kCoshDegree8)};
}

// ---- From 2^-5 to 1/2 ----

constexpr int kSeriesExponent = -5;

// x is split at this place, so that the terms of its high part with the 16-bit heads below are exact.
constexpr int kSplitExponent = -15;

// (sinh x - x) / x^3 and (cosh x - 1 - x^2/2) / x^4, in x^2, without the heads of their constant terms.
constexpr double kSinhHead = 0x1.5554p-3;
constexpr ExtValue kSinhRest[] = {0x3FEC'AAAAAAAAAAAAAA64_f80, 0x3FF8'8888888888888889_f80, 0x3FF2'D00D00D00D00CC9E_f80,
                                  0x3FEC'B8EF1D2AB642AE79_f80, 0x3FE5'D7322B3F8C663D3E_f80, 0x3FDE'B09230DB5A5128AC_f80,
                                  0x3FD6'D73EFE3CA397915D_f80, 0x3FCE'CB834B6DA4A406B9_f80};
constexpr double kCoshHead = 0x1.5554p-5;
constexpr ExtValue kCoshRest[] = {0x3FEA'AAAAAAAAAAAB3FAE_f80, 0x3FF5'B60B60B60B60B42D_f80, 0x3FEF'D00D00D00D07750D_f80,
                                  0x3FE9'93F27DBBB69FD6A6_f80, 0x3FE2'8F76C7A664AF780D_f80, 0x3FDA'C9CB26C901C2C2BA_f80,
                                  0x3FD2'D8269151B0870AD8_f80};

// sinh x = hi + cubic + rest.
struct SinhTerms {
  ExtValue hi, cubic, rest;
};

template <Scheme kScheme>
SinhTerms sinhTermsOf(ExtValue x) {
  const auto [hi, lo] = splitAt<kSplitExponent>(x);
  const ExtPair square = squareOf({hi, lo}, x);
  const ExtValue head = kSinhHead * square.hi;
  const ExtValue tail = kSinhHead * square.lo + seriesInSquare<kScheme>(x, kSinhRest);
  return {hi, head * hi, lo + (tail * x + head * lo)};
}

template <Scheme kScheme>
ExtValue coshBySeries(ExtValue x) {
  const ExtPair square = squareOf(splitAt<kSplitExponent>(x), x);
  const ExtValue head = kCoshHead * square.hi;
  const ExtValue tail = kCoshHead * square.lo + seriesInSquare<kScheme>(x, kCoshRest);
  const ExtValue quadratic = 0.5 * square.hi, quartic = head * square.hi;
  const ExtValue leading = splitAt<kSplitExponent>(quartic + quadratic).hi;
  return ((leading + 1) + ((x * x) * tail + ((quadratic - leading) + quartic))) + (head + 0.5) * square.lo;
}

// ---- From 1/2 on, in a = |x| ----

constexpr int kTableExponent = -1;

// From here on e^-a is below 2^-75 e^a.
constexpr double kOneSided = 26.166015625;

// a = (m + j/256) ln 2 + r.
struct Reduced {
  int m, j;
  ExtPair r;
};

Reduced reduce(ExtValue a) {
  // ln 2 / 256, with a high part of 29 bits.
  constexpr ExtPair kStep = {0x3FF6'B17217F800000000_f80, 0xBFD4'B8C21950D8713000_f80};
  const auto [count, m, j] = expStepsOf(a);
  return {m, j, fastTwoSum(a - count * kStep.hi, -(count * kStep.lo))};
}

// e^a / 2, which is both functions from kOneSided on.
ExtValue halfExp(ExtValue a) {
  const auto [m, j, r] = reduce(a);
  return expByTable(j, r) * extPowerOfTwo(m - 1);
}

// The same for any a from there on.
ExtValue halfExpOrOverflow(ExtValue a) {
  if (exponentOf(a) < kSinhOverflowExponent) return halfExp(a);
  return isInfinite(a) ? a : extOverflow();
}

// 2^(m + j/256) (1 + r + q) / 2.
ExtPair halfOfPower(int m, int j, ExtValue r, ExtValue q) {
  const auto [hi, lo] = exp2Fraction(j);
  const ExtValue leading = hi * r + hi;
  const ExtValue rest = (((hi - leading) + lo) + ((hi + lo) * q + r * lo)) + hi * r;
  const double scale = powerOfTwo<double>(m - 1);
  return {scale * leading, scale * rest};
}

// e^a / 2 and e^-a / 2.
struct Halves {
  ExtPair rising, falling;
};

Halves halvesOf(ExtValue a) {
  const auto [m, j, r] = reduce(a);
  const ExtValue sum = sumOf(r), square = sum * sum;
  const ExtValue even = evenChain(square, kExtExpSeries) * square;               // cosh r - 1
  const ExtValue odd = (square * oddChain(square, kExtExpSeries)) * sum + r.lo;  // sinh r - r.hi
  return {halfOfPower(m, j, r.hi, even + odd), halfOfPower(-m, -j, -r.hi, even - odd)};
}

// p + q, for |p| >= |q|.
ExtValue addPairs(ExtPair p, ExtPair q) {
  const auto [leading, error] = fastTwoSum(p.hi, q.hi);
  return leading + (error + (p.lo + q.lo));
}

}  // namespace

[[gnu::flatten]] ExtValue ExtSinh(ExtValue x) {
  if (exponentOf(x) < kSeriesExponent) return smallSinh(x);
  if (exponentOf(x) < kTableExponent) {
    const auto [hi, cubic, rest] = sinhTermsOf<Scheme::kTwoChains>(x);
    return rest + (hi + cubic);
  }
  if (isNaN(x)) return x;
  const ExtValue a = ExtAbs(x), sign = signFactor(signBit(x));
  if (a >= kOneSided) return sign * halfExpOrOverflow(a);
  const auto [rising, falling] = halvesOf(a);
  return sign * addPairs(rising, {-falling.hi, -falling.lo});
}

[[gnu::flatten]] ExtValue ExtCosh(ExtValue x) {
  if (exponentOf(x) < kSeriesExponent) return smallCosh(x);
  if (exponentOf(x) < kTableExponent) return coshBySeries<Scheme::kTwoChains>(x);
  if (isNaN(x)) return x;
  const ExtValue a = ExtAbs(x);
  if (a >= kOneSided) return halfExpOrOverflow(a);
  const auto [rising, falling] = halvesOf(a);
  return addPairs(rising, falling);
}

[[gnu::flatten]] SinhAndCosh ExtSinhCosh(ExtValue x) {
  if (exponentOf(x) < kSeriesExponent) return smallSinhCosh(x);
  if (exponentOf(x) < kTableExponent) {
    const auto [hi, cubic, rest] = sinhTermsOf<Scheme::kHorner>(x);
    const ExtValue leading = hi + cubic;
    return {leading + (((rest + cubic) + hi) - leading), coshBySeries<Scheme::kHorner>(x)};
  }
  const ExtValue a = ExtAbs(x), sign = signFactor(signBit(x));
  if (a >= kOneSided) {
    const ExtValue both = halfExp(a);
    return {sign * both, both};
  }
  const auto [rising, falling] = halvesOf(a);
  const ExtValue leading = rising.hi - falling.hi;
  const ExtValue rest = (((rising.hi - leading) + rising.lo) - falling.lo) - falling.hi;
  return {sign * (leading + rest), addPairs(rising, falling)};
}

}  // namespace zorvm
