// The complex modulus: sqrt(s) with s = re^2 + im^2 in two parts, from the binary32 estimate of 1 / sqrt(s). The lane
// test is made on s, which catches infinite and NaN parts and squares that overflowed or underflowed, all at once.
#include "arith/complex_parts.h"
#include "core/kernel.h"
#include "numerics/flags.h"
#include "numerics/rsqrt.h"
#include "numerics/sum_of_squares.h"

namespace zorvm {
namespace {

// The modulus where a part is zero, infinite or NaN. A NaN keeps its sign.
template <Real T>
T specialModulus(T re, T im) {
  if (isInfinite(re) || isInfinite(im)) return kInfinity<T>;
  if (isNaN(im)) return quiet(im);
  if (isNaN(re)) return quiet(re);
  return abs(isZero(re) ? im : re);
}

// Two Newton steps, the second on a residual formed from parts. Largest error 0.62 ulp, and 1.47 near 2^-63, where
// the low parts underflow.
struct Modulus_32fc : BlockKernel<8> {
  static constexpr int kLanes = 16;

  template <Floating V>
  static HiLo<V> squaredModulus(V re, V im) {
    const auto legs = Legs<V>::of(re, im, [](V larger) { return larger * 0x1p-4f; });
    const auto aSquare = squareInParts(legs.a, legs.aParts), bSquare = squareInParts(legs.b, legs.bParts);
    return {aSquare.hi + bSquare.hi, aSquare.lo + bSquare.lo};
  }

  template <Floating V>
  static V rootOf(HiLo<V> parts) {
    const V s = parts.hi + parts.lo;
    const V r = rsqrtEstimate(max(s, kSmallestNormal<float>));  // finite, so that a zero raises no invalid
    const auto [root, slope] = CoupledRoot<V>::from(s, r).refined();
    const auto [hi, lo] = splitAfter<11>(root);
    const V residual = (((hi * hi - parts.hi) + hi * lo) - parts.lo) + lo * root;
    return root - slope * residual;
  }

  static auto fast(ComplexVec<float, kLanes> z) {
    const auto s = squaredModulus(z.re, z.im);
    return Flagged{rootOf(s), notPositiveNormal(s.hi + s.lo)};
  }

  static bool isModerate(float x) { return !outside(magnitudeBits(x), bits(0x1p-62f) + 1, bits(0x1p63f) - 1); }

  static float element(Complex32f z) {
    if (isModerate(z.re) && isModerate(z.im)) return rootOf(squaredModulus(z.re, z.im));
    if (hasSpecialPart(z)) return specialModulus(abs(z.re), abs(z.im));
    // Under the caller's x87 control word: it is the exponent range that is needed, not the precision.
    const long double re = z.re, im = z.im;
    return static_cast<float>(__builtin_sqrtl(im * im + re * re));
  }
};

// The binomial series of degree 5. Largest error 0.55 ulp, and 1.23 near 2^-511 and 2^-1022, where low parts
// underflow.
struct Modulus_64fc : BlockKernel<4> {
  static constexpr int kLanes = 8;
  static constexpr int kDegree = 5;
  static constexpr uint64_t kLargestGap = 0x00600000FFFFFFFF;  // six binades, between the encodings of the legs

  template <Floating V>
  static HiLo<V> squaredModulus(V re, V im) {
    return Legs<V>::of(re, im, [](V larger) { return addToBits(larger, -kLargestGap); }).sumOfSquares();
  }

  template <Floating V>
  static HiLo<V> rootOf(HiLo<V> parts) {
    const V s = parts.hi + parts.lo;
    return sqrtInParts<kDegree>(s, parts, RsqrtEstimateSeed_64f(s));
  }

  static auto fast(C64x8 z) {
    const auto s = squaredModulus(z.re, z.im);
    const auto [hi, lo] = rootOf(s);
    return Flagged{hi + lo, notPositiveNormal(s.hi + s.lo)};
  }

  // |z| / 2^k.
  static HiLo<double> scaledModulus(Complex64f z, int k) {
    const double scale = powerOfTwo<double>(-k);
    return rootOf(squaredModulus(z.re * scale, z.im * scale));
  }

  // For finite parts other than zero.
  static double rescaled(Complex64f z) {
    constexpr int kBias = Format<double>::kBias;
    const int exponent = asSigned(exponentField(max(abs(z.re), abs(z.im)))) - kBias;
    if (exponent == kBias) {
      // 2^-1023 is not normal. The high part may exceed the modulus, so alone it could overflow on the way back.
      constexpr int kTopShift = 996;
      const auto [hi, lo] = scaledModulus(z, kTopShift);
      return (hi + lo) * powerOfTwo<double>(kTopShift);
    }
    const int k = exponent == -kBias ? 1 - kBias : exponent;
    const auto [hi, lo] = scaledModulus(z, k);
    return hi * powerOfTwo<double>(k) + lo * powerOfTwo<double>(k);
  }

  static bool isModerate(double x) { return !outside(highWord(abs(x)), highWord(0x1p-500) + 1, highWord(0x1p511) - 1); }

  static double element(Complex64f z) {
    if (isModerate(z.re) && isModerate(z.im)) {
      const auto [hi, lo] = rootOf(squaredModulus(z.re, z.im));
      return hi + lo;
    }
    return hasSpecialPart(z) ? specialModulus(z.re, z.im) : rescaled(z);
  }
};

}  // namespace

ZORVM_KERNEL(Abs_32fc_A11, Modulus_32fc);
ZORVM_KERNEL(Abs_32fc_A21, Modulus_32fc);
ZORVM_KERNEL(Abs_32fc_A24, Modulus_32fc);
ZORVM_KERNEL(Abs_64fc_A26, Modulus_64fc);
ZORVM_KERNEL(Abs_64fc_A50, Modulus_64fc);
ZORVM_KERNEL(Abs_64fc_A53, Modulus_64fc);

}  // namespace zorvm
