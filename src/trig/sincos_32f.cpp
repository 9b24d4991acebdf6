// Sin, Cos and SinCos of binary32 numbers. Largest errors: A11 2350 ulp, A21 2.5 ulp, A24 0.61 ulp.
#include "core/kernel.h"
#include "numerics/sine_terms.h"
#include "trig/half_turns.h"
#include "trig/lanes.h"
#include "trig/sincos_special.h"
#include "trig/tables/sine.h"
#include "trig/turn_reduction.h"

namespace zorvm {
namespace {

// The limit itself still takes the fast path, where the quotient by pi reaches about 3183. A NaN
// compares false, so by itself it flags nothing and stays a NaN through the fast arithmetic.
constexpr float kLargestFastArgument = 10000;

constexpr float kSineA11[] = {0xBE2A1DC5_f32, 0x3BFAE3C1_f32};
constexpr float kSineA21[] = {0xBE2AAAA6_f32, 0x3C08876A_f32, 0xB94FB7FF_f32, 0x362EDEF8_f32};

using A11 = HalfTurns<kPiA11, kSineA11>;
using A21 = HalfTurns<kPiA21, kSineA21>;
using A24 = HalfTurns<kPiA24, kSineDegree9>;  // in binary64

F32x8 SinCosTableEval_32f(SteppedAngle<F32x8> angle, Phase phase) {
  static constexpr float kSineSeries[] = {0xBE2AAAAB_f32, 0x3C08885C_f32};
  static constexpr float kCosineSeries[] = {-0.5f, 0x3D2AAA7C_f32};
  const auto t = sineTerms<256>(angle, phase, SinCosTable256_32f, kSineSeries, kCosineSeries);
  // The table value is added last, so that the small corrections are summed among themselves
  // first. Another order would change the last bits.
  return t.lead + (((t.even + t.lowParts) + t.odd) + (t.secondError + t.firstError));
}

template <class Method, Phase kPhase>
struct SinOrCos : TrigBlocks<16> {
  static auto flagged(F32x8 x) { return abs(x) > kLargestFastArgument; }
  static F32x8 fast(F32x8 x) { return kPhase == kSine ? Method::sin(x) : Method::cos(x); }
  // Starts again from x, not from the fast result. An infinity exceeds the limit, arrives here, is
  // marked by notFinite and gets its NaN and StatusDomain from the element function of TrigBlocks.
  static auto secondPath(F32x8 x) { return Flagged{SinCosTableEval_32f(TrigReduceTwoPi_32f(x), kPhase), notFinite(x)}; }
};

// Without a second path, each flagged lane goes to SinCosSpecialLane_32f, which here meets large
// finite arguments as well as infinities.
template <class Method>
struct SinCos : TrigLanes {
  static auto flagged(F32x8 x) { return abs(x) > kLargestFastArgument; }
  static Pair<F32x8> fast(F32x8 x) { return Method::sinCos(x); }
  static Outcome<Pair<float>> element(float x) { return SinCosSpecialLane_32f(x); }
};

// A binary64 remainder has bits to spare, so the cosine's is simply a quarter turn away from the sine's.
struct SinCosA24 : TrigBlocks<8> {
  static auto flagged(F32x8 x) { return abs(x) > kLargestFastArgument; }

  // With x = n pi + r, cos x is (-1)^n sin(pi/2 - |r|), so one sign serves both results. For x =
  // 2, n is 1 and r about -1.1416; the two sines are -0.9093 and 0.4161, and the flip makes them
  // 0.9093 and -0.4161.
  static Pair<F32x8> fast(F32x8 x) {
    const auto [n, nBits] = shiftedInteger(x * kInvPi<float>);
    const F64x8 r = minusMultiple(widen(x), widen(n), kPiA24);
    const F32x8 sign = paritySign(nBits);
    return {narrow(A24::sine(r)) ^ sign, narrow(A24::sine(kPiOver2<double> - abs(r))) ^ sign};
  }

  static auto secondPath(F32x8 x) {
    const auto angle = TrigReduceTwoPi_32f(x);
    return Flagged{Pair{SinCosTableEval_32f(angle, kSine), SinCosTableEval_32f(angle, kCosine)}, notFinite(x)};
  }

  static Outcome<Pair<float>> element(float x) { return SinCosSpecialLane_32f(x); }
};

}  // namespace

ZORVM_KERNEL(Sin_32f_A11, SinOrCos<A11, kSine>);
ZORVM_KERNEL(Sin_32f_A21, SinOrCos<A21, kSine>);
ZORVM_KERNEL(Sin_32f_A24, SinOrCos<A24, kSine>);
ZORVM_KERNEL(Cos_32f_A11, SinOrCos<A11, kCosine>);
ZORVM_KERNEL(Cos_32f_A21, SinOrCos<A21, kCosine>);
ZORVM_KERNEL(Cos_32f_A24, SinOrCos<A24, kCosine>);
ZORVM_KERNEL(SinCos_32f_A11, SinCos<A11>);
ZORVM_KERNEL(SinCos_32f_A21, SinCos<A21>);
ZORVM_KERNEL(SinCos_32f_A24, SinCosA24);

}  // namespace zorvm
