/*
 * Supplies the plain loops that library functions are timed against. One loop template is
 * instantiated for each formula, element type and style, and two constant maps keep the resulting
 * function pointers under their family names. A lookup picks the map by the number of parts in a
 * source element, finds the family, and then picks the precision or reads the style. The maps are
 * filled during static initialisation, so lookups belong after it.
 */
#include "baselines.h"

#include <cmath>
#include <complex>
#include <map>
#include <numbers>

namespace zorvm::test {
namespace {

enum Style { kVectorised, kScalar };

// Formula is the type of a captureless lambda, built afresh for each element, so an instantiation
// needs no state and fits a plain Baseline pointer. Both operands are passed by value, so src[1]
// must point to len elements even where the formula ignores y.
template <class T, Style kStyle, class Formula>
void loop(const Pointers& p, int len) {
  const T* x = static_cast<const T*>(p.src[0]);
  const T* y = static_cast<const T*>(p.src[1]);
  for (int i = 0; i < len; ++i) {
    // The compiler may not drop or combine volatile asm, so this empty statement keeps the loop
    // from being vectorised. Without it hasScalarBaseline could answer true for a vector loop.
    if constexpr (kStyle == kScalar) asm volatile("");
    const auto result = Formula()(x[i], y[i]);
    if constexpr (requires { result.second; }) {
      static_cast<T*>(p.dst[0])[i] = result.first;
      static_cast<T*>(p.dst[1])[i] = result.second;
    } else {
      // The result's type, not T, sets the spacing of the output: the modulus of a
      // std::complex<float> is stored as a float, and CIS turns each float into a
      // std::complex<float>. The const of result must be removed before the pointer can be written
      // through.
      static_cast<std::remove_const_t<decltype(result)>*>(p.dst[0])[i] = result;
    }
  }
}

// For binary32 and for binary64.
struct Baselines {
  Baseline binary32, binary64;
  Style style;
};

template <Style kStyle = kScalar, class Formula>
Baselines onReals(Formula) {
  return {loop<float, kStyle, Formula>, loop<double, kStyle, Formula>, kStyle};
}

template <class Formula>
Baselines onComplexes(Formula) {
  return {loop<std::complex<float>, kScalar, Formula>, loop<std::complex<double>, kScalar, Formula>, kScalar};
}

// GCC vectorises well only over real numbers, so these take complex elements as twice as many parts.
template <class Formula>
Baselines onParts(Formula) {
  // Three complex elements run as six reals. This is right only for formulas that treat both parts
  // alike and independently, so Mul cannot use it.
  return {[](const Pointers& p, int len) { loop<float, kVectorised, Formula>(p, 2 * len); },
          [](const Pointers& p, int len) { loop<double, kVectorised, Formula>(p, 2 * len); }, kVectorised};
}

// For -2.5 this gives {-2, -0.5}; loop then stores the integral part in dst[0] and the fraction in
// dst[1].
template <class T>
std::pair<T, T> splitIntegral(T x) {
  T integral;
  const T fraction = std::modf(x, &integral);
  return {integral, fraction};
}

#define OF(...) [](auto x, [[maybe_unused]] auto y) { return __VA_ARGS__; }

// Constants are cast to the type of x because loop stores whatever type the formula returns: a
// bare 1.5 would make std::pow return double for a float x, and eight-byte results would go into
// an array of floats.
const std::map<std::string, Baselines> kReal = {
    {"Abs", onReals<kVectorised>(OF(std::abs(x)))},
    {"Add", onReals<kVectorised>(OF(x + y))},
    {"Sub", onReals<kVectorised>(OF(x - y))},
    {"Mul", onReals<kVectorised>(OF(x* y))},
    {"Div", onReals<kVectorised>(OF(x / y))},
    {"Sqr", onReals<kVectorised>(OF(x* x))},
    {"Ceil", onReals<kVectorised>(OF(std::ceil(x)))},
    {"Floor", onReals<kVectorised>(OF(std::floor(x)))},
    {"Trunc", onReals<kVectorised>(OF(std::trunc(x)))},
    {"Round", onReals<kVectorised>(OF(std::round(x)))},
    {"Rint", onReals<kVectorised>(OF(std::rint(x)))},
    {"NearbyInt", onReals<kVectorised>(OF(std::nearbyint(x)))},
    {"Modf", onReals(OF(splitIntegral(x)))},
    {"Inv", onReals(OF(1 / x))},
    {"Sqrt", onReals(OF(std::sqrt(x)))},
    {"InvSqrt", onReals(OF(1 / std::sqrt(x)))},
    {"Cbrt", onReals(OF(std::cbrt(x)))},
    {"InvCbrt", onReals(OF(1 / std::cbrt(x)))},
    {"Pow2o3", onReals(OF(std::cbrt(x* x)))},
    {"Pow3o2", onReals(OF(std::pow(x, decltype(x)(1.5))))},
    {"Pow", onReals(OF(std::pow(x, y)))},
    {"Powx", onReals(OF(std::pow(x, y)))},
    {"Hypot", onReals(OF(std::hypot(x, y)))},
    {"Exp", onReals(OF(std::exp(x)))},
    {"Expm1", onReals(OF(std::expm1(x)))},
    {"Ln", onReals(OF(std::log(x)))},
    {"Log10", onReals(OF(std::log10(x)))},
    {"Log1p", onReals(OF(std::log1p(x)))},
    {"Sin", onReals(OF(std::sin(x)))},
    {"Cos", onReals(OF(std::cos(x)))},
    {"Tan", onReals(OF(std::tan(x)))},
    {"SinCos", onReals(OF(std::pair(std::sin(x), std::cos(x))))},
    {"CIS", onReals(OF(std::complex(std::cos(x), std::sin(x))))},
    {"Asin", onReals(OF(std::asin(x)))},
    {"Acos", onReals(OF(std::acos(x)))},
    {"Atan", onReals(OF(std::atan(x)))},
    {"Atan2", onReals(OF(std::atan2(x, y)))},
    {"Sinh", onReals(OF(std::sinh(x)))},
    {"Cosh", onReals(OF(std::cosh(x)))},
    {"Tanh", onReals(OF(std::tanh(x)))},
    {"Asinh", onReals(OF(std::asinh(x)))},
    {"Acosh", onReals(OF(std::acosh(x)))},
    {"Atanh", onReals(OF(std::atanh(x)))},
    {"Erf", onReals(OF(std::erf(x)))},
    {"Erfc", onReals(OF(std::erfc(x)))},
    {"CdfNorm", onReals(OF(std::erfc(x* decltype(x)(-1 / std::numbers::sqrt2)) / 2))},
};

const std::map<std::string, Baselines> kComplex = {
    {"Add", onParts(OF(x + y))},
    {"Sub", onParts(OF(x - y))},
    {"Conj", onParts(OF(-x))},  // the same instruction, with another mask
    {"Mul", onComplexes(OF(x* y))},
    {"MulByConj", onComplexes(OF(x* std::conj(y)))},
    {"Div", onComplexes(OF(x / y))},
    {"Abs", onComplexes(OF(std::abs(x)))},
    {"Arg", onComplexes(OF(std::arg(x)))},
    {"Sqrt", onComplexes(OF(std::sqrt(x)))},
    {"Exp", onComplexes(OF(std::exp(x)))},
    {"Ln", onComplexes(OF(std::log(x)))},
    {"Log10", onComplexes(OF(std::log10(x)))},
    {"Pow", onComplexes(OF(std::pow(x, y)))},
    {"Powx", onComplexes(OF(std::pow(x, y)))},
    {"Sin", onComplexes(OF(std::sin(x)))},
    {"Cos", onComplexes(OF(std::cos(x)))},
    {"Tan", onComplexes(OF(std::tan(x)))},
    {"Sinh", onComplexes(OF(std::sinh(x)))},
    {"Cosh", onComplexes(OF(std::cosh(x)))},
    {"Tanh", onComplexes(OF(std::tanh(x)))},
    {"Asin", onComplexes(OF(std::asin(x)))},
    {"Acos", onComplexes(OF(std::acos(x)))},
    {"Atan", onComplexes(OF(std::atan(x)))},
    {"Asinh", onComplexes(OF(std::asinh(x)))},
    {"Acosh", onComplexes(OF(std::acosh(x)))},
    {"Atanh", onComplexes(OF(std::atanh(x)))},
};

const Baselines* rowOf(const Function& function) {
  const auto& table = function.sourceParts == 2 ? kComplex : kReal;
  const auto row = table.find(function.family());
  return row == table.end() ? nullptr : &row->second;
}

}  // namespace

Baseline baselineOf(const Function& function) {
  const Baselines* row = rowOf(function);
  if (row == nullptr) return nullptr;
  return function.binary32 ? row->binary32 : row->binary64;
}

// False also where there is no baseline, so true guarantees that baselineOf returns a pointer; the
// --short run relies on that.
bool hasScalarBaseline(const Function& function) {
  const Baselines* row = rowOf(function);
  return row != nullptr && row->style == kScalar;
}

}  // namespace zorvm::test
