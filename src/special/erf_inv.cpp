/*
 * Evaluates the inverse error function on whole vectors from a piecewise polynomial table, and
 * marks the lanes that method cannot serve. Those lanes get their result and status one at a time
 * from the scalar routine, which covers tiny arguments, zeros, the poles at +-1, the domain error
 * beyond them and NaNs.
 */
#include "core/kernel.h"
#include "special/inverse_pieces.h"
#include "special/inverse_special.h"
#include "special/tables/inverse_pieces_32f.h"
#include "special/tables/inverse_pieces_64f.h"

namespace zorvm {
namespace {

// erfinv(x) = x * F(1 - |x|).
// Largest errors by class: 1065, 3.19 (relative 2.09e-7) and 0.502 ulp in binary32; 6.3e7, 2.3 and 0.505 ulp in
// binary64.
template <const auto& kTable, PieceForm kForm>
struct ErfInv : LaneMaskKernel {
  using Pieces = InversePieces<kTable, kForm>;
  using T = typename Pieces::T;

  static constexpr int kLanes = Pieces::V::kLanes;
  // From here up 1 - |x| stays below 1 in every rounding mode, so it has a slice: 2^-24 gives 1 -
  // 2^-24.
  static constexpr T kSmallest = std::same_as<T, float> ? 0x1p-24 : 0x1.00001p-53;

  static auto fast(typename Pieces::V x) {
    const auto flagged = outside(abs(x), kSmallest, Pieces::kBelowOne);
    // A zeroed lane gives w = 1, which reads the last row and is multiplied by zero.
    return Flagged{Pieces::ofArgument(zeroIf(flagged, x)), flagged};
  }

  static Outcome<T> element(T x) { return ErfInvSpecialLane(x); }
};

}  // namespace

// Table and form must agree: kTwoPart takes the last two columns as c0 hi and c1 hi, kPlain as the
// highest coefficients.
ZORVM_KERNEL(ErfInv_32f_A11, ErfInv<ErfInvPieceTable_32f_A11, PieceForm::kPlain>);
ZORVM_KERNEL(ErfInv_32f_A21, ErfInv<ErfInvPieceTable_32f_A21, PieceForm::kPlain>);
ZORVM_KERNEL(ErfInv_32f_A24, ErfInv<ErfInvPieceTable_32f_A24, PieceForm::kTwoPart>);
ZORVM_KERNEL(ErfInv_64f_A26, ErfInv<ErfInvPieceTable_64f_A26, PieceForm::kPlain>);
ZORVM_KERNEL(ErfInv_64f_A50, ErfInv<ErfInvPieceTable_64f_A50, PieceForm::kPlain>);
ZORVM_KERNEL(ErfInv_64f_A53, ErfInv<ErfInvPieceTable_64f_A53, PieceForm::kTwoPart>);

}  // namespace zorvm
