// cosh z = cosh x cos y + i sinh x sin y,
// sinh z = sinh x cos y + i cosh x sin y,
// tanh z = (sinh x cosh x + i sin y cos y) / (sinh^2 x + cos^2 y),
// and the circular functions by a quarter turn. Nothing cancels. Largest error 0.503 ulp in each part.
#include "complex/ext_hyperbolic.h"
#include "complex/ext_tan.h"
#include "complex/ext_trig.h"
#include "complex/front_end.h"
#include "complex/special_values.h"

namespace zorvm {
namespace {

constexpr double kSinhOverflows = powerOfTwo<double>(kSinhOverflowExponent);

// From here on the real part of tanh z rounds to 1 in magnitude, and the imaginary part to 0.
constexpr double kTanhSaturates = 0x1p9;

// Numbers with the signs of sin y and cos y, for a finite y.
SineAndCosine signsOfSinCos(double y) {
  return magnitudeBits(y) < bits(1.0) ? SineAndCosine{extended(y), 1} : ExtSinCos(ExtAngle(extended(y)));
}

struct Factors {
  SinhAndCosh x;
  SineAndCosine y;
};

// For a finite non-zero y, and any x but NaN.
Factors factorsOf(Complex64f z) {
  const ExtValue x = extended(z.re), y = extended(z.im);
  if (isZero(z.re)) {
    raiseInexact();
    return {{x, 1}, {ExtSin(y), ExtCos(y)}};
  }
  if (magnitudeBits(z.re) < bits(kSinhOverflows)) {
    const ExtAngle angle(y);
    return {ExtSinhCosh(x), ExtSinCos(angle)};
  }

  // The product that raises overflow is no stand-in for infinity: under directed rounding it is finite.
  if (isFinite(z.re)) raiseOverflow();
  return {{copySign(kInfinity<double>, z.re), kInfinity<double>}, signsOfSinCos(z.im)};
}

// The zero that is sinh x sin y, where one of x and y is zero.
double zeroProduct(Complex64f z) { return signOf(xorBits(z.re, z.im)); }

// For an infinite or NaN y.
Complex64f coshWithoutAngle(Complex64f z) {
  const ExtValue nan = ExtSin(extended(z.im));
  if (isZero(z.re)) return roundParts(nan, isNaN(z.im) ? -z.re : zeroProduct(z));
  return roundParts(isFinite(z.re) ? nan : ExtCosh(extended(z.re)), nan);
}

Complex64f sinhWithoutAngle(Complex64f z) {
  const ExtValue nan = ExtSin(extended(z.im));
  return roundParts(isFinite(z.re) && !isZero(z.re) ? nan : extended(z.re), nan);
}

// The zero with the sign of sin y cos y, for a finite y.
double vanishingPart(double y) {
  const auto [sin, cos] = signsOfSinCos(y);
  return signBit(sin) != signBit(cos) ? -0.0 : 0.0;
}

Complex64f tanhOfNonFinite(Complex64f z) {
  if (isInfinite(z.re)) {
    const double one = copySign(1.0, z.re);
    if (!isNaN(z.im)) return {one, isFinite(z.im) ? vanishingPart(z.im) : signOf(z.im)};
    discard(quiet(z.im));
    return {one, 0};
  }
  if (isZero(z.im)) return {quiet(z.re), z.im};
  if (hasNaN(z)) return spreadNaN(z);
  const ExtValue nan = extInvalid();
  return roundParts(nan, nan);
}

Complex64f saturatedTanh(Complex64f z) {
  if (!isZero(z.im)) raiseUnderflow();
  return {copySign(1.0, z.re) - kSmallestNormal<double>, vanishingPart(z.im)};
}

}  // namespace

Complex64f ComplexCosh(Complex64f z) {
  if (isZero(z.im)) return roundParts(ExtCosh(extended(z.re)), isNaN(z.re) ? z.im : zeroProduct(z));
  if (!isFinite(z.im)) return coshWithoutAngle(z);
  if (isNaN(z.re)) return spreadNaN(z);
  const auto [x, y] = factorsOf(z);
  return roundParts(x.cosh * y.cos, x.sinh * y.sin);
}

Complex64f ComplexSinh(Complex64f z) {
  if (isZero(z.im)) return roundParts(ExtSinh(extended(z.re)), z.im);
  if (!isFinite(z.im)) return sinhWithoutAngle(z);
  if (isNaN(z.re)) return spreadNaN(z);
  const auto [x, y] = factorsOf(z);
  return roundParts(x.sinh * y.cos, x.cosh * y.sin);
}

Complex64f ComplexTanh(Complex64f z) {
  if (!isFinite(z.re) || !isFinite(z.im)) return tanhOfNonFinite(z);
  if (isZero(z.re)) return roundParts(z.re, ExtTan(extended(z.im)));
  if (magnitudeBits(z.re) >= bits(kTanhSaturates)) return saturatedTanh(z);
  const ExtAngle angle(extended(z.im));
  const auto [sinh, cosh] = ExtSinhCosh(extended(z.re));
  const auto [sin, cos] = ExtSinCos(angle);
  const ExtValue denominator = sinh * sinh + cos * cos;
  return roundParts((sinh * cosh) / denominator, (sin * cos) / denominator);
}

Complex64f ComplexCos(Complex64f z) { return ComplexCosh(timesI(z)); }
Complex64f ComplexSin(Complex64f z) { return byQuarterTurn(ComplexSinh, z); }
Complex64f ComplexTan(Complex64f z) { return byQuarterTurn(ComplexTanh, z); }

ZORVM_KERNEL(Cosh_32fc_A11, FrontEnd<ComplexCosh>);
ZORVM_KERNEL(Cosh_32fc_A21, FrontEnd<ComplexCosh>);
ZORVM_KERNEL(Cosh_32fc_A24, FrontEnd<ComplexCosh>);
ZORVM_KERNEL(Cosh_64fc_A26, FrontEnd<ComplexCosh>);
ZORVM_KERNEL(Cosh_64fc_A50, FrontEnd<ComplexCosh>);
ZORVM_KERNEL(Cosh_64fc_A53, FrontEnd<ComplexCosh>);

ZORVM_KERNEL(Sinh_32fc_A11, FrontEnd<ComplexSinh>);
ZORVM_KERNEL(Sinh_32fc_A21, FrontEnd<ComplexSinh>);
ZORVM_KERNEL(Sinh_32fc_A24, FrontEnd<ComplexSinh>);
ZORVM_KERNEL(Sinh_64fc_A26, FrontEnd<ComplexSinh>);
ZORVM_KERNEL(Sinh_64fc_A50, FrontEnd<ComplexSinh>);
ZORVM_KERNEL(Sinh_64fc_A53, FrontEnd<ComplexSinh>);

ZORVM_KERNEL(Tanh_32fc_A11, FlatOnWindowsFrontEnd<ComplexTanh>);
ZORVM_KERNEL(Tanh_32fc_A21, FlatOnWindowsFrontEnd<ComplexTanh>);
ZORVM_KERNEL(Tanh_32fc_A24, FlatOnWindowsFrontEnd<ComplexTanh>);
ZORVM_KERNEL(Tanh_64fc_A26, FlatOnWindowsFrontEnd<ComplexTanh>);
ZORVM_KERNEL(Tanh_64fc_A50, FlatOnWindowsFrontEnd<ComplexTanh>);
ZORVM_KERNEL(Tanh_64fc_A53, FlatOnWindowsFrontEnd<ComplexTanh>);

ZORVM_KERNEL(Cos_32fc_A11, FrontEnd<ComplexCos>);
ZORVM_KERNEL(Cos_32fc_A21, FrontEnd<ComplexCos>);
ZORVM_KERNEL(Cos_32fc_A24, FrontEnd<ComplexCos>);
ZORVM_KERNEL(Cos_64fc_A26, FrontEnd<ComplexCos>);
ZORVM_KERNEL(Cos_64fc_A50, FrontEnd<ComplexCos>);
ZORVM_KERNEL(Cos_64fc_A53, FrontEnd<ComplexCos>);

ZORVM_KERNEL(Sin_32fc_A11, FrontEnd<ComplexSin>);
ZORVM_KERNEL(Sin_32fc_A21, FrontEnd<ComplexSin>);
ZORVM_KERNEL(Sin_32fc_A24, FrontEnd<ComplexSin>);
ZORVM_KERNEL(Sin_64fc_A26, FrontEnd<ComplexSin>);
ZORVM_KERNEL(Sin_64fc_A50, FrontEnd<ComplexSin>);
ZORVM_KERNEL(Sin_64fc_A53, FrontEnd<ComplexSin>);

ZORVM_KERNEL(Tan_32fc_A11, FlatOnWindowsFrontEnd<ComplexTan>);
ZORVM_KERNEL(Tan_32fc_A21, FlatOnWindowsFrontEnd<ComplexTan>);
ZORVM_KERNEL(Tan_32fc_A24, FlatOnWindowsFrontEnd<ComplexTan>);
ZORVM_KERNEL(Tan_64fc_A26, FlatOnWindowsFrontEnd<ComplexTan>);
ZORVM_KERNEL(Tan_64fc_A50, FlatOnWindowsFrontEnd<ComplexTan>);
ZORVM_KERNEL(Tan_64fc_A53, FlatOnWindowsFrontEnd<ComplexTan>);

}  // namespace zorvm
