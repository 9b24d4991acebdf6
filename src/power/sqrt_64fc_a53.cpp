// The square root of Complex64f elements in full precision: in double-word arithmetic, on parts divided by the power
// of 4 that brings the larger into [1, 4). power/complex_root.h says what s and d are. Largest error 0.502 ulp
// in each part.
#include <algorithm>

#include "core/kernel.h"
#include "numerics/rsqrt.h"
#include "power/complex_root.h"

namespace zorvm {
namespace {

// A scaled part below 2^-70 does not count in |z| + |x|.
constexpr int kNegligibleExponent = -70;

// The product of so many bits with the square of an 11-bit seed is exact.
constexpr int kSeedPartnerBits = 31;

// 1 / sqrt(v) within 2^-9.5, with 11 significant bits.
template <Floating V>
V shortSeed(V v) {
  return widen(leadingBits<11>(rsqrtEstimate(narrow(v))));
}

// The same sum with its high part cut short.
template <int kBits, Floating V>
HiLo<V> resplit(HiLo<V> v) {
  const auto [hi, rest] = splitAfter<kBits>(v.hi);
  return {hi, rest + v.lo};
}

// For high parts of 26 bits.
template <Floating V>
HiLo<V> product(HiLo<V> a, HiLo<V> b) {
  return fastTwoSum(a.hi * b.hi, (a.hi * b.lo + a.lo * b.hi) + a.lo * b.lo);
}

// a^2 + b^2 for a >= b.
template <Floating V>
HiLo<V> norm(V a, V b) {
  const auto [ah, al] = dekkerSplit(a);
  const auto [bh, bl] = dekkerSplit(b);
  const auto heads = fastTwoSum(ah * ah, bh * bh);
  return fastTwoSum(heads.hi, (heads.lo + (ah * al + a * al)) + (bh * bl + b * bl));
}

template <Floating V>
HiLo<V> modulus(V x, V y) {
  const auto n = norm(max(x, y), min(x, y));
  const auto parts = resplit<kSeedPartnerBits>(n);
  const V r = shortSeed(parts.hi);
  return fastTwoSum(parts.hi * r, rsqrtCorrection<7>(parts, r) * n.hi + parts.lo * r);
}

// 1 / sqrt(2 t), with a high part of 26 bits.
template <Floating V>
HiLo<V> inverseRootOfTwice(HiLo<V> t) {
  const auto parts = resplit<kSeedPartnerBits>(HiLo{2 * t.hi, 2 * t.lo});
  const V r = shortSeed(parts.hi);
  return resplit<26>(fastTwoSum(r, rsqrtCorrection<7>(parts, r)));
}

template <Floating V>
struct ScaledRoot {
  V s;
  HiLo<V> inverse;  // 1 / 2s

  // From the scaled magnitudes of the parts.
  static ScaledRoot of(V x, V y) {
    const auto m = modulus(x, y);
    const auto leading = twoSum(m.hi, x);
    const HiLo<V> t = {leading.hi, leading.lo + m.lo};
    const auto inverse = inverseRootOfTwice(fastTwoSum(t.hi, t.lo));
    return {product(resplit<26>(t), inverse).hi, inverse};
  }

  // d, but for a power of 2.
  HiLo<V> quotient(V y) const { return product(dekkerSplit(y), inverse); }
};

// ---- Single elements, with the exponents kept apart as integers ----

// A magnitude as significand * 2^exponent, with an even exponent and a significand in [1, 4), or zero.
struct Decomposed {
  double significand;
  int exponent;

  static Decomposed of(double v) {
    constexpr int kExponentOfZero = -1176;  // negligible beside every subnormal
    if (v == 0) return {0, kExponentOfZero};
    const int shift = isSubnormal(v) ? Format<double>::kFractionBits : 0;
    const double normal = v * powerOfTwo<double>(shift);
    const int e = asSigned(exponentField(normal)) - Format<double>::kBias - shift;
    return {significandIn(normal, (e & 1) != 0 ? 2 : 1), e & ~1};
  }

