// Add, Sub, Mul and Sqr: one IEEE operation a part, under the caller's MXCSR. Of two NaNs the first operand's wins.
#include "core/kernel.h"
#include "simd/operations.h"

namespace zorvm {
namespace {

template <Real T>
struct OneOperation : TwoRegisterMap<T> {
  static constexpr bool kAllowsOverlap = true;
};

template <Real T>
struct Add : OneOperation<T> {
  static auto fast(auto a, auto b) { return orderedAdd(a, b); }
};

template <Real T>
struct Sub : OneOperation<T> {
  static auto fast(auto a, auto b) { return a - b; }
};

template <Real T>
struct Mul : OneOperation<T> {
  static auto fast(auto a, auto b) { return orderedMul(a, b); }
};

template <Real T>
struct Sqr : OneOperation<T> {
  static auto fast(auto x) { return x * x; }
};

}  // namespace

ZORVM_KERNEL(Add_32f_A24, Add<float>);
ZORVM_KERNEL(Add_64f_A53, Add<double>);
ZORVM_KERNEL(Add_32fc_A24, PartByPart<Add<float>>);
ZORVM_KERNEL(Add_64fc_A53, PartByPart<Add<double>>);
ZORVM_KERNEL(Sub_32f_A24, Sub<float>);
ZORVM_KERNEL(Sub_64f_A53, Sub<double>);
ZORVM_KERNEL(Sub_32fc_A24, PartByPart<Sub<float>>);
ZORVM_KERNEL(Sub_64fc_A53, PartByPart<Sub<double>>);
ZORVM_KERNEL(Mul_32f_A24, Mul<float>);
ZORVM_KERNEL(Mul_64f_A53, Mul<double>);
ZORVM_KERNEL(Sqr_32f_A24, Sqr<float>);
ZORVM_KERNEL(Sqr_64f_A53, Sqr<double>);

}  // namespace zorvm
