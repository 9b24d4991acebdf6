/*
 * Computes true results of the real functions, found by family name in one table, and hands
 * functions of complex arguments to the complex oracle. Each entry has an exact oracle, which
 * works in MPFR at 80 bits or more and rounds to long double at the end, and may have a quick one
 * in plain double arithmetic. The inverse error functions are templates, so that one formula
 * serves both: on mpreal for the exact oracle and on double for the quick one.
 */
#include <cmath>
#include <map>
#include <numbers>

#include "support/oracle/complex_oracle.h"
#include "support/oracle/erfc_inverse.h"
#include "support/oracle/mpfr_number.h"
#include "support/oracle/oracle.h"

namespace zorvm::test {
namespace {

using Unary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
using Binary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

// The functions applied to x one after the other.
template <Unary... kSteps>
Exact unary(const Point& p) {
  // y is both source and destination of each step, and the fold runs from left to right: InvSqrt
  // takes the root, then its reciprocal. Each step rounds to 80 bits, which leaves 16 spare over
  // long double for these errors to vanish in.
  MpfrNumber y(p[0]);
  (kSteps(y, y, MPFR_RNDN), ...);
  return {y.rounded()};
}

template <Binary kFunction>
Exact binary(const Point& p) {
  MpfrNumber y;
  kFunction(y, MpfrNumber(p[0]), MpfrNumber(p[1]), MPFR_RNDN);
  return {y.rounded()};
}

template <Unary kFirst, Unary kSecond>
Exact both(const Point& p) {
  // The order of the template arguments is the order of the results: SinCos gives the sine first,
  // CIS the cosine, its real part.
  return {unary<kFirst>(p)[0], unary<kSecond>(p)[0]};
}

int reciprocal(mpfr_ptr y, mpfr_srcptr x, mpfr_rnd_t mode) { return mpfr_ui_div(y, 1, x, mode); }
int cube(mpfr_ptr y, mpfr_srcptr x, mpfr_rnd_t mode) { return mpfr_pow_ui(y, x, 3, mode); }

// Beyond 200 the result is below every long double, and MPFR is slow to say so.
int boundedErfc(mpfr_ptr y, mpfr_srcptr x, mpfr_rnd_t mode) {
  return mpfr_cmp_si(x, 200) > 0 ? mpfr_set_si(y, 0, mode) : mpfr_erfc(y, x, mode);
}

// The normal distribution function as erfc(-x / sqrt(2)) / 2, which keeps its relative precision
// where the result is tiny.
Exact cdfNorm(const Point& p) {
  // erfc magnifies a relative error of its argument z about 2 z^2 times. At z = 200 that is 80000
  // times, or some 17 bits, so the quotient is held to 112 bits instead of 80.
  MpfrNumber y(2, 112);
  mpfr_sqrt(y, y, MPFR_RNDN);
  mpfr_d_div(y, -p[0], y, MPFR_RNDN);
  boundedErfc(y, y, MPFR_RNDN);
  return {y.rounded() / 2};
}

// These three take a double or an mpreal.
template <class Number>
Number erfInv(const Number& x) {
  using std::log1p;
  // erfinv(x) is erfcinv(1 - x), and log1p takes ln(1 - x) without losing the bits of a tiny x.
  // The function is odd, so a negative x is mirrored. At x = 1 the logarithm is minus infinity and
  // the result infinity.
  return x < 0 ? -erfcInvOfExp(log1p(x)) : erfcInvOfExp(log1p(-x));
}

template <class Number>
Number erfcInv(const Number& y) {
  using std::log;
  // erfcInvOfExp needs a logarithm of at most 0. As erfc(-x) = 2 - erfc(x), a y above 1 is
  // mirrored: 1.5 gives minus the result for 0.5.
  return y > 1 ? -erfcInvOfExp(log(2 - y)) : erfcInvOfExp(log(y));
}

template <class Number>
Number cdfNormInv(const Number& p) {
  using std::sqrt;
  // x is positive for p below 0.5 and negative above it. Squaring loses that sign, so the next
  // line restores the opposite one from p.
  const Number x = erfcInv(2 * p);
  return p < 0.5 ? -sqrt(2 * x * x) : sqrt(2 * x * x);  // -sqrt(2) x, in the precision of x
}

template <mpfr::mpreal (*kFunction)(const mpfr::mpreal&)>
Exact onMpreal(const Point& p) {
  return {kFunction(mpfr::mpreal(p[0], MpfrNumber::kPrecision)).toLDouble()};
}

// A family whose entry has no quick oracle, such as Pow or Hypot, leaves it null, and
// quickOracleOf returns that null.
struct RealOracles {
  Oracle exact;
  QuickOracle quick = nullptr;
};

// Variadic, so that the two results of Modf or SinCos can pass through with their comma. The
// lambda captures nothing and thus converts to a function pointer.
#define QUICK(...) [](double x) -> Results { return {__VA_ARGS__}; }

// The quick oracles get binary32 values as doubles, so x * x cannot overflow in them: the largest
// square is below 2^256. NearbyInt shares the functions of Rint, as the two differ only in the
// inexact flag.
const std::map<std::string, RealOracles> kRealOracles = {
    {"Abs", {unary<mpfr_abs>, QUICK(std::abs(x))}},
    {"Add", {binary<mpfr_add>}},
    {"Sub", {binary<mpfr_sub>}},
    {"Mul", {binary<mpfr_mul>}},
    {"Div", {binary<mpfr_div>}},
    {"Sqr", {unary<mpfr_sqr>, QUICK(x* x)}},

    {"Ceil", {unary<mpfr_rint_ceil>, QUICK(std::ceil(x))}},
    {"Floor", {unary<mpfr_rint_floor>, QUICK(std::floor(x))}},
    {"Trunc", {unary<mpfr_rint_trunc>, QUICK(std::trunc(x))}},
    {"Round", {unary<mpfr_rint_round>, QUICK(std::round(x))}},
    {"Rint", {unary<mpfr_rint>, QUICK(std::rint(x))}},
    {"NearbyInt", {unary<mpfr_rint>, QUICK(std::rint(x))}},
    {"Modf", {both<mpfr_rint_trunc, mpfr_frac>, QUICK(std::trunc(x), x - std::trunc(x))}},

    {"Inv", {unary<reciprocal>, QUICK(1 / x)}},
    {"Sqrt", {unary<mpfr_sqrt>, QUICK(std::sqrt(x))}},
    {"InvSqrt", {unary<mpfr_sqrt, reciprocal>, QUICK(1 / std::sqrt(x))}},
    {"Cbrt", {unary<mpfr_cbrt>, QUICK(std::cbrt(x))}},
    {"InvCbrt", {unary<mpfr_cbrt, reciprocal>, QUICK(1 / std::cbrt(x))}},
    {"Pow2o3", {unary<mpfr_sqr, mpfr_cbrt>, QUICK(std::cbrt(x* x))}},
    {"Pow3o2", {unary<mpfr_sqrt, cube>, QUICK(x* std::sqrt(x))}},
    {"Pow", {binary<mpfr_pow>}},
    {"Powx", {binary<mpfr_pow>}},
    {"Hypot", {binary<mpfr_hypot>}},

    {"Exp", {unary<mpfr_exp>, QUICK(std::exp(x))}},
    {"Expm1", {unary<mpfr_expm1>, QUICK(std::expm1(x))}},
    {"Ln", {unary<mpfr_log>, QUICK(std::log(x))}},
    {"Log10", {unary<mpfr_log10>, QUICK(std::log10(x))}},
    {"Log1p", {unary<mpfr_log1p>, QUICK(std::log1p(x))}},

    {"Sin", {unary<mpfr_sin>, QUICK(std::sin(x))}},
    {"Cos", {unary<mpfr_cos>, QUICK(std::cos(x))}},
    {"Tan", {unary<mpfr_tan>, QUICK(std::tan(x))}},
    {"SinCos", {both<mpfr_sin, mpfr_cos>, QUICK(std::sin(x), std::cos(x))}},
    {"CIS", {both<mpfr_cos, mpfr_sin>, QUICK(std::cos(x), std::sin(x))}},

    {"Asin", {unary<mpfr_asin>, QUICK(std::asin(x))}},
    {"Acos", {unary<mpfr_acos>, QUICK(std::acos(x))}},
    {"Atan", {unary<mpfr_atan>, QUICK(std::atan(x))}},
    {"Atan2", {binary<mpfr_atan2>}},

    {"Sinh", {unary<mpfr_sinh>, QUICK(std::sinh(x))}},
    {"Cosh", {unary<mpfr_cosh>, QUICK(std::cosh(x))}},
    {"Tanh", {unary<mpfr_tanh>, QUICK(std::tanh(x))}},
    {"Asinh", {unary<mpfr_asinh>, QUICK(std::asinh(x))}},
    {"Acosh", {unary<mpfr_acosh>, QUICK(std::acosh(x))}},
    {"Atanh", {unary<mpfr_atanh>, QUICK(std::atanh(x))}},

    {"Erf", {unary<mpfr_erf>, QUICK(std::erf(x))}},
    {"Erfc", {unary<boundedErfc>, QUICK(std::erfc(x))}},
    {"CdfNorm", {cdfNorm, QUICK(std::erfc(-x / std::numbers::sqrt2) / 2)}},
    {"ErfInv", {onMpreal<erfInv>, QUICK(erfInv(x))}},
    {"ErfcInv", {onMpreal<erfcInv>, QUICK(erfcInv(x))}},
    {"CdfNormInv", {onMpreal<cdfNormInv>, QUICK(cdfNormInv(x))}},
};

}  // namespace

Oracle oracleOf(const Function& function) {
  // Two source parts mean complex arguments, and those families have a table of their own.
  return function.sourceParts == 2 ? complexOracleOf(function) : kRealOracles.at(function.family()).exact;
}

QuickOracle quickOracleOf(const Function& function) { return kRealOracles.at(function.family()).quick; }

}  // namespace zorvm::test
