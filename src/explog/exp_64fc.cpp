#include <limits>

#include "explog/complex_exp.h"

namespace zorvm {
namespace {

// e^x (cos y + i sin y), with all three factors in two parts and one rounding of each product. Largest error 0.52 ulp
// in each part, and 1.0 in a subnormal one; flagged elements have the error of ComplexExp.
class ExpKernel_64fc : public ComplexExpLanes {
 public:
  static constexpr int kLanes = 16;
  using V = Vec<double, kLanes>;
  using C = ComplexVec<double, kLanes>;

  auto fast(C z) const {
    const auto servesRe = abs(z.re) < kComplexExpLimit, servesIm = abs(z.im) < kComplexExpLimit;
    const auto [hi, lo, scale] = expInParts(keepIf(servesRe, z.re), ExpSeries64);
    const HiLo<V> e = shortenedSum(hi, lo);
    const auto [cos, sin] = directionOf<4>(keepIf(servesIm, z.im));
    const V re = realPart(e, cos, scale), im = imaginaryPart(e, sin, scale);
    return Flagged{C{re, passTinyThrough(z.im, im)}, !(servesRe & servesIm)};
  }

 private:
  // The reduction turns a zero y, and where subnormals are flushed a subnormal one, into a zero whose sign may be lost;
  // sin y has the sign of y. One bound for both keeps the test to one comparison.
  V passTinyThrough(V y, V im) const { return select(abs(y) < tinyBound_, signOf(y), im); }

  // |cos y| is at least 2^-61, so the result is normal.
  static V realPart(HiLo<V> e, HiLo<V> cos, V scale) {
    const auto [hi, lo] = splitProduct(shortenedSum(cos.hi, cos.lo), e);
    return (hi + lo) * scale;
  }

  // sin y may be subnormal, so the product is formed 2^100 too large. Its short head scales back exactly, which leaves
  // one rounding for a subnormal result too; but where subnormals are flushed, the rest would be lost on its own.
  V imaginaryPart(HiLo<V> e, HiLo<V> sin, V scale) const {
    constexpr double TwoPow100 = 0x1p100, TwoPowMinus100 = 0x1p-100;

    const auto [hi, lo] = splitProduct(shortenedSum(sin.hi * TwoPow100, sin.lo * TwoPow100), e);
    const auto [head, tail] = splitAfter<21>(hi);
    const V rest = lo + tail, back = scale * TwoPowMinus100;
    if (flushes_) return (head + rest) * back;
    return copySign(head * back + rest * back, head);  // the two may underflow to zeros of opposite signs
  }

  bool flushes_ = flushesSubnormals();
  double tinyBound_ = flushes_ ? kSmallestNormal<double> : std::numeric_limits<double>::denorm_min();
};

}  // namespace

ZORVM_KERNEL(Exp_64fc_A26, ExpKernel_64fc);
ZORVM_KERNEL(Exp_64fc_A50, ExpKernel_64fc);
ZORVM_KERNEL(Exp_64fc_A53, ExpKernel_64fc);

}  // namespace zorvm
