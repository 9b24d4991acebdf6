// x^y = 2^(y log2 x) in binary64: the stages that the classes of Pow and Powx share.
#pragma once

#include "numerics/double_word.h"
#include "numerics/polynomial.h"
#include "power/pow_steps.h"
#include "power/tables/pow_base2.h"
#include "simd/gather.h"

namespace zorvm {

// (log2(1 + w / Log2eHi) - w) / w. Each class takes as many terms as it needs.
inline constexpr double PowLog2Series[] = {0x3E79C3A6966457EE_f64, 0xBFD62E4346694107_f64, 0x3FC47FD462B3B816_f64,
                                           0xBFB550472A8BB463_f64, 0x3FA7A334DDFC9F86_f64, 0xBF9B4EA0E9419F52_f64,
                                           0x3F903950CF599C56_f64};

// (2^r - 1) / r.
inline constexpr double PowExp2Series[] = {kLn2<double>, 0x3FCEBFBDFF82C58E_f64, 0x3FAC6B08D704A0BF_f64,
                                           0x3F83B2AB6FBA4E77_f64, 0x3F55D87FE78A6731_f64};

// log2 x = k + (the logarithm in `row` of a table) + log2(1 + w / Log2eHi), with w exact and |w| <= Log2eHi / 2048.
template <Floating V>
struct Log2Reduction {
  // Where row 512 starts, halved: from that row on the tables hold their logarithm less 1.
  static constexpr double kLowestSignificand = 0.75 - 0x1p-12;

  V k;
  decltype(highWord(V())) row;
  HiLo<V> w;

  // For a positive normal x.
  explicit Log2Reduction(V x) : k(exponentFrom(x, kLowestSignificand)), row(roundedIndex<0xFFE00>(highWord(x))) {
    const V m = significandIn(x, 1.0);
    const V reciprocal = gather(PowLog2RecipTable1025, row);
    const V product = m * reciprocal;
    const auto [mHi, mLo] = dekkerSplit(m);
    w = {product - Log2eHi, (mHi * reciprocal - product) + mLo * reciprocal};
  }

  // log2(1 + w / Log2eHi) - w.
  template <int kDegree>
  V correction() const {
    const V sum = w.hi + w.lo;
    return hornerOver<kDegree - 1, 0>(sum, PowLog2Series) * sum;
  }
};

// log2 x in two parts.
template <int kDegree, Floating V>
HiLo<V> twoPartLog2(const Log2Reduction<V>& x) {
  const auto [hi, lo] = gather(PowLog2Table1025, x.row);
  const auto [partial, error1] = fastTwoSum(x.k + hi, x.w.hi);
  const auto [sum, error2] = fastTwoSum(partial, x.w.lo);
  return fastTwoSum(sum, x.template correction<kDegree>() + ((error1 + error2) + lo));
}

// y * z, as the exact product of the upper halves and the rest.
template <Floating V>
HiLo<V> twoPartProduct(V y, HiLo<V> z) {
  const auto [hi, lo] = splitProduct(dekkerSplit(y), dekkerSplit(z.hi));
  return {hi, lo + y * z.lo};
}

// 2^t = 2^floor(n / 128) * 2^(j/128) * 2^r, with n = round(128 t) and j = n mod 128. |r| is at most about 1/256, or
// 1/128 under directed rounding, where the series is still good to a third of an ulp.
template <Floating V>
struct Exp2Reduction {
  Integer<V> rounded;  // n / 128
  V r;

  explicit Exp2Reduction(V t) : rounded(shiftedMultiple<128>(t)), r(t - rounded.value) {}
  explicit Exp2Reduction(HiLo<V> t) : Exp2Reduction(t.hi) { r = t.lo + r; }

  // 2^(j/128).
  const HiLo<V> tablePower() const {
    const auto [hi, lo] = gather(PowExp2Table128, rounded.lowBits & 127);
    return {hi, lo};
  }

  // floor(n / 128) of a single element, and 2 to that power where it is normal.
  int exponent() const { return asSigned(lowWord(rounded.lowBits)) >> 7; }
  V scale() const { return binadeOf<128>(rounded.lowBits); }
};

// power * 2^r - power.hi, from the terms of 2^r - 1 in three groups, added from the smallest up.
template <Floating V>
V sumOfTerms(HiLo<V> power, V linear, V quadratic, V quartic) {
  return ((quartic * power.hi + power.lo) + quadratic * power.hi) + linear * power.hi;
}

}  // namespace zorvm
