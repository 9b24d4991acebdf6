#include "core/kernel.h"
#include "special/inverse_pieces.h"
#include "special/inverse_special.h"
#include "special/tables/inverse_pieces_32f.h"
#include "special/tables/inverse_pieces_64f.h"

namespace zorvm {
namespace {

// The quantile of p is sqrt(2) erfinv(2p - 1) = (2p - 1) * sqrt(2) F(1 - |2p - 1|).
// Largest errors by class: 839, 2.85 (relative 2.34e-7) and 0.502 ulp in binary32; 4.6e7, 2.73 (relative 3.4e-16) and
// 0.507 ulp in binary64. The A50 relative error peaks at results just above 2 and 4, where no binary64 constant term
// lies near enough to the value at the slice's centre.
template <const auto& kTable, PieceForm kForm>
struct CdfNormInv : LaneMaskKernel {
  using Pieces = InversePieces<kTable, kForm>;
  using T = typename Pieces::T;

  static constexpr int kLanes = Pieces::V::kLanes;

  static auto fast(typename Pieces::V p) {
    const auto flagged = outside(p, Pieces::kSmallestW / 2, Pieces::kBelowOne);
    return Flagged{Pieces::ofComplement(2 * zeroIf(flagged, p)), flagged};
  }

  static Outcome<T> element(T p) { return CdfNormInvSpecialLane(p); }
};

}  // namespace

ZORVM_KERNEL(CdfNormInv_32f_A11, CdfNormInv<CdfNormInvPieceTable_32f_A11, PieceForm::kPlain>);
ZORVM_KERNEL(CdfNormInv_32f_A21, CdfNormInv<CdfNormInvPieceTable_32f_A21, PieceForm::kPlain>);
ZORVM_KERNEL(CdfNormInv_32f_A24, CdfNormInv<CdfNormInvPieceTable_32f_A24, PieceForm::kTwoPart>);
ZORVM_KERNEL(CdfNormInv_64f_A26, CdfNormInv<CdfNormInvPieceTable_64f_A26, PieceForm::kPlain>);
ZORVM_KERNEL(CdfNormInv_64f_A50, CdfNormInv<CdfNormInvPieceTable_64f_A50, PieceForm::kPlain>);
ZORVM_KERNEL(CdfNormInv_64f_A53, CdfNormInv<CdfNormInvPieceTable_64f_A53, PieceForm::kTwoPart>);

}  // namespace zorvm
