// sinh |x| gets the sign of x by copySign, since rounding down leaves -0 for x = +0.
#include "core/kernel.h"
#include "hyperbolic/sinh_cosh_32f.h"
#include "hyperbolic/tables/sinh_cosh_32f.h"

namespace zorvm {
namespace {

// sinh(b + r) = sinh b cosh r + cosh b sinh r, with b = n ln 2 and |r| <= ln 2 / 2.
// Largest error 1080 ulp in A11 and 2.0 ulp in A21.
template <auto kAdditionFormula>
struct SinhByOctaves : SinhLanes {
  static auto flagged(F32x8 x) { return notAtMost(abs(x), kOctavesLimit); }

  static F32x8 fast(F32x8 x) {
    const auto [sinhB, coshB, r] = reduceByOctaves(abs(x));
    return copySign(kAdditionFormula(sinhB, coshB, r), x);
  }
};

// sinh(n ln 2 / 16 + r) by a cubic in |r| <= ln 2 / 32. Largest error 0.72 ulp.
struct SinhA24 : SinhLanes {
  static constexpr float kRowsLedByArgument = 32;  // these hold sinh a - a

  static auto flagged(F32x8 x) { return notAtMost(abs(x), kCubicsLimit); }

  static F32x8 fast(F32x8 x) {
    const auto a = abs(x);
    const auto leadingTerm = [a](F32x8 n, F32x8 c2) { return select(n < kRowsLedByArgument, a, c2 + c2); };
    return copySign(tabulatedCubic(a, SinhCoeffTable256_32f, leadingTerm), x);
  }
};

}  // namespace

ZORVM_KERNEL(Sinh_32f_A11, SinhByOctaves<additionFormulaA11>);
ZORVM_KERNEL(Sinh_32f_A21, SinhByOctaves<additionFormulaA21>);
ZORVM_KERNEL(Sinh_32f_A24, SinhA24);

}  // namespace zorvm
