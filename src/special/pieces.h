// Piecewise polynomials whose pieces grow with the argument, so that its leading bits are the number of its piece.
#pragma once

#include "numerics/bits.h"
#include "simd/gather.h"

namespace zorvm {

// Piece 0 is [0, 2^kFirstExponent); above it every binade is cut into kPerBinade equal pieces. Arguments are
// magnitudes.
template <int kFirstExponent, unsigned kPerBinade>
class Pieces {
 public:
  // The row of each lane's piece. The last row stands for everything beyond the table, NaN included.
  template <class Row, size_t kRows, Real T, int N>
  static auto row(const Row (&table)[kRows], Vec<T, N> a) {
    const auto k = asSigned(key(a) - (key(powerOfTwo<T>(kFirstExponent)) - 1));
    return gather(table, min(max(k, 0), int32_t{kRows - 1}));
  }

  // The distance from the start of the piece, which is exact.
  template <Real T, int N>
  static Vec<T, N> offset(Vec<T, N> a) {
    constexpr BitsOf<T> kKeyMask = ~(Format<T>::kFractionMask >> kPieceBits);
    return a - keepIf(a >= powerOfTwo<T>(kFirstExponent), keepBits(a, kKeyMask));
  }

 private:
  static constexpr int kPieceBits = std::countr_zero(kPerBinade);

  // The exponent field and the leading fraction bits.
  template <Floating V>
  static auto key(V a) {
    if constexpr (std::same_as<LaneOf<V>, float>) {
      return bits(a) >> (23 - kPieceBits);
    } else {
      return highWord(a) >> (20 - kPieceBits);
    }
  }
};

}  // namespace zorvm
