// In binary64 for both precisions: large arguments are reduced to a quadrant, then all to a step of pi / 32.
#include "trig/sincos_special.h"

#include "numerics/flags.h"
#include "numerics/sine_terms.h"
#include "trig/lanes.h"
#include "trig/quadrant.h"
#include "trig/tables/sine.h"

namespace zorvm {
namespace {

constexpr int kSteps = 64;
using Series = TaylorSinCos<4>;

double SinCosCore_64f(QuadrantAngle angle, Phase phase) {
  const auto [steps, hi, lo] = reduceToSteps<kSteps>(angle.hi);
  const SteppedAngle<double> stepped = {steps + angle.quadrant * (kSteps / 4), hi, lo + angle.lo};
  const auto t = sineTerms<kSteps>(stepped, phase, SinCosTable512_64f, Series::kSine, Series::kCosine);
  return t.lead + ((((t.odd + t.even) + t.lowParts) + t.firstError) + t.secondError);
}

template <Real T>
[[gnu::flatten]] Pair<T> sineAndCosine(QuadrantAngle angle) {
  return {T(SinCosCore_64f(angle, kSine)), T(SinCosCore_64f(angle, kCosine))};
}

QuadrantAngle reduceIfLarge(double x) { return abs(x) < 0x1p17 ? QuadrantAngle{0, x, 0} : TrigReduceQuadrant(x); }

// The special lanes serve the lower classes, and do without the low word of a moderate argument's remainder.
QuadrantAngle reduceForLane(double x) {
  QuadrantAngle angle = reduceIfLarge(x);
  if (abs(x) < kHugeAngle) angle.lo = 0;
  return angle;
}

Outcome<double> specialLane(double x, Phase phase) {
  return isFinite(x) ? SinCosCore_64f(reduceForLane(x), phase) : TrigInfSpecialLane(x);
}

template <Real T>
Outcome<Pair<T>> sinCosSpecialLane(T x) {
  if (isFinite(x)) return sineAndCosine<T>(reduceForLane(x));
  const auto [nan, status] = TrigInfSpecialLane(x);
  return {{nan, nan}, status};
}

}  // namespace

Outcome<double> SinSpecialLane_64f(double x) { return specialLane(x, kSine); }
Outcome<double> CosSpecialLane_64f(double x) { return specialLane(x, kCosine); }
Outcome<Pair<float>> SinCosSpecialLane_32f(float x) { return sinCosSpecialLane(x); }
Outcome<Pair<double>> SinCosSpecialLane_64f(double x) { return sinCosSpecialLane(x); }

Complex32f CISElement_32fc(float x) {
  if (isInfinite(x)) return {kDefaultNaN<float>, kDefaultNaN<float>};
  const auto [cosine, sine] = CISElement_64fc(x);
  return {narrow(cosine), narrow(sine)};
}

Complex64f CISElement_64fc(double x) {
  if (!isFinite(x)) return {x - x, x - x};
  if (abs(x) < kTinyAngle) {
    if (isSubnormal(x)) raiseUnderflow();  // sin x rounds to x, which is tiny, and not exactly
    return {1 - abs(x), inexactly(x)};
  }
  const auto [sine, cosine] = sineAndCosine<double>(reduceIfLarge(x));
  return {cosine, sine};
}

}  // namespace zorvm
