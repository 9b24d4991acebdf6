// The AVX instructions that have no C++ operator, overloaded on the register type. Only src/simd uses these.
#pragma once

#include <immintrin.h>

#include <cstddef>
#include <cstring>

namespace zorvm::simd {

template <class T, int N>
struct RegisterOf {
  using Type [[gnu::vector_size(sizeof(T) * N)]] = T;
};

// Min, max and the blend are written in assembly: compilers fold these intrinsics into comparisons, which changes the
// flags they raise, and GCC 12 then expands a 256-bit blend lane by lane for want of AVX2.
#define ZORVM_REGISTER_OPERATIONS(R, prefix, suffix)                                             \
  inline R bitAnd(R a, R b) { return prefix##_and_##suffix(a, b); }                              \
  inline R bitOr(R a, R b) { return prefix##_or_##suffix(a, b); }                                \
  inline R bitXor(R a, R b) { return prefix##_xor_##suffix(a, b); }                              \
  inline R bitAndNot(R a, R b) { return prefix##_andnot_##suffix(b, a); }                        \
  inline R squareRoot(R a) { return prefix##_sqrt_##suffix(a); }                                 \
  inline R unpackLow(R a, R b) { return prefix##_unpacklo_##suffix(a, b); }                      \
  inline R unpackHigh(R a, R b) { return prefix##_unpackhi_##suffix(a, b); }                     \
  inline unsigned signBits(R a) { return static_cast<unsigned>(prefix##_movemask_##suffix(a)); } \
  template <int kPredicate>                                                                      \
  R compare(R a, R b) {                                                                          \
    return prefix##_cmp_##suffix(a, b, kPredicate);                                              \
  }                                                                                              \
  template <int kMode>                                                                           \
  R round(R a) {                                                                                 \
    return prefix##_round_##suffix(a, kMode);                                                    \
  }                                                                                              \
  inline R blend(R mask, R ifSet, R ifClear) {                                                   \
    R y;                                                                                         \
    asm("vblendv" #suffix " %3, %2, %1, %0" : "=x"(y) : "x"(ifClear), "xm"(ifSet), "x"(mask));   \
    return y;                                                                                    \
  }                                                                                              \
  ZORVM_ORDERED_OPERATIONS(R, suffix)

// A compiler may swap the operands of an addition or a multiplication, and with them the NaN that wins.
#define ZORVM_ORDERED_OPERATIONS(R, suffix)              \
  ZORVM_ORDERED_OPERATION(R, orderedAdd, "vadd" #suffix) \
  ZORVM_ORDERED_OPERATION(R, orderedMul, "vmul" #suffix) \
  ZORVM_ORDERED_OPERATION(R, orderedMin, "vmin" #suffix) \
  ZORVM_ORDERED_OPERATION(R, orderedMax, "vmax" #suffix)

#define ZORVM_ORDERED_OPERATION(R, name, instruction)           \
  inline R name(R a, R b) {                                     \
    R y;                                                        \
    asm(instruction " %2, %1, %0" : "=x"(y) : "x"(a), "xm"(b)); \
    return y;                                                   \
  }

ZORVM_REGISTER_OPERATIONS(__m128, _mm, ps)
ZORVM_REGISTER_OPERATIONS(__m128d, _mm, pd)
ZORVM_REGISTER_OPERATIONS(__m256, _mm256, ps)
ZORVM_REGISTER_OPERATIONS(__m256d, _mm256, pd)
ZORVM_ORDERED_OPERATIONS(float, ss)
ZORVM_ORDERED_OPERATIONS(double, sd)

#undef ZORVM_REGISTER_OPERATIONS
#undef ZORVM_ORDERED_OPERATIONS
#undef ZORVM_ORDERED_OPERATION

// Only the lanes whose mask has its sign bit set are read: the others are +0, and their memory need not exist, for
// they raise no fault.
inline __m128 maskedLoad(const float* from, __m128 mask) { return _mm_maskload_ps(from, _mm_castps_si128(mask)); }
inline __m256 maskedLoad(const float* from, __m256 mask) { return _mm256_maskload_ps(from, _mm256_castps_si256(mask)); }
inline __m128d maskedLoad(const double* from, __m128d mask) { return _mm_maskload_pd(from, _mm_castpd_si128(mask)); }
inline __m256d maskedLoad(const double* from, __m256d mask) {
  return _mm256_maskload_pd(from, _mm256_castpd_si256(mask));
}

// The first `bytes` of a register, fewer than 16 and a multiple of 4, in pieces of 8 and 4 bytes, to a destination that
// needs no alignment, not even that of a float. A masked store would do it in one instruction, but a slow one.
inline void storeFirstBytes(void* to, __m128 a, std::size_t bytes) {
  char* piece = static_cast<char*>(to);
  if ((bytes & 8) != 0) {
    std::memcpy(piece, &a, 8);
    a = _mm_movehl_ps(a, a);
    piece += 8;
  }
  if ((bytes & 4) != 0) std::memcpy(piece, &a, 4);
}

inline void storeFirstBytes(void* to, __m128d a, std::size_t bytes) { storeFirstBytes(to, _mm_castpd_ps(a), bytes); }

inline __m128 reciprocalEstimate(__m128 a) { return _mm_rcp_ps(a); }
inline __m256 reciprocalEstimate(__m256 a) { return _mm256_rcp_ps(a); }
inline __m128 rsqrtEstimate(__m128 a) { return _mm_rsqrt_ps(a); }
inline __m256 rsqrtEstimate(__m256 a) { return _mm256_rsqrt_ps(a); }

inline __m128 lowHalf(__m256 a) { return _mm256_castps256_ps128(a); }
inline __m128d lowHalf(__m256d a) { return _mm256_castpd256_pd128(a); }
inline __m128 highHalf(__m256 a) { return _mm256_extractf128_ps(a, 1); }
inline __m128d highHalf(__m256d a) { return _mm256_extractf128_pd(a, 1); }
inline __m256 join(__m128 lo, __m128 hi) { return _mm256_insertf128_ps(_mm256_castps128_ps256(lo), hi, 1); }
inline __m256d join(__m128d lo, __m128d hi) { return _mm256_insertf128_pd(_mm256_castpd128_pd256(lo), hi, 1); }

// Within each 128-bit half: the even (odd) lanes of a, then those of b.
inline __m128 evenLanes(__m128 a, __m128 b) { return _mm_shuffle_ps(a, b, 0x88); }
inline __m256 evenLanes(__m256 a, __m256 b) { return _mm256_shuffle_ps(a, b, 0x88); }
inline __m128d evenLanes(__m128d a, __m128d b) { return unpackLow(a, b); }
inline __m256d evenLanes(__m256d a, __m256d b) { return unpackLow(a, b); }
inline __m128 oddLanes(__m128 a, __m128 b) { return _mm_shuffle_ps(a, b, 0xDD); }
inline __m256 oddLanes(__m256 a, __m256 b) { return _mm256_shuffle_ps(a, b, 0xDD); }
inline __m128d oddLanes(__m128d a, __m128d b) { return unpackHigh(a, b); }
inline __m256d oddLanes(__m256d a, __m256d b) { return unpackHigh(a, b); }

}  // namespace zorvm::simd
