// The argument reductions that the logarithms of several families share.
#pragma once

#include "numerics/double_word.h"
#include "numerics/exp_reduction.h"
#include "numerics/tables/ln_recip.h"
#include "simd/gather.h"

namespace zorvm {

inline constexpr double Ln2Hi = 0x3FE62E42FEFA3800_f64;  // a multiple of 2^-42, so that e * Ln2Hi is exact
inline constexpr double Ln2Lo = 0x3D2EF35793C76730_f64;

// The e with 2^e <= 2^doublings * |x| < 2^(e + 1), for a normal x.
template <Floating V>
V exponentOf(V x, int doublings = 0) {
  return toReal<LaneOf<V>>(asSigned(exponentField(x)) + (doublings - Format<LaneOf<V>>::kBias));
}

// ---- Without a table, in binary32 ----

// Most reduce to [2/3, 4/3), where |m - 1| <= 1/3.
inline constexpr float kTwoThirds = 0x3F2AAAAB_f32;

template <Floating V>
struct CentredSplit {
  V e, f;
};

// w = 2^e (1 + f) with low <= 1 + f < 2 low, for a `low` near sqrt(1/2).
template <Floating V>
CentredSplit<V> centredSplit(V w, float low) {
  const auto offset = bits(w) - bits(low);
  return {toReal<float>(asSigned(offset) >> Format<float>::kFractionBits),
          fromBits((offset & Format<float>::kFractionMask) + bits(low)) - 1};
}

// ---- By LnRecipTable65, in binary64 ----

// The j in [0, kSteps] for which 1 + j/kSteps is nearest to the significand of x.
template <uint32_t kSteps, Floating V>
auto nearestGridPoint(V x) {
  constexpr double kShifter = 0x1p52 / kSteps - 1;
  return lowWord(significandIn(x, 1) + kShifter);
}

// A logarithm as (base.hi + base.lo) + ln(1 + u.hi + u.lo). The sum base.hi + u.hi is exact.
template <Floating V>
struct LnTerms {
  HiLo<V> base, u;
};

// ln(2^e (m + mLo)) = (e ln 2 - ln r) + ln(1 + u), where m is the significand of x, r is a short reciprocal of it and
// (m + mLo) r = 1 + u. The row depends on the fraction bits alone, so it lies within the table whatever x is.
template <Floating V>
LnTerms<V> lnTerms(V x, V e, Like<V> mLo = 0) {
  constexpr double LnSplitShifter = 0x1p21;  // leaves 32 bits, whose product with r is exact
  const auto [r, lnHi, lnLo] = gather(LnRecipTable65, nearestGridPoint<64>(x));
  const auto [head, rest] = splitByShifter(significandIn(x, 1), LnSplitShifter);
  return {{e * Ln2Hi + lnHi, e * Ln2Lo + lnLo}, {head * r - 1, (rest + mLo) * r}};
}

// (ln(1 + u) - u) / u^2, for the u of lnTerms.
inline constexpr double kLnSeries[] = {-0.5,
                                       0x3FD5555555555613_f64,
                                       0xBFD0000000000262_f64,
                                       0x3FC9999997B36C81_f64,
                                       0xBFC555555228B38F_f64,
                                       0x3FC249C02481059D_f64,
                                       0xBFC000B405A2836D_f64};

}  // namespace zorvm
