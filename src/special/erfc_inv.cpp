#include "core/kernel.h"
#include "special/inverse_pieces.h"
#include "special/inverse_special.h"
#include "special/tables/inverse_pieces_32f.h"
#include "special/tables/inverse_pieces_64f.h"

namespace zorvm {
namespace {

// erfcinv(y) = erfinv(1 - y) = (y - 1) * -F(1 - |y - 1|).
// Largest errors by class: 1065, 3.05 (relative 2.4e-7) and 0.502 ulp in binary32; 6.3e7, 2.81 and 0.506 ulp in
// binary64.
template <const auto& kTable, PieceForm kForm>
struct ErfcInv : LaneMaskKernel {
  using Pieces = InversePieces<kTable, kForm>;
  using T = typename Pieces::T;

  static constexpr int kLanes = Pieces::V::kLanes;

  static auto fast(typename Pieces::V y) {
    const auto flagged = outside(y, Pieces::kSmallestW, 2 * Pieces::kBelowOne);
    const auto x = Pieces::ofComplement(zeroIf(flagged, y));
    return Flagged{zeroIf(y == 1, x), flagged};  // the product would be -0
  }

  static Outcome<T> element(T y) { return ErfcInvSpecialLane(y); }
};

}  // namespace

ZORVM_KERNEL(ErfcInv_32f_A11, ErfcInv<ErfcInvPieceTable_32f_A11, PieceForm::kPlain>);
ZORVM_KERNEL(ErfcInv_32f_A21, ErfcInv<ErfcInvPieceTable_32f_A21, PieceForm::kPlain>);
ZORVM_KERNEL(ErfcInv_32f_A24, ErfcInv<ErfcInvPieceTable_32f_A24, PieceForm::kTwoPart>);
ZORVM_KERNEL(ErfcInv_64f_A26, ErfcInv<ErfcInvPieceTable_64f_A26, PieceForm::kPlain>);
ZORVM_KERNEL(ErfcInv_64f_A50, ErfcInv<ErfcInvPieceTable_64f_A50, PieceForm::kPlain>);
ZORVM_KERNEL(ErfcInv_64f_A53, ErfcInv<ErfcInvPieceTable_64f_A53, PieceForm::kTwoPart>);

}  // namespace zorvm
