// Real division. Every class gives the IEEE quotient in its flagged lanes.
#include "core/kernel.h"
#include "numerics/reciprocal.h"

namespace zorvm {
namespace {

template <Real T>
struct DivLanes : LaneMaskKernel {
  static Outcome<T> element(T a, T b) { return {a / b, b == 0 ? StatusSingularity : StatusOk}; }
};

// The processor's division. Largest error 0.5 ulp.
template <Real T>
struct DivExact : DivLanes<T> {
  static auto flagged(FullVec<T>, FullVec<T> b) { return b == 0; }
  static FullVec<T> fast(FullVec<T> a, FullVec<T> b) { return a / b; }
};

struct DivByEstimate : DivLanes<float> {
  static constexpr int kLanes = 16;
  // The estimate is flushed to zero where it would be subnormal, which may happen a little below 2^126.
  static constexpr float kLargestDivisor = 0x7E7F0000_f32;

  static auto flagged(F32x16, F32x16 b) { return outside(abs(b), kSmallestNormal<float>, kLargestDivisor); }
};

// a times the estimate of 1/b. Largest error 1.5 * 2^12 ulp, from the estimate's bound.
struct DivA11 : DivByEstimate {
  static F32x16 fast(F32x16 a, F32x16 b) { return a * reciprocalEstimate(b); }
};

// The same after one Newton step. Largest error 4 ulp.
struct DivA21 : DivByEstimate {
  static F32x16 fast(F32x16 a, F32x16 b) { return a * refinedReciprocalEstimate(b); }
};

// a times 1/b, where sixteen divisors share one vector division. Largest error 6.2 ulp.
struct DivBatched : DivLanes<double> {
  static constexpr int kLanes = 16;
  static constexpr bool kCoupledLanes = true;
  static constexpr Tail kTail = Tail::kSingly;

  WideBatchedReciprocal reciprocal{};

  auto flagged(F64x16, F64x16 b) const { return reciprocal.cannotServe(b); }
  F64x16 fast(F64x16 a, F64x16 b) const { return a * reciprocal(b); }
};

}  // namespace

ZORVM_KERNEL(Div_32f_A11, DivA11);
ZORVM_KERNEL(Div_32f_A21, DivA21);
ZORVM_KERNEL(Div_32f_A24, DivExact<float>);
ZORVM_KERNEL(Div_64f_A26, DivBatched);
ZORVM_KERNEL(Div_64f_A50, DivBatched);
ZORVM_KERNEL(Div_64f_A53, DivExact<double>);

}  // namespace zorvm
