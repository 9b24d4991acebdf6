// 1 / sqrt(x), from the processor's estimate r of it.
#include "core/kernel.h"
#include "numerics/flags.h"
#include "numerics/rsqrt.h"

namespace zorvm {
namespace {

// A kernel made of a formula for positive normal numbers. No result depends on its neighbours.
template <Real T, class Formula>
struct InvSqrt : BlockKernel<1> {
  // Its square takes every subnormal number to a normal one.
  static constexpr T kScale = std::same_as<T, float> ? 0x1p63 : 0x1p27;

  static auto flagged(FullVec<T> x) { return notPositiveNormal(x); }
  static FullVec<T> fast(FullVec<T> x) { return Formula::of(x); }

  static Outcome<T> element(T x) {
    if (isNaN(x)) return quiet(x);
    if (isZero(x)) return {copySign(kInfinity<T>, x), StatusSingularity};
    if (signBit(x)) return {kDefaultNaN<T>, StatusDomain};
    if (isInfinite(x)) return T(0);
    return Formula::of(x * (kScale * kScale)) * kScale;
  }
};

// r itself. Largest error 1.5 * 2^12 ulp, from the estimate's bound.
struct Estimate {
  template <Floating V>
  static V of(V x) {
    return rsqrtEstimate(x);
  }
};

// r (3 - x r^2) / 2. Largest error 2.7 ulp.
struct NewtonStep {
  template <Floating V>
  static V of(V x) {
    const V r = rsqrtEstimate(x);
    return (r * -0.5f) * ((x * r) * r - 3);
  }
};

// The binomial series to degree 4. Largest error 1.0 ulp.
struct Series {
  template <Floating V>
  static V of(V x) {
    const V r = RsqrtEstimateSeed_64f(x);
    return rsqrtCorrection<4>(x, r) + r;
  }
};

// Degree 5, on x in two parts. Largest error 0.51 ulp.
struct SplitSeries {
  template <Floating V>
  static V of(V x) {
    const V r = RsqrtEstimateSeed_64f(x);
    return rsqrtCorrection<5>(splitAfter<21>(x), r) + r;
  }
};

// The binomial series to degree 3. Largest error 0.98 ulp.
struct InvSqrtA24 : BlockKernel<8> {
  static constexpr Tail kTail = Tail::kSingly;

  static auto flagged(F32x8 x) { return notPositiveNormal(x); }

  static F32x8 fast(F32x8 x) {
    const auto r = leadingBits<9>(rsqrtEstimate(x));  // so that r^2 is exact
    return rsqrtCorrection<3>(x, r) + r;
  }

  // The whole block in binary64. A negative element outranks a zero wherever the two stand in it.
  static Outcome<F32x8> secondPath(F32x8 x) {
    const auto quotient = narrow(sqrt(widen(x)) / widen(x));
    const auto y = select(x == 0, orBits(x, kInfinity<float>), zeroIf(x == kInfinity<float>, quotient));
    return {y, any(x < 0) ? StatusDomain : any(x == 0) ? StatusSingularity : StatusOk};
  }
};

}  // namespace

ZORVM_KERNEL(InvSqrt_32f_A11, InvSqrt<float, Estimate>);
ZORVM_KERNEL(InvSqrt_32f_A21, InvSqrt<float, NewtonStep>);
ZORVM_KERNEL(InvSqrt_32f_A24, InvSqrtA24);
ZORVM_KERNEL(InvSqrt_64f_A26, InvSqrt<double, Series>);
ZORVM_KERNEL(InvSqrt_64f_A50, InvSqrt<double, Series>);
ZORVM_KERNEL(InvSqrt_64f_A53, InvSqrt<double, SplitSeries>);

}  // namespace zorvm
