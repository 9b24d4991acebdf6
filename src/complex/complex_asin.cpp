// The method of Hull, Fairgrieve and Tang. With A half the sum of the distances from x + iy to -1 and to 1,
//   asin(x + iy) = asin(x/A) + i acosh A  and  acos(x + iy) = acos(x/A) - i acosh A
// in the first quadrant. Where x/A or A is near 1, its distance from 1 is formed without cancellation. The extended
// range holds every square, so nothing is scaled. Largest error 0.502 ulp in each part.
#include "complex/ext_asin.h"
#include "complex/ext_atan.h"
#include "complex/ext_inverse_hyperbolic.h"
#include "complex/ext_log.h"
#include "complex/ext_sqrt.h"
#include "complex/front_end.h"
#include "complex/special_values.h"

namespace zorvm {
namespace {

constexpr double kInf = kInfinity<double>;

// The ellipse with the foci -1 and 1 through |re| + i |im|, for finite non-zero parts. A is its semi-major axis.
class Ellipse {
 public:
  Ellipse(double re, double im)
      : x_(extended(abs(re))),
        y_(extended(abs(im))),
        far_(ExtSqrt((x_ + 1) * (x_ + 1) + y_ * y_)),
        near_(ExtSqrt((x_ - 1) * (x_ - 1) + y_ * y_)),
        axis_((far_ + near_) * 0.5),
        logArgument_(sumOfAxes()) {}

  // acos(x/A).
  ExtValue arcCosine() const { return x_ < axis_ * kAcosCrossover ? ExtAcos(x_ / axis_) : ExtAtan2(leg(), x_); }

  // asin(x/A).
  ExtValue arcSine() const { return x_ <= axis_ * kAsinCrossover ? ExtAsin(x_ / axis_) : ExtAtan2(x_, leg()); }

  // acosh A.
  ExtValue logarithm() const { return isThin() ? ExtLog1p(logArgument_) : ExtLog(logArgument_); }

 private:
  static constexpr ExtValue kAcosCrossover = 0x3FFE'A4467381D7DBF488_f80;  // 0.6417
  static constexpr ExtValue kAsinCrossover = 0x3FFE'E666666666666666_f80;  // 0.9
  static constexpr ExtValue kLogCrossover = 1.5;

  // A distance to a focus, plus or minus its signed horizontal run. The product of the two is y^2, so the one that
  // would cancel comes from the other.
  ExtValue farPlusRun() const { return far_ + (x_ + 1); }
  ExtValue nearPlusRun() const { return near_ + (x_ - 1); }
  ExtValue nearMinusRun() const { return near_ - (x_ - 1); }

  bool isThin() const { return axis_ <= kLogCrossover; }

  // A + sqrt(A^2 - 1), less 1 if the ellipse is thin.
  ExtValue sumOfAxes() const {
    if (!isThin()) return ExtSqrt(axis_ * axis_ - 1) + axis_;
    const ExtValue nearExcess = x_ >= 1 ? nearPlusRun() : (y_ * y_) / nearMinusRun();
    const ExtValue axisMinusOne = (nearExcess + (y_ * y_) / farPlusRun()) * 0.5;
    return ExtSqrt((1 + axis_) * axisMinusOne) + axisMinusOne;
  }

  // sqrt(A^2 - x^2).
  ExtValue leg() const {
    const ExtValue sum = x_ + axis_;
    if (x_ > 1) return ExtSqrt((sum / nearPlusRun() + sum / farPlusRun()) * 0.5) * y_;
    return ExtSqrt((sum * 0.5) * ((y_ * y_) / farPlusRun() + nearMinusRun()));
  }

