// Vec<T, N>: N lanes of a floating-point or integer type, with the operators of T, and Mask<T, N>, what comparing
// them gives. A scalar converts to a vector of copies of itself, so formulas mix vectors and constants freely.
//
// A vector of 16 bytes or more is one register or, recursively, two halves. AVX has no 256-bit integer arithmetic, so
// integer vectors split at 128 bits; a wide floating-point vector interleaves independent chains of operations.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

#include "simd/registers.h"

namespace zorvm {

using std::int32_t;
using std::int64_t;
using std::size_t;
using std::uint32_t;
using std::uint64_t;

template <class T>
concept Real = std::same_as<T, float> || std::same_as<T, double>;

// The floating-point and the unsigned type of T's width.
template <class T>
using RealOf = std::conditional_t<sizeof(T) == 4, float, double>;
template <class T>
using BitsOf = std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>;

template <class T>
inline constexpr int kRegisterLanes = (Real<T> ? 32 : 16) / sizeof(T);

template <class T, int N>
struct Vec;
template <Real T, int N>
struct Mask;

using F32x4 = Vec<float, 4>;
using F32x8 = Vec<float, 8>;
using F32x16 = Vec<float, 16>;
using F64x2 = Vec<double, 2>;
using F64x4 = Vec<double, 4>;
using F64x8 = Vec<double, 8>;
using F64x16 = Vec<double, 16>;
using U32x4 = Vec<uint32_t, 4>;
using U32x8 = Vec<uint32_t, 8>;
using I32x4 = Vec<int32_t, 4>;
using I32x8 = Vec<int32_t, 8>;
using U64x4 = Vec<uint64_t, 4>;

// One full 256-bit register of T.
template <Real T>
using FullVec = Vec<T, kRegisterLanes<T>>;

// The two halves of a vector, and the vector made of two halves.
template <class T, int N>
Vec<T, N / 2> lowHalf(Vec<T, N> v) {
  if constexpr (Vec<T, N>::kOneRegister) {
    return Vec<T, N / 2>::of(simd::lowHalf(v.reg));
  } else {
    return v.lo;
  }
}

template <class T, int N>
Vec<T, N / 2> highHalf(Vec<T, N> v) {
  if constexpr (Vec<T, N>::kOneRegister) {
    return Vec<T, N / 2>::of(simd::highHalf(v.reg));
  } else {
    return v.hi;
  }
}

template <class T, int N>
Vec<T, 2 * N> join(Vec<T, N> lo, Vec<T, N> hi) {
  Vec<T, 2 * N> v;
  if constexpr (Vec<T, 2 * N>::kOneRegister) {
    v.reg = simd::join(lo.reg, hi.reg);
  } else {
    v.lo = lo;
    v.hi = hi;
  }
  return v;
}

// The same bits as lanes of another type of the same width.
template <class To, class T, int N>
Vec<To, N> reinterpret(Vec<T, N> v) {
  static_assert(sizeof(To) == sizeof(T));
  if constexpr (Vec<To, N>::kOneRegister && Vec<T, N>::kOneRegister) {
    return Vec<To, N>::of(v.reg);
  } else {
    return join(reinterpret<To>(lowHalf(v)), reinterpret<To>(highHalf(v)));
  }
}

namespace simd {

// The members are mutable for the sake of GCC 12, which otherwise keeps a const local on the stack, and copies it in
// pieces, if a call returns it through memory: a wide vector, or a struct of several.
template <class T, int N>
struct OneRegister {
  mutable typename RegisterOf<T, N>::Type reg;
};

template <class T, int N>
struct TwoHalves {
  mutable Vec<T, N / 2> lo, hi;
};

// Applies an operation on registers to every register of its vector operands.
template <class Operation, class T, int N, class... Rest>
Vec<T, N> eachRegister(Operation operation, Vec<T, N> first, Rest... rest) {
  if constexpr (Vec<T, N>::kOneRegister) {
    return Vec<T, N>::of(operation(first.reg, rest.reg...));
  } else {
    return join(eachRegister(operation, first.lo, rest.lo...), eachRegister(operation, first.hi, rest.hi...));
  }
}

// Floating-point lanes are compared by an AVX predicate, integer lanes by a C++ operator.
template <int kPredicate, class T, int N, class Operator>
Mask<RealOf<T>, N> compareLanes(Vec<T, N> a, Vec<T, N> b, Operator onIntegers) {
  if constexpr (Real<T>) {
    return {eachRegister([](auto x, auto y) { return compare<kPredicate>(x, y); }, a, b)};
  } else {
    return {reinterpret<RealOf<T>>(eachRegister(onIntegers, a, b))};
  }
}

}  // namespace simd

#define ZORVM_ARITHMETIC_OPERATOR(op)                                       \
  friend Vec operator op(Vec a, Vec b) {                                    \
    return simd::eachRegister([](auto x, auto y) { return x op y; }, a, b); \
  }

#define ZORVM_BITWISE_OPERATOR(op, onReals)                                          \
  friend Vec operator op(Vec a, Vec b) {                                             \
    if constexpr (Real<T>) {                                                         \
      return simd::eachRegister([](auto x, auto y) { return onReals(x, y); }, a, b); \
    } else {                                                                         \
      return simd::eachRegister([](auto x, auto y) { return x op y; }, a, b);        \
    }                                                                                \
  }

#define ZORVM_COMPARISON(op, predicate)                                                \
  friend Mask<RealOf<T>, N> operator op(Vec a, Vec b) {                                \
    return simd::compareLanes<predicate>(a, b, [](auto x, auto y) { return x op y; }); \
  }

template <class T, int N>
struct Vec : std::conditional_t<N <= kRegisterLanes<T>, simd::OneRegister<T, N>, simd::TwoHalves<T, N>> {
  static_assert(sizeof(T) * N >= 16, "for a single lane use T itself");
  using Lane = T;
  static constexpr int kLanes = N;
  static constexpr bool kOneRegister = N <= kRegisterLanes<T>;

