// The inverse of erfc, which neither MPFR nor the C library has. The oracles and the table generator share it.
//
// It is taken as a function of ln y: ln erfc is nearly a parabola, so the iteration converges from a crude start, and
// ln y keeps all the bits of a y that is tiny or next to 1.
#pragma once

#include <mpreal.h>

#include <cmath>
#include <numbers>

namespace zorvm::test {

// Newton's method with Halley's correction on ln erfc(x) = lnY <= 0, until a step is at most tolerance * x. The
// relative error is then about tolerance^3, or tolerance * 2^-53 if that is larger.
template <class Number>
Number solveLnErfc(const Number& lnY, Number x, double tolerance) {
  using std::abs, std::erf, std::erfc, std::exp, std::log, std::log1p;
  for (;;) {
    const Number lnErfc = x < 0.5 ? log1p(-erf(x)) : log(erfc(x));
    const Number descent = 2 * std::numbers::inv_sqrtpi * exp(-x * x - lnErfc);
    const Number newton = (lnErfc - lnY) / descent;
    const Number step = newton / (1 + newton * (descent / 2 - x));
    x += step;
    if (!(abs(step) > tolerance * x)) return x;
  }
}

// erfcinv(e^lnY) to some 45 bits. For the start, -ln erfc(x) is near x^2 + 2 x / sqrt(pi) if x is small, and near
// x^2 + ln(x sqrt(pi)) if it is large.
template <std::floating_point T>
T erfcInvOfExp(T lnY) {
  using namespace std::numbers;
  if (!std::isfinite(lnY)) return -lnY;
  const T start = lnY > -3 ? -lnY / (std::sqrt(inv_pi - lnY) + inv_sqrtpi) : std::sqrt(-lnY - std::log(-pi * lnY) / 2);
  return solveLnErfc(lnY, start, 0x1p-15);
}

// The same to the precision of lnY, less a few bits.
inline mpfr::mpreal erfcInvOfExp(const mpfr::mpreal& lnY) {
  if (!isfinite(lnY)) return -lnY;
  const int precision = static_cast<int>(lnY.get_prec());
  return solveLnErfc(lnY, mpfr::mpreal(erfcInvOfExp(lnY.toLDouble()), precision), std::ldexp(1.0, 53 - precision));
}

}  // namespace zorvm::test
