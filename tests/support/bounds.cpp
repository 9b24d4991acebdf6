/*
 * Holds the error each function is allowed and the arithmetic for measuring it. boundOf finds a
 * row by family and type and picks the entry for the accuracy class, classLimit turns the bits of
 * a class into ulp, and ulpsBetween measures a result against an exact value in that same unit.
 * The checks in cases.cpp compare the distance from ulpsBetween with the bound, or with its wider
 * form when any mode is set. The table is constant, so the functions share no changing state and
 * may be called in any order.
 */
#include "support/bounds.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace zorvm::test {
namespace {

// Two rows share this text. A Bound keeps only the pointer, so an excuse must outlive the table,
// as a string literal does.
constexpr const char* kRoundedLogarithm = "ln z and w ln z are rounded to binary64";

// The largest error measured by tools/accuracy plus a small margin, in ulp, for each class in rising order.
const std::map<std::string, std::vector<Bound>> kBounds = {
    // Real arithmetic
    {"Add_32f", {{0.501}}},
    {"Add_64f", {{0.501}}},
    {"Add_32fc", {{0.501}}},
    {"Add_64fc", {{0.501}}},
    {"Sub_32f", {{0.501}}},
    {"Sub_64f", {{0.501}}},
    {"Sub_32fc", {{0.501}}},
    {"Sub_64fc", {{0.501}}},
    {"Mul_32f", {{0.501}}},
    {"Mul_64f", {{0.501}}},
    {"Sqr_32f", {{0.501}}},
    {"Sqr_64f", {{0.501}}},
    {"Div_32f", {{6200}, {5}, {0.501}}},
    {"Div_64f", {{7}, {7}, {0.501}}},

    // Rounding and signs
    {"Abs_32f", {{0}}},
    {"Abs_64f", {{0}}},
    {"Conj_32fc", {{0}}},
    {"Conj_64fc", {{0}}},
    {"Ceil_32f", {{0}}},
    {"Ceil_64f", {{0}}},
    {"Floor_32f", {{0}}},
    {"Floor_64f", {{0}}},
    {"Trunc_32f", {{0}}},
    {"Trunc_64f", {{0}}},
    {"Round_32f", {{0}}},
    {"Round_64f", {{0}}},
    {"Rint_32f", {{0}}},
    {"Rint_64f", {{0}}},
    {"NearbyInt_32f", {{0}}},
    {"NearbyInt_64f", {{0}}},
    {"Modf_32f", {{0}}},
    {"Modf_64f", {{0}}},

    // Complex arithmetic
    {"Abs_32fc", {{1.55}, {1.55}, {1.55, "near 2^-63 the low parts of the squares underflow"}}},
    {"Abs_64fc", {{1.3}, {1.3}, {1.3, "low parts underflow: of the squares near 2^-511, of the root near 2^-1022"}}},
    {"Mul_32fc", {{1.3}, {0.501}, {0.501}}},
    {"Mul_64fc", {{1.3}, {0.502}, {0.502}}},
    {"MulByConj_32fc", {{1.3}, {0.501}, {0.501}}},
    {"MulByConj_64fc", {{1.3}, {0.502}, {0.502}}},
    {"Div_32fc", {{5.3}, {0.501}, {0.501}}},
    {"Div_64fc", {{5.3}, {3.1}, {3.1, "the reciprocal of the squared modulus of a divisor near 2^511 is subnormal"}}},

    // Square roots and reciprocals, with room for the estimates of other processors
    {"Inv_32f", {{6200}, {4.1}, {0.501}}},
    {"Inv_64f", {{5}, {5}, {0.501}}},
    {"Sqrt_32f", {{6200}, {4.6}, {0.86}}},
    {"Sqrt_64f", {{3e5}, {2.6}, {0.54}}},
    {"InvSqrt_32f", {{6200}, {5.4}, {0.99}}},
    {"InvSqrt_64f", {{1.6}, {1.6}, {0.51}}},
    {"Pow3o2_32f", {{18}, {1.7}, {0.91}}},
    {"Pow3o2_64f", {{8}, {1.4}, {0.77}}},
    {"Hypot_32f", {{1.6}, {1.6}, {0.67}}},
    {"Hypot_64f", {{1.2e6}, {2.7}, {0.94}}},

    // Cube roots
    {"Cbrt_32f", {{1300}, {2.4}, {0.91}}},
    {"Cbrt_64f", {{2.3}, {2.3}, {0.53}}},
    {"InvCbrt_32f", {{690}, {1.34}, {0.88}}},
    {"InvCbrt_64f", {{3}, {3}, {0.56}}},
    {"Pow2o3_32f", {{2560}, {5.2}, {0.63}}},
    {"Pow2o3_64f", {{6.4}, {0.55}, {0.55}}},

    // Powers
    {"Pow_32f", {{5200}, {10.5, "for x near 0.988, y multiplies a rounding error of 2^-34 in ln x"}, {0.64}}},
    {"Pow_64f", {{7e7}, {1.8}, {1.3, "for x near 1 + 2^-11, y multiplies the rounding errors of the logarithm"}}},
    {"Powx_32f", {{2}, {2}, {0.57}}},
    {"Powx_64f", {{3.1e7}, {2}, {1.8, "as Pow, and the element routine omits the low parts of its powers of 2"}}},

    // Exponentials
    {"Exp_32f", {{1300}, {3.2}, {0.58}}},
    {"Exp_64f", {{6e7}, {2.8}, {0.54}}},
    {"Expm1_32f", {{0.501}}},
    {"Expm1_64f", {{12.5}, {12.5, "1 is subtracted without compensation from |x| = 0.3 up"}, {0.53}}},

    // Logarithms, with room for the estimates of other processors where there is a table
    {"Ln_32f", {{8320, "the quartic falls just short of 11 bits near x = 0.78"}, {4.1}, {0.99}}},
    {"Ln_64f", {{4.3e6}, {2}, {1.51, "subnormal arguments, whose terms are summed with three roundings"}}},
    {"Log10_32f", {{1000}, {2.8}, {0.85}}},
    {"Log10_64f", {{4.3e6}, {3}, {0.54}}},
    {"Log1p_32f", {{1575}, {2.3}, {0.7}}},
    {"Log1p_64f", {{4.3e6}, {3}, {1.51, "arguments above 2^1013, whose terms are summed with three roundings"}}},

    // Trigonometric functions
    {"Sin_32f", {{2400}, {2.6}, {0.62}}},
    {"Sin_64f", {{5.6e7}, {4.2}, {0.51}}},
    {"Cos_32f", {{2400}, {2.6}, {0.62}}},
    {"Cos_64f", {{5.6e7}, {4.2}, {0.51}}},
    {"SinCos_32f", {{2400}, {2.6}, {0.62}}},
    {"SinCos_64f", {{5.6e7}, {4.2}, {0.51}}},
    {"Tan_32f", {{6200}, {4.7}, {0.95}}},
    {"Tan_64f", {{7.2e5}, {5.2}, {1.05, "near pi/4 the error of the ratio itself is half an ulp"}}},
    {"CIS_32fc", {{0.57}}},
    {"CIS_64fc", {{0.62}}},

    // Arc tangents
    {"Atan_32f", {{3800}, {5}, {0.85}}},
    {"Atan_64f", {{2.2e7}, {5.2}, {0.71}}},
    {"Atan2_32f", {{3800}, {6.2}, {1.001, "subnormal results are rounded twice"}}},
    {"Atan2_64f", {{2.2e7}, {5.6}, {0.8}}},
    {"Arg_32fc", {{3800}, {3.9}, {1.001, "subnormal results are rounded twice"}}},
    {"Arg_64fc", {{6.8}, {6.8}, {2.01, "below 2^-1019 the four products of the quotient underflow one by one"}}},

    // Arc sines and cosines
    {"Asin_32f", {{545}, {2.5}, {0.85}}},
    {"Asin_64f", {{4.9e6}, {2.4}, {0.93}}},
    {"Acos_32f", {{545}, {1.4}, {0.88}}},
    {"Acos_64f", {{5e6}, {1.4}, {0.9}}},

    // Hyperbolic functions
    {"Sinh_32f", {{1090}, {2.2}, {0.75}}},
    {"Sinh_64f", {{2.3}, {2.3}, {1.05, "the tabulated constant term has no low part, so two roundings add up"}}},
    {"Cosh_32f", {{390}, {2}, {0.59}}},
    {"Cosh_64f", {{1.6}, {1.6}, {0.77}}},
    {"Tanh_32f", {{1.1}, {1.1}, {0.53}}},
    {"Tanh_64f", {{1.35}, {1.35}, {0.78}}},

    // Inverse hyperbolic functions
    {"Asinh_32f", {{3800}, {3.6}, {0.97}}},
    {"Asinh_64f", {{2.4}, {2.4}, {0.52}}},
    {"Acosh_32f", {{2200}, {3.5}, {0.95}}},
    {"Acosh_64f", {{4.2}, {4.2}, {0.52}}},
    {"Atanh_32f", {{3800}, {3.1}, {0.94}}},
    {"Atanh_64f", {{5.4}, {5.4}, {0.73}}},

    // Error functions
    {"Erf_32f", {{2000}, {0.52}, {0.52}}},
    {"Erf_64f", {{1.7}, {1.7}, {0.82}}},
    {"Erfc_32f", {{4400}, {2.05}, {0.55}}},
    {"Erfc_64f", {{3.4}, {3.4}, {0.8}}},
    {"CdfNorm_32f", {{2600}, {1.75}, {0.54}}},
    {"CdfNorm_64f", {{3e7}, {3.3}, {0.64}}},

    // Inverse error functions
    {"ErfInv_32f", {{1070}, {3.2}, {0.503}}},
    {"ErfInv_64f", {{6.3e7}, {2.4}, {0.51}}},
    {"ErfcInv_32f", {{1070}, {3.1}, {0.503}}},
    {"ErfcInv_64f", {{6.3e7}, {2.9}, {0.51}}},
    {"CdfNormInv_32f", {{845}, {2.9}, {0.503}}},
    {"CdfNormInv_64f", {{4.55e7}, {2.9}, {0.51}}},

    // Complex square root, exponential and logarithm
    {"Exp_32fc", {{4.5}, {4.5}, {0.502}}},
    {"Exp_64fc", {{1.25}, {1.25}, {1.25, "x above 1024 beside a tiny y loses a bit in the extended exponential"}}},
    {"Ln_32fc", {{3800}, {3.8}, {1.001, "subnormal results are rounded twice"}}},
    {"Ln_64fc", {{2.2e7}, {5}, {0.8}}},
    {"Sqrt_32fc", {{4.5}, {4.5}, {0.53}}},
    {"Sqrt_64fc", {{0.53}, {0.53}, {0.51}}},

    // Complex functions in extended precision
    {"Log10_32fc", {{0.501}}},
    {"Log10_64fc", {{0.54}}},
    // Of the modulus, and divided by the conditioning: see domains/complex_log_pow.cpp.
    {"Pow_32fc", {{0.501}}},
    {"Pow_64fc", {{1.7}, {1.7}, {1.7, kRoundedLogarithm}}},
    {"Powx_32fc", {{0.501}}},
    {"Powx_64fc", {{1.7}, {1.7}, {1.7, kRoundedLogarithm}}},
    {"Sin_32fc", {{0.501}}},
    {"Sin_64fc", {{0.51}}},
    {"Cos_32fc", {{0.501}}},
    {"Cos_64fc", {{0.51}}},
    {"Tan_32fc", {{0.501}}},
    {"Tan_64fc", {{0.51}}},
    {"Sinh_32fc", {{0.501}}},
    {"Sinh_64fc", {{0.51}}},
    {"Cosh_32fc", {{0.501}}},
    {"Cosh_64fc", {{0.51}}},
    {"Tanh_32fc", {{0.501}}},
    {"Tanh_64fc", {{0.51}}},
    {"Asin_32fc", {{0.501}}},
    {"Asin_64fc", {{0.51}}},
    {"Acos_32fc", {{0.501}}},
    {"Acos_64fc", {{0.51}}},
    {"Atan_32fc", {{0.501}}},
    {"Atan_64fc", {{0.56}}},
    {"Asinh_32fc", {{0.501}}},
    {"Asinh_64fc", {{0.51}}},
    {"Acosh_32fc", {{0.501}}},
    {"Acosh_64fc", {{0.51}}},
    {"Atanh_32fc", {{0.501}}},
    {"Atanh_64fc", {{0.56}}},
};

}  // namespace

