// ln z = ln(x^2 + y^2) / 2 + i atan2(y, x), and log10 z = ln z * log10 e. The extended range holds x^2 + y^2 for all
// finite parts. Largest error 0.53 ulp in each part.
#include "complex/ext_atan.h"
#include "complex/ext_log.h"
#include "complex/front_end.h"

namespace zorvm {
namespace {

constexpr ExtValue kLog10OfE = 0x3FFD'DE5BD8A937287195_f80;

// Within this distance of 1, the rounding errors of x^2 + y^2 would show in its logarithm.
constexpr ExtValue kNearCircle = 0x3F9EB851EB851EB8_f64;  // 0.03

// x^2 and its rounding error, for a binary64 x (Dekker).
ExtPair exactSquare(ExtValue x) {
  constexpr ExtValue kSplitter = 0x1p33 + 1;
  const auto [hi, lo] = veltkampSplit(x, kSplitter);
  const ExtValue square = x * x;
  return {square, ((hi * hi - square) + (lo * 2) * hi) + lo * lo};
}

// x^2 + y^2 - 1 near the unit circle. It can be below 2^-106, so even the rounding errors are summed exactly.
ExtValue normMinusOne(ExtValue x, ExtValue y) {
  const ExtPair xx = exactSquare(x), yy = exactSquare(y);
  const ExtPair norm = twoSum(xx.hi, yy.hi);
  const ExtPair squareErrors = twoSum(xx.lo, yy.lo);
  const ExtPair errors = twoSum(squareErrors.hi, norm.lo);
  return ((norm.hi - 1) + errors.hi) + (squareErrors.lo + errors.lo);
}

// ln |z|, for finite parts.
ExtValue lnModulus(ExtValue x, ExtValue y) {
  const ExtValue norm = x * x + y * y;
  return 0.5 * (ExtAbs(norm - 1) <= kNearCircle ? ExtLog1p(normMinusOne(x, y)) : ExtLog(norm));
}

// An infinite part makes the modulus infinite even beside a NaN.
Complex64f logOfNaN(Complex64f z) {
  const double nan = orderedMul(z.re, z.im);
  return {isInfinite(z.re) || isInfinite(z.im) ? kInfinity<double> : nan, nan};
}

// ln z times a factor.
Complex64f scaledLog(Complex64f z, ExtValue factor) {
  if (isNaN(z.re) || isNaN(z.im)) return logOfNaN(z);
  const ExtValue x = extended(z.re), y = extended(z.im);
  const ExtValue re = isFinite(z.re) && isFinite(z.im) ? lnModulus(x, y) : kInfinity<double>;
  return roundParts(re * factor, ExtAtan2(y, x) * factor);
}

}  // namespace

Complex64f ComplexLn(Complex64f z) { return scaledLog(z, 1); }

Complex64f ComplexLog10(Complex64f z) {
  // This function reports its pole in MXCSR.
  if (isZero(z.re) && isZero(z.im)) return roundParts(-raiseDivideByZero(), ExtAtan2(z.im, z.re) * kLog10OfE);
  return scaledLog(z, kLog10OfE);
}

ZORVM_KERNEL(Log10_32fc_A11, FlatFrontEnd<ComplexLog10>);
ZORVM_KERNEL(Log10_32fc_A21, FlatFrontEnd<ComplexLog10>);
ZORVM_KERNEL(Log10_32fc_A24, FlatFrontEnd<ComplexLog10>);
ZORVM_KERNEL(Log10_64fc_A26, FlatFrontEnd<ComplexLog10>);
ZORVM_KERNEL(Log10_64fc_A50, FlatFrontEnd<ComplexLog10>);
ZORVM_KERNEL(Log10_64fc_A53, FlatFrontEnd<ComplexLog10>);

}  // namespace zorvm
