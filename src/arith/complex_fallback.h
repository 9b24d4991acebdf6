// Complex arithmetic on any operands, in the x87 unit, which the caller has set to 64 bits and round to nearest.
#pragma once

#include "zorvm.h"

namespace zorvm {

Complex64f MulFallback_64fc(Complex64f a, Complex64f b);
Complex64f MulByConjFallback_64fc(Complex64f a, Complex64f b);
Complex64f DivFallback_64fc(Complex64f a, Complex64f b);

}  // namespace zorvm