// A row holds either one entry for all classes or three in order of rising accuracy. A function
// without a row throws, so a new one needs its row before a case can ask for its own bound.
Bound boundOf(const Function& function) {
  const auto row = kBounds.find(function.familyAndType());
  if (row == kBounds.end()) throw std::logic_error(function.name + " has no bound");
  // This has to come before the choice by class, because at(1) or at(2) would throw on a row of
  // one entry.
  if (row->second.size() == 1) return row->second[0];
  const int bits = function.accuracyClass();
  // The class numbers of the two precisions differ, so one test serves both. Erfc_32f_A11 gets
  // 4400, Erfc_32f_A21 gets 2.05, and Erfc_32f_A24 falls through to the last entry, 0.55. Names
  // without a class suffix count as 24 or 53 and take the last entry too.
  return row->second.at(bits == 11 || bits == 26 ? 0 : bits == 21 || bits == 50 ? 1 : 2);
}

// An error of 2^-A relative to a power of two, in ulp of a format with p bits, is 2^(p - A). Class
// 11 allows 8192 ulp, classes 21 and 50 allow 8, class 26 allows 2^27, and 24 and 53 allow 1. The
// 8320 of Ln_32f is past its 8192 and so carries an excuse.
double classLimit(const Function& function) {
  return std::ldexp(1.0, (function.binary32 ? 24 : 53) - function.accuracyClass());
}

