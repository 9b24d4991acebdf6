// Reduction of any finite argument modulo 2 pi, in vectors (Payne and Hanek). The significand is multiplied by the
// window of the bits of 1 / (2 pi) that its exponent selects: earlier bits give whole turns, later ones too little.
#pragma once

#include "numerics/angle_reduction.h"
#include "numerics/double_word.h"
#include "simd/gather.h"
#include "trig/tables/pi_bits.h"

namespace zorvm {

namespace turns {

// A turn in steps, and in radians.
template <Real T>
struct Turn {
  int steps;
  T hi, lo;  // 2 pi, with a high part of at most half the bits
};

// The upper two of the lower three words of m * window: the fraction of a turn, too small by less than three units.
template <std::unsigned_integral U, int N>
HiLo<Vec<U, N>> fractionOfProduct(Vec<U, N> m, const std::array<Vec<U, N>, 3>& window) {
  using Word = Vec<U, N>;
  static constexpr int kHalf = 4 * sizeof(U);
  const auto high = [](Word w) { return w >> kHalf; };
  const auto low = [](Word w) { return w & ((U{1} << kHalf) - 1); };
  // Long multiplication in half words. A column takes the products of m with one digit and a share of the next.
  const auto column = [&](Word carry, Word digit, Word nextDigit) {
    return high(carry) + high(mulLowHalves(m, digit)) + mulLowHalves(high(m), digit) + low(mulLowHalves(m, nextDigit));
  };
  const auto& [w0, w1, w2] = window;
  const Word c0 = column(mulLowHalves(high(m), w2), high(w2), w1);
  const Word c1 = column(c0, w1, high(w1));
  const Word c2 = column(c1, high(w1), w0);
  const Word c3 = column(c2, w0, high(w0));
  return {c3 << kHalf | low(c2), c1 << kHalf | low(c0)};
}

// That fraction with the given sign, cut exactly into three numbers. The first has one whole turn added.
template <Real T, int N>
std::array<Vec<T, N>, 3> toReals(HiLo<Vec<BitsOf<T>, N>> fraction, Vec<T, N> sign) {
  constexpr int kBits = Format<T>::kFractionBits;
  constexpr int kSpare = 8 * sizeof(T) - kBits;
  // The low bits of `field` as a binary fraction of `unit`.
  const auto piece = [sign](auto field, T unit) {
    return (significandIn(fromBits(field), unit) | sign) - (sign | unit);
  };
  return {significandIn(fromBits(fraction.hi >> kSpare), 1) | sign,
          piece(fraction.hi << (kBits - kSpare) | fraction.lo >> 2 * kSpare, powerOfTwo<T>(-kBits)),
          piece(fraction.lo << (kBits - 2 * kSpare), powerOfTwo<T>(-2 * kBits))};
}

template <Floating V>
HiLo<V> toRadians(HiLo<V> turns, Turn<LaneOf<V>> turn) {
  const auto [head, rest] = dekkerSplit(turns.hi);
  return fastTwoSum(head * turn.hi,
                    (rest * turn.hi + head * turn.lo) + (turns.lo * (turn.hi + turn.lo) + rest * turn.lo));
}

template <Floating V, class Table>
SteppedAngle<V> reduce(V x, const Table& windows, Turn<LaneOf<V>> turn) {
  using T = LaneOf<V>;
  constexpr T kTiny = 0x1p-20;  // up to here x is its own remainder, and the window would be too short for it

  const auto significand = bits(significandIn(x, kSmallestNormal<T>));
  const auto [lead, middle, tail] =
      toReals(fractionOfProduct(significand, gather(windows, exponentField(x))), signOf(x));
  const auto [steps, stepBits] = shiftedInteger(lead * T(turn.steps));
  const auto [sum, error] = fastTwoSum(lead - steps * (T(1) / turn.steps), middle);
  const auto [hi, lo] = toRadians(HiLo{sum, error + tail}, turn);
  const auto tiny = abs(x) <= kTiny;
  return {stepBits, select(tiny, x, hi), zeroIf(tiny, lo)};
}

}  // namespace turns

// x in steps of 2 pi / 256. Infinities and NaNs give meaningless results.
inline SteppedAngle<F32x8> TrigReduceTwoPi_32f(F32x8 x) {
  return turns::reduce(x, InvTwoPiBits_32f, {256, 0x40C91000_f32, 0xB795777A_f32});
}

// x in steps of 2 pi / 512.
inline SteppedAngle<F64x4> TrigReduceTwoPi_64f(F64x4 x) {
  return turns::reduce(x, InvTwoPiBits_64f, {512, 0x401921FB54000000_f64, 0x3E310B4611A62633_f64});
}

}  // namespace zorvm