  Vec() = default;

  Vec(T x) {
    if constexpr (kOneRegister) {
      this->reg = copiesOf(x, std::make_integer_sequence<int, N>());
    } else {
      this->lo = this->hi = x;
    }
  }

  template <class Register>
  static Vec of(Register lanes) {
    Vec v;
    v.reg = reinterpret_cast<decltype(v.reg)>(lanes);
    return v;
  }

  // Memory needs no alignment, not even that of T.
  static Vec load(const void* from) {
    if constexpr (kOneRegister) {
      decltype(Vec::reg) lanes;
      std::memcpy(&lanes, from, sizeof lanes);
      return of(lanes);
    } else {
      return join(Vec<T, N / 2>::load(from), Vec<T, N / 2>::load(static_cast<const T*>(from) + N / 2));
    }
  }

  void store(void* to) const {
    if constexpr (kOneRegister) {
      const auto lanes = this->reg;
      std::memcpy(to, &lanes, sizeof lanes);
    } else {
      this->lo.store(to);
      this->hi.store(static_cast<T*>(to) + N / 2);
    }
  }

  // The lanes of `live` alone, at any alignment: the others are +0, and their memory need not exist.
  static Vec loadLive(const T* from, Mask<RealOf<T>, N> live) requires Real<T> {
    if constexpr (kOneRegister) {
      return of(simd::maskedLoad(from, live.lanes.reg));
    } else {
      return join(Vec<T, N / 2>::loadLive(from, {live.lanes.lo}),
                  Vec<T, N / 2>::loadLive(from + N / 2, {live.lanes.hi}));
    }
  }

