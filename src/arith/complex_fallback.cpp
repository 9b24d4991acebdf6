// The extended range holds every intermediate, so nothing is scaled and only the final rounding can overflow or
// underflow. With a zero, infinite or NaN part nothing finite can cancel, and the textbook formula serves.
#include "arith/complex_fallback.h"

#include "arith/complex_parts.h"
#include "numerics/double_word.h"
#include "numerics/flags.h"

namespace zorvm {
namespace {

using Extended = Parts<long double>;

constexpr long double ExtSplitter = 0x1p33L + 1;

// Opaque, so that every build loads a signalling NaN, and makes it quiet, before it meets another NaN.
Extended extend(Complex64f z) {
  return eachPart<Extended>(z, [](long double x) { return opaque(x); });
}

Complex64f rounded(Extended z) { return {static_cast<double>(z.re), static_cast<double>(z.im)}; }

HiLo<long double> ExtSplit(long double x) { return veltkampSplit(x, ExtSplitter); }

// x y exactly, for factors of 53 bits (Dekker).
HiLo<long double> ExtTwoProduct(long double x, long double y) {
  const auto [xHi, xLo] = ExtSplit(x);
  const auto [yHi, yLo] = ExtSplit(y);
  const auto [hi, error] = fastTwoSum(xHi * yHi, yHi * xLo + xHi * yLo);
  return {hi, xLo * yLo + error};
}

// x y + u v from four terms whose sum is exact.
long double extendedDot(long double x, long double y, long double u, long double v) {
  const auto p = ExtTwoProduct(x, y), q = ExtTwoProduct(u, v);
  const auto leading = twoSum(p.hi, q.hi), trailing = twoSum(p.lo, q.lo);
  return ((leading.hi + trailing.hi) + leading.lo) + trailing.lo;
}

bool anySpecialPart(Complex64f a, Complex64f b) { return hasSpecialPart(a) || hasSpecialPart(b); }

}  // namespace

// Flat, so that the extended values stay in the x87 unit rather than pass through memory between calls.
[[gnu::flatten]] Complex64f MulFallback_64fc(Complex64f a, Complex64f b) {
  const Extended x = extend(a), y = extend(b);
  if (!anySpecialPart(a, b)) return rounded(product(x, y, extendedDot));
  return rounded({x.re * y.re - x.im * y.im, x.re * y.im + x.im * y.re});
}

[[gnu::flatten]] Complex64f MulByConjFallback_64fc(Complex64f a, Complex64f b) {
  const Extended x = extend(a), y = extend(b);
  if (!anySpecialPart(a, b)) return rounded(productWithConjugate(x, y, extendedDot));
  // The negation inverts the sign of a NaN too; a compiler would fold it into the product or the sum.
  const long double negated = opaque(-opaque(x.re * y.im));
  return rounded({x.re * y.re + x.im * y.im, negated + x.im * y.re});
}

[[gnu::flatten]] Complex64f DivFallback_64fc(Complex64f a, Complex64f b) {
  const Extended x = extend(a), y = extend(b);
  const Extended numerator = anySpecialPart(a, b) ? Extended{x.re * y.re + x.im * y.im, x.im * y.re - x.re * y.im}
                                                  : productWithConjugate(x, y, extendedDot);
  const long double reciprocal = 1 / (y.re * y.re + y.im * y.im);
  return rounded({numerator.re * reciprocal, numerator.im * reciprocal});
}

}  // namespace zorvm
