// The reciprocal. Every class gives the IEEE quotient in its flagged lanes.
#include "core/kernel.h"
#include "numerics/reciprocal.h"

namespace zorvm {
namespace {

template <Real T>
struct InvLanes : LaneMaskKernel {
  static Outcome<T> element(T x) { return {1 / x, x == 0 ? StatusSingularity : StatusOk}; }
};

// The processor's division. Largest error 0.5 ulp.
template <Real T>
struct InvExact : InvLanes<T> {
  static auto flagged(FullVec<T> x) { return x == 0; }
  static FullVec<T> fast(FullVec<T> x) { return 1 / x; }
};

struct InvByEstimate : InvLanes<float> {
  static constexpr int kLanes = 16;
  // 2^126 (1 - 1.5 * 2^-12): up to here no estimate is subnormal, which would make it zero.
  static constexpr float kLargestArgument = 0x7E7FE800_f32;

  static auto flagged(F32x16 x) { return outside(abs(x), kSmallestNormal<float>, kLargestArgument); }
};

// The processor's estimate. Largest error 1.5 * 2^12 ulp, from its bound.
struct InvA11 : InvByEstimate {
  static F32x16 fast(F32x16 x) { return reciprocalEstimate(x); }
};

// The same after one Newton step. Largest error 2.8 ulp.
struct InvA21 : InvByEstimate {
  static F32x16 fast(F32x16 x) { return refinedReciprocalEstimate(x); }
};

// Sixteen elements share one vector division. Largest error 3.9 ulp.
struct InvBatched : InvLanes<double> {
  static constexpr int kLanes = 16;
  static constexpr bool kCoupledLanes = true;
  static constexpr Tail kTail = Tail::kSingly;

  WideBatchedReciprocal reciprocal{};

  auto flagged(F64x16 x) const { return reciprocal.cannotServe(x); }
  F64x16 fast(F64x16 x) const { return reciprocal(x); }
};

}  // namespace

ZORVM_KERNEL(Inv_32f_A11, InvA11);
ZORVM_KERNEL(Inv_32f_A21, InvA21);
ZORVM_KERNEL(Inv_32f_A24, InvExact<float>);
ZORVM_KERNEL(Inv_64f_A26, InvBatched);
ZORVM_KERNEL(Inv_64f_A50, InvBatched);
ZORVM_KERNEL(Inv_64f_A53, InvExact<double>);

}  // namespace zorvm
