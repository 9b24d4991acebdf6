// The real square root. The fast paths refine the processor's estimate r of 1 / sqrt(x).
#include "core/kernel.h"
#include "numerics/flags.h"
#include "power/seeded_sqrt.h"

namespace zorvm {
namespace {

// sqrt(x) for a positive normal x, finished as carefully as a result of type T needs.
template <Real T>
double correctedRoot(double x) {
  const auto [m, k, root, slope] = seededRoot(x);
  const auto [hi, lo] = veltkampSplit(root);
  const double residual =
      std::same_as<T, float> ? (-hi - lo * 2) * hi + (m - lo * lo) : ((m - hi * hi) - (hi * lo) * 2) - lo * lo;
  return (root + residual * slope) * powerOfTwo<double>(k);
}

template <Real T>
Outcome<T> SqrtSpecialLane(T x) {
  if (isNaN(x)) return x + x;
  if (x == 0) return x;
  if (signBit(x)) return {raiseInvalid<T>(), StatusDomain};
  if (isInfinite(x)) return x;
  if (isSubnormal(x)) return T(correctedRoot<T>(x * 0x1p200) * 0x1p-100);
  return T(correctedRoot<T>(x));
}

template <Real T>
struct SqrtLanes : LaneMaskKernel {
  static Outcome<T> element(T x) { return SqrtSpecialLane(x); }
};

// x r. Largest error 1.5 * 2^12 ulp, from the estimate's bound.
struct SqrtA11 : SqrtLanes<float> {
  static auto flagged(F32x8 x) { return notPositiveNormal(x); }
  static F32x8 fast(F32x8 x) { return x * rsqrtEstimate(x); }
};

// The same after one Newton step. Largest error 2.7 ulp.
struct SqrtA21 : SqrtLanes<float> {
  static auto flagged(F32x8 x) { return notPositiveNormal(x); }
  static F32x8 fast(F32x8 x) { return CoupledRoot<F32x8>::from(x, rsqrtEstimate(x)).refined().root; }
};

// A second step, on the residual x - root^2. Largest error 0.75 ulp.
struct SqrtA24 : SqrtLanes<float> {
  // At the very ends of the range root^2 may overflow or be flushed to zero, below kSmallestArgument only where
  // subnormals are flushed. Reading MXCSR costs as much as a short call, so that only the lanes between the smallest
  // normal and kSmallestArgument read it, to take the fast result where nothing is flushed.
  static constexpr float kSmallestArgument = 0x1.002p-126f;
  static constexpr float kLargestArgument = 0x7F7FEFFF_f32;

  static auto flagged(F32x8 x) { return outside(x, kSmallestArgument, kLargestArgument); }

  static F32x8 fast(F32x8 x) {
    const auto [root, slope] = CoupledRoot<F32x8>::from(x, rsqrtEstimate(x)).refined();
    return slope * (x - root * root) + root;
  }

  static Outcome<float> element(float x) {
    if (x >= kSmallestNormal<float> && x < kSmallestArgument && !flushesSubnormals()) return fast(F32x8(x))[0];
    return SqrtSpecialLane(x);
  }
};

// With e = 1 - x r^2, sqrt(x) = x r (1 - e)^(-1/2). The series are fitted to |e| < 2^-10.4.
struct SqrtBySeries : SqrtLanes<double> {
  // Just below 2^1021. Not much further up r^2 is subnormal, and may be flushed to zero.
  static constexpr double kLargestArgument = 0x7FBFFFFFFFFFFFFF_f64;

  static auto flagged(F64x4 x) { return outside(x, kSmallestNormal<double>, kLargestArgument); }
};

constexpr double kQuadratic[] = {0x3FEFFFFFFFFFFF4F_f64, 0x3FE000004379ADB7_f64, 0x3FD80000C4CD9197_f64};
constexpr double kQuartic[] = {1, 0x3FDFFFFFFFFFFE71_f64, 0x3FD80000000000F6_f64, 0x3FD40000B13001D9_f64,
                               0x3FD1800032338CBB_f64};

// Largest error 2.8e5 ulp with the quadratic, 2.2 ulp with the quartic.
template <const auto& kSeries>
struct SqrtPlain : SqrtBySeries {
  static F64x4 fast(F64x4 x) {
    const auto r = RsqrtEstimateSeed_64f(x);
    return (x * polynomial(1 - (r * r) * x, kSeries)) * r;
  }
};

// x is split, so that the leading term is exact. Largest error 0.53 ulp.
struct SqrtA53 : SqrtBySeries {
  // Below it the low part of x may be subnormal, and be flushed to zero.
  static constexpr double kSmallestArgument = 0x1p-970;

  static auto flagged(F64x4 x) { return outside(x, kSmallestArgument, kLargestArgument); }

  static F64x4 fast(F64x4 x) {
    const auto r = RsqrtEstimateSeed_64f(x);
    const auto [hi, lo] = dekkerSplit(x);
    const auto e = (1 - (r * r) * hi) - (r * r) * lo;
    const auto correction = (hornerOver<4, 1>(e, kQuartic) * e) * r;
    return r * hi + (r * lo + x * correction);
  }
};

}  // namespace

ZORVM_KERNEL(Sqrt_32f_A11, SqrtA11);
ZORVM_KERNEL(Sqrt_32f_A21, SqrtA21);
ZORVM_KERNEL(Sqrt_32f_A24, SqrtA24);
ZORVM_KERNEL(Sqrt_64f_A26, SqrtPlain<kQuadratic>);
ZORVM_KERNEL(Sqrt_64f_A50, SqrtPlain<kQuartic>);
ZORVM_KERNEL(Sqrt_64f_A53, SqrtA53);

}  // namespace zorvm
