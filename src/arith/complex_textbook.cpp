// Complex Mul, MulByConj and Div by the textbook formulas, with no scaling and no special cases. The operations are
// ordered, so that the same NaN wins in every build.
#include "arith/complex_parts.h"
#include "core/kernel.h"

namespace zorvm {
namespace {

constexpr auto roundedDot = [](auto x, auto y, auto u, auto v) {
  return orderedAdd(orderedMul(x, y), orderedMul(u, v));
};

constexpr auto multiply = []<class Z>(Z a, Z b) {
  const auto [re, im] = product(a, b, roundedDot);
  return Z{re, im};
};

// The same numbers, but the NaNs of b win and none changes its sign.
constexpr auto multiplyReversed = []<class Z>(Z a, Z b) {
  return Z{orderedMul(b.re, a.re) - orderedMul(b.im, a.im), roundedDot(b.re, a.im, b.im, a.re)};
};

constexpr auto multiplyByConjugate = []<class Z>(Z a, Z b) {
  const auto [re, im] = productWithConjugate(a, b, roundedDot);
  return Z{re, im};
};

constexpr auto divide = []<class Z>(Z a, Z b) {
  const auto reciprocal = 1 / roundedDot(b.re, b.re, b.im, b.im);
  return eachPart<Z>(multiplyByConjugate(a, b), [&](auto x) { return orderedMul(x, reciprocal); });
};

// In the precision of the elements. Largest error, in ulp of the modulus, 1.25 for a product and 4.7 for a quotient.
template <Real T, const auto& kFormula>
struct Plain : MapKernel {
  using Guard = NearestUnflushedGuard;
  using Z = ComplexVec<T, kRegisterLanes<T>>;

  static Z fast(Z a, Z b) { return kFormula(a, b); }
};

// Binary32 elements in binary64, where their products are exact and nothing overflows. Largest error 0.5 ulp a part.
template <const auto& kFormula>
struct Widening : MapKernel {
  static constexpr int kLanes = 4;

  static C64x4 widened(C32x4 z) { return {widen(z.re), widen(z.im)}; }

  static C32x4 fast(C32x4 a, C32x4 b) {
    const auto [re, im] = kFormula(widened(a), widened(b));
    return {narrow(re), narrow(im)};
  }
};

}  // namespace

ZORVM_KERNEL(Mul_32fc_A11, Plain<float, multiplyReversed>);
ZORVM_KERNEL(Mul_32fc_A21, Widening<multiply>);
ZORVM_KERNEL(Mul_32fc_A24, Widening<multiply>);
ZORVM_KERNEL(Mul_64fc_A26, Plain<double, multiplyReversed>);

ZORVM_KERNEL(MulByConj_32fc_A11, Plain<float, multiplyByConjugate>);
ZORVM_KERNEL(MulByConj_32fc_A21, Widening<multiplyByConjugate>);
ZORVM_KERNEL(MulByConj_32fc_A24, Widening<multiplyByConjugate>);
ZORVM_KERNEL(MulByConj_64fc_A26, Plain<double, multiplyByConjugate>);

ZORVM_KERNEL(Div_32fc_A11, Plain<float, divide>);
ZORVM_KERNEL(Div_32fc_A21, Widening<divide>);
ZORVM_KERNEL(Div_32fc_A24, Widening<divide>);
ZORVM_KERNEL(Div_64fc_A26, Plain<double, divide>);

}  // namespace zorvm
