// Operations that exist for the IEEE flags they raise, and barriers that keep the compiler from folding or moving
// floating-point work.
#pragma once

#include "numerics/bits.h"

namespace zorvm {

// x, with its value hidden from the compiler.
template <Real T>
T opaque(T x) {
  asm volatile("" : "+x"(x));
  return x;
}

inline long double opaque(long double x) {
  asm volatile("" : "+t"(x));
  return x;
}

// x converted to binary64 in the vector unit, which follows denormals-are-zero: once a kernel is inlined, GCC would
// otherwise load a binary32 straight into the x87 unit, which ignores it. Unlike opaque, this orders nothing else.
inline double widenedInVectorUnit(float x) {
  double y = x;
  asm("" : "+x"(y));
  return y;
}

// Makes the compiler carry out the computation of x, although nothing reads it.
template <class T>
void discard(T x) {
  [[maybe_unused]] volatile T sink = x;
}

// A NaN made quiet, raising invalid if it was signalling; any other x times 1.
template <Real T>
T quiet(T x) {
  return x * opaque(T(1));
}

// Each of these raises its flags in MXCSR and returns the operation's result, which a caller may deliver or ignore.
// Overflow and underflow come with inexact, and their results follow the rounding mode.
template <Real T = double>
T raiseOverflow() {
  return opaque(opaque(kLargest<T>) * kLargest<T>);
}

template <Real T = double>
T raiseUnderflow() {
  return opaque(opaque(kSmallestNormal<T>) * kSmallestNormal<T>);
}

// 1, or the number below it.
template <Real T = double>
T raiseInexact() {
  return opaque(opaque(T(1)) - kSmallestNormal<T>);
}

// +Inf.
template <Real T = double>
T raiseDivideByZero() {
  return opaque(T(1) / opaque(T(0)));
}

// The default NaN.
template <Real T = double>
T raiseInvalid() {
  return opaque(opaque(T(0)) / opaque(T(0)));
}

}  // namespace zorvm
