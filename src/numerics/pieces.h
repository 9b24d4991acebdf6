// Piecewise polynomials whose pieces grow with the argument, so that its leading bits are the number of its piece.
#pragma once

#include "numerics/bits.h"
#include "simd/gather.h"

namespace zorvm {

// The exponent field of a, followed by as many fraction bits as cut a binade into kPerBinade equal pieces.
template <unsigned kPerBinade, Floating V>
auto pieceNumber(V a) {
  constexpr int kDropped = Format<LaneOf<V>>::kFractionBits % 32 - std::countr_zero(kPerBinade);
  if constexpr (std::same_as<LaneOf<V>, float>) {
    return bits(a) >> kDropped;
  } else {
    return highWord(a) >> kDropped;
  }
}

// Piece 0 is [0, 2^kFirstExponent); above it every binade is cut into kPerBinade equal pieces. Arguments are
// magnitudes.
template <int kFirstExponent, unsigned kPerBinade>
struct Pieces {
  // The row of each lane's piece. The last row stands for everything beyond the table, NaN included.
  template <class Row, size_t kRows, Real T, int N>
  static auto row(const Row (&table)[kRows], Vec<T, N> a) {
    const auto k = asSigned(pieceNumber<kPerBinade>(a) - (pieceNumber<kPerBinade>(powerOfTwo<T>(kFirstExponent)) - 1));
    return gather(table, min(max(k, 0), int32_t{kRows - 1}));
  }

  // The distance from the start of the piece, which is exact.
  template <Real T, int N>
  static Vec<T, N> offset(Vec<T, N> a) {
    constexpr BitsOf<T> kKeyMask = ~(Format<T>::kFractionMask >> std::countr_zero(kPerBinade));
    return a - keepIf(a >= powerOfTwo<T>(kFirstExponent), keepBits(a, kKeyMask));
  }
};

}  // namespace zorvm
