// atanh z = (ln(1 + z) - ln(1 - z)) / 2, and atan z by a quarter turn. Each part has two forms:
//   re = ln(|1 + z|^2 / |1 - z|^2) / 4 = atanh(2x / (1 + |z|^2)) / 2,
//   im = atan2(2y, 1 - |z|^2) / 2 = (arg(1 + z) - arg(1 - z)) / 2,
// and takes the second where the first would cancel. Largest error 0.55 ulp in the real part of atanh, from a
// quotient just too far from 1 for that, and 0.51 in the imaginary part.
#include "complex/ext_atan.h"
#include "complex/ext_inverse_hyperbolic.h"
#include "complex/ext_log.h"
#include "complex/front_end.h"
#include "complex/special_values.h"

namespace zorvm {
namespace {

// A number this close to 1 has lost too many bits of its distance from 1.
constexpr ExtValue kNearOne = 0x3F9EB851EB851EB8_f64;  // 0.03

ExtValue realPart(ExtValue x, ExtValue y) {
  const ExtValue numerator = (x + 1) * (x + 1) + y * y;
  const ExtValue denominator = (1 - x) * (1 - x) + y * y;
  if (ExtAbs(numerator - denominator) > denominator * kNearOne) return ExtLog(numerator / denominator) * 0.25;
  return ExtAtanh((2 * x) / ((1 + x * x) + y * y)) * 0.5;
}

ExtValue imaginaryPart(ExtValue x, ExtValue y) {
  const ExtValue oneMinusNorm = (1 - x * x) - y * y;
  if (ExtAbs(oneMinusNorm) >= kNearOne) return ExtAtan2(2 * y, oneMinusNorm) * 0.5;
  return (ExtAtan2(y, x + 1) - ExtAtan2(-y, 1 - x)) * 0.5;
}

double rightAngleLike(double y) { return copySign(quartersOfPi<2>(), y); }

// For a non-zero real part.
Complex64f atanhOfNonFinite(Complex64f z) {
  if (isNaN(z.re) && isInfinite(z.im)) {
    discard(quiet(z.re));
    return {0, rightAngleLike(z.im)};
  }
  if (hasNaN(z) && !isInfinite(z.re)) return spreadNaN(z);
  if (isFinite(z.im)) return {signOf(z.re), rightAngleLike(z.im)};
  if (isSubnormal(z.re)) raiseInexact();
  return roundParts(signOf(z.re), ExtAtan(extended(z.im)));
}

}  // namespace

Complex64f ComplexAtanh(Complex64f z) {
  if (isZero(z.re)) return roundParts(z.re, ExtAtan(extended(z.im)));
  if (!isFinite(z.re) || !isFinite(z.im)) return atanhOfNonFinite(z);

  const ExtValue x = extended(z.re), y = extended(z.im);
  if (!isZero(z.im)) return roundParts(realPart(x, y), imaginaryPart(x, y));
  return ExtAbs(x) <= 1 ? roundParts(ExtAtanh(x), y) : roundParts(realPart(x, y), rightAngleLike(z.im));
}

Complex64f ComplexAtan(Complex64f z) { return byQuarterTurn(ComplexAtanh, z); }

ZORVM_KERNEL(Atanh_32fc_A11, FlatOnWindowsFrontEnd<ComplexAtanh>);
ZORVM_KERNEL(Atanh_32fc_A21, FlatOnWindowsFrontEnd<ComplexAtanh>);
ZORVM_KERNEL(Atanh_32fc_A24, FlatOnWindowsFrontEnd<ComplexAtanh>);
ZORVM_KERNEL(Atanh_64fc_A26, FlatOnWindowsFrontEnd<ComplexAtanh>);
ZORVM_KERNEL(Atanh_64fc_A50, FlatOnWindowsFrontEnd<ComplexAtanh>);
ZORVM_KERNEL(Atanh_64fc_A53, FlatOnWindowsFrontEnd<ComplexAtanh>);

ZORVM_KERNEL(Atan_32fc_A11, FlatOnWindowsFrontEnd<ComplexAtan>);
ZORVM_KERNEL(Atan_32fc_A21, FlatOnWindowsFrontEnd<ComplexAtan>);
ZORVM_KERNEL(Atan_32fc_A24, FlatOnWindowsFrontEnd<ComplexAtan>);
ZORVM_KERNEL(Atan_64fc_A26, FlatOnWindowsFrontEnd<ComplexAtan>);
ZORVM_KERNEL(Atan_64fc_A50, FlatOnWindowsFrontEnd<ComplexAtan>);
ZORVM_KERNEL(Atan_64fc_A53, FlatOnWindowsFrontEnd<ComplexAtan>);

}  // namespace zorvm
