// Powx picks its kernel by the exponent, once a call.
#pragma once

#include "core/shapes.h"
#include "core/status.h"
#include "numerics/bits.h"

namespace zorvm {

// x^2, x^3 or x^4 by multiplication, whatever x is. Largest errors 0.5, 1.3 and 1.9 ulp.
template <Real T, int kExponent>
struct SmallPower : MapKernel {
  static FullVec<T> fast(FullVec<T> x) {
    const auto square = x * x;
    return kExponent == 2 ? square : kExponent == 3 ? square * x : square * square;
  }
};

// The element routine of General alone, for exponents that make every result a special value, zero or infinite.
template <class General>
struct ElementsOf : ElementKernel {
  static constexpr bool kSignals = true;

  General general;

  auto element(auto x) const { return general.element(x); }
};

// General, under its own checks and guard, but with products for the exponents from 2 to kLastProduct.
template <class General, int kLastProduct>
struct PowxChoice {
  using Guard = typename General::Guard;
  static constexpr Checks kChecks = General::kChecks;

  template <Real T>
  static VmStatus choose(T c, auto run) {
    constexpr T kHuge = 0x1p64;  // from here on, every base but 1 and -1 takes the power out of range
    if (isZero(c) || magnitudeBits(c) >= bits(kHuge)) return run(ElementsOf<General>{{}, General(c)});
    if (kLastProduct >= 2 && c == 2) return run(SmallPower<T, 2>{});
    if (kLastProduct >= 3 && c == 3) return run(SmallPower<T, 3>{});
    if (kLastProduct >= 4 && c == 4) return run(SmallPower<T, 4>{});
    return run(General(c));
  }
};

inline constexpr int kNoProducts = 0;

}  // namespace zorvm
