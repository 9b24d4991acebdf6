// Mul, MulByConj and Div of Complex64f in double-double arithmetic. Elements are flagged in pairs. One that is in range
// itself takes the same steps as in the vector path, but joins the high and low parts in the x87 unit.
#include "arith/complex_fallback.h"
#include "arith/complex_parts.h"
#include "core/kernel.h"
#include "numerics/sum_of_squares.h"

namespace zorvm {
namespace {

// ---- Sums of products ----

// x = first + second + third, of at most 26, 26 and 1 bits, so that every product of two pieces is exact.
template <Floating V>
struct Thirds {
  V first, second, third;

  static Thirds of(V x) {
    const auto [hi, rest] = dekkerSplit(x);
    const auto [middle, lo] = dekkerSplit(rest);
    return {hi, middle, lo};
  }
};

// x y and its rounding error, the latter to within 2^-78 of the product.
template <Floating V>
HiLo<V> productWithError(V x, V y) {
  const auto [x1, x2, x3] = Thirds<V>::of(x);
  const auto [y1, y2, y3] = Thirds<V>::of(y);
  const V p = x * y;
  const V leading = (x1 * y1 - p) + (x1 * y2 + x2 * y1);
  return {p, (((leading + (x1 * y3 + x2 * y2)) + x3 * y1) + (x2 * y3 + x3 * y2)) + x3 * y3};
}

// x y + u v. After cancellation the low part may be the larger.
constexpr auto doubleDoubleDot = []<Floating V>(V x, V y, V u, V v) {
  const HiLo<V> p = productWithError(x, y), q = productWithError(u, v);
  const auto inOrder = abs(p.hi) >= abs(q.hi);
  const auto [sum, error] = fastTwoSum(select(inOrder, p.hi, q.hi), select(inOrder, q.hi, p.hi));
  return HiLo{sum, (error + select(inOrder, p.lo, q.lo)) + select(inOrder, q.lo, p.lo)};
};

long double extendedSum(HiLo<double> x) { return static_cast<long double>(x.hi) + x.lo; }

// ---- Ranges ----

// The magnitudes for which no product of pieces is inexact and no sum of products overflows.
struct DDRangeGuard {
  static constexpr double kLowest = 0x1p-484;
  double limit = 0x1.00001p511;  // the first that is too large

  Mask<double, 4> excludes(F64x4 x) const { return (abs(x) < kLowest) | notBelow(abs(x), limit); }
  bool excludes(double x) const { return outside(magnitudeBits(x), bits(kLowest), bits(limit) - 1); }
  Mask<double, 4> excludes(C64x4 z) const { return excludes(z.re) | excludes(z.im); }
  bool excludes(Complex64f z) const { return excludes(z.re) || excludes(z.im); }
};

struct PairKernel : MapKernel {
  using Guard = X87ExtendedGuard;
  static constexpr int kBlock = 2;
  // The last of three remaining elements is paired with a copy of the first.
  static constexpr bool kCoupledLanes = true;

  // Flagged lanes compute with ones, so that they raise no flag and meet no slow subnormal.
  static C64x4 onesIf(Mask<double, 4> flagged, C64x4 z) {
    return eachPart<C64x4>(z, [&](F64x4 x) { return select(flagged, 1, x); });
  }
};

// ---- Products ----

constexpr auto multiply = [](auto a, auto b) { return product(a, b, doubleDoubleDot); };
constexpr auto multiplyByConjugate = [](auto a, auto b) { return productWithConjugate(a, b, doubleDoubleDot); };

// Largest error 0.501 ulp of the modulus.
template <const auto& kProduct, Complex64f (*kFallback)(Complex64f, Complex64f)>
struct DoubleDoubleProduct : PairKernel {
  static constexpr DDRangeGuard kPairRange{}, kElementRange{.limit = 0x1p511};

