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

}  // namespace zorvm
