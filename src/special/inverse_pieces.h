// The scheme of ErfInv, ErfcInv and CdfNormInv: erfinv(x) = x * F(w), where w = 1 - |x| and F is smooth on (0, 1].
//
// Each binade of w, from 1 down to 2^-24 or 2^-53, is cut into slices of equal width, and each slice has a row in a
// table: a polynomial for F in t, the distance of w from the middle of the slice in units of its binade. The rows run
// from the largest w down. The tables of ErfcInv hold -F, and those of CdfNormInv sqrt(2) F.
#pragma once

#include "numerics/double_word.h"
#include "numerics/pieces.h"
#include "numerics/polynomial.h"
#include "simd/gather.h"

namespace zorvm {

enum class PieceForm {
  kPlain,    // {c0, c1, c2, ...}
  kTwoPart,  // {c0 lo, c1 lo, c2, ..., c0 hi, c1 hi}, with c1 hi short enough for exact products
};

template <const auto& kTable, PieceForm kForm>
struct InversePieces {
  using Table = std::remove_cvref_t<decltype(kTable)>;
  using T = std::remove_all_extents_t<Table>;
  // The longest polynomial waits on its own latency unless two registers run side by side.
  using V = std::conditional_t<std::same_as<T, double> && kForm == PieceForm::kTwoPart, F64x8, FullVec<T>>;

  static constexpr int kBinades = std::numeric_limits<T>::digits;
  static constexpr T kSmallestW = powerOfTwo<T>(-kBinades);
  static constexpr T kBelowOne = 1 - kSmallestW;

  // x * F(1 - |x|), for kSmallestW <= |x| < 1.
  static V ofArgument(V x) {
    const V a = abs(x);
    const V w = 1 - a;
    if constexpr (kForm == PieceForm::kPlain) {
      return plainFactor(w) * x;
    } else {
      const V wError = ((1 - w) - a) * reciprocalBinade(w);
      const auto [tHi, tLo] = dekkerSplit(offset(w));
      const V t = offset(w) + wError;
      return product(twoPartFactor(w, t, {tHi, kBinary32 ? tLo + wError : t - tHi}), x, dekkerSplit(x));
    }
  }

  // (y - 1) * F(1 - |y - 1|), for kSmallestW <= y < 2. Here w is exact, but y - 1 is not.
  static V ofComplement(V y) {
    const V w = min(y, 2 - y);
    const V x = y - 1;
    if constexpr (kForm == PieceForm::kPlain) {
      return plainFactor(w) * x;
    } else {
      const V t = offset(w);
      const V xHi = dekkerSplit(x).hi;
      return product(twoPartFactor(w, t, dekkerSplit(t)), x, {xHi, y - (xHi + 1)});
    }
  }

 private:
  static constexpr bool kBinary32 = std::same_as<T, float>;
  static constexpr uint32_t kRows = std::extent_v<Table, 0>;
  static constexpr int kColumns = std::extent_v<Table, 1>;
  static constexpr uint32_t kSlices = kRows / kBinades;
  static constexpr int kSliceBits = std::countr_zero(kSlices);

  // A w of 0 or 1 has no slice and reads the last row: its lane is discarded or multiplied by zero.
  static auto rowOf(V w) {
    return gather(kTable, min(pieceNumber<kSlices>(kBelowOne) - pieceNumber<kSlices>(w), kRows - 1));
  }

  static V offset(V w) {
    constexpr T kMiddle = 1 + T(0.5) / kSlices;
    return orBits(keepBits(w, Format<T>::kFractionMask >> kSliceBits), 1) - kMiddle;
  }

  static V plainFactor(V w) { return hornerOver<kColumns - 1, 0>(offset(w), rowOf(w)); }

  // F with a short high part. Binary32 cuts it from the whole sum, binary64 from the first two terms alone.
  static HiLo<V> twoPartFactor(V w, V t, HiLo<V> tParts) {
    const auto c = rowOf(w);
    const V c0 = c[kColumns - 2], c1 = c[kColumns - 1];
    const V rest = hornerOver<kColumns - 3, 0>(t, c);
    const V linearHi = c1 * tParts.hi, linearLo = c1 * tParts.lo;
    if constexpr (kBinary32) {
      const V small = rest + linearLo;
      const V hi = dekkerSplit((small + linearHi) + c0).hi;
      return {hi, ((c0 - hi) + linearHi) + small};
    } else {
      const V hi = dekkerSplit(linearHi + c0).hi;
      return {hi, (((c0 - hi) + linearHi) + linearLo) + rest};
    }
  }

  static V product(HiLo<V> f, V x, HiLo<V> xParts) { return f.hi * xParts.hi + (f.hi * xParts.lo + f.lo * x); }
};

}  // namespace zorvm
