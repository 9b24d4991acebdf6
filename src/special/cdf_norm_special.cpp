// Subnormal binary64 results are Phi(x) = M(|x|) e^(-x^2/2) in double words, rounded once at the end.
#include "numerics/exp_reduction.h"
#include "numerics/flags.h"
#include "special/cdf_norm.h"

namespace zorvm {
namespace {

constexpr double kZeroBelow = 0xC0433E21DC3F3BD7_f64;     // -38.485408
constexpr double kShortBelow = 0xC042DEC104973DDC_f64;    // -37.740265, where Phi is 2^-1034
constexpr double kFirstFlagged = 0xC042C27B05BF1A0B_f64;  // -37.519379, the largest x whose Phi is not normal

// M(kNode + t) for 37.06 <= kNode + t <= 44.25: c5 down to c0 as double words, then c6 up to c15.
constexpr double kNode = 48;
constexpr HiLo<double> kLowTerms[] = {
    {-3.254662247014421e-11, -4.189738927690621e-27},  {1.5545805762937843e-09, 3.67225318534527e-26},
    {-7.483119507418698e-08, -4.511181329389359e-24},  {3.5979634299698187e-06, 1.1575541939304681e-22},
    {-0.00017292707039736542, -6.946146115530422e-21}, {0.008307694855088551, 1.286015425592157e-18}};
constexpr double kHighTerms[] = {6.32312123682996e-13,    -1.9239350430127897e-14, -2.7378467356917526e-16,
                                 -5.2876030686417174e-17, -2.9147308042835507e-18, -1.5365721523263795e-19,
                                 -5.542315502982617e-21,  -1.4783201290677824e-22, -2.4430894468981896e-24,
                                 -2.1196172603812502e-26};

HiLo<double> slowFactor(double u) {
  const double t = u - kNode;  // exact
  HiLo<double> sum = dekkerSplit(polynomial(t, kHighTerms));
  for (const HiLo<double>& c : kLowTerms) sum = splitSum(c, splitProduct(sum, dekkerSplit(t)));
  return sum;
}

// kMagnification * e^s = kMagnification * 2^k * 2^(j/64) * e^r, with 64 k + j = round(64 s / ln 2).
HiLo<double> magnifiedExp(HiLo<double> s) {
  const auto [n, nBits] = shiftedInteger(s.hi * InvLn2x64);
  const auto [r, rLo] = twoSum(s.hi - n * Ln2x64Hi, s.lo - n * Ln2x64Lo);
  const HiLo<double> expR = splitSum(HiLo<double>{1, polynomial(r, ExpSeries64) * r * r + rLo}, r);
  const auto [hi, lo] = Exp2FracSplitTable64[nBits & 63];
  const HiLo<double> product = splitProduct({hi, lo}, expR);
  const auto [head, rest] = dekkerSplit(product.hi);
  const double scale = powerOfTwo<double>((asSigned(lowWord(nBits)) >> 6) + kMagnificationBits);
  return {head * scale, (rest + product.lo) * scale};
}

// a + b, exact, for |b| <= a and a below twice the smallest normal number. Both are whole numbers of the smallest
// subnormal, and are added as their encodings are, which denormals-are-zero cannot read as zero.
double addTiny(double a, double b) {
  const auto units = magnitudeBits(b);
  return fromBits(signBit(b) ? bits(a) - units : bits(a) + units);
}

double subnormalCdfNorm(double x) {
  const auto [hi, lo] = splitProduct(slowFactor(-x), magnifiedExp(minusHalfSquare(-x)));
  // At the first flagged argument alone the sum is rounded and then scaled. The result there has 52 bits, and the two
  // roundings together give Phi(x) in every rounding mode.
  if (x >= kFirstFlagged) return (lo + hi) * (1 / kMagnification);
  if (x >= kShortBelow) {
    const auto [head, rest] = demagnifiedParts(fastTwoSum(hi, lo));
    return addTiny(head, rest);
  }
  // With fewer than 40 bits left, the rounding of the sum is too fine to matter. The underflow is that of y * y, raised
  // on normal numbers so that denormals-are-zero keeps it.
  return addTiny((lo + hi) * (1 / kMagnification), raiseUnderflow());
}

template <Real T>
Outcome<T> zeroBelowSubnormals(T x) {
  if (isInfinite(x)) return T(0);
  return {T(raiseUnderflow()), StatusUnderflow};
}

}  // namespace

Outcome<float> CdfNormSpecialLane_32f(float x) { return zeroBelowSubnormals(x); }

Outcome<double> CdfNormSpecialLane_64f(double x) {
  if (x < kZeroBelow) return zeroBelowSubnormals(x);
  return subnormalCdfNorm(x);
}

}  // namespace zorvm