  double over(int unit) const {
    return exponent - unit < kNegligibleExponent ? 0 : significand * powerOfTwo<double>(exponent - unit);
  }
};

// (d.hi + d.lo) * 2^k. What the rounding of a subnormal result leaves out is added back, together with d.lo.
double scaleQuotient(HiLo<double> d, int k) {
  constexpr int kVanishing = -1076, kNormal = -1022, kHeadroom = 200;
  const int exponent = asSigned(exponentField(d.hi)) - Format<double>::kBias + k;
  if (exponent < kVanishing) return 0;
  const auto scale = [k](double v) { return (v * powerOfTwo<double>(k + kHeadroom)) * powerOfTwo<double>(-kHeadroom); };
  const double rounded = scale(d.hi);
  if (exponent >= kNormal) return rounded;
  const double back = (rounded * powerOfTwo<double>(kHeadroom)) * powerOfTwo<double>(-k - kHeadroom);
  return rounded + scale((d.hi - back) + d.lo);
}

// The values of C99 Annex G, without arithmetic and so without flags.
Complex64f SqrtInfNaN_64fc(Complex64f z) {
  constexpr double kInf = kInfinity<double>;
  constexpr double kQuietBit = 0x0008000000000000_f64;
  if (isInfinite(z.im)) return {kInf, z.im};
  if (isInfinite(z.re)) {
    if (isFinite(z.im)) return principalRoot(z, kInf, 0);
    return signBit(z.re) ? Complex64f{z.im, kInf} : Complex64f{kInf, z.im};
  }
  const double nan = orBits(isNaN(z.re) ? z.re : z.im, kQuietBit);
  return {nan, orBits(nan, signOf(z.im))};
}

struct SqrtA53 : LaneMaskKernel {
  static constexpr int kLanes = 16;  // the formula is one long chain
  // Between these the scales and all terms of d are normal. A smaller x beside such a y does no harm, nor does y = 0.
  static constexpr double kSmallestPart = 0x1p-500;
  static constexpr double kLargestPart = 0x1p500;

  // {s, d}. The results are those of `element`.
  static Pair<F64x16> rootOfModerate(F64x16 x, F64x16 y) {
    // 2^k, where the larger part is in [4^k, 4^(k + 1)): the mean of two encodings has the mean of their exponents.
    const auto up = fromWords((highWord(max(x, y)) + highWord(1.0)) >> 1 & highWord(Format<double>::kExponentMask));
    const auto down = reciprocalBinade(up);
    const auto negligible = (up * up) * powerOfTwo<double>(kNegligibleExponent);
    const auto scaled = [&](F64x16 part) { return zeroIf(part < negligible, part) * (down * down); };

    const auto root = ScaledRoot<F64x16>::of(scaled(x), scaled(y));
    return {root.s * up, abs(root.quotient(y).hi) * down};  // rounding down, y = 0 gives -0
  }

  // Flagged lanes compute the root of 1 + i, so that they raise no flag of their own.
  static auto fast(C64x16 z) {
    const auto x = abs(z.re), y = abs(z.im);
    const auto flagged = notAtMost(x, kLargestPart) | outside(select(y == 0, x, y), kSmallestPart, kLargestPart);
    const auto [s, d] = rootOfModerate(select(flagged, 1, x), select(flagged, 1, y));
    return Flagged{principalRoot(z, s, d), flagged};
  }

  static Complex64f element(Complex64f z) {
    if (!isFinite(z.re) || !isFinite(z.im)) return SqrtInfNaN_64fc(z);
    if (z.re == 0 && z.im == 0) return {0, signOf(z.im)};
    const auto x = Decomposed::of(abs(z.re)), y = Decomposed::of(abs(z.im));
    const int unit = std::max(x.exponent, y.exponent);
    const auto root = ScaledRoot<double>::of(x.over(unit), y.over(unit));
    return principalRoot(z, root.s * powerOfTwo<double>(unit / 2),
                         scaleQuotient(root.quotient(y.significand), y.exponent - unit / 2));
  }
};

}  // namespace

ZORVM_KERNEL(Sqrt_64fc_A53, SqrtA53);

}  // namespace zorvm
