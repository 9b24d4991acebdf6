// What Asin and Acos share. With a = |x| and w = (1 - a) / 2, both come from one arc sine of at most 1/2:
//
//   a < 1/2:    asin a = a + a P(a^2)
//   otherwise:  acos a = 2 asin sqrt(w) = s + s P(w), with s = 2 sqrt(w)
//
// The classes differ in the polynomial P and in the way to s.
#pragma once

#include "core/shapes.h"
#include "numerics/double_word.h"
#include "numerics/polynomial.h"

namespace zorvm {

// A NaN is left to the vector path.
template <class V>
struct AsinLanes : LaneMaskKernel {
  static constexpr int kLanes = V::kLanes;

  static auto flagged(V x) { return abs(x) >= 1; }
};

// ---- s = 2 sqrt(w). Each sign is computed as such, since rounding may be directed. ----

template <Floating V>
struct RoundedRoot {
  V half;

  V positive() const { return half + half; }
  V negative() const { return -positive(); }
};

// s = estimate - excess.
template <Floating V>
struct CorrectedRoot {
  V estimate, excess;

  V positive() const { return estimate - excess; }
  V negative() const { return excess - estimate; }
};

// For an estimate r of 1 / sqrt(w) and e = 2 w r^2 - 2, s = 2 w r (1 + e/2)^(-1/2) = 2 w r (1 - e Q(e)). These are Q:
// 1/4 - 3/32 e + 5/128 e^2 - 35/2048 e^3, fitted to the range of e.
inline constexpr float kRootSeries_32f[] = {0x3E800001_f32, 0xBDC00004_f32};
inline constexpr double kRootSeries_64f[] = {0x3FCFFFFFFFFFFF9D_f64, 0xBFB7FFFFFFFFFE97_f64, 0x3FA400006F70D42D_f64,
                                             0xBF918000993B24C3_f64};

// What y = 2 w r has too much, with Q up to e^kDegree.
template <int kDegree, Floating V>
V rootExcess(V y, V e, const auto& series) {
  return hornerOver<kDegree, 0>(e, series) * (y * e);
}

// ---- The classes: `series` is P and `root` is s. The coefficient of z^k is named Pk. ----

struct AsinStepsA11 {
  using V = F32x16;
  static constexpr float kP0To2[] = {0x380561A3_f32, 0x3E2876B2_f32, 0x3DC4C6AE_f32};

  static V series(V z) { return polynomial(z, kP0To2); }
  static RoundedRoot<V> root(V w) { return {sqrt(w)}; }
};

struct AsinStepsA21 {
  using V = F32x16;
  static constexpr float kP1 = 0x3E2AAAFF_f32;
  static constexpr float kP2To5[] = {0x3D997C12_f32, 0x3D3A9AB4_f32, 0x3CC32A6B_f32, 0x3D2EDC07_f32};

  static V series(V z) { return (polynomialByPairs(z, kP2To5) * z + kP1) * z; }
  static RoundedRoot<V> root(V w) { return {sqrt(w)}; }
};

struct AsinStepsA24 {
  using V = F32x16;
  static constexpr int kShortBits = 11;  // so that the product with r is exact

  static V series(V z) { return AsinStepsA21::series(z); }

  static CorrectedRoot<V> root(V w) {
    const V r = rsqrtEstimate(w);
    const auto [vHi, vLo] = splitAfter<kShortBits>(w + w);
    const V yHi = vHi * r, yLo = vLo * r;
    const auto [top, middle] = splitAfter<kShortBits>(yHi);
    const V e = ((top * r - 2) + yLo * r) + middle * r;
    return {yHi, rootExcess<1>(yHi + yLo, e, kRootSeries_32f) - yLo};
  }
};

struct AsinStepsA26 {
  using V = F64x16;
  static constexpr double kP1To6[] = {0x3FC5555480C83A45_f64, 0x3FB33399EBF85B6A_f64, 0x3FA6C8ED2A4CCE54_f64,
                                      0x3FA056B4151FA155_f64, 0x3F8CE147EA9E9282_f64, 0x3FA36C5AF645A11E_f64};

  static V series(V z) { return polynomialByPairs(z, kP1To6) * z; }

  static CorrectedRoot<V> root(V w) {
    const V r = widen(rsqrtEstimate(narrow(w)));
    const V y = (w + w) * r;
    return {y, rootExcess<1>(y, y * r - 2, kRootSeries_64f)};
  }
};

struct AsinStepsA50 {
  using V = F64x8;
  static constexpr double kP1To2[] = {0x3FC555555555529C_f64, 0x3FB333333337E0DE_f64};
  static constexpr double kP3To4[] = {0x3FA6DB6DB3B445F8_f64, 0x3F9F1C72E13AD8BE_f64};
  static constexpr double kP5To8[] = {0x3F96E89CEBDEFADD_f64, 0x3F91C6DCF538AD2E_f64, 0x3F8C6DBBCB88BD57_f64,
                                      0x3F88F8DC2AFCCAD6_f64};
  static constexpr double kP9To12[] = {0x3F7A583395D45ED5_f64, 0x3F943F44BFBC3BAE_f64, 0xBF90FB17F7DBB0ED_f64,
                                       0x3FA07520C70EB909_f64};

  // The terms of P from z^3 up, over z^3.
  static V higherTerms(V z) {
    const V z2 = z * z;
    const V fromFifth = polynomialByPairs(z, kP9To12) * (z2 * z2) + polynomialByPairs(z, kP5To8);
    return fromFifth * z2 + polynomial(z, kP3To4);
  }

  static V series(V z) { return (higherTerms(z) * (z * z) + polynomial(z, kP1To2)) * z; }
  static RoundedRoot<V> root(V w) { return {sqrt(w)}; }
};

struct AsinStepsA53 {
  using V = F64x8;
  static constexpr auto& kP1To2 = AsinStepsA50::kP1To2;
  static constexpr int kShortBits = 27;  // so that two products with r are exact

  static V series(V z) { return horner(z, AsinStepsA50::higherTerms(z), kP1To2[1], kP1To2[0]) * z; }

  static CorrectedRoot<V> root(V w) {
    const V r = widen(rsqrtEstimate(narrow(w)));
    const auto [vHi, vLo] = splitAfter<kShortBits>(w + w);
    const V yHi = vHi * r, yLo = vLo * r;
    const V e = (yHi * r - 2) + yLo * r;
    return {yHi, rootExcess<3>(yHi + yLo, e, kRootSeries_64f) - yLo};
  }
};

// ---- Both halves of the domain at once ----

template <class Steps>
struct AsinReduction {
  using V = typename Steps::V;
  static constexpr LaneOf<V> kHalf = 0.5;

  explicit AsinReduction(V x) : AsinReduction(abs(x), kHalf - abs(x) * kHalf) {}

  // The same numbers, with w = n/2 + 1/2 from n = -|x|: a NaN argument then reaches w and P with its sign set.
  static AsinReduction fromNegated(V x) {
    const V n = -abs(x);
    return AsinReduction(abs(x), n * kHalf + kHalf);
  }

  // s P + rest. A NaN argument reaches P whole, but not s, so the NaN of P is made to win.
  V beyondLinear(V s, V rest) const { return orderedAdd(orderedMul(p, s), rest); }

  V a;
  V w;
  decltype(a < w) small = a < kHalf;
  V p = Steps::series(min(a * a, w));  // a^2 and w cross at a = 1/2
  decltype(Steps::root(w)) root = Steps::root(w);

 private:
  AsinReduction(V magnitude, V halfComplement) : a(magnitude), w(halfComplement) {}
};

}  // namespace zorvm
