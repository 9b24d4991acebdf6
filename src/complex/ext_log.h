// Extended logarithms, and the table method that the inverse hyperbolic functions share with them.
#pragma once

#include "complex/ext_series.h"
#include "complex/tables/ext_log.h"
#include "numerics/tables/ln_recip.h"

namespace zorvm {

// ln x and ln(1 + x), with the special values and flags of IEEE 754.
ExtValue ExtLog(ExtValue x);
ExtValue ExtLog1p(ExtValue x);

inline constexpr ExtValue kExtLn2 = 0x3FFE'B17217F7D1CF79AC_f80;

// A positive number as 2^exponent (m.hi + m.lo), where the sum lies in [1 + row/256, 1 + (row + 1)/256) and m.hi is
// short enough for an exact product with an 11-bit reciprocal.
struct LogArgument {
  int exponent;
  size_t row;
  ExtPair m;
};

// The eight bits after the integer bit.
inline size_t logRowOf(const ExtValue& x) { return significandOf(x) >> 55 & 0xFF; }

inline LogArgument reduceForLog(const ExtValue& x) {
  return {exponentOf(x), logRowOf(x), splitAt<-31>(extFromFields(significandOf(x), 0))};
}

// For an unevaluated sum with a short high part.
inline LogArgument reduceForLog(ExtPair x) {
  const ExtValue sum = sumOf(x);
  const ExtValue scale = extPowerOfTwo(-exponentOf(sum));
  return {exponentOf(sum), logRowOf(sum), {x.hi * scale, x.lo * scale}};
}

// ln x = exponent ln 2 - ln r + ln(1 + u), where r is the row's reciprocal and u = m r - 1 is at most 0.0022.
// `first` and `second` add up to -ln r.
inline ExtValue logByTable(const LogArgument& x, double first, double second) {
  // (ln(1 + u) - u) / u^2.
  static constexpr ExtValue kSeries[] = {0xBFFE'8000000000000041_f80, 0x3FFD'AAAAAAAAAAAAABEA_f80,
                                         0xBFFC'FFFFFFFFEFE6E52E_f80, 0x3FFC'CCCCCCCCB4796149_f80,
                                         0xBFFC'AAAAFBDE6BC3DEDD_f80, 0x3FFC'92497ECBBF12A224_f80};

  const ExtValue r = LogRecipTable256[x.row][0];
  const ExtValue uHi = x.m.hi * r - 1, uLo = x.m.lo * r;
  const ExtValue u = uHi + uLo, uu = u * u;
  return (((uHi + first) + (uLo + second)) + twoChains(u, uu, kSeries) * uu) + x.exponent * kExtLn2;
}

inline ExtValue logByTable(const LogArgument& x) {
  const auto [hi, lo] = ExtLogTable[x.row];
  return logByTable(x, hi, lo);
}

}  // namespace zorvm