  // The lanes before lane `count` alone, and nothing after them.
  void storeFirst(T* to, std::ptrdiff_t count) const requires Real<T> {
    if (count >= N) {
      store(to);
    } else if constexpr (sizeof(T) * N == 16) {
      if (count > 0) simd::storeFirstBytes(to, this->reg, count * sizeof(T));
    } else {
      const Vec<T, N / 2> low = lowHalf(*this);
      if (count < N / 2) {
        low.storeFirst(to, count);
      } else {
        low.store(to);
        highHalf(*this).storeFirst(to + N / 2, count - N / 2);
      }
    }
  }

  // kFirst, kFirst + 1, ..., kFirst + N - 1.
  template <int kFirst = 0>
  static Vec lanesInOrder() {
    if constexpr (kOneRegister) {
      return of(inOrder<kFirst>(std::make_integer_sequence<int, N>()));
    } else {
      return join(Vec<T, N / 2>::template lanesInOrder<kFirst>(),
                  Vec<T, N / 2>::template lanesInOrder<kFirst + N / 2>());
    }
  }

  T operator[](int lane) const {
    if constexpr (kOneRegister) {
      return this->reg[lane];
    } else {
      return lane < N / 2 ? this->lo[lane] : this->hi[lane - N / 2];
    }
  }

  ZORVM_ARITHMETIC_OPERATOR(+)
  ZORVM_ARITHMETIC_OPERATOR(-)
  ZORVM_ARITHMETIC_OPERATOR(*)
  ZORVM_ARITHMETIC_OPERATOR(/)

  // On floating-point lanes these act on the encodings.
  ZORVM_BITWISE_OPERATOR(&, simd::bitAnd)
  ZORVM_BITWISE_OPERATOR(|, simd::bitOr)
  ZORVM_BITWISE_OPERATOR(^, simd::bitXor)

  // As in C++, a NaN satisfies only !=; unlike C++, no comparison raises invalid for a quiet NaN.
  ZORVM_COMPARISON(==, _CMP_EQ_OQ)
  ZORVM_COMPARISON(!=, _CMP_NEQ_UQ)
  ZORVM_COMPARISON(<, _CMP_LT_OQ)
  ZORVM_COMPARISON(<=, _CMP_LE_OQ)
  ZORVM_COMPARISON(>, _CMP_GT_OQ)
  ZORVM_COMPARISON(>=, _CMP_GE_OQ)

  friend Vec operator-(Vec a) {
    if constexpr (Real<T>) {
      return a ^ T(-0.0);
    } else {
      return 0 - a;
    }
  }

  friend Vec operator<<(Vec a, int count) {
    return simd::eachRegister([count](auto x) { return x << count; }, a);
  }

  // Logical on unsigned lanes, arithmetic on signed ones.
  friend Vec operator>>(Vec a, int count) {
    return simd::eachRegister([count](auto x) { return x >> count; }, a);
  }

 private:
  template <int... kLane>
  static auto copiesOf(T x, std::integer_sequence<int, kLane...>) {
    return typename simd::RegisterOf<T, N>::Type{(void(kLane), x)...};
  }

  template <int kFirst, int... kLane>
  static auto inOrder(std::integer_sequence<int, kLane...>) {
    return typename simd::RegisterOf<T, N>::Type{T(kFirst + kLane)...};
  }
};

#undef ZORVM_ARITHMETIC_OPERATOR
#undef ZORVM_BITWISE_OPERATOR
#undef ZORVM_COMPARISON

// Each lane is all ones or all zeros. Integer lanes give the mask of the floating-point type of their width.
template <Real T, int N>
struct Mask {
  Vec<T, N> lanes;

