// The real absolute value and the complex conjugate.
#include "core/kernel.h"
#include "numerics/bits.h"

namespace zorvm {
namespace {

// x times +1 or -1, which unlike clearing the sign quiets a NaN, leaves it its sign and obeys the flushing modes.
template <Real T>
struct Abs : TwoRegisterMap<T> {
  static auto fast(auto x) { return x * orBits(signOf(x), T(1)); }
};

// On interleaved parts: inverts the sign bit of every second one.
template <Real T>
struct Conj : TwoRegisterMap<T> {
  static constexpr T kSigns[] = {0, -0.0, 0, -0.0, 0, -0.0, 0, -0.0, 0, -0.0, 0, -0.0, 0, -0.0, 0, -0.0};

  template <int N>
  static Vec<T, N> fast(Vec<T, N> parts) {
    return xorBits(parts, Vec<T, N>::load(kSigns));
  }
};

}  // namespace

ZORVM_KERNEL(Abs_32f_A24, Abs<float>);
ZORVM_KERNEL(Abs_64f_A53, Abs<double>);
ZORVM_KERNEL(Conj_32fc_A24, PartByPart<Conj<float>>);
ZORVM_KERNEL(Conj_64fc_A53, PartByPart<Conj<double>>);

}  // namespace zorvm
