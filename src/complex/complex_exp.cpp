// e^z = e^x (cos y + i sin y). The extended range holds e^x wherever a part of the result can be finite and non-zero.
// Largest error 0.87 ulp in each part, most of it from ExtExp of a large x; 1.2 ulp where x > 1024 and y is so small
// that the imaginary part is still finite.
#include "complex/ext_exp.h"
#include "complex/ext_trig.h"
#include "complex/kernels.h"

namespace zorvm {
namespace {

// From here on both parts overflow or underflow, whatever y is.
constexpr double kOutOfRange = 0x1p11;

// For an infinite or NaN y.
Complex64f expWithoutAngle(Complex64f z) {
  if (isNaN(z.re)) return {quiet(z.re), orderedMul(z.re, z.im)};
  if (isInfinite(z.re) && signBit(z.re)) return {0, isNaN(z.im) ? 0 : signOf(z.im)};
  const ExtValue nan = ExtSin(extended(z.im));
  return roundParts(isInfinite(z.re) ? z.re : nan, nan);
}

// e^x where it is 1, 0, infinite or NaN.
ExtValue trivialModulus(double x) {
  if (isZero(x) || !isFinite(x)) return ExtExp(extended(x));
  return signBit(x) ? extUnderflow() : extOverflow();
}

}  // namespace

Complex64f ComplexExp(Complex64f z) {
  if (isZero(z.im)) return roundParts(ExtExp(extended(z.re)), z.im);
  if (!isFinite(z.im)) return expWithoutAngle(z);

  const ExtValue y = extended(z.im);
  if (isZero(z.re) || magnitudeBits(z.re) >= bits(kOutOfRange)) {
    const ExtValue modulus = trivialModulus(z.re);
    return roundParts(ExtCos(y) * modulus, ExtSin(y) * modulus);
  }
  const ExtAngle angle(y);
  const ExtValue modulus = ExtExp(extended(z.re));
  const auto [sin, cos] = ExtSinCos(angle);
  return roundParts(cos * modulus, sin * modulus);
}

}  // namespace zorvm
