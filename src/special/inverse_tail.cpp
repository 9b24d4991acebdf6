// erfcinv(y) = P(z) * -sqrt(-ln y), with z = 1 / sqrt(-ln y) and P a polynomial on each interval of 1/128 in z.
// Every quantity has two parts, the high one so short that its products are exact.
#include "special/inverse_tail.h"

#include "numerics/double_word.h"
#include "numerics/polynomial.h"
#include "numerics/tables/ln_recip.h"
#include "simd/gather.h"
#include "special/tables/inverse_tail.h"

namespace zorvm {
namespace {

using TailTable = decltype(InvTailPieceTable_Erfc);

// -ln(x * 2^exponent), as -(e ln 2 - ln r + ln(1 + u)), where r is near the reciprocal of the significand of x.
HiLo<double> negatedLog(double x, int exponent) {
  constexpr double kLn2Hi = 0x3FE62E42FEE00000_f64;
  constexpr double kLn2Lo = 0x3DEA39EF35793C76_f64;
  // (ln(1 + u) - u) / u^2.
  constexpr double kC0 = -0.5, kC1 = 0x3FD555555554D0DF_f64, kC2 = 0xBFCFFFFFFFFE169D_f64;
  constexpr double kC3 = 0x3FC999A24CDB6ABC_f64, kC4 = 0xBFC5555F7BD1FCD4_f64;

  if (isSubnormal(x)) {
    x = orBits(x, 1) - 1;  // x * 2^1022, whatever denormals-are-zero says
    exponent -= 1022;
  }
  const double e = exponent + asSigned(exponentField(x)) - Format<double>::kBias;
  const auto [r, lnHi, lnLo] = LogRecipTable256[highWord(x) >> 12 & 255];
  const auto [mHi, mLo] = shortSplit(significandIn(x, 1));
  const double uHi = mHi * r - 1, uLo = mLo * r;
  const double u = uHi + uLo, u2 = u * u;
  const double series = (horner(u, kC4, kC3, kC2) * u2 + (u * kC1 + kC0)) * u2;

  const auto [hi, rest] = shortSplit((lnHi + e * kLn2Hi) + uHi);
  return {-hi, -(rest + ((lnLo + e * kLn2Lo) + (uLo + series)))};
}

// 1 / sqrt(n), with one Newton step.
HiLo<double> reciprocalRoot(HiLo<double> n) {
  const double sum = n.hi + n.lo;
  const double z = 1 / sqrt(sum);
  const auto [hi, lo] = shortSplit(z);
  const double residual = (1 - hi * hi * n.hi) - (hi * hi * n.lo + (hi * lo + lo * z) * sum);
  return {hi, lo + (residual * z) * 0.5};
}

// c[1] + c[2] t + ... + c[12] t^11, by Estrin's scheme.
double slopeTerms(const double* c, double t) {
  const double t2 = t * t, t4 = t2 * t2, t8 = t4 * t4;
  const auto cubic = [&](int k) { return (c[k + 3] * t + c[k + 2]) * t2 + (c[k + 1] * t + c[k]); };
  return cubic(9) * t8 + (cubic(5) * t4 + cubic(1));
}

HiLo<double> piecewisePolynomial(const TailTable& table, HiLo<double> z) {
  constexpr double kWidth = 0x1p-7;
  constexpr int kFirstInterval = 4;  // that of the smallest subnormal

  const int interval = truncateToInt(z.hi / kWidth);
  const auto& c = gather(table, interval - kFirstInterval);
  const double c0Lo = c[0], c0Hi = c[13], c1Hi = c[14];
  const double tHi = z.hi - interval * kWidth;
  const double t = tHi + z.lo;
  const double linear = c1Hi * tHi;
  const double small = c1Hi * z.lo + c0Lo;
  const double hi = shortSplit(c0Hi + (linear + small)).hi;
  return {hi, (((c0Hi - hi) + linear) + small) + slopeTerms(c, t) * t};
}

// The table's function of y = x * 2^exponent.
double inverseTail(const TailTable& table, double x, int exponent) {
  const HiLo n = negatedLog(x, exponent);
  const HiLo z = reciprocalRoot(n);
  const HiLo minusRoot = {-(z.hi * n.hi), -(z.hi * n.lo + z.lo * (n.hi + n.lo))};
  const HiLo p = piecewisePolynomial(table, z);
  return p.hi * minusRoot.hi + (p.hi * minusRoot.lo + p.lo * (minusRoot.hi + minusRoot.lo));
}

}  // namespace

double ErfcInvTail(double y) { return inverseTail(InvTailPieceTable_Erfc, y, 0); }

// -sqrt(2) erfcinv(2p).
double CdfNormInvTail(double p) { return inverseTail(InvTailPieceTable_CdfNorm, p, 1); }

}  // namespace zorvm
