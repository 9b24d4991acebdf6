// The square root of Complex64f elements in the two lower classes: the modulus and the root in double-word arithmetic,
// each from an estimate and a series. power/complex_root.h says what s and d are. Largest error 0.52 ulp in
// each part.
#include "core/kernel.h"
#include "numerics/flags.h"
#include "numerics/rsqrt.h"
#include "power/complex_root.h"

namespace zorvm {
namespace {

// High words of parts whose squares neither overflow nor lose bits to underflow.
constexpr uint32_t kSmallestHighWord = highWord(0x1p-459);
constexpr uint32_t kLargestHighWord = highWord(0x1p511) - 1;
// The difference of high words beyond which the smaller part does not count in the modulus.
constexpr int32_t kWidestGap = 58 << 20;

auto outOfRange(Floating auto part) { return outside(highWord(part), kSmallestHighWord, kLargestHighWord); }
auto dwarfs(Floating auto a, Floating auto b) { return asSigned(highWord(a) - highWord(b)) > kWidestGap; }

// 1 / sqrt(v) = seed + correction, for a v whose high part has 26 bits. The leading terms of its products are exact.
template <Floating V>
struct InverseRoot {
  HiLo<V> v;
  V seed, correction;

  static InverseRoot of(HiLo<V> v) {
    const V r = RsqrtEstimateSeed_64f(v.hi);
    const V e = ((v.hi * r) * r - 1) + (v.lo * r) * r;  // r^2 on its own may be subnormal
    const V e2 = e * e;
    const auto& c = kRsqrtBinomial<double>;
    return {v, r, (hornerOver<5, 1, 2>(e2, c) * e + hornerOver<4, 2, 2>(e2, c) * e2) * r};
  }

  // sqrt(v).
  HiLo<V> root() const { return {v.hi * seed, v.lo * seed + correction * sumOf(v)}; }

  // g / sqrt(v).
  HiLo<V> times(V g) const {
    const auto [hi, lo] = dekkerSplit(g);
    return {seed * hi, lo * seed + (correction * lo + hi * correction)};
  }
};

template <Floating V>
HiLo<V> square(V x) {
  const auto [hi, lo] = dekkerSplit(x);
  return {hi * hi, (lo * lo + hi * lo) + hi * lo};
}

// x^2 + y^2, with a high part of 26 bits.
template <Floating V>
HiLo<V> norm(V x, V y) {
  const auto xx = square(x), yy = square(y);
  const auto heads = twoSum(xx.hi, yy.hi), tails = twoSum(xx.lo, yy.lo);
  const auto total = fastTwoSum(heads.hi, tails.hi);
  const V hi = leadingBits<26>(heads.hi);
  return {hi, ((tails.lo + heads.lo) + (total.hi - hi)) + total.lo};
}

// {s, d} for positive parts that are in range.
template <Floating V>
Pair<V> rootOfComparable(V x, V y) {
  const auto modulus = InverseRoot<V>::of(norm(x, y)).root();
  const auto leading = twoSum(x, modulus.hi);
  const auto t = twoSum(leading.hi, leading.lo + modulus.lo);
  const auto [hi, lo] = dekkerSplit(0.5 * t.hi);
  const auto inverse = InverseRoot<V>::of({hi, 0.5 * t.lo + lo});
  return {sumOf(inverse.root()), sumOf(inverse.times(0.5 * y))};
}

// The same for any size, with a power of 4 that brings the parts into range.
Pair<double> rootOfScaled(double x, double y) {
  const int k = !outOfRange(x) && !outOfRange(y) ? 0 : x >= 1 ? 257 : -310;
  const auto [s, d] = rootOfComparable(x * powerOfTwo<double>(-2 * k), y * powerOfTwo<double>(-2 * k));
  return {s * powerOfTwo<double>(k), d * powerOfTwo<double>(k)};
}

// y / 2 sqrt(x) where its low terms would underflow. It is formed 2^1200 too large.
double smallQuotient(double y, const InverseRoot<double>& inverse) {
  constexpr double kNormal = 0x1p178;          // 2^-1022, enlarged
  constexpr double kNearlyNormal = 0x1.1p168;  // further down the first of two roundings is too fine to matter
  const auto scaleBack = [](double v) { return (v * 0x1p-1000) * 0x1p-200; };

  const auto parts = inverse.times((y * 0x1p1000) * 0x1p199);
  const double quotient = sumOf(parts);
  if (quotient < kNormal) raiseUnderflow();
  if (quotient >= kNormal || quotient < kNearlyNormal) return scaleBack(quotient);
  const auto [head, rest] = dekkerSplit(parts.hi);  // the head scales exactly, which leaves one rounding
  return scaleBack(head) + scaleBack(parts.lo + rest);
}

// |z| is x.
Pair<double> rootNearRealAxis(double x, double y) {
  constexpr double kSmallY = 0x1p-968;
  constexpr int kSmallExponent = -950;
  const auto exponent = [](double v) { return asSigned(exponentField(v)) - Format<double>::kBias; };

  const auto inverse = InverseRoot<double>::of(dekkerSplit(x));
  const bool small = y < kSmallY || exponent(y) - ((exponent(x) + 1) >> 1) < kSmallExponent;
  return {sumOf(inverse.root()), small ? smallQuotient(y, inverse) : sumOf(inverse.times(0.5 * y))};
}

// |z| + x is y. A tiny y cannot be halved exactly.
Pair<double> rootNearImaginaryAxis(double y) {
  const double both = y < 0x1p-1021 ? sqrt(y * 0x1p199) * 0x1p-100 : sqrt(0.5 * y);
  return {both, both};
}

Pair<double> rootOfFinite(double x, double y) {
  if (x == 0) return rootNearImaginaryAxis(y);
  if (y == 0) return {sqrt(x), 0};
  if (dwarfs(x, y)) return rootNearRealAxis(x, y);
  if (dwarfs(y, x)) return rootNearImaginaryAxis(y);
  return rootOfScaled(x, y);
}

// The values of C99 Annex G, by operations that make a signalling NaN quiet.
Complex64f rootOfNonFinite(Complex64f z) {
  const double y = 1 + z.im;
  if (isFinite(z.re) || isInfinite(z.im)) return {y * y, y};
  const double xx = z.re * z.re;
  if (isNaN(z.re)) return {xx, isNaN(y) ? y : xx};
  if (isNaN(y)) return signBit(z.re) ? Complex64f{y, xx} : Complex64f{xx, y};
  return principalRoot(z, xx, 0);
}

struct SqrtA50 : LaneMaskKernel {
  static constexpr int kLanes = 16;  // the formula is one long chain

  // Flagged lanes compute the root of 1 + i, so that they raise no flag of their own.
  static auto fast(C64x16 z) {
    const auto x = abs(z.re), y = abs(z.im);
    const auto flagged = widen(outOfRange(x) | outOfRange(y) | dwarfs(x, y) | dwarfs(y, x));
    const auto [s, d] = rootOfComparable(select(flagged, 1, x), select(flagged, 1, y));
    return Flagged{principalRoot(z, s, d), flagged};
  }

  static Complex64f element(Complex64f z) {
    if (!isFinite(z.re) || !isFinite(z.im)) return rootOfNonFinite(z);
    const auto [s, d] = rootOfFinite(abs(z.re), abs(z.im));
    return principalRoot(z, s, abs(d));  // rounding down, a d that underflows can be the sum of +0 and -0
  }
};

}  // namespace

ZORVM_KERNEL(Sqrt_64fc_A26, SqrtA50);
ZORVM_KERNEL(Sqrt_64fc_A50, SqrtA50);

}  // namespace zorvm
