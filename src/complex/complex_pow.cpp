// z^w = e^(w ln z), with no special cases of its own. The logarithm and the product are rounded to binary64, so the
// error grows with the exponent: the largest measured is 1.4 (1 + 2 |w ln z|) ulp of the modulus.
#include "complex/front_end.h"

namespace zorvm {

Complex64f ComplexPow(Complex64f z, Complex64f w) {
  const Complex64f ln = ComplexLn(z);
  return ComplexExp({orderedMul(w.re, ln.re) - orderedMul(w.im, ln.im),
                     orderedAdd(orderedMul(w.re, ln.im), orderedMul(w.im, ln.re))});
}

namespace {

using Pow = FlatFrontEnd<ComplexPow>;

template <class Complex>
struct Powx : Pow {
  explicit Powx(Complex value) : exponent(value) {}

  Complex element(Complex z) const { return Pow::element(z, exponent); }

  Complex exponent;
};

}  // namespace

ZORVM_KERNEL(Pow_32fc_A11, Pow);
ZORVM_KERNEL(Pow_32fc_A21, Pow);
ZORVM_KERNEL(Pow_32fc_A24, Pow);
ZORVM_KERNEL(Pow_64fc_A26, Pow);
ZORVM_KERNEL(Pow_64fc_A50, Pow);
ZORVM_KERNEL(Pow_64fc_A53, Pow);

ZORVM_KERNEL(Powx_32fc_A11, Powx<Complex32f>);
ZORVM_KERNEL(Powx_32fc_A21, Powx<Complex32f>);
ZORVM_KERNEL(Powx_32fc_A24, Powx<Complex32f>);
ZORVM_KERNEL(Powx_64fc_A26, Powx<Complex64f>);
ZORVM_KERNEL(Powx_64fc_A50, Powx<Complex64f>);
ZORVM_KERNEL(Powx_64fc_A53, Powx<Complex64f>);

}  // namespace zorvm
