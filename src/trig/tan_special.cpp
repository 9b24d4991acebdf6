// tan x = f(r) - b / y in binary64. Here r is the distance of x from the nearest multiple of pi/32 and f a Taylor
// series about that point; near a pole b is 1 and y the distance from it, elsewhere b is 0.
#include "trig/tan_special.h"

#include "numerics/angle_reduction.h"
#include "numerics/double_word.h"
#include "trig/lanes.h"
#include "trig/quadrant.h"
#include "trig/tables/tangent.h"

namespace zorvm {
namespace {

// Below it the multiples of the leading parts of pi/32 are exact.
constexpr double kDirectLimit = 12800;
constexpr int kStepsPerQuadrant = 16;

// The columns of TanCoeffTable32 after the sixteen coefficients.
enum Column { kValueRest = 16, kSlopeRest, kPoleWeight };

// The angle less k pi/32.
HiLo<double> fromStep(QuadrantAngle angle, double k) {
  constexpr double kStep[] = {0x3FB921FB54440000_f64, 0x3D468C234C4C0000_f64, 6.601874416867142e-25};
  const auto [hi, error] = fastTwoSum(angle.hi - k * kStep[0], -k * kStep[1]);
  return {hi, (error - k * kStep[2]) + angle.lo};
}

// The angle less m pi/32 for a multiple m of 16, with 35 bits in the high part.
HiLo<double> fromQuadrant(QuadrantAngle angle, double m) {
  constexpr double kStep[] = {0x3FB921FB54444000_f64, 0xBD32E7B967674000_f64, 0x3AA8A2E03707344A_f64};
  constexpr double kStepRest = 0xBD32E7B9676733AF_f64;  // the sum of the last two
  const double u = angle.hi - m * kStep[0];
  const double hi = leadingBits<35>(u - m * kStepRest);
  const auto [w, error] = fastTwoSum(u, -m * kStep[1]);
  return {hi, (w - hi) + ((error - m * kStep[2]) + angle.lo)};
}

// b / y for a b of 0 or 1. The high part has 18 bits, so that its product with y.hi is exact.
HiLo<double> poleTerm(double b, HiLo<double> y) {
  const double z = b / y.hi;
  const double hi = leadingBits<18>(z);
  return {hi, z * ((1 - hi * y.hi) - z * y.lo)};
}

// c[2] r^2 + ... + c[15] r^15, in two independent halves.
double higherTerms(double r, const double* c) {
  const double r2 = r * r, r4 = r2 * r2, r5 = r * r4;
  const double lower = (r2 * (c[2] + r * c[3]) + r4 * c[4]) + r5 * ((c[5] + r * c[6]) + r2 * c[7]);
  const double upper =
      (((c[8] + r * c[9]) + r2 * (c[10] + r * c[11])) + r4 * c[12]) + r5 * ((c[13] + r * c[14]) + r2 * c[15]);
  return lower + (r4 * r4) * upper;
}

double TanCore_64f(QuadrantAngle angle) {
  const double steps = angle.hi * (32 * kInvPi<double>);
  const auto [k, kBits] = shiftedInteger(steps);
  const double m = splitByShifter(steps, kStepsPerQuadrant * RoundShifter<double>).hi;
  const auto& c = TanCoeffTable32[(kBits + kStepsPerQuadrant * angle.quadrant) % std::size(TanCoeffTable32)];

  const auto [r, rLo] = fromStep(angle, k);
  const auto [linear, linearError] = fastTwoSum(r * c[1], r * c[kSlopeRest]);
  const double small = higherTerms(r, c) + (((c[1] + c[kSlopeRest]) * rLo + c[kValueRest]) + linearError);
  const auto pole = poleTerm(c[kPoleWeight], fromQuadrant(angle, m));
  const auto [lead, leadError] = fastTwoSum(c[0] - pole.hi, linear);
  return lead + ((small + leadError) - pole.lo);
}

template <Real T>
Outcome<T> tangent(T argument) {
  if (!isFinite(argument)) return TrigInfSpecialLane(argument);
  const double x = argument;
  if (abs(x) < kTinyAngle) return T(inexactly(x));
  return T(TanCore_64f(abs(x) < kDirectLimit ? QuadrantAngle{0, x, 0} : TrigReduceQuadrant(x)));
}

}  // namespace

Outcome<float> sTan_HA(float x) { return tangent(x); }
Outcome<double> dTan_HA(double x) { return tangent(x); }

}  // namespace zorvm
