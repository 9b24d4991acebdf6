// cos x + i sin x. One kernel serves all three classes of a precision.
#include "core/kernel.h"
#include "numerics/flags.h"
#include "numerics/sine_terms.h"
#include "trig/sincos_special.h"
#include "trig/tables/sine.h"

namespace zorvm {
namespace {

// x = n pi/2 + r with |r| <= pi/4; both series in binary64, then turned by i^n. Largest error 0.57 ulp.
struct Cis_32fc : BlockKernel<8> {
  static constexpr Tail kTail = Tail::kSingly;
  static constexpr float kLargestArgument = 10000;
  static constexpr auto kQuadrant = halved(kPiA24);
  // sin r / r and cos r, in r^2.
  static constexpr double kSineSeries[] = {1, 0xBFC55554527AF340_f64, 0x3F811073AFCE563F_f64, 0xBF29943E0FBEA90A_f64};
  static constexpr double kCosineSeries[] = {1, -0.5, 0x3FA55554A115B568_f64, 0xBF56C0C33A81BD97_f64,
                                             0x3EF99EB9C49F772E_f64};

  static auto flagged(F32x8 x) { return notAtMost(abs(x), kLargestArgument); }

  static C32x8 fast(F32x8 x) {
    const auto [n, nBits] = shiftedInteger(x * kTwoOverPi<float>);
    const F64x8 r = minusMultiple(widen(x), widen(n), kQuadrant);
    const F64x8 z = r * r;
    const F32x8 sine = narrow(polynomial(z, kSineSeries) * r), cosine = narrow(polynomial(z, kCosineSeries));
    return quarterTurned({cosine, sine}, nBits);
  }

  static Complex32f element(float x) { return CISElement_32fc(x); }
};

// An infinity raises invalid in a whole block, and nothing in the tail.
struct CisBlocks_32fc : Cis_32fc {
  static Complex32f element(float x) {
    if (isInfinite(x)) raiseInvalid();
    return CISElement_32fc(x);
  }
};

// In steps of pi / 64, from every fourth row of the sine table. Largest error 0.61 ulp.
struct Cis_64fc : BlockKernel<4> {
  static constexpr Tail kTail = Tail::kSingly;
  static constexpr double kLimit = 90112;
  static constexpr int kSteps = 128;
  using Series = TaylorSinCos<3>;

  static auto flagged(F64x4 x) { return notBelow(abs(x), kLimit); }

  static F64x4 part(SteppedAngle<F64x4> angle, Phase phase) {
    const auto t = sineTerms<kSteps>(angle, phase, SinCosTable512_64f, Series::kSine, Series::kCosine);
    return ((((t.firstError + t.lowParts) + t.secondError) + t.odd) + t.even) + t.lead;
  }

  static C64x4 fast(F64x4 x) {
    const auto angle = reduceToSteps<kSteps>(x);
    return {part(angle, kCosine), part(angle, kSine)};
  }

  static Complex64f element(double x) { return CISElement_64fc(x); }
};

}  // namespace

ZORVM_KERNEL(CIS_32fc_A11, WithTail<CisBlocks_32fc, Cis_32fc>);
ZORVM_KERNEL(CIS_32fc_A21, WithTail<CisBlocks_32fc, Cis_32fc>);
ZORVM_KERNEL(CIS_32fc_A24, WithTail<CisBlocks_32fc, Cis_32fc>);
ZORVM_KERNEL(CIS_64fc_A26, Cis_64fc);
ZORVM_KERNEL(CIS_64fc_A50, Cis_64fc);
ZORVM_KERNEL(CIS_64fc_A53, Cis_64fc);

}  // namespace zorvm
