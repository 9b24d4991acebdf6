// Add, Sub, Mul and Sqr: one IEEE operation a part, under the caller's MXCSR. Of two NaNs the first operand's wins.
#include "core/kernel.h"
#include "simd/operations.h"

namespace zorvm {
namespace {

struct OneOperation : MapKernel {
  static constexpr bool kAllowsOverlap = true;
};

struct Add : OneOperation {
  static auto fast(auto a, auto b) { return orderedAdd(a, b); }
};

struct Sub : OneOperation {
  static auto fast(auto a, auto b) { return a - b; }
};

struct Mul : OneOperation {
  static auto fast(auto a, auto b) { return orderedMul(a, b); }
};

template <Real T>
struct Sqr : TwoRegisterMap<T> {
  static constexpr bool kAllowsOverlap = true;

  static auto fast(auto x) { return x * x; }
};

}  // namespace

ZORVM_KERNEL(Add_32f_A24, Add);
ZORVM_KERNEL(Add_64f_A53, Add);
ZORVM_KERNEL(Add_32fc_A24, PartByPart<Add>);
ZORVM_KERNEL(Add_64fc_A53, PartByPart<Add>);
ZORVM_KERNEL(Sub_32f_A24, Sub);
ZORVM_KERNEL(Sub_64f_A53, Sub);
ZORVM_KERNEL(Sub_32fc_A24, PartByPart<Sub>);
ZORVM_KERNEL(Sub_64fc_A53, PartByPart<Sub>);
ZORVM_KERNEL(Mul_32f_A24, Mul);
ZORVM_KERNEL(Mul_64f_A53, Mul);
ZORVM_KERNEL(Sqr_32f_A24, Sqr<float>);
ZORVM_KERNEL(Sqr_64f_A53, Sqr<double>);

}  // namespace zorvm