  friend Mask operator&(Mask a, Mask b) { return {a.lanes & b.lanes}; }
  friend Mask operator|(Mask a, Mask b) { return {a.lanes | b.lanes}; }
  friend Mask operator^(Mask a, Mask b) { return {a.lanes ^ b.lanes}; }
  friend Mask operator!(Mask a) { return {a.lanes ^ __builtin_bit_cast(T, ~BitsOf<T>{0})}; }
};

// Bit k is the sign bit of lane k.
template <Real T, int N>
unsigned signBits(Vec<T, N> v) {
  if constexpr (Vec<T, N>::kOneRegister) {
    return simd::signBits(v.reg);
  } else {
    return signBits(v.lo) | signBits(v.hi) << N / 2;
  }
}

template <Real T, int N>
unsigned laneBits(Mask<T, N> mask) {
  return signBits(mask.lanes);
}

// The lanes before lane `count`, which may be negative or beyond the last.
template <Real T, int N>
Mask<T, N> lanesBefore(std::ptrdiff_t count) {
  return Vec<T, N>::lanesInOrder() < Vec<T, N>(static_cast<T>(count));
}

template <Real T, int N>
bool any(Mask<T, N> mask) {
  return laneBits(mask) != 0;
}

template <Real T, int N>
bool all(Mask<T, N> mask) {
  return laneBits(mask) == (1U << N) - 1;
}

// mask ? ifSet : ifClear, on the floating-point lanes of the mask's type.
template <Real T, int N>
Vec<T, N> select(Mask<T, N> mask, std::type_identity_t<Vec<T, N>> ifSet, std::type_identity_t<Vec<T, N>> ifClear) {
  return simd::eachRegister([](auto m, auto a, auto b) { return simd::blend(m, a, b); }, mask.lanes, ifSet, ifClear);
}

template <Real T, std::integral I, int N>
Vec<I, N> select(Mask<T, N> mask, Vec<I, N> ifSet, Vec<I, N> ifClear) {
  return reinterpret<I>(select(mask, reinterpret<T>(ifSet), reinterpret<T>(ifClear)));
}

// The same, by the sign bits of `signs` alone.
template <Real T, int N>
Vec<T, N> selectBySign(Vec<T, N> signs, Vec<T, N> ifSet, Vec<T, N> ifClear) {
  return select(Mask<T, N>{signs}, ifSet, ifClear);
}

// mask ? x : +0 and mask ? +0 : x, cheaper than a select.
template <Real T, int N>
Vec<T, N> keepIf(Mask<T, N> mask, std::type_identity_t<Vec<T, N>> x) {
  return x & mask.lanes;
}

template <Real T, int N>
Vec<T, N> zeroIf(Mask<T, N> mask, std::type_identity_t<Vec<T, N>> x) {
  return simd::eachRegister([](auto a, auto m) { return simd::bitAndNot(a, m); }, x, mask.lanes);
}

// The scalar twins, so that one template serves vectors and single elements.
inline bool any(bool condition) { return condition; }
inline bool all(bool condition) { return condition; }

template <Real T>
T select(bool condition, T ifSet, std::type_identity_t<T> ifClear) {
  return condition ? ifSet : ifClear;
}

// In the x87 unit, where compilers would branch.
inline long double select(bool condition, long double ifSet, long double ifClear) {
  asm("testb %2, %2\n\tfcmovne %%st(1), %%st" : "+t"(ifClear) : "u"(ifSet), "q"(condition) : "cc");
  return ifClear;
}

template <Real T>
T keepIf(bool condition, T x) {
  return condition ? x : T(0);
}

template <Real T>
T zeroIf(bool condition, T x) {
  return condition ? T(0) : x;
}

namespace simd {
template <class V>
struct LaneOf {
  using Type = V;
};
template <class T, int N>
struct LaneOf<Vec<T, N>> {
  using Type = T;
};
}  // namespace simd

// T for a Vec<T, N> and for T itself.
template <class V>
using LaneOf = typename simd::LaneOf<V>::Type;

// float, double or a vector of either.
template <class V>
concept Floating = Real<LaneOf<V>>;

// A parameter that takes its type from the others, so that a constant may stand for a vector.
template <class V>
using Like = std::type_identity_t<V>;

}  // namespace zorvm
