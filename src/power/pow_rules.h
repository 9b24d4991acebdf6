// The special values and the sign of x^y, which Pow and Powx have in common.
#pragma once

#include "core/status.h"
#include "numerics/bits.h"

namespace zorvm {

enum class Parity { kNotAnInteger, kOdd, kEven };

// For a y that is neither zero nor NaN. Infinities count as even, like all large numbers.
template <Real T>
Parity parityOf(T y) {
  const int exponent = asSigned(exponentField(y)) - Format<T>::kBias;
  if (exponent < 0) return Parity::kNotAnInteger;
  if (exponent > Format<T>::kFractionBits) return Parity::kEven;
  // For y = 1 the units bit is the lowest of the exponent field, which is set, since the bias is odd.
  const BitsOf<T> unit = BitsOf<T>{1} << (Format<T>::kFractionBits - exponent);
  if ((bits(y) & (unit - 1)) != 0) return Parity::kNotAnInteger;
  return (bits(y) & unit) != 0 ? Parity::kOdd : Parity::kEven;
}

// x^y for any operands. What is not a special value is left to general(a, y, sign), which returns sign * a^y for a
// finite a > 0 other than 1 and a finite y other than 0. The special values raise no flag; NaNs pass unchanged.
template <Real T>
Outcome<T> powerOfAny(T x, T y, auto general) {
  if (isZero(y) || bits(x) == bits(T(1))) return T(1);
  if (isNaN(x)) return x;
  if (isNaN(y)) return y;

  const Parity parity = parityOf(y);
  const T sign = signBit(x) && parity == Parity::kOdd ? -1 : 1;
  const T zero = copySign(T(0), sign), infinity = copySign(kInfinity<T>, sign);
  if (isZero(x)) return signBit(y) ? Outcome<T>(infinity, StatusDomain) : zero;
  if (signBit(x) && isFinite(x) && parity == Parity::kNotAnInteger) return {kDefaultNaN<T>, StatusDomain};
  if (magnitudeBits(x) == bits(T(1))) return sign;
  if (isInfinite(x) || isInfinite(y)) return (magnitudeBits(x) > bits(T(1))) != signBit(y) ? infinity : zero;
  return general(abs(x), y, sign);
}

}  // namespace zorvm
