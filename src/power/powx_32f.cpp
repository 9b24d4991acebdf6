// x^c = e^t with t = c ln x in binary64, and e^t = 2^(n/128) * e^r with n = round(128 t / ln 2).
#include "core/kernel.h"
#include "numerics/flags.h"
#include "numerics/polynomial.h"
#include "numerics/tables/exp_ln_steps.h"
#include "power/pow_rules.h"
#include "power/pow_steps.h"
#include "power/powx_choice.h"
#include "power/tables/pow_base2.h"
#include "simd/gather.h"

namespace zorvm {
namespace {

// The three terms of ln x = k ln 2 + ln b + ln(1 + r), where b is the multiple of 1/256 nearest to the significand.
template <Floating V>
struct GridLn {
  V ofExponent, ofTable, ofRest;
};

template <Floating V>
GridLn<V> lnOnGrid(V x) {
  constexpr double kTieBreaker = 0x000003FF00000000_f64;  // bits that make halves round up
  constexpr double kSeries[] = {0xBFDFFFFFFFFFCAAE_f64, 0x3FD55555555512C8_f64, -0.25};  // (ln(1 + r) - r) / r^2

  const V m = significandIn(x, 1.0);
  const auto [b, bBits] = shiftedMultiple<256>(orBits(m, kTieBreaker));
  const auto [lnB, reciprocal] = gather(LnStepTable257, lowWord(bBits) - 256);
  const V r = (m - b) * reciprocal;
  return {exponentFrom(x, 1.0) * kLn2<double>, lnB, polynomial(r, kSeries) * r * r + r};
}

template <Floating V>
struct ExpReduction {
  decltype(lowWord(V())) n;
  V r;
};

template <Floating V>
ExpReduction<V> reduceExp(V t) {
  const auto [n, nBits] = shiftedInteger(t * (128 * kLog2e<double>));
  return {lowWord(nBits), t - n * (kLn2<double> / 128)};
}

// sign * a^c in binary64, rounded once. Largest error 0.52 ulp.
float generalPower(float a, float c, float sign) {
  constexpr double kLift = 23, kExpOfLift = 0x420226AF33B1FDC1_f64;  // e^23 makes subnormals normal
  constexpr double kLimit = 0x4086232C00000000_f64;                  // 708.396: below it 2^(n/128) is normal
  constexpr double kSeries[] = {0.5, 0x3FC5555555555555_f64};        // (e^r - 1 - r) / r^2

  const bool lifted = isSubnormal(a);
  const auto ln = lnOnGrid(lifted ? a * kExpOfLift : a);
  const double t = c * (((ln.ofRest - keepIf(lifted, kLift)) + ln.ofExponent) + ln.ofTable);
  if (abs(t) >= kLimit) return sign * (t > 0 ? raiseOverflow<float>() : 0);

  const auto [n, r] = reduceExp(t);
  const double power = PowExp2Table128[n & 127][0] * powerOfTwo<double>(asSigned(n) >> 7);
  return sign * narrow(power + (polynomial(r, kSeries) * r * r + r) * power);
}

Outcome<float> PowxElement_32f(float x, float c) { return powerOfAny(x, c, generalPower); }

// The exponential in binary32. Largest error 0.56 ulp.
struct Powx_32f : BlockKernel<8> {
  static constexpr int kLanes = 16;
  static constexpr Tail kTail = Tail::kSingly;
  static constexpr bool kSignals = true;
  static constexpr double kLimit = 0x4055D55D00000000_f64;  // 87.3338: below it e^t and e^-t are normal

  float c;

  explicit Powx_32f(float exponent) : c(exponent) {}

  template <int N>
  static auto flagged(Vec<float, N> x) {
    return notPositiveNormal(x);
  }

  Outcome<float> element(float x) const { return PowxElement_32f(x, c); }

  template <int N>
  auto fast(Vec<float, N> x) const {
    const auto ln = lnOnGrid(widen(x));
    const auto t = widen(c) * (ln.ofRest + (ln.ofExponent + ln.ofTable));
    const auto [n, wideR] = reduceExp(t);
    const auto r = narrow(wideR);
    const auto [hi, rel] = gather(Exp2TruncRelTable128_32f, n & 127);
    return Flagged{((r * r * 0.5f + (rel + r)) * hi + hi) * binadeOf<128>(n), notBelow(abs(t), kLimit)};
  }
};

}  // namespace

ZORVM_KERNEL(Powx_32f_A11, PowxChoice<Powx_32f, 4>);
ZORVM_KERNEL(Powx_32f_A21, PowxChoice<Powx_32f, 4>);
ZORVM_KERNEL(Powx_32f_A24, PowxChoice<Powx_32f, 2>);

}  // namespace zorvm
