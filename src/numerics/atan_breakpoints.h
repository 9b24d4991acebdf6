// The arc tangent of the full classes: atan(y / x) = atan b + atan t, with t = (y - b x) / (x + b y) for the
// nearest of four slopes b, and t = -x / y near the vertical. Both atan b and t are carried in two parts.
#pragma once

#include "numerics/atan_common.h"
#include "numerics/polynomial.h"
#include "numerics/tables/atan_breakpoints.h"

namespace zorvm {

// Each lane's row of a table like AtanBreakpointTable.
template <Real T, int N>
struct Breakpoint {
  using V = Vec<T, N>;
  V slope, angleHi, angleLo;
  Mask<T, N> vertical;

  // Mask k has the lanes beyond row k. Five rows are quicker to blend than to gather.
  Breakpoint(const T (&table)[5][3], const Mask<T, N> (&beyond)[4]) : vertical(beyond[3]) {
    const auto column = [&](int k) {
      const V lower = select(beyond[1], table[2][k], keepIf(beyond[0], table[1][k]));
      return select(beyond[2], select(beyond[3], table[4][k], table[3][k]), lower);
    };
    slope = column(0);
    angleHi = column(1);
    angleLo = column(2);
  }

  V numerator(V y, V x) const { return zeroIf(vertical, y) - slope * x; }
  V denominator(V y, V x) const { return zeroIf(vertical, x) + slope * y; }

  // offset + atan b + atan t, smallest terms first, given beyondLinear = atan t - t.
  V angle(HiLo<V> t, V beyondLinear, V offset) const {
    return ((((angleLo + t.lo) + offset) + beyondLinear) + t.hi) + angleHi;
  }
};

// ---- Binary32 ----

// The slopes are 0, 1/2, 1 and 2, whose products are exact; the high parts have 21 bits.
inline constexpr float kAtanBreakpoints_32f[5][3] = {{0, 0, 0},
                                                     {0.5f, 0x3EED6338_f32, 0x31AC3768_f32},
                                                     {1, 0x3F490FD8_f32, 0x34288858_f32},
                                                     {2, 0x3F8DB710_f32, 0xB4DA2880_f32},
                                                     {1, 0x3FC90FD8_f32, 0x34A88858_f32}};

// n / d to 45 bits, computed in binary64: with p = r d for the estimate r, 1 / d = r (2 - p) (1 + (1 - p)^2).
template <int N>
HiLo<Vec<float, N>> twoPartQuotient(Vec<float, N> n, Vec<float, N> d) {
  const auto r = widen(reciprocalEstimate(d));
  const auto p = r * widen(d);
  const auto g = 2 - p;
  const auto [hi, lo] = splitAfter<24>(widen(n) * (((p * p + (g - p)) * g) * r));
  return {narrow(hi), narrow(lo)};
}

// atan(y / x) + offset, for positive y and x and a tiny offset. |t| <= 3/8.
template <int N>
Vec<float, N> preciseAngle(Vec<float, N> y, Like<Vec<float, N>> x, Like<Vec<float, N>> offset = 0) {
  static constexpr float kBorders[] = {0.375f, 0.72f, 1.75f, 2.6875f};
  // (atan t - t) / t^3 in powers of t^2.
  static constexpr float kSeries[] = {0xBEAAAA6C_f32, 0x3E4CAA3B_f32, 0xBE0F4E4E_f32, 0x3DAE1329_f32};

  const Breakpoint<float, N> row(
      kAtanBreakpoints_32f, {y >= x * kBorders[0], y >= x * kBorders[1], y >= x * kBorders[2], y > x * kBorders[3]});
  const auto t = twoPartQuotient(row.numerator(y, x), row.denominator(y, x));
  return row.angle(t, twoChainsTimesX(t.hi * t.hi, kSeries) * t.hi, offset);
}

// ---- Binary64 ----

// n / d for high parts of 26 bits. The high part of the result is an exact product, but has only 11 correct bits.
template <Floating V>
HiLo<V> twoPartQuotient(HiLo<V> n, HiLo<V> d) {
  const auto [r, c] = correctedSeed<6>(d);
  return {r * n.hi, (c * n.hi + c * n.lo) + r * n.lo};
}

// atan(y / x) + offset, for positive y and x and a tiny offset. |t| <= 7/16, or a little more: the borders are
// compared with the upper word of y alone.
template <int N>
Vec<double, N> preciseAngle(Vec<double, N> y, Like<Vec<double, N>> x, Like<Vec<double, N>> offset = 0) {
  static constexpr double kBorders[] = {0.4375, 0.6875, 1.1875, 2.4375};
  // (atan t - t) / t^3 in powers of t^2.
  static constexpr double kSeries[] = {0xBFD5555555555552_f64, 0x3FC9999999998F43_f64, 0xBFC2492492441A21_f64,
                                       0x3FBC71C719F99F96_f64, 0xBFB745D119677A4F_f64, 0x3FB3B132B731E73A_f64,
                                       0xBFB1108D326C68ED_f64, 0x3FAE12F1EDF7C393_f64, 0xBFAA9E755CA13D23_f64,
                                       0x3FA6AD5558FE19C9_f64, 0xBFA04CD71F92185E_f64, 0x3F8BE4FBE6733718_f64};

  const auto top = leadingBits<21>(y);
  const Breakpoint<double, N> row(AtanBreakpointTable, {top > x * kBorders[0], top > x * kBorders[1],
                                                        top > x * kBorders[2], top > x * kBorders[3]});
  const auto [yHi, yLo] = dekkerSplit(y);
  const auto [xHi, xLo] = dekkerSplit(x);
  const auto t = twoPartQuotient(shortenedSum(row.numerator(yHi, xHi), row.numerator(yLo, xLo)),
                                 shortenedSum(row.denominator(yHi, xHi), row.denominator(yLo, xLo)));
  const auto rounded = t.lo + t.hi;
  return row.angle(t, twoChainsTimesX(rounded * rounded, kSeries) * rounded, offset);
}

// ---- All four quadrants ----

template <Real T>
inline constexpr HiLo<T> kPiInParts = {0x400921FB54442D18_f64, 0x3CA1A64000000000_f64};
template <>
inline constexpr HiLo<float> kPiInParts<float> = {0x40490FE0_f32, 0xB5ABBBD3_f32};

// The angle of (x, y). On the left it is pi.hi - (angle - pi.lo).
template <Floating V>
V preciseAtan2(V y, V x) {
  constexpr auto kPi = kPiInParts<LaneOf<V>>;
  return toQuadrant(preciseAngle(abs(y), abs(x), keepIf(x < 0, -kPi.lo)), y, x, kPi.hi);
}

}  // namespace zorvm
