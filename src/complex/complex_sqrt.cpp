// The larger part of sqrt z is s = sqrt((|z| + |x|) / 2), which cannot cancel, and the smaller is |y| / 2s. The
// extended range holds x^2 + y^2 for all finite parts. Largest error 0.501 ulp in each part.
#include "complex/ext_sqrt.h"
#include "complex/kernels.h"

namespace zorvm {
namespace {

constexpr double kInf = kInfinity<double>;

Complex64f sqrtOfNonFinite(Complex64f z) {
  const ExtValue x = extended(z.re), y = extended(z.im);
  if (isInfinite(z.im)) return {kInf, z.im};
  if (!isInfinite(z.re)) return roundParts(x * y, x * y);
  if (isNaN(z.im)) return signBit(z.re) ? roundParts(y, kInf) : roundParts(kInf, y);
  return signBit(z.re) ? Complex64f{0, copySign(kInf, z.im)} : Complex64f{kInf, signOf(z.im)};
}

}  // namespace

Complex64f ComplexSqrt(Complex64f z) {
  if (!isFinite(z.re) || !isFinite(z.im)) return sqrtOfNonFinite(z);

  const ExtValue x = extended(abs(z.re)), y = extended(abs(z.im));
  const ExtValue sign = signFactor(signBit(z.im));
  if (isZero(z.re)) {
    const ExtValue both = ExtSqrt(0.5 * y);
    return roundParts(both, sign * both);
  }
  const ExtValue larger = ExtSqrt(isZero(z.im) ? x : 0.5 * (ExtSqrt(x * x + y * y) + x));
  const ExtValue smaller = (0.5 * y) / larger;
  return signBit(z.re) ? roundParts(smaller, sign * larger) : roundParts(larger, sign * smaller);
}

}  // namespace zorvm
