// The complex kernels: one Complex64f element, computed in the x87 extended format and rounded once. They take any
// argument, give the special values of C99 Annex G, raise IEEE flags and have no status.
//
// Callers must run under X87ExtendedGuard. The few binary64 operations follow the caller's MXCSR.
#pragma once

#include "numerics/flags.h"
#include "zorvm.h"

namespace zorvm {

Complex64f ComplexSqrt(Complex64f z);
Complex64f ComplexExp(Complex64f z);
Complex64f ComplexLn(Complex64f z);
Complex64f ComplexLog10(Complex64f z);
Complex64f ComplexPow(Complex64f z, Complex64f w);

Complex64f ComplexSinh(Complex64f z);
Complex64f ComplexCosh(Complex64f z);
Complex64f ComplexTanh(Complex64f z);
Complex64f ComplexSin(Complex64f z);
Complex64f ComplexCos(Complex64f z);
Complex64f ComplexTan(Complex64f z);

Complex64f ComplexAsinh(Complex64f z);
Complex64f ComplexAcosh(Complex64f z);
Complex64f ComplexAtanh(Complex64f z);
Complex64f ComplexAsin(Complex64f z);
Complex64f ComplexAcos(Complex64f z);
Complex64f ComplexAtan(Complex64f z);

// Raises underflow for a subnormal part, which the rounding does not where it is exact.
template <class Complex>
Complex signalSubnormal(Complex z) {
  if (isSubnormal(z.re) || isSubnormal(z.im)) [[unlikely]] {
    raiseUnderflow<decltype(z.re)>();
  }
  return z;
}

// The last step of a kernel: each part rounded to nearest in the x87 unit.
inline Complex64f roundParts(long double re, long double im) {
  return signalSubnormal(Complex64f{static_cast<double>(re), static_cast<double>(im)});
}

// A kernel on binary32 elements, as in onComplex32f(ComplexExp, z). Both conversions follow the caller's MXCSR.
template <class Kernel, std::same_as<Complex32f>... Arguments>
Complex32f onComplex32f(Kernel kernel, Arguments... z) {
  const Complex64f w = kernel(Complex64f{widenedInVectorUnit(z.re), widenedInVectorUnit(z.im)}...);
  return signalSubnormal(Complex32f{static_cast<float>(w.re), static_cast<float>(w.im)});
}

}  // namespace zorvm
