// Tanh needs no reduction: it has a polynomial in a = |x| for each slice of the range, found from the bits of a.
#pragma once

#include <bit>

#include "numerics/bits.h"
#include "simd/gather.h"

namespace zorvm {

// Row 0 of a table serves [0, first), and its last row everything from where tanh rounds to 1. In between, each
// binade is cut into equal slices.
template <Real T>
struct Slices {
  T first;
  unsigned perBinade;
};

// The row for each a, in columns. Infinities and NaNs get the last.
template <Real T, int N, size_t kRows, size_t kColumns>
auto gatherSlice(const double (&table)[kRows][kColumns], Slices<T> slices, Vec<T, N> a) {
  // The exponent field and the leading fraction bits number the slices.
  const int sliceBits = std::countr_zero(slices.perBinade);
  const auto sliceNumber = [sliceBits](auto x) {
    if constexpr (std::same_as<T, float>) {
      return asSigned(bits(x) >> (23 - sliceBits));
    } else {
      return asSigned(highWord(x) >> (20 - sliceBits));
    }
  };
  const auto row = sliceNumber(a) - (sliceNumber(slices.first) - 1);
  return gather(table, min(max(row, 0), int32_t{kRows - 1}));
}

}  // namespace zorvm
