// The x87 extended format, in which the complex kernels compute: 64 significant bits, 15 bits of exponent.
//
// Everything in this folder runs under X87ExtendedGuard. Values come from a few operations on binary64 numbers, so
// they stay far inside the exponent range: no routine takes an extended subnormal or a signalling NaN.
#pragma once

#include "numerics/double_word.h"
#include "numerics/extended_fields.h"
#include "numerics/flags.h"

namespace zorvm {

using ExtValue = long double;
using ExtPair = HiLo<ExtValue>;

// ---- The encoding ----

// A normal constant by its encoding: 0x3FFF'8000000000000000_f80 is 1.
consteval ExtValue operator""_f80(const char* text) {
  const auto hexadecimal = [](const char* digits, int count) {
    uint64_t n = 0;
    for (int i = 0; i < count; ++i) n = 16 * n + (digits[i] <= '9' ? digits[i] - '0' : digits[i] - 'A' + 10);
    return n;
  };
  const auto signAndExponent = static_cast<int>(hexadecimal(text + 2, 4));
  const int exponent = (signAndExponent & ExtFormat::kExponentMask) - ExtFormat::kBias;
  ExtValue x = hexadecimal(text + 7, 16) * 0x1p-63L;
  for (int e = 0; e < exponent; ++e) x *= 2;
  for (int e = 0; e > exponent; --e) x /= 2;
  return (signAndExponent & ExtFormat::kSignMask) != 0 ? -x : x;
}

// The positive number of that significand and exponent.
inline ExtValue extFromFields(uint64_t significand, int exponent) {
  const auto field = static_cast<uint16_t>(exponent + ExtFormat::kBias);
  ExtValue x;
  std::memcpy(&x, &significand, sizeof significand);
  std::memcpy(reinterpret_cast<char*>(&x) + sizeof significand, &field, sizeof field);
  return x;
}

inline ExtValue extPowerOfTwo(int n) { return extFromFields(ExtFormat::kIntegerBit, n); }

inline bool signBit(const ExtValue& x) { return (signAndExponentOf(x) & ExtFormat::kSignMask) != 0; }
inline bool isZero(const ExtValue& x) { return significandOf(x) == 0; }
inline bool isFinite(const ExtValue& x) { return exponentOf(x) <= ExtFormat::kBias; }
inline bool isInfinite(const ExtValue& x) { return !isFinite(x) && significandOf(x) == ExtFormat::kIntegerBit; }
inline bool isNaN(const ExtValue& x) { return !isFinite(x) && significandOf(x) != ExtFormat::kIntegerBit; }

// In one test, which lets the usual argument skip a ladder of special values.
inline bool isPositiveFinite(const ExtValue& x) {
  return !outside(asUnsigned(signAndExponentOf(x)), 1, ExtFormat::kExponentMask - 1);
}

// x loaded into the x87 unit, which makes a signalling NaN quiet and ignores denormals-are-zero. After a plain
// conversion the compiler is free to skip the load, or to compute in the vector unit.
inline ExtValue extended(double x) { return opaque(ExtValue(x)); }

// x, which the compiler may not put off computing until it is needed. The processor looks only some 35 operations of
// the x87 unit ahead, each of which takes several cycles, so the order of independent work decides how much of it
// overlaps.
inline ExtValue computedHere(ExtValue x) {
  asm volatile("" : : "f"(x));
  return x;
}

// ---- Signs ----

inline ExtValue ExtAbs(ExtValue x) { return __builtin_fabsl(x); }

// -1 or +1. A product with it changes a sign without a branch, and leaves a NaN alone.
inline double signFactor(bool negative) {
  static constexpr double kFactors[] = {1, -1};
  return kFactors[negative];
}

// ---- Multiples and splits ----

struct ExtMultiple {
  ExtValue value;
  int n;
};

// The multiple n 2^kExponent nearest to t, for |n| < 2^31.
template <int kExponent>
ExtMultiple nearestMultiple(ExtValue t) {
  constexpr double kShifter = 1.5 * powerOfTwo<double>(63 + kExponent);
  const ExtValue shifted = t + kShifter;
  return {shifted - kShifter, asSigned(lowWord(significandOf(shifted)))};
}

// x rounded to at most kBits significant bits, and the rest. The shifter is x times 1.5 * 2^(64 - kBits).
template <int kBits>
ExtPair splitHead(ExtValue x) {
  constexpr double kFactor = 1.5 * powerOfTwo<double>(64 - kBits);
  return splitByShifter(x, kFactor * x);
}

// x rounded to a multiple of 2^kExponent, and the rest.
template <int kExponent>
ExtPair splitAt(ExtValue x) {
  constexpr double kShifter = 1.5 * powerOfTwo<double>(63 + kExponent);
  return splitByShifter(x, kShifter);
}

// ---- Flags of the x87 unit; each function returns the result that goes with its flag ----

inline constexpr ExtValue kExtHuge = 0x1p10000L;
inline constexpr ExtValue kExtTiny = 0x1p-10000L;

// +Inf and +0, both with inexact.
inline ExtValue extOverflow() { return opaque(opaque(kExtHuge) * kExtHuge); }
inline ExtValue extUnderflow() { return opaque(opaque(kExtTiny) * kExtTiny); }

// +Inf.
inline ExtValue extDivideByZero() { return opaque(1 / extended(0)); }

// The default NaN.
inline ExtValue extInvalid() { return opaque(extended(kInfinity<double>) * extended(0)); }

// x, standing for a number that only rounds to it.
inline ExtValue extInexact(ExtValue x) {
  discard(extended(1) + kExtTiny);
  return x;
}

// Below 2^kTinyExponent, a function f(x) = f(0) + O(x^2) or x + O(x^2) rounds to that first term.
inline constexpr int kTinyExponent = -75;

// The result for such an x: exact only at zero.
inline ExtValue firstTerm(ExtValue term, ExtValue x) { return isZero(x) ? term : extInexact(term); }

}  // namespace zorvm
