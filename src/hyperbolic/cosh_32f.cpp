#include "core/kernel.h"
#include "hyperbolic/sinh_cosh_32f.h"
#include "hyperbolic/tables/sinh_cosh_32f.h"

namespace zorvm {
namespace {

// cosh(b + r) = cosh b cosh r + sinh b sinh r, with b = n ln 2 and |r| <= ln 2 / 2.
// Largest error 381 ulp in A11 and 1.9 ulp in A21.
template <auto kAdditionFormula>
struct CoshByOctaves : CoshLanes {
  static auto flagged(F32x8 x) { return notBelow(abs(x), kOctavesLimit); }

  static F32x8 fast(F32x8 x) {
    const auto [sinhB, coshB, r] = reduceByOctaves(abs(x));
    return kAdditionFormula(coshB, sinhB, r);
  }
};

// cosh(n ln 2 / 16 + r) by a cubic in |r| <= ln 2 / 32. Largest error 0.57 ulp.
struct CoshA24 : CoshLanes {
  static auto flagged(F32x8 x) { return notAtMost(abs(x), kCubicsLimit); }

  static F32x8 fast(F32x8 x) {
    return tabulatedCubic(abs(x), CoshCoeffTable256_32f, [](F32x8, F32x8 c2) { return c2 + c2; });
  }
};

}  // namespace

ZORVM_KERNEL(Cosh_32f_A11, CoshByOctaves<additionFormulaA11>);
ZORVM_KERNEL(Cosh_32f_A21, CoshByOctaves<additionFormulaA21>);
ZORVM_KERNEL(Cosh_32f_A24, CoshA24);

}  // namespace zorvm
