// Table look-ups, lane by lane. Every index must lie within its table, in lanes whose result is discarded too.
#pragma once

#include <array>

#include "simd/operations.h"

namespace zorvm {

namespace simd {

template <size_t kRows>
size_t checkedRow(size_t row) {
#ifndef NDEBUG
  // AddressSanitizer puts no red zones around inline variables, which the tables are.
  if (row >= kRows) __builtin_trap();
#endif
  return row;
}

// The address of each lane's row. Indices go through memory, since a load is cheaper than an extraction.
template <class T, size_t kRows, size_t kColumns, class I, int N>
std::array<const T*, N> rowAddresses(const T* table, Vec<I, N> index) {
  alignas(16) std::make_unsigned_t<I> rows[N];
  index.store(rows);
  asm("" : "+m"(rows));
  return [&]<size_t... kLane>(std::index_sequence<kLane...>) {
    return std::array<const T*, N>{table + checkedRow<kRows>(rows[kLane]) * kColumns...};
  }
  (std::make_index_sequence<N>());
}

// Eight bytes from each of two addresses.
inline __m128 loadTwoHalves(const void* low, const void* high) {
  return _mm_loadh_pi(_mm_castsi128_ps(_mm_loadu_si64(low)), static_cast<const __m64*>(high));
}

// Reads kCount adjacent columns, starting at `first`, from the rows of N lanes and transposes them.
template <size_t kCount, Real T, int N>
std::array<Vec<T, N>, kCount> readColumns(const T* const* row, size_t first) {
  using V = Vec<T, N>;
  constexpr int kPerHalf = 16 / sizeof(T);
  // One register from `piece(k)`, the 128 bits for the lanes from k on.
  const auto assemble = [](auto piece) {
    if constexpr (N == kPerHalf) {
      return piece(0);
    } else {
      return join(piece(0), piece(kPerHalf));
    }
  };
  const auto whole = [&](int lane) {
    return assemble([&](int k) { return Vec<T, kPerHalf>::load(row[k + lane] + first).reg; });
  };
  const auto halves = [&](int lane) {
    return assemble([&](int k) { return loadTwoHalves(row[k + lane] + first, row[k + lane + 1] + first); });
  };

  if constexpr (!V::kOneRegister) {
    const auto lo = readColumns<kCount, T, N / 2>(row, first);
    const auto hi = readColumns<kCount, T, N / 2>(row + N / 2, first);
    return [&]<size_t... k>(std::index_sequence<k...>) { return std::array{zorvm::join(lo[k], hi[k])...}; }
    (std::make_index_sequence<kCount>());
  } else if constexpr (std::same_as<T, double> && kCount == 1) {
    return {V::of(halves(0))};
  } else if constexpr (std::same_as<T, double>) {
    const auto a = whole(0), b = whole(1);
    return {V::of(unpackLow(a, b)), V::of(unpackHigh(a, b))};
  } else if constexpr (kCount == 1) {
    return {V::of(assemble(
        [&](int k) { return _mm_setr_ps(row[k][first], row[k + 1][first], row[k + 2][first], row[k + 3][first]); }))};
  } else if constexpr (kCount == 2) {
    const auto a = halves(0), b = halves(2);
    return {V::of(evenLanes(a, b)), V::of(oddLanes(a, b))};
  } else {
    const auto a = whole(0), b = whole(1), c = whole(2), d = whole(3);
    const auto evenAB = evenLanes(a, b), evenCD = evenLanes(c, d), oddAB = oddLanes(a, b), oddCD = oddLanes(c, d);
    return {V::of(evenLanes(evenAB, evenCD)), V::of(evenLanes(oddAB, oddCD)), V::of(oddLanes(evenAB, evenCD)),
            V::of(oddLanes(oddAB, oddCD))};
  }
}

// Fills columns kFirst and up, as many at a time as fit in 128 bits.
template <size_t kFirst, Real T, int N, size_t kColumns>
void readRows(const T* const* row, std::array<Vec<T, N>, kColumns>& columns) {
  if constexpr (kFirst < kColumns) {
    constexpr size_t kLeft = kColumns - kFirst;
    constexpr size_t kCount = kLeft >= 4 && sizeof(T) == 4 ? 4 : kLeft >= 2 ? 2 : 1;
    const auto read = readColumns<kCount, T, N>(row, kFirst);
    [&]<size_t... k>(std::index_sequence<k...>) { ((columns[kFirst + k] = read[k]), ...); }
    (std::make_index_sequence<kCount>());
    readRows<kFirst + kCount>(row, columns);
  }
}

// One column of the rows of N lanes, for integers.
template <std::integral U, int N>
Vec<U, N> readIntegers(const U* const* row, size_t column) {
  if constexpr (Vec<U, N>::kOneRegister) {
    return [&]<size_t... kLane>(std::index_sequence<kLane...>) {
      return Vec<U, N>::of(typename RegisterOf<U, N>::Type{row[kLane][column]...});
    }
    (std::make_index_sequence<N>());
  } else {
    return zorvm::join(readIntegers<U, N / 2>(row, column), readIntegers<U, N / 2>(row + N / 2, column));
  }
}

}  // namespace simd

// table[index] for every lane.
template <Real T, size_t kRows, std::integral I, int N>
Vec<T, N> gather(const T (&table)[kRows], Vec<I, N> index) {
  return simd::readColumns<1, T, N>(simd::rowAddresses<T, kRows, 1>(table, index).data(), 0)[0];
}

// Four binary32 entries fit in half a register, where one shuffle looks them up.
inline F32x8 gather(const float (&table)[4], U32x8 index) {
  const F32x8 entries = join(F32x4::load(table), F32x4::load(table));
  return F32x8::of(_mm256_permutevar_ps(entries.reg, _mm256_castps_si256(reinterpret<float>(index).reg)));
}

// The row table[index] for every lane, as one vector a column: const auto [hi, lo] = gather(table, index).
template <Real T, size_t kRows, size_t kColumns, std::integral I, int N>
std::array<Vec<T, N>, kColumns> gather(const T (&table)[kRows][kColumns], Vec<I, N> index) {
  std::array<Vec<T, N>, kColumns> columns;
  simd::readRows<0>(simd::rowAddresses<T, kRows, kColumns>(table[0], index).data(), columns);
  return columns;
}

template <std::integral U, size_t kRows, size_t kColumns, std::integral I, int N>
std::array<Vec<U, N>, kColumns> gather(const U (&table)[kRows][kColumns], Vec<I, N> index) {
  const auto rows = simd::rowAddresses<U, kRows, kColumns>(table[0], index);
  return [&]<size_t... k>(std::index_sequence<k...>) { return std::array{simd::readIntegers<U, N>(rows.data(), k)...}; }
  (std::make_index_sequence<kColumns>());
}

// The scalar twin of these: an entry or a row.
template <class Row, size_t kRows>
const Row& gather(const Row (&table)[kRows], std::integral auto index) {
  return table[simd::checkedRow<kRows>(index)];
}

}  // namespace zorvm