  ExtValue x_, y_;
  ExtValue far_, near_;  // the distances to -1 and to 1
  ExtValue axis_;
  ExtValue logArgument_;  // formed early, so that its root overlaps with the work on the angle
};

// The magnitudes of the parts of acos z, for a z without NaN. They are those of acosh z in the other order.
Complex64f arcCosineMagnitudes(Complex64f z) {
  const bool left = signBit(z.re);
  if (isZero(z.re)) return roundParts(extInexact(kExtHalfPi), ExtAsinh(extended(abs(z.im))));
  if (isInfinite(z.im)) {
    if (isFinite(z.re)) return {quartersOfPi<2>(), kInf};
    return {left ? quartersOfPi<3>() : quartersOfPi<1>(), kInf};
  }
  if (isZero(z.im) || isInfinite(z.re)) {
    if (magnitudeBits(z.re) < bits(1.0)) return roundParts(ExtAcos(extended(z.re)), 0);
    return roundParts(left ? quartersOfPi<4>() : 0, ExtAcosh(extended(abs(z.re))));
  }
  const Ellipse ellipse(z.re, z.im);
  const ExtValue angle = ellipse.arcCosine();
  return roundParts(left ? kExtPi - angle : angle, ellipse.logarithm());
}

// The magnitudes of the parts of asinh z, for a z without NaN and off the real axis.
Complex64f asinhMagnitudes(Complex64f z) {
  if (isInfinite(z.re)) return {kInf, isInfinite(z.im) ? quartersOfPi<1>() : 0};
  if (isZero(z.re) || isInfinite(z.im)) {
    const ExtValue y = extended(abs(z.im));
    return y < 1 ? roundParts(0, ExtAsin(y)) : roundParts(ExtAcosh(y), quartersOfPi<2>());
  }
  const Ellipse ellipse(z.im, z.re);
  return roundParts(ellipse.logarithm(), ellipse.arcSine());
}

}  // namespace

Complex64f ComplexAcos(Complex64f z) {
  if (isZero(z.re)) {
    const auto [angle, logarithm] = roundParts(quartersOfPi<2>(), ExtAsinh(extended(z.im)));
    return {angle, negateNumber(logarithm)};
  }
  if (hasNaN(z)) {
    const Complex64f nans = spreadNaN(z);
    return {nans.re, isInfinite(z.re) ? kInf : isInfinite(z.im) ? -z.im : nans.im};
  }
  const auto [angle, logarithm] = arcCosineMagnitudes(z);
  return {angle, copySign(logarithm, -z.im)};
}

Complex64f ComplexAcosh(Complex64f z) {
  if (hasNaN(z)) {
    const Complex64f nans = spreadNaN(z);
    return {isInfinite(z.re) || isInfinite(z.im) ? kInf : nans.re, nans.im};
  }
  const auto [angle, logarithm] = arcCosineMagnitudes(z);
  return {logarithm, copySign(angle, z.im)};
}

Complex64f ComplexAsinh(Complex64f z) {
  if (isZero(z.im)) return roundParts(ExtAsinh(extended(z.re)), z.im);
  if (hasNaN(z)) {
    const Complex64f nans = spreadNaN(z);
    return {isInfinite(z.re) ? z.re : isInfinite(z.im) ? kInf : nans.re, nans.im};
  }
  const auto [logarithm, angle] = asinhMagnitudes(z);
  return {copySign(logarithm, z.re), copySign(angle, z.im)};
}

Complex64f ComplexAsin(Complex64f z) { return byQuarterTurn(ComplexAsinh, z); }

ZORVM_KERNEL(Acos_32fc_A11, FlatFrontEnd<ComplexAcos>);
ZORVM_KERNEL(Acos_32fc_A21, FlatFrontEnd<ComplexAcos>);
ZORVM_KERNEL(Acos_32fc_A24, FlatFrontEnd<ComplexAcos>);
ZORVM_KERNEL(Acos_64fc_A26, FlatFrontEnd<ComplexAcos>);
ZORVM_KERNEL(Acos_64fc_A50, FlatFrontEnd<ComplexAcos>);
ZORVM_KERNEL(Acos_64fc_A53, FlatFrontEnd<ComplexAcos>);

ZORVM_KERNEL(Acosh_32fc_A11, FlatFrontEnd<ComplexAcosh>);
ZORVM_KERNEL(Acosh_32fc_A21, FlatFrontEnd<ComplexAcosh>);
ZORVM_KERNEL(Acosh_32fc_A24, FlatFrontEnd<ComplexAcosh>);
ZORVM_KERNEL(Acosh_64fc_A26, FlatFrontEnd<ComplexAcosh>);
ZORVM_KERNEL(Acosh_64fc_A50, FlatFrontEnd<ComplexAcosh>);
ZORVM_KERNEL(Acosh_64fc_A53, FlatFrontEnd<ComplexAcosh>);

ZORVM_KERNEL(Asinh_32fc_A11, FlatFrontEnd<ComplexAsinh>);
ZORVM_KERNEL(Asinh_32fc_A21, FlatFrontEnd<ComplexAsinh>);
ZORVM_KERNEL(Asinh_32fc_A24, FlatFrontEnd<ComplexAsinh>);
ZORVM_KERNEL(Asinh_64fc_A26, FlatFrontEnd<ComplexAsinh>);
ZORVM_KERNEL(Asinh_64fc_A50, FlatFrontEnd<ComplexAsinh>);
ZORVM_KERNEL(Asinh_64fc_A53, FlatFrontEnd<ComplexAsinh>);

ZORVM_KERNEL(Asin_32fc_A11, FlatFrontEnd<ComplexAsin>);
ZORVM_KERNEL(Asin_32fc_A21, FlatFrontEnd<ComplexAsin>);
ZORVM_KERNEL(Asin_32fc_A24, FlatFrontEnd<ComplexAsin>);
ZORVM_KERNEL(Asin_64fc_A26, FlatFrontEnd<ComplexAsin>);
ZORVM_KERNEL(Asin_64fc_A50, FlatFrontEnd<ComplexAsin>);
ZORVM_KERNEL(Asin_64fc_A53, FlatFrontEnd<ComplexAsin>);

}  // namespace zorvm