// The size of an ulp comes from `scale` and not from `exact`, so the two may differ; the checks in
// cases.cpp pass one value for both. The result has no sign and 0 equals -0 here, so a caller that
// cares about signs must compare them itself.
double ulpsBetween(const Function& function, double y, long double exact, long double scale) {
  // NaNs are settled first, since they would otherwise run through the subtraction and yield a NaN
  // distance. Payloads are not compared.
  if (std::isnan(y) || std::isnan(exact)) return std::isnan(y) && std::isnan(exact) ? 0 : INFINITY;
  const int largestExponent = function.binary32 ? 127 : 1023;
  // 2^1024 does not fit a double, which is why the limits and the difference are long double.
  const long double beyond = function.binary32 ? 0x1p128L : 0x1p1024L;
  // Clamping both sides keeps infinity minus infinity from becoming a NaN. It also makes overflow
  // next to the largest number cost one ulp: in binary32, 2^128 - (2^128 - 2^104) is 2^104, the
  // ulp at exponent 127.
  const long double distance = std::clamp<long double>(y, -beyond, beyond) - std::clamp(exact, -beyond, beyond);
  // Below the smallest normal number the ulp stops shrinking, so the exponent is held at -126 or
  // -1022. A scale of zero lands there too, and an infinite one at the largest exponent. A
  // binary32 result of 2^-149 against an exact 0 is thus 1 ulp off.
  const int exponent = std::clamp(std::ilogb(scale), 1 - largestExponent, largestExponent);
  // An ulp at exponent e is 2^(e - 23) or 2^(e - 52), so the distance is scaled by the inverse
  // power. For binary32, 1 + 2^-23 against 1 gives 2^-23 * 2^23 = 1.
  return static_cast<double>(std::abs(std::ldexp(distance, (function.binary32 ? 23 : 52) - exponent)));
}

}  // namespace zorvm::test
