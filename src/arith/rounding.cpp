// Rounding to integral values. All but NearbyInt raise inexact when they change an element.
#include "core/kernel.h"
#include "numerics/bits.h"

namespace zorvm {
namespace {

template <Real T, Rounding kDirection>
struct RoundDirected : TwoRegisterMap<T> {
  static auto fast(auto x) { return roundRaisingInexact<kDirection>(x); }
};

template <Real T>
struct Rint : RoundDirected<T, Rounding::kCurrent> {
  static constexpr Checks kChecks = Checks::kArraysFirst;
};

template <Real T>
struct NearbyInt : Rint<T> {
  static auto fast(auto x) { return roundQuietly<Rounding::kCurrent>(x); }
};

// To nearest, halves away from zero. Every operation after the truncation is exact, so the caller's mode is of no
// account. For an infinity the fraction is NaN, which fails the comparison.
template <Real T>
struct Round : TwoRegisterMap<T> {
  static auto fast(auto x) {
    const auto whole = roundRaisingInexact<Rounding::kTowardZero>(abs(x));
    return orBits(whole + keepIf(abs(x) - whole >= T(0.5), T(1)), signOf(x));
  }
};

}  // namespace

ZORVM_KERNEL(Ceil_32f, RoundDirected<float, Rounding::kUp>);
ZORVM_KERNEL(Ceil_64f, RoundDirected<double, Rounding::kUp>);
ZORVM_KERNEL(Floor_32f, RoundDirected<float, Rounding::kDown>);
ZORVM_KERNEL(Floor_64f, RoundDirected<double, Rounding::kDown>);
ZORVM_KERNEL(Trunc_32f, RoundDirected<float, Rounding::kTowardZero>);
ZORVM_KERNEL(Trunc_64f, RoundDirected<double, Rounding::kTowardZero>);
ZORVM_KERNEL(Rint_32f, Rint<float>);
ZORVM_KERNEL(Rint_64f, Rint<double>);
ZORVM_KERNEL(NearbyInt_32f, NearbyInt<float>);
ZORVM_KERNEL(NearbyInt_64f, NearbyInt<double>);
ZORVM_KERNEL(Round_32f, Round<float>);
ZORVM_KERNEL(Round_64f, Round<double>);

}  // namespace zorvm
