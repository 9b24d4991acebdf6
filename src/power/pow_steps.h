// Small steps from which the logarithms and exponentials of Pow and Powx are made.
#pragma once

#include "numerics/exp_reduction.h"

namespace zorvm {

inline constexpr double Log2eHi = 0x3FF7154740000000_f64;  // log2 e cut to 23 bits

// A table index from the bits kField of a word, of which the lowest only serves to round the others.
template <uint32_t kField, class Word>
Word roundedIndex(Word word) {
  constexpr int kLowest = std::countr_zero(kField);
  return ((word & kField) + (1U << kLowest)) >> (kLowest + 1);
}

// The k that puts x / 2^k in [start, 2 start), for a positive normal x and a start whose low word is zero.
template <Floating V>
V exponentFrom(V x, double start) {
  return toReal<double>(asSigned(highWord(x) - highWord(start)) >> 20);
}

// A positive number as value * 2^exponent with a normal value. Denormals-are-zero has no effect on this.
struct Normalised {
  double value, exponent;
};

inline Normalised normalise(double a) {
  if (isSubnormal(a)) return {static_cast<double>(asSigned(bits(a))), -1074};
  return {a, 0};
}

}  // namespace zorvm
