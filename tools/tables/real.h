// Multiple-precision numbers, and the roundings that tables are made with. The default precision is 320 bits.
#pragma once

#include <mpreal.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <vector>

namespace tables {

using Real = mpfr::mpreal;
using Row = std::vector<Real>;

inline constexpr int kPrecision = 320;

// A value by its encoding.
inline Real operator""_f32(unsigned long long bits) { return std::bit_cast<float>(static_cast<std::uint32_t>(bits)); }
inline Real operator""_f64(unsigned long long bits) { return std::bit_cast<double>(bits); }

// x rounded to float, double or long double.
template <class T>
Real roundTo(const Real& x, mpfr_rnd_t direction = MPFR_RNDN) {
  if constexpr (sizeof(T) == sizeof(float)) return x.toFloat(direction);
  if constexpr (sizeof(T) == sizeof(double)) return x.toDouble(direction);
  return x.toLDouble(direction);
}

// x rounded to a number of significant bits.
inline Real roundToBits(Real x, int bits, mpfr_rnd_t direction = MPFR_RNDN) {
  return x.setPrecision(bits, direction).setPrecision(kPrecision);
}

// x rounded to a multiple of 2^exponent.
inline Real roundToMultiple(const Real& x, int exponent, mpfr_rnd_t direction = MPFR_RNDN) {
  return ldexp(rint(ldexp(x, -exponent), direction), exponent);
}

// The spacing of T at x, subnormal ones included.
template <class T>
Real ulpOf(const Real& x) {
  return ldexp(Real(1),
               std::max<long>(x.get_exp(), std::numeric_limits<T>::min_exponent) - std::numeric_limits<T>::digits);
}

// x rounded to T, and the rest.
template <class T>
Row hiLo(const Real& x) {
  return {roundTo<T>(x), x - roundTo<T>(x)};
}

}  // namespace tables
