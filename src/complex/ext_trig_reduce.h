// The reduction of an angle a >= 0 to a - n pi/4, where n is its octant rounded up to an even number.
#pragma once

#include "complex/extended.h"

namespace zorvm {

// pi/4 in parts whose products with n are exact: three serve below 2^17, five below 2^30, and beyond that
// ExtTrigReduce takes over.
inline constexpr int kFivePartExponent = 17;
inline constexpr int kHugeAngleExponent = 30;
inline constexpr double kQuarterPiIn3[] = {0x3FE921FB54442D00_f64, 0x3CE8469898CC5180_f64, 0xB9DFC8F8CBB5BF6C_f64};
inline constexpr double kQuarterPiIn5[] = {0x3FE921FB54400000_f64, 0x3DC0B4611A600000_f64, 0x3B93198A2E000000_f64,
                                           0x396B839A25200000_f64, 0x37027044533E63A0_f64};

// n, for a < 2^30. Near the edge of an octant it may be that of the neighbour.
inline unsigned evenOctantOf(ExtValue a) {
  constexpr double kFourOverPi = 0x3FF45F306DC9C883_f64;
  return (static_cast<int>(a * kFourOverPi) + 1) & ~1U;
}

inline constexpr unsigned kQuarterTurn = 2, kHalfTurn = 4;

// Whether sine and cosine trade places between y and n pi/4 + y.
inline bool tradesPlaces(unsigned n) { return (n & kQuarterTurn) != 0; }

struct ReducedAngle {
  unsigned n;  // right modulo 8
  ExtPair y;   // at most about pi/4 in magnitude
};

// For a binary64 number a >= 2^30. The high part of the result has at most 52 bits.
ReducedAngle ExtTrigReduce(ExtValue a);

// The same angle with a high part of at most kBits bits.
template <int kBits>
ReducedAngle withShortHead(const ReducedAngle& angle) {
  const auto [hi, lo] = splitHead<kBits>(angle.y.hi);
  return {angle.n, {hi, lo + angle.y.lo}};
}

}  // namespace zorvm
