#include "explog/complex_exp.h"
#include "numerics/tables/exp_ln_steps.h"

namespace zorvm {
namespace {

// e^x (cos y + i sin y) in binary32. Largest error 4.2 ulp in each part.
struct ExpA21 : ComplexExpLanes {
  static constexpr float ExpReBound_32fc = 0x42AEAC50_f32;  // 87.33655: up to here the power of two in e^x is normal
  static constexpr float ExpImBound_32fc = 10000;
  static constexpr auto kQuadrant = halved(kPiA21);
  // sin(r) / r and cos r in powers of r^2.
  static constexpr float kSinSeries[] = {1, 0xBE2AAAA3_f32, 0x3C08839D_f32, 0xB94CA1F0_f32};
  static constexpr float kCosSeries[] = {1, -0.5f, 0x3D2AAAA5_f32, 0xBAB6061A_f32, 0x37CCF5CE_f32};

  static auto flagged(C32x8 z) { return notAtMost(abs(z.re), ExpReBound_32fc) | notAtMost(abs(z.im), ExpImBound_32fc); }

  // e^x = 2^(n/128) * e^r, with n = 128 x / ln 2 rounded in the caller's mode, so that |r| <= ln 2 / 128, and at most
  // half that rounding to nearest. r is x + (-n) hi + (-n) lo: under directed rounding (-n) lo is not -(n lo), so this
  // order is part of the results.
  static F32x8 modulus(F32x8 x) {
    const auto& step = kLn2Over128_32f;
    const auto n = shiftedInteger(x * step.reciprocal);
    const auto minusN = -n.value;
    const auto r = (x + minusN * step.hi) + minusN * step.lo;
    const auto [hi, rel] = gather(Exp2TruncRelTable128_32f, n.lowBits & 127);
    return ((r * r * 0.5f + (rel + r)) * hi + hi) * binadeOf<128>(n.lowBits);
  }

  // cos y + i sin y = i^n (cos r + i sin r), with y = n pi/2 + r and |r| <= pi/4. n is rounded to nearest in every
  // mode: rounded up, a tiny y would have n = 1 and an r near -pi/2, beyond the reach of the series.
  static C32x8 direction(F32x8 y) {
    const auto [n, nBits] = nearestInteger(y * kTwoOverPi<float>);
    const auto nearlyR = ((y - n * kQuadrant[0]) - n * kQuadrant[1]) - n * kQuadrant[2];
    const auto square = nearlyR * nearlyR;
    const auto sin = polynomial(square, kSinSeries) * (nearlyR - n * kQuadrant[3]);
    const auto cos = polynomial(square, kCosSeries);

    return quarterTurned({cos, sin}, nBits);
  }

  static C32x8 fast(C32x8 z) {
    const auto e = modulus(z.re);
    const auto [cos, sin] = direction(z.im);
    return {cos * e, passZeroThrough(z.im, sin * e)};
  }
};

// The same in binary64, so that only the narrowing overflows or underflows. Largest error 0.501 ulp in each part.
struct ExpA24 : ComplexExpLanes {
  static constexpr double kSeries[] = {0.5, 0x3FC5555555555555_f64};  // 1/2!, 1/3!

  static auto fast(C32x8 z) {
    const auto servesRe = signallingLess(abs(z.re), kComplexExpLimit);
    const auto servesIm = signallingLess(abs(z.im), kComplexExpLimit);
    const auto [hi, lo, scale] = expInParts(widen(keepIf(servesRe, z.re)), kSeries);
    const auto e = (hi + lo) * scale;
    const auto [cos, sin] = directionOf<3>(widen(keepIf(servesIm, z.im)));
    const auto re = narrow(e * (cos.hi + cos.lo)), im = narrow(e * (sin.hi + sin.lo));
    return Flagged{C32x8{re, passZeroThrough(z.im, im)}, !(servesRe & servesIm)};
  }
};

}  // namespace

ZORVM_KERNEL(Exp_32fc_A11, ExpA21);
ZORVM_KERNEL(Exp_32fc_A21, ExpA21);
ZORVM_KERNEL(Exp_32fc_A24, ExpA24);

}  // namespace zorvm
