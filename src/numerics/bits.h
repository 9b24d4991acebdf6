// The encodings of binary32 and binary64 numbers, for single values and vectors alike.
#pragma once

#include <bit>
#include <limits>

#include "simd/operations.h"

namespace zorvm {

// A constant by its encoding: 0x3F800000_f32 is 1.0f.
consteval float operator""_f32(unsigned long long encoding) {
  return std::bit_cast<float>(static_cast<uint32_t>(encoding));
}
consteval double operator""_f64(unsigned long long encoding) { return std::bit_cast<double>(encoding); }

template <Real T>
struct Format {
  using Bits = BitsOf<T>;
  static constexpr int kFractionBits = std::numeric_limits<T>::digits - 1;
  static constexpr int kBias = std::numeric_limits<T>::max_exponent - 1;
  static constexpr Bits kSignMask = Bits{1} << (8 * sizeof(T) - 1);
  static constexpr Bits kFractionMask = (Bits{1} << kFractionBits) - 1;
  static constexpr Bits kExponentMask = ~(kSignMask | kFractionMask);
};

template <Real T>
inline constexpr T kInfinity = std::numeric_limits<T>::infinity();
template <Real T>
inline constexpr T kLargest = std::numeric_limits<T>::max();
template <Real T>
inline constexpr T kSmallestNormal = std::numeric_limits<T>::min();
// What the processor makes of an invalid operation.
template <Real T>
inline constexpr T kDefaultNaN = std::bit_cast<T>(~(Format<T>::kFractionMask >> 1));

// ---- Numbers as integers ----

template <Real T>
constexpr BitsOf<T> bits(T x) {
  return std::bit_cast<BitsOf<T>>(x);
}

template <Real T, int N>
Vec<BitsOf<T>, N> bits(Vec<T, N> x) {
  return reinterpret<BitsOf<T>>(x);
}

template <std::unsigned_integral U>
constexpr RealOf<U> fromBits(U encoding) {
  return std::bit_cast<RealOf<U>>(encoding);
}

template <std::unsigned_integral U, int N>
Vec<RealOf<U>, N> fromBits(Vec<U, N> encoding) {
  return reinterpret<RealOf<U>>(encoding);
}

constexpr uint32_t highWord(double x) { return static_cast<uint32_t>(bits(x) >> 32); }
constexpr uint32_t lowWord(double x) { return static_cast<uint32_t>(bits(x)); }
constexpr uint32_t highWord(uint64_t x) { return static_cast<uint32_t>(x >> 32); }
constexpr uint32_t lowWord(uint64_t x) { return static_cast<uint32_t>(x); }
constexpr double fromWords(uint32_t high, uint32_t low = 0) { return fromBits(uint64_t{high} << 32 | low); }

// Exponent arithmetic wraps, so it is done unsigned; these switch for a signed shift, comparison or conversion.
template <std::integral I>
constexpr auto asSigned(I n) {
  return static_cast<std::make_signed_t<I>>(n);
}

template <std::integral I, int N>
auto asSigned(Vec<I, N> n) {
  return reinterpret<std::make_signed_t<I>>(n);
}

template <std::integral I>
constexpr auto asUnsigned(I n) {
  return static_cast<std::make_unsigned_t<I>>(n);
}

template <std::integral I, int N>
auto asUnsigned(Vec<I, N> n) {
  return reinterpret<std::make_unsigned_t<I>>(n);
}

// Integer addition to the encoding; with n in the exponent field this is x * 2^n while the result stays normal.
template <Floating V>
V addToBits(V x, decltype(bits(x)) n) {
  return fromBits(bits(x) + n);
}

// ---- Logic on encodings; vectors stay in their floating-point registers ----

template <Floating V>
V orBits(V a, Like<V> b) {
  if constexpr (Real<V>) {
    return fromBits(bits(a) | bits(b));
  } else {
    return a | b;
  }
}

template <Floating V>
V xorBits(V a, Like<V> b) {
  if constexpr (Real<V>) {
    return fromBits(bits(a) ^ bits(b));
  } else {
    return a ^ b;
  }
}

template <Floating V>
V keepBits(V x, BitsOf<LaneOf<V>> mask) {
  if constexpr (Real<V>) {
    return fromBits(bits(x) & mask);
  } else {
    return x & fromBits(mask);
  }
}

template <Floating V>
V abs(V x) {
  return keepBits(x, ~Format<LaneOf<V>>::kSignMask);
}

// The zero with the sign of x: xorBits or orBits applies it to another number.
template <Floating V>
V signOf(V x) {
  return keepBits(x, Format<LaneOf<V>>::kSignMask);
}

template <Floating V>
V copySign(Like<V> magnitude, V sign) {
  return orBits(abs(magnitude), signOf(sign));
}

// The fraction of x under the sign and exponent of the power of two `binade`: in [1, 2) for a binade of 1.
template <Floating V>
V significandIn(V x, LaneOf<V> binade) {
  return orBits(keepBits(x, Format<LaneOf<V>>::kFractionMask), binade);
}

// The biased exponent field, as 32-bit integers in either precision.
template <Floating V>
auto exponentField(V x) {
  if constexpr (std::same_as<LaneOf<V>, float>) {
    return bits(x) >> 23 & 0xFF;
  } else {
    return highWord(x) >> 20 & 0x7FF;
  }
}

// 2^n, for an n that makes it normal.
template <Real T>
constexpr T powerOfTwo(int n) {
  return fromBits(static_cast<BitsOf<T>>(n + Format<T>::kBias) << Format<T>::kFractionBits);
}

// 2^-e * unit for |x| in [2^e, 2^(e + 1)), below the last binade. Complementing the exponent field gives 2^(1 - e).
template <Floating V>
V reciprocalBinade(V x, LaneOf<V> unit = 1) {
  using T = LaneOf<V>;
  return xorBits(keepBits(x, Format<T>::kExponentMask), kInfinity<T>) * (unit / 2);
}

// ---- Classification by bits, which raises no flag and which denormals-are-zero does not affect ----

template <Real T>
constexpr bool signBit(T x) {
  return (bits(x) & Format<T>::kSignMask) != 0;
}

template <Real T, int N>
Mask<T, N> signBit(Vec<T, N> x) {
  return orBits(signOf(x), T(1)) < T(0);
}

template <Real T>
constexpr BitsOf<T> magnitudeBits(T x) {
  return bits(x) & ~Format<T>::kSignMask;
}

template <Real T>
constexpr bool isZero(T x) {
  return magnitudeBits(x) == 0;
}

template <Real T>
constexpr bool isSubnormal(T x) {
  return !isZero(x) && magnitudeBits(x) <= Format<T>::kFractionMask;
}

template <Real T>
constexpr bool isFinite(T x) {
  return magnitudeBits(x) < Format<T>::kExponentMask;
}

template <Real T>
constexpr bool isInfinite(T x) {
  return magnitudeBits(x) == Format<T>::kExponentMask;
}

template <Real T>
constexpr bool isNaN(T x) {
  return magnitudeBits(x) > Format<T>::kExponentMask;
}

// ---- Range tests: whether x lies outside [low, high] ----

// A NaN lies outside every range.
template <Real T, int N>
Mask<T, N> outside(Vec<T, N> x, Like<T> low, Like<T> high) {
  return (x < low) | notAtMost(x, high);
}

template <Real T, int N>
Mask<T, N> notPositiveNormal(Vec<T, N> x) {
  return outside(x, kSmallestNormal<T>, kLargest<T>);
}

template <Real T, int N>
Mask<T, N> notFinite(Vec<T, N> x) {
  return notBelow(abs(x), kInfinity<T>);
}

// One subtraction and one signed comparison: the range is moved to the bottom of the signed integers.
template <std::unsigned_integral U, int N>
Mask<RealOf<U>, N> outside(Vec<U, N> x, Like<U> low, Like<U> high) {
  constexpr U kBottom = Format<RealOf<U>>::kSignMask;
  return asSigned(x - (low + kBottom)) > asSigned(U(high - low + kBottom));
}

template <std::unsigned_integral U>
constexpr bool outside(U x, Like<U> low, Like<U> high) {
  return x - low > high - low;
}

}  // namespace zorvm