  static auto fast(C64x4 a, C64x4 b) {
    const auto flagged = kPairRange.excludes(a) | kPairRange.excludes(b);
    const auto parts = kProduct(onesIf(flagged, a), onesIf(flagged, b));
    return Flagged{eachPart<C64x4>(parts, sumOf<F64x4>), flagged};
  }

  // Flat: called, each product would return its two parts through memory.
  [[gnu::flatten]] static Complex64f element(Complex64f a, Complex64f b) {
    if (kElementRange.excludes(a) || kElementRange.excludes(b)) return kFallback(a, b);
    return eachPart<Complex64f>(kProduct(a, b), [](HiLo<double> x) { return static_cast<double>(extendedSum(x)); });
  }
};

// ---- Quotients ----

template <Floating V>
HiLo<V> squaredModulus(V re, V im) {
  const V a = max(abs(re), abs(im)), b = min(abs(re), abs(im));
  const auto aSquare = squareInParts(a), bSquare = squareInParts(b);
  const auto [sum, error] = fastTwoSum(aSquare.hi, bSquare.hi);
  return {sum, error + (aSquare.lo + bSquare.lo)};
}

// 1 / s = r (1 + d + d^2 + ...) with d = 1 - r s, for an r of 26 bits. Rounding r s costs up to 2^-54.
template <Floating V>
HiLo<V> reciprocalOf(HiLo<V> s) {
  const V r = leadingBits<26>(1 / s.hi);
  const V d = (1 - r * s.hi) - r * s.lo;
  return {r, ((1 + d) * d) * r};
}

// Largest error 1.0 ulp of the modulus, and 3.0 for divisors near 2^511, where the reciprocal is subnormal.
struct DoubleDoubleQuotient : PairKernel {
  static constexpr DDRangeGuard kDividendRange{};
  // The reciprocal of a larger divisor, or its low part, could be flushed.
  DDRangeGuard divisorRange = flushesSubnormals() ? DDRangeGuard{.limit = 0x1p480} : DDRangeGuard{};

  // The leading product is exact and comes last.
  static F64x4 times(HiLo<F64x4> numerator, HiLo<F64x4> r) {
    return sumOf(splitProduct(shortenedSum(numerator.hi, numerator.lo), r));
  }

  auto fast(C64x4 a, C64x4 b) const {
    const auto flagged = kDividendRange.excludes(a) | divisorRange.excludes(b);
    const C64x4 divisor = onesIf(flagged, b);
    const auto r = reciprocalOf(squaredModulus(divisor.re, divisor.im));
    const auto [re, im] = multiplyByConjugate(onesIf(flagged, a), divisor);
    return Flagged{C64x4{times(re, r), times(im, r)}, flagged};
  }

  // Flat, as the product's.
  [[gnu::flatten]] Complex64f element(Complex64f a, Complex64f b) const {
    if (kDividendRange.excludes(a) || divisorRange.excludes(b)) return DivFallback_64fc(a, b);
    const long double r = extendedSum(reciprocalOf(squaredModulus(b.re, b.im)));
    const auto [re, im] = multiplyByConjugate(a, b);
    return {static_cast<double>(extendedSum(re) * r), static_cast<double>(extendedSum(im) * r)};
  }
};

}  // namespace

ZORVM_KERNEL(Mul_64fc_A50, DoubleDoubleProduct<multiply, MulFallback_64fc>);
ZORVM_KERNEL(Mul_64fc_A53, DoubleDoubleProduct<multiply, MulFallback_64fc>);
ZORVM_KERNEL(MulByConj_64fc_A50, DoubleDoubleProduct<multiplyByConjugate, MulByConjFallback_64fc>);
ZORVM_KERNEL(MulByConj_64fc_A53, DoubleDoubleProduct<multiplyByConjugate, MulByConjFallback_64fc>);
ZORVM_KERNEL(Div_64fc_A50, DoubleDoubleQuotient);
ZORVM_KERNEL(Div_64fc_A53, DoubleDoubleQuotient);

}  // namespace zorvm
