// A polynomial for each slice of the range, in |x| itself: evaluated in binary64, it can afford the cancellation among
// its terms. The last row serves everything from where tanh rounds to 1.
#include "core/kernel.h"
#include "hyperbolic/tables/tanh.h"
#include "numerics/pieces.h"
#include "numerics/polynomial.h"

namespace zorvm {
namespace {

struct TanhLanes_32f : LaneMaskKernel {
  static auto flagged(F32x8 x) { return notFinite(x); }
  static float element(float x) { return isNaN(x) ? x + x : copySign(1, x); }
};

template <int kDegree, class Slices>
F32x8 tanhBySlices(F32x8 x, const auto& table) {
  const auto half = [&](F32x4 a) { return narrow(hornerOver<kDegree, 0>(widen(a), Slices::row(table, a))); };
  const auto a = abs(x);
  return join(half(lowHalf(a)), half(highHalf(a))) | signOf(x);
}

// Largest error 1.1 ulp.
struct TanhA21 : TanhLanes_32f {
  static F32x8 fast(F32x8 x) { return tanhBySlices<3, Pieces<-5, 16>>(x, TanhSliceTable134_32f); }
};

// Largest error 0.52 ulp.
struct TanhA24 : TanhLanes_32f {
  static F32x8 fast(F32x8 x) { return tanhBySlices<6, Pieces<-3, 4>>(x, TanhSliceTable27_32f); }
};

}  // namespace

ZORVM_KERNEL(Tanh_32f_A11, TanhA21);
ZORVM_KERNEL(Tanh_32f_A21, TanhA21);
ZORVM_KERNEL(Tanh_32f_A24, TanhA24);

}  // namespace zorvm
