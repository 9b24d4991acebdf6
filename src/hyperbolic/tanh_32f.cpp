// The polynomials are in |x| itself. Evaluated in binary64, they can afford the cancellation among their terms.
#include "core/kernel.h"
#include "hyperbolic/tables/tanh.h"
#include "hyperbolic/tanh_slices.h"
#include "numerics/polynomial.h"

namespace zorvm {
namespace {

struct TanhLanes_32f : LaneMaskKernel {
  static auto flagged(F32x8 x) { return notBelow(abs(x), kInfinity<float>); }
  static float element(float x) { return isNaN(x) ? x + x : copySign(1, x); }
};

template <int kDegree>
F32x8 tanhBySlices(F32x8 x, const auto& table, Slices<float> slices) {
  const auto half = [&](F32x4 a) { return narrow(hornerOver<kDegree, 0>(widen(a), gatherSlice(table, slices, a))); };
  const auto a = abs(x);
  return join(half(lowHalf(a)), half(highHalf(a))) | signOf(x);
}

// Largest error 1.1 ulp.
struct TanhA21 : TanhLanes_32f {
  static F32x8 fast(F32x8 x) { return tanhBySlices<3>(x, TanhSliceTable134_32f, {.first = 0x1p-5, .perBinade = 16}); }
};

// Largest error 0.52 ulp.
struct TanhA24 : TanhLanes_32f {
  static F32x8 fast(F32x8 x) { return tanhBySlices<6>(x, TanhSliceTable27_32f, {.first = 0x1p-3, .perBinade = 4}); }
};

}  // namespace

ZORVM_KERNEL(Tanh_32f_A11, TanhA21);
ZORVM_KERNEL(Tanh_32f_A21, TanhA21);
ZORVM_KERNEL(Tanh_32f_A24, TanhA24);

}  // namespace zorvm
