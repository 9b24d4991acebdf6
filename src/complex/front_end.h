// What makes a complex kernel an export: every element goes through it, whatever the accuracy class.
#pragma once

#include "complex/kernels.h"
#include "core/kernel.h"

namespace zorvm {

// For either element type, and one source or two. On the shape of a vector kernel it serves the flagged elements.
template <auto kKernel, class Shape = ElementKernel>
struct FrontEnd : Shape {
  using Guard = X87ExtendedGuard;

  static Complex64f element(std::same_as<Complex64f> auto... z) { return kKernel(z...); }
  static Complex32f element(std::same_as<Complex32f> auto... z) { return onComplex32f(kKernel, z...); }
};

// The same, with every routine that the kernel calls inlined into it, so that extended values stay in registers rather
// than pass through memory. In the trigonometric and hyperbolic kernels and the arc tangents GCC would then spill
// more than that saves, so they keep their calls.
template <auto kKernel, class Shape = ElementKernel>
struct FlatFrontEnd : FrontEnd<kKernel, Shape> {
  [[gnu::flatten]] static Complex64f element(std::same_as<Complex64f> auto... z) { return kKernel(z...); }
  [[gnu::flatten]] static Complex32f element(std::same_as<Complex32f> auto... z) { return onComplex32f(kKernel, z...); }
};

// Flat only under the Windows convention, which passes every extended argument by pointer to a copy and returns an
// extended result through memory. There the calls of the tangents and the arc tangents cost more than the spills.
#ifdef _WIN32
template <auto kKernel>
using FlatOnWindowsFrontEnd = FlatFrontEnd<kKernel>;
#else
template <auto kKernel>
using FlatOnWindowsFrontEnd = FrontEnd<kKernel>;
#endif

}  // namespace zorvm
