// x^(3/2), from an estimate r of 1 / sqrt(x). Zeros stay on the fast path, with r = 0.
#include "core/kernel.h"
#include "numerics/flags.h"
#include "numerics/rsqrt.h"

namespace zorvm {
namespace {

// A kernel made of a formula for zeros and positive normal numbers. Its blocks show only where the formula takes -0 to
// +0, for `element` keeps the sign.
template <Real T, int kElements, class Formula>
struct Pow3o2 : BlockKernel<kElements> {
  static auto flagged(FullVec<T> x) { return notPositiveNormal(x) & (x != 0); }
  static FullVec<T> fast(FullVec<T> x) { return Formula::of(x); }

  static Outcome<T> element(T x) {
    if (isNaN(x)) return quiet(x);
    if (isZero(x)) return x;
    if (signBit(x)) return {kDefaultNaN<T>, StatusDomain};
    if (isInfinite(x)) return x;
    if (isSubnormal(x)) return T(0);
    return Formula::of(x);
  }
};

template <Floating V>
V estimate(V x) {
  if constexpr (std::same_as<LaneOf<V>, float>) {
    return zeroIf(x == 0, rsqrtEstimate(x));
  } else {
    return zeroIf(x == 0, RsqrtEstimateSeed_64f(x));
  }
}

template <Floating V>
V cube(V x) {
  return (x * x) * x;
}

// The cube of x r after one Newton step. Largest error 9.4 ulp.
struct CubeOfNewtonRoot {
  template <Floating V>
  static V of(V x) {
    const V r = estimate(x);
    const V root = x * r;
    return cube((r * root - 3) * (root * -0.5f));
  }
};

// The cube of x / sqrt(x), by the binomial series to degree 4. Largest error 6.5 ulp.
struct CubeOfSeriesRoot {
  template <Floating V>
  static V of(V x) {
    const V r = estimate(x);
    return cube((rsqrtCorrection<4>(x, r) + r) * x);
  }
};

// x sqrt(x), by the binomial series on x in two parts. r and the high part are cut after kBits bits.
// Largest error 1.6 ulp in binary32, 1.3 ulp in binary64.
template <int kDegree, int kBits>
struct TimesRoot {
  template <Floating V>
  static V of(V x) {
    const V r = leadingBits<kBits>(estimate(x));
    return abs(x) * sqrtOfParts<kDegree>(x, splitAfter<kBits>(x), r);
  }
};

// x^2 / sqrt(x) = (m^2 / sqrt(x)) * 2^e * 2^e for x = m * 2^e. The cuts leave r and the high part of m so short that
// the leading term, hi^2 r, is exact. Largest error 0.88 ulp in binary32, 0.76 ulp in binary64.
template <int kDegree, int kEstimateBits, int kSplitBits>
struct SquareOverRoot {
  template <Floating V>
  static V of(V x) {
    const V r = leadingBits<kEstimateBits>(estimate(x));
    const V correction = rsqrtCorrection<kDegree>(splitAfter<kSplitBits>(x), r);
    const V m = significandIn(x, 1), binade = keepBits(x, Format<LaneOf<V>>::kExponentMask);
    const auto [hi, lo] = splitAfter<kSplitBits>(m);
    const V sum = (((correction * m) * m + (r * m) * lo) + (lo * hi) * r) + r * (hi * hi);
    return (sum * binade) * binade;
  }
};

}  // namespace

ZORVM_KERNEL(Pow3o2_32f_A11, Pow3o2<float, 1, CubeOfNewtonRoot>);
ZORVM_KERNEL(Pow3o2_32f_A21, Pow3o2<float, 8, TimesRoot<3, 9>>);
ZORVM_KERNEL(Pow3o2_32f_A24, Pow3o2<float, 8, SquareOverRoot<3, 8, 8>>);
ZORVM_KERNEL(Pow3o2_64f_A26, Pow3o2<double, 1, CubeOfSeriesRoot>);
ZORVM_KERNEL(Pow3o2_64f_A50, Pow3o2<double, 4, TimesRoot<5, 21>>);
ZORVM_KERNEL(Pow3o2_64f_A53, Pow3o2<double, 4, SquareOverRoot<5, 11, 21>>);

}  // namespace zorvm
