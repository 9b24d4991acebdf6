// The factors of e^(x + iy) = e^x (cos y + i sin y) as unrounded binary64 sums, for the full classes of both
// precisions.
#pragma once

#include "complex/front_end.h"
#include "explog/tables/complex_exp.h"
#include "explog/tables/exp2.h"
#include "numerics/double_word.h"
#include "numerics/exp_reduction.h"
#include "numerics/nearest_integer.h"
#include "numerics/polynomial.h"
#include "simd/gather.h"

namespace zorvm {

using ComplexExpLanes = FrontEnd<ComplexExp, MapKernel>;

// Both parts must be smaller than this: then e^x is far inside the binary64 range, and three parts of pi reduce y.
inline constexpr float kComplexExpLimit = 512;

// The imaginary part of the result: a zero y keeps its sign, which the reduction would lose.
template <Floating V>
V passZeroThrough(V y, V im) {
  return select(y == 0, signOf(y), im);
}

// (hi + lo) * scale, where the scale is a power of two.
template <Floating V>
struct ScaledSum {
  V hi, lo, scale;
};

// e^x = 2^(n/64) * e^r, with n = round(64 x / ln 2) and |r| <= ln 2 / 128. The series is that of (e^r - 1 - r) / r^2.
template <Floating V>
ScaledSum<V> expInParts(V x, const auto& series) {
  const auto [n, nBits] = nearestInteger(x * InvLn2x64);
  const V r = (x - n * Ln2x64Hi) - n * Ln2x64Lo;
  const V p = polynomial(r, series) * r * r + r;
  const auto index = lowWord(nBits);
  const auto [hi, rel] = gather(Exp2FracRelTable64, index & 63);
  return {hi, (p + rel) * hi, fromWords(((index & ~63) << 14) + highWord(1.0))};  // 2^floor(n / 64)
}

// y = n pi/32 + r, with |r| <= pi/64. kTerms terms of each Taylor series follow the leading one.
template <Floating V, int kTerms>
class ReducedAngle {
 public:
  explicit ReducedAngle(V y) {
    const auto [n, nBits] = nearestInteger(y * InvPiOver32);
    const V a = y - n * PiOver32Hi, middle = n * PiOver32Mid;
    r_.hi = a - middle;
    r_.lo = ((a - r_.hi) - middle) - n * PiOver32Lo;
    n_ = lowWord(nBits);

    const V square = r_.hi * r_.hi;
    sinMinusR_ = hornerOver<kTerms - 1, 0>(square, kSinSeries) * square * r_.hi;
    cosMinusOne_ = hornerOver<kTerms - 1, 0>(square, kCosSeries) * square;
  }

  HiLo<V> sin() const { return sinFromRow(n_); }
  HiLo<V> cos() const { return sinFromRow(n_ + kRowsPerQuadrant); }

 private:
  using Index = Vec<uint32_t, V::kLanes>;

  static constexpr double InvPiOver32 = 0x40245F306DC9C883_f64;
  static constexpr double PiOver32Hi = 0x3FB921FB54400000_f64;  // the products of n with the first two parts are exact
  static constexpr double PiOver32Mid = 0x3D90B4611A600000_f64;
  static constexpr double PiOver32Lo = 0x3B63198A2E037073_f64;
  static constexpr uint32_t kRowsPerQuadrant = 16;
  static constexpr double kSinSeries[] = {0xBFC5555555555555_f64, 0x3F81111111111111_f64, 0xBF2A01A01A01A01A_f64,
                                          0x3EC71DE3A556C734_f64};  // -1/3!, 1/5!, ...
  static constexpr double kCosSeries[] = {-0.5, 0x3FA5555555555555_f64, 0xBF56C16C16C16C17_f64,
                                          0x3EFA01A01A01A01A_f64};  // -1/2!, 1/4!, ...

  // sin(t + r) = sin t + r cos t + (sin r - r) cos t + (cos r - 1) sin t. The first two terms may cancel, so they are
  // summed with their errors; cosHi * r is exact.
  HiLo<V> sinFromRow(Index row) const {
    const auto [cosLo, sinHi, sinLo, cosHi] = gather(ExpSinCosTable64, row & 63);
    const V cosT = cosLo + cosHi;
    const HiLo<V> first = fastTwoSum(sinHi, cosHi * r_.hi);
    const HiLo<V> second = fastTwoSum(first.hi, cosLo * r_.hi);
    const V lowParts = r_.lo * (cosT - sinHi * r_.hi) + sinLo;
    return {second.hi, (((lowParts + first.lo) + second.lo) + sinMinusR_ * cosT) + cosMinusOne_ * sinHi};
  }

  Index n_;
  HiLo<V> r_;
  V sinMinusR_, cosMinusOne_;
};

}  // namespace zorvm
