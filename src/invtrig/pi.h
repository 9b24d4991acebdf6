// pi and pi/2 in two parts: the nearest number, and the rest.
#pragma once

#include "numerics/double_word.h"
#include "numerics/flags.h"

namespace zorvm {

template <Real T>
inline constexpr HiLo<T> kPi = {0x400921FB54442D18_f64, 0x3CA1A62633145C07_f64};
template <>
inline constexpr HiLo<float> kPi<float> = {0x40490FDB_f32, 0xB3BBBD2E_f32};

template <Real T>
inline constexpr HiLo<T> kHalfPi = {kPi<T>.hi / 2, kPi<T>.lo / 2};

// Rounded in the caller's direction, raising inexact.
inline double rounded(HiLo<double> angle) { return opaque(angle.hi) + angle.lo; }

}  // namespace zorvm
