// The arc tangent of the lower classes: atan(y / x) = pi/2 + atan(-x / y) above the diagonal, so one polynomial on
// [-1, 1] serves the quadrant.
#pragma once

#include "numerics/atan_common.h"
#include "numerics/polynomial.h"

namespace zorvm {

// atan(t) / t in powers of t^2, for |t| <= 1.
inline constexpr float kAtanSeriesA11[] = {0x3F7FF145_f32, 0xBEA6A8A3_f32, 0x3E1E481B_f32, 0xBD324820_f32};
inline constexpr float kAtanSeriesA21[] = {0x3F800000_f32, 0xBEAAAA49_f32, 0x3E4CB79F_f32,
                                           0xBE1161F8_f32, 0x3DD96474_f32, 0xBD987629_f32,
                                           0x3D2BC384_f32, 0xBC7F2631_f32, 0x3B322CC0_f32};
inline constexpr double kAtanSeriesA26[] = {0x3FEFFFFFFEB5A845_f64, 0xBFD55553391CE4C9_f64, 0x3FC999069C08617C_f64,
                                            0xBFC2414862594647_f64, 0x3FBC0236E7018BA7_f64, 0xBFB56FCD7489159A_f64,
                                            0x3FAD6EE2DACE07AF_f64, 0xBF9F791909CB44C4_f64, 0x3F85E36A8CED7474_f64,
                                            0xBF5C95B5AB286A02_f64};
inline constexpr double kAtanSeriesA50[] = {
    0x3FF0000000000000_f64, 0xBFD5555555555544_f64, 0x3FC99999999983A5_f64, 0xBFC2492492439D20_f64,
    0x3FBC71C71AF6E0EA_f64, 0xBFB745D1552C494F_f64, 0x3FB3B1395A5F2E27_f64, 0xBFB110FFB64DF596_f64,
    0x3FAE1D1B2D92FE4D_f64, 0xBFAAECC3D206C0FE_f64, 0x3FA847E55255F2A8_f64, 0xBFA5E82C323DAC77_f64,
    0x3FA3789339B37893_f64, 0xBFA09D5CE4441758_f64, 0x3F9A477637B489E4_f64, 0xBF927D6A3E012D8A_f64,
    0x3F862BA3681DFBBD_f64, 0xBF75A415D6F36C3B_f64, 0x3F604EFB91FB5959_f64, 0xBF41A6D1C4A099AD_f64,
    0x3F18472E14E48A9C_f64, 0xBEDFBF0A01116E8E_f64};

// The octant that takes the points with |y| = |x|.
enum class Diagonal { kFlat, kSteep };

// The angle of (|x|, |y|) as base + atan(numerator / denominator), with |numerator| <= denominator.
template <Floating V>
struct Octant {
  V numerator, denominator, base;

  Octant(V y, V x, Diagonal diagonal) {
    const auto steep = diagonal == Diagonal::kSteep ? abs(y) >= abs(x) : abs(y) > abs(x);
    numerator = select(steep, -abs(x), abs(y));
    denominator = select(steep, abs(y), abs(x));
    base = keepIf(steep, std::numbers::pi_v<LaneOf<V>> / 2);
  }

  // The angle, from the quotient t.
  V angle(V t, const auto& series) const { return twoChains(t * t, series) * t + base; }
};

// The estimate of 1 / d after one Newton step.
template <int N>
Vec<float, N> quickReciprocal(Vec<float, N> d) {
  const auto r = reciprocalEstimate(d);
  return (2 - d * r) * r;
}

// The seed of 1 / d corrected to 33 bits.
template <int N>
Vec<double, N> quickReciprocal(Vec<double, N> d) {
  const auto r = reciprocalSeed(d);
  return r + reciprocalSeries<2>(d * r - 1) * r;
}

// The angle of (|x|, |y|) without a division.
template <Floating V>
V quickAngle(V y, V x, const auto& series, Diagonal diagonal = Diagonal::kFlat) {
  const Octant<V> octant(y, x, diagonal);
  return octant.angle(octant.numerator * quickReciprocal(octant.denominator), series);
}

}  // namespace zorvm
