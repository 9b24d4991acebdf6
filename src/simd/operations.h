// The processor's operations beyond the operators, each for vectors and for single values alike.
#pragma once

#include "simd/vec.h"

namespace zorvm {

namespace simd {

// Applies a one-operand register operation to a vector, or to a scalar by way of a register of copies.
template <class Operation, Floating V>
V onRegisters(Operation operation, V x) {
  if constexpr (Real<V>) {
    return eachRegister(operation, Vec<V, 16 / sizeof(V)>(x))[0];
  } else {
    return eachRegister(operation, x);
  }
}

// The same for an operation that exists for scalars too.
template <class Operation, Floating V>
V onRegisters(Operation operation, V a, V b) {
  if constexpr (Real<V>) {
    return operation(a, b);
  } else {
    return eachRegister(operation, a, b);
  }
}

}  // namespace simd

// ---- Arithmetic ----

template <Floating V>
V sqrt(V x) {
  return simd::onRegisters([](auto a) { return simd::squareRoot(a); }, x);
}

// a + b and a * b, where the NaN of a wins if both are NaN.
template <Floating V>
V orderedAdd(V a, Like<V> b) {
  return simd::onRegisters([](auto x, auto y) { return simd::orderedAdd(x, y); }, a, b);
}

template <Floating V>
V orderedMul(V a, Like<V> b) {
  return simd::onRegisters([](auto x, auto y) { return simd::orderedMul(x, y); }, a, b);
}

// a < b ? a : b and a > b ? a : b: the result is b if either is NaN (which raises invalid) or both are zeros.
template <Floating V>
V min(V a, Like<V> b) {
  return simd::onRegisters([](auto x, auto y) { return simd::orderedMin(x, y); }, a, b);
}

template <Floating V>
V max(V a, Like<V> b) {
  return simd::onRegisters([](auto x, auto y) { return simd::orderedMax(x, y); }, a, b);
}

template <std::integral I, int N>
Vec<I, N> min(Vec<I, N> a, Like<Vec<I, N>> b) {
  return simd::eachRegister([](auto x, auto y) { return x < y ? x : y; }, a, b);
}

template <std::integral I, int N>
Vec<I, N> max(Vec<I, N> a, Like<Vec<I, N>> b) {
  return simd::eachRegister([](auto x, auto y) { return x > y ? x : y; }, a, b);
}

// The full products of the low halves of the lanes.
template <std::unsigned_integral U, int N>
Vec<U, N> mulLowHalves(Vec<U, N> a, Vec<U, N> b) {
  if constexpr (sizeof(U) == 4) {
    return (a & 0xFFFF) * (b & 0xFFFF);
  } else {
    return simd::eachRegister(
        [](auto x, auto y) { return _mm_mul_epu32(reinterpret_cast<__m128i>(x), reinterpret_cast<__m128i>(y)); }, a, b);
  }
}

// The binary32 estimates of 1/x and 1/sqrt(x): relative error at most 1.5 * 2^-12, bits that differ between
// processors, no flags, subnormals taken for zeros.
template <Floating V>
V reciprocalEstimate(V x) {
  return simd::onRegisters([](auto a) { return simd::reciprocalEstimate(a); }, x);
}

template <Floating V>
V rsqrtEstimate(V x) {
  return simd::onRegisters([](auto a) { return simd::rsqrtEstimate(a); }, x);
}

// ---- Rounding to integral values ----

enum class Rounding {
  kNearest = _MM_FROUND_TO_NEAREST_INT,
  kDown = _MM_FROUND_TO_NEG_INF,
  kUp = _MM_FROUND_TO_POS_INF,
  kTowardZero = _MM_FROUND_TO_ZERO,
  kCurrent = _MM_FROUND_CUR_DIRECTION,
};

template <Rounding kDirection, Floating V>
V roundRaisingInexact(V x) {
  return simd::onRegisters([](auto a) { return simd::round<static_cast<int>(kDirection)>(a); }, x);
}

template <Rounding kDirection, Floating V>
V roundQuietly(V x) {
  return simd::onRegisters([](auto a) { return simd::round<static_cast<int>(kDirection) | _MM_FROUND_NO_EXC>(a); }, x);
}

// Ties to even, whatever the caller's mode.
template <Floating V>
V roundToNearest(V x) {
  return roundQuietly<Rounding::kNearest>(x);
}

// ---- Comparisons beyond the operators ----

// !(a < b) and !(a <= b) in one quiet comparison: true for NaN.
template <Real T, int N>
Mask<T, N> notBelow(Vec<T, N> a, Like<Vec<T, N>> b) {
  return simd::compareLanes<_CMP_NLT_UQ>(a, b, nullptr);
}

template <Real T, int N>
Mask<T, N> notAtMost(Vec<T, N> a, Like<Vec<T, N>> b) {
  return simd::compareLanes<_CMP_NLE_UQ>(a, b, nullptr);
}

// a < b, raising invalid for any NaN.
template <Real T, int N>
Mask<T, N> signallingLess(Vec<T, N> a, Like<Vec<T, N>> b) {
  return simd::compareLanes<_CMP_LT_OS>(a, b, nullptr);
}

template <Real T, int N>
Mask<T, N> isNaN(Vec<T, N> x) {
  return simd::compareLanes<_CMP_UNORD_Q>(x, x, nullptr);
}

// ---- Moves between lanes ----

// Each half filled with its own lane kLane.
template <int kLane>
F32x8 laneOfHalves(F32x8 x) {
  return F32x8::of(_mm256_permute_ps(x.reg, kLane * 0b01010101));
}

// ---- Conversions of value ----

inline double widen(float x) { return x; }
inline float narrow(double x) { return static_cast<float>(x); }

template <int N>
Vec<double, N> widen(Vec<float, N> x) {
  if constexpr (N == 4) {
    return F64x4::of(_mm256_cvtps_pd(x.reg));
  } else {
    return join(widen(lowHalf(x)), widen(highHalf(x)));
  }
}

template <int N>
Vec<float, N> narrow(Vec<double, N> x) {
  if constexpr (N == 4) {
    return F32x4::of(_mm256_cvtpd_ps(x.reg));
  } else {
    return join(narrow(lowHalf(x)), narrow(highHalf(x)));
  }
}

// Signed 32-bit integers to floating point.
template <Real T>
T toReal(int32_t n) {
  return static_cast<T>(n);
}

template <Real T, int N>
Vec<T, N> toReal(Vec<int32_t, N> n) {
  if constexpr (N > kRegisterLanes<T>) {
    return join(toReal<T>(n.lo), toReal<T>(n.hi));
  } else if constexpr (std::same_as<T, double>) {
    return F64x4::of(_mm256_cvtepi32_pd(reinterpret_cast<__m128i>(n.reg)));
  } else if constexpr (N == 8) {
    return F32x8::of(_mm256_cvtepi32_ps(reinterpret_cast<__m256i>(reinterpret<float>(n).reg)));
  } else {
    return F32x4::of(_mm_cvtepi32_ps(reinterpret_cast<__m128i>(n.reg)));
  }
}

// Floating point to signed 32-bit integers, toward zero. Out of range the result is -2^31 and invalid is raised.
inline int32_t truncateToInt(float x) { return _mm_cvttss_si32(_mm_set_ss(x)); }
inline int32_t truncateToInt(double x) { return _mm_cvttsd_si32(_mm_set_sd(x)); }

template <Real T, int N>
Vec<int32_t, N> truncateToInt(Vec<T, N> x) {
  if constexpr (N > kRegisterLanes<T>) {
    return join(truncateToInt(x.lo), truncateToInt(x.hi));
  } else if constexpr (std::same_as<T, double>) {
    return I32x4::of(_mm256_cvttpd_epi32(x.reg));
  } else if constexpr (N == 8) {
    return reinterpret<int32_t>(F32x8::of(_mm256_cvttps_epi32(x.reg)));
  } else {
    return I32x4::of(_mm_cvttps_epi32(x.reg));
  }
}

// ---- The 32-bit words of 64-bit lanes: half the registers for work on signs and exponents ----

template <class T, int N>
requires(sizeof(T) == 8) Vec<uint32_t, N> highWord(Vec<T, N> x) {
  if constexpr (N == 4) {
    return U32x4::of(simd::oddLanes(F32x4::of(lowHalf(x).reg).reg, F32x4::of(highHalf(x).reg).reg));
  } else {
    return join(highWord(x.lo), highWord(x.hi));
  }
}

template <class T, int N>
requires(sizeof(T) == 8) Vec<uint32_t, N> lowWord(Vec<T, N> x) {
  if constexpr (N == 4) {
    return U32x4::of(simd::evenLanes(F32x4::of(lowHalf(x).reg).reg, F32x4::of(highHalf(x).reg).reg));
  } else {
    return join(lowWord(x.lo), lowWord(x.hi));
  }
}

template <int N>
Vec<double, N> fromWords(Vec<uint32_t, N> high, Like<Vec<uint32_t, N>> low = 0) {
  if constexpr (N == 4) {
    const __m128 h = reinterpret<float>(high).reg;
    const __m128 l = reinterpret<float>(low).reg;
    return F64x4::of(simd::join(simd::unpackLow(l, h), simd::unpackHigh(l, h)));
  } else {
    return join(fromWords(high.lo, low.lo), fromWords(high.hi, low.hi));
  }
}

// The same mask for lanes of the other width.
template <int N>
Mask<double, N> widen(Mask<float, N> mask) {
  const auto words = reinterpret<uint32_t>(mask.lanes);
  return {fromWords(words, words)};
}

template <int N>
Mask<float, N> narrow(Mask<double, N> mask) {
  return {reinterpret<float>(highWord(mask.lanes))};
}

}  // namespace zorvm
