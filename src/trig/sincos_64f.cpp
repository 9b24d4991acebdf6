// Sin, Cos and SinCos of binary64 numbers.
#include "core/kernel.h"
#include "numerics/sine_terms.h"
#include "trig/half_turns.h"
#include "trig/lanes.h"
#include "trig/sincos_special.h"
#include "trig/tables/sine.h"
#include "trig/turn_reduction.h"

namespace zorvm {
namespace {

// ---- A26: by half turns, large arguments one by one. Largest error 5.5e7 ulp. ----

using A26 = HalfTurns<kPiA26, kSineDegree9>;

// The lanes beyond the reduction by half turns, in A26 and A50.
auto beyondSin(F64x4 x) { return abs(x) > 0x1p24; }
// The test uses the shifted argument because the quotient of cos does. The multiplier n - 1/2
// needs one bit more than n, so half the range of beyondSin keeps it equally short: 2n - 1 stays
// near 2^24 / pi, about 5340354.
auto beyondCos(F64x4 x) { return abs(x + kPiOver2<double>) > 0x1p23; }
// The cosine's multiplier n +- 1/2 needs the extra bit here too, but the quotient comes from x
// itself, so x is tested unshifted.
auto beyondSinCos(F64x4 x) { return abs(x) > 0x1p23; }

struct SinA26 : TrigLanes {
  static auto flagged(F64x4 x) { return beyondSin(x); }
  // A NaN is not flagged and comes through here, where sinSignedAhead keeps its sign.
  static F64x4 fast(F64x4 x) { return A26::sinSignedAhead(x); }
  static Outcome<double> element(double x) { return SinSpecialLane_64f(x); }
};

struct CosA26 : TrigLanes {
  static auto flagged(F64x4 x) { return beyondCos(x); }
  static F64x4 fast(F64x4 x) { return A26::cos(x); }
  static Outcome<double> element(double x) { return CosSpecialLane_64f(x); }
};

struct SinCosA26 : TrigLanes {
  static auto flagged(F64x4 x) { return beyondSinCos(x); }
  static Pair<F64x4> fast(F64x4 x) { return A26::sinCos(x); }
  static Outcome<Pair<double>> element(double x) { return SinCosSpecialLane_64f(x); }
};

// ---- From the table: large arguments in A50, and all in A53 ----

F64x4 SinCosTableEval_64f(SteppedAngle<F64x4> angle, Phase phase) {
  static constexpr double kSineSeries[] = {0xBFC5555555554448_f64, 0x3F81110FABB3551C_f64};
  static constexpr double kCosineSeries[] = {-0.5, 0x3FA5555555554CCF_f64, 0xBF56C16AB163B2D7_f64};
  // The step count must be the one used by the reduction that made the angle, as the step number
  // selects the table row.
  const auto t = sineTerms<512>(angle, phase, SinCosTable512_64f, kSineSeries, kCosineSeries);
  return t.lead + ((((t.secondError + t.firstError) + t.odd) + t.even) + t.lowParts);
}

// Both phases read the same reduced angle, so the reduction is paid for once.
Pair<F64x4> bothFromTable(SteppedAngle<F64x4> angle) {
  return {SinCosTableEval_64f(angle, kSine), SinCosTableEval_64f(angle, kCosine)};
}

template <int kElements>
struct SinBlocks : TrigBlocks<kElements> {
  static auto secondPath(F64x4 x) {
    // Reducing |x| and putting the sign back afterwards makes the results for x and -x differ in
    // the sign bit alone.
    return Flagged{SinCosTableEval_64f(TrigReduceTwoPi_64f(abs(x)), kSine) ^ signOf(x), notFinite(x)};
  }
};

template <int kElements>
struct CosBlocks : TrigBlocks<kElements> {
  static auto secondPath(F64x4 x) {
    return Flagged{SinCosTableEval_64f(TrigReduceTwoPi_64f(x), kCosine), notFinite(x)};
  }
};

struct SinCosBlocks : TrigBlocks<8> {
  static auto secondPath(F64x4 x) { return Flagged{bothFromTable(TrigReduceTwoPi_64f(x)), notFinite(x)}; }
  // Hides the element function of TrigBlocks, which returns one number where a pair is needed. The
  // second path marks just infinities and NaNs for it.
  static Outcome<Pair<double>> element(double x) { return SinCosSpecialLane_64f(x); }
};

// ---- A50: by half turns. Largest error 3.8 ulp. ----

constexpr double kSineA50[] = {-0.16666666666666186,   0.008333333333285542,   -0.00019841269825056256,
                               2.7557316600552628e-06, -2.505188027386288e-08, 1.6048095404959637e-10,
                               -7.373344533110665e-13};
// Cos has a fit of its own, which gives exactly 1 at pi/2.
constexpr double kSineForCosA50[] = {-0.1666666666666618,    0.008333333333285006,    -0.0001984126982489972,
                                     2.7557316579267236e-06, -2.5051878806537562e-08, 1.6048045711923402e-10,
                                     -7.372688537232164e-13};

// One lane beyond the limit sends its whole block to the table, so the last bits of an element can
// depend on its neighbours.
struct SinA50 : SinBlocks<16> {
  static auto flagged(F64x4 x) { return beyondSin(x); }
  static F64x4 fast(F64x4 x) { return HalfTurns<kPiA50, kSineA50>::sinSignedAhead(x); }
};

struct CosA50 : CosBlocks<16> {
  static auto flagged(F64x4 x) { return beyondCos(x); }
  // At x = 0 the quotient is 1/2, so the remainder is pi/2 with n = 0, or -pi/2 with n = 1 and the
  // sign flipped. Either way cos 0 is the polynomial's value at the end of its interval, which is
  // why this fit matters.
  static F64x4 fast(F64x4 x) { return HalfTurns<kPiA50, kSineForCosA50>::cos(x); }
};

struct SinCosA50 : SinCosBlocks {
  static auto flagged(F64x4 x) { return beyondSinCos(x); }
  // The cosine uses the sine's coefficients here, not kSineForCosA50, so it may differ from that
  // of CosA50 in the last bits.
  static Pair<F64x4> fast(F64x4 x) { return HalfTurns<kPiA50, kSineA50>::sinCos(x); }
};

// ---- A53: in steps of pi / 256. Largest error 0.503 ulp. ----

// Just above 2^16 the first product of the reduction no longer fits in 53 bits.
auto beyondSteps(F64x4 x) { return abs(x) > 0x1p16; }
// For x = 1 the quotient 256 / pi is about 81.49, so the step is 81 and the remainder about
// 0.00598, within half a step.
SteppedAngle<F64x4> TrigReducePiOver256_64f(F64x4 x) { return reduceToSteps<512>(x); }

struct SinA53 : SinBlocks<8> {
  static auto flagged(F64x4 x) { return beyondSteps(x); }
  // Differs from the second path in the reduction alone; the table evaluation and the handling of
  // the sign are the same.
  static F64x4 fast(F64x4 x) { return SinCosTableEval_64f(TrigReducePiOver256_64f(abs(x)), kSine) ^ signOf(x); }
};

struct CosA53 : CosBlocks<8> {
  static auto flagged(F64x4 x) { return beyondSteps(x); }
  static F64x4 fast(F64x4 x) { return SinCosTableEval_64f(TrigReducePiOver256_64f(x), kCosine); }
};

struct SinCosA53 : SinCosBlocks {
  static auto flagged(F64x4 x) { return beyondSteps(x); }
  static Pair<F64x4> fast(F64x4 x) { return bothFromTable(TrigReducePiOver256_64f(x)); }
};

}  // namespace

// In A26 the element functions receive large finite arguments too; in A50 and A53 the second path
// has already served those.
ZORVM_KERNEL(Sin_64f_A26, SinA26);
ZORVM_KERNEL(Sin_64f_A50, SinA50);
ZORVM_KERNEL(Sin_64f_A53, SinA53);
ZORVM_KERNEL(Cos_64f_A26, CosA26);
ZORVM_KERNEL(Cos_64f_A50, CosA50);
ZORVM_KERNEL(Cos_64f_A53, CosA53);
ZORVM_KERNEL(SinCos_64f_A26, SinCosA26);
ZORVM_KERNEL(SinCos_64f_A50, SinCosA50);
ZORVM_KERNEL(SinCos_64f_A53, SinCosA53);

}  // namespace zorvm
