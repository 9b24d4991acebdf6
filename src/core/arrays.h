// The arrays of a call, read and written at any alignment, as elements or as vectors.
#pragma once

#include <array>

#include "core/shapes.h"
#include "numerics/bits.h"
#include "simd/complex_vec.h"
#include "zorvm.h"

namespace zorvm {

template <Real T>
using ComplexOf = std::conditional_t<std::same_as<T, float>, Complex32f, Complex64f>;

// The real type of an element, and the vector of N elements.
template <class Element>
using PartOf = std::conditional_t<std::same_as<Element, float> || std::same_as<Element, Complex32f>, float, double>;
template <class Element, int N>
using VectorOf = std::conditional_t<Real<Element>, Vec<PartOf<Element>, N>, ComplexVec<PartOf<Element>, N>>;

// Value is an element or a vector of them.
template <class Value, class Element>
Value loadAs(const Element* from) {
  if constexpr (std::same_as<Value, Element>) {
    Element x;
    std::memcpy(&x, static_cast<const void*>(from), sizeof x);
    return x;
  } else {
    return Value::load(from);
  }
}

template <class Value, class Element>
void storeAs(Element* to, Value y) {
  if constexpr (std::same_as<Value, Element>) {
    std::memcpy(static_cast<void*>(to), &y, sizeof y);
  } else {
    static_assert(std::same_as<decltype(y), VectorOf<Element, sizeof y / sizeof(Element)>>);
    y.store(to);
  }
}

// A vector of copies of one element.
template <class Value, class Element>
Value copiesOf(Element x) {
  if constexpr (Real<Element>) {
    return Value(x);
  } else {
    return {x.re, x.im};
  }
}

// The vector of the elements from `from` on, of which only the first `count` are read: the other lanes hold `padding`.
template <class Value, class Element>
Value loadPadded(const Element* from, std::ptrdiff_t count, Value padding) {
  using Part = PartOf<Element>;
  constexpr int kLanes = Value::kLanes;
  const auto live = lanesBefore<Part, kLanes>(count);
  const Part* parts = reinterpret_cast<const Part*>(from);
  if constexpr (Real<Element>) {
    return select(live, Value::loadLive(parts, live), padding);
  } else {
    const auto x = Value::fromParts(Vec<Part, 2 * kLanes>::loadLive(parts, lanesBefore<Part, 2 * kLanes>(2 * count)));
    return {select(live, x.re, padding.re), select(live, x.im, padding.im)};
  }
}

// Stores the first `count` lanes of y, and nothing beyond them.
template <class Value, class Element>
void storeFirst(Element* to, std::ptrdiff_t count, Value y) {
  using Part = PartOf<Element>;
  Part* parts = reinterpret_cast<Part*>(to);
  if constexpr (Real<Element>) {
    y.storeFirst(parts, count);
  } else {
    y.parts().storeFirst(parts, 2 * count);
  }
}

// Copies count < kLimit elements in pieces of constant size, which compile to plain moves.
template <size_t kLimit, class Element>
void copyFew(Element* to, const Element* from, size_t count) {
  if constexpr (kLimit > 1) {
    constexpr size_t kPiece = kLimit / 2;
    const size_t taken = count & kPiece;
    if (taken != 0) std::memcpy(static_cast<void*>(to), static_cast<const void*>(from), kPiece * sizeof(Element));
    copyFew<kPiece>(to + taken, from + taken, count - taken);
  }
}

template <class Source, size_t kSourceCount, class Destination, size_t kDestinationCount>
struct Arrays {
  using In = Source;
  using Out = Destination;
  static constexpr size_t kSources = kSourceCount;
  static constexpr size_t kDestinations = kDestinationCount;

  std::array<const In*, kSources> src;
  std::array<Out*, kDestinations> dst;

  // The arrays as the argument of runUntilFlagged, which is not inlined and copies them. GCC turns that reference into
  // a value, which the Windows convention passes by pointer to a copy. From arrays in memory GCC would make the copy
  // with one wide load from the narrower stores that wrote them, a load that cannot be forwarded from them and costs
  // some 7 ns a call; taken a pointer at a time through a register, which keeps GCC from joining the moves, it is made
  // with plain stores. On Linux GCC passes the arrays in registers or leaves the reference, and copies nothing.
#ifdef _WIN32
  Arrays asArgument() const {
    Arrays copy;
    const auto take = [](auto* pointer) {
      asm("" : "+r"(pointer));
      return pointer;
    };
    for (size_t k = 0; k < kSources; ++k) copy.src[k] = take(src[k]);
    for (size_t k = 0; k < kDestinations; ++k) copy.dst[k] = take(dst[k]);
    return copy;
  }
#else
  const Arrays& asArgument() const { return *this; }
#endif

  bool anyNull() const { return !src.front() || !src.back() || !dst.front() || !dst.back(); }

  Arrays from(size_t i) const {
    Arrays rest = *this;
    for (const In*& source : rest.src) source += i;
    for (Out*& destination : rest.dst) destination += i;
    return rest;
  }

  // f(x...), with the element or the vector at index i of each source.
  template <class Value, class Function>
  auto apply(size_t i, Function f) const {
    if constexpr (kSources == 1) {
      return f(loadAs<Value>(src[0] + i));
    } else {
      return f(loadAs<Value>(src[0] + i), loadAs<Value>(src[1] + i));
    }
  }

  template <class Value>
  void store(size_t i, Value y) const {
    static_assert(kDestinations == 1);
    storeAs(dst[0] + i, y);
  }

  template <class Value>
  void store(size_t i, Pair<Value> y) const {
    storeAs(dst[0] + i, y.first);
    storeAs(std::get<1>(dst) + i, y.second);
  }

  // The same for the first `count` lanes alone.
  template <class Value>
  void storeFirst(size_t i, std::ptrdiff_t count, Value y) const {
    static_assert(kDestinations == 1);
    zorvm::storeFirst(dst[0] + i, count, y);
  }

  template <class Value>
  void storeFirst(size_t i, std::ptrdiff_t count, Pair<Value> y) const {
    zorvm::storeFirst(dst[0] + i, count, y.first);
    zorvm::storeFirst(std::get<1>(dst) + i, count, y.second);
  }

  bool holdsNaN(size_t count, Operands operands) const {
    for (size_t i = 0; i < count; ++i) {
      if (isNaN(loadAs<In>(src.back() + i))) return true;
      if (operands == Operands::kAll && isNaN(loadAs<In>(src.front() + i))) return true;
    }
    return false;
  }

  // Whether the destination starts inside a source, above its first byte, so that a store feeds a later load.
  bool feedsBack(size_t count) const {
    const auto startsInside = [&](const In* source) {
      return reinterpret_cast<uintptr_t>(dst[0]) - reinterpret_cast<uintptr_t>(source) - 1 < count * sizeof(In);
    };
    return startsInside(src.front()) || startsInside(src.back());
  }
};

// Room for kCount elements of each array.
template <class A, size_t kCount>
struct Scratch {
  alignas(32) typename A::In src[A::kSources][kCount];
  alignas(32) typename A::Out dst[A::kDestinations][kCount];

  A arrays() {
    A result;
    for (size_t k = 0; k < A::kSources; ++k) result.src[k] = src[k];
    for (size_t k = 0; k < A::kDestinations; ++k) result.dst[k] = dst[k];
    return result;
  }
};

}  // namespace zorvm
