// Near its zero each function comes from a series; elsewhere from the table logarithm of a sum of two numbers:
//   asinh a = ln(a + sqrt(a^2 + 1)),  acosh a = ln(a + sqrt(a^2 - 1)),  atanh a = ln((1 + a) / (1 - a)) / 2.
// Largest errors in extended ulp: 3.2 for ExtAsinh, 3.0 for ExtAcosh, 4.1 for ExtAtanh.
#include "complex/ext_inverse_hyperbolic.h"

#include "complex/ext_log.h"
#include "complex/ext_sqrt.h"

namespace zorvm {
namespace {

// asinh x / x - 1 in x^2, below 2^-7 and below 1/2.
constexpr ShortOddSeries kShortAsinh = {{0xBFFC'AAAAAAAAA4E81B4F_f80},
                                        {0xBFFC'AAAAAAAAAAAA81F4_f80, 0x3FFB'999998F9999A2624_f80},
                                        {0xBFFC'AAAAAAAAAAAAAAA2_f80, 0x3FFB'9999999999873740_f80,
                                         0xBFFA'B6DB6DA49D1129BE_f80, 0x3FF9'F8DB343A637318E8_f80}};
constexpr SplitSeries<2, 20> kAsinh = {
    {-0x1.554p-3, 0x1.334p-4}, {0xBFF0'AAAAAAAAAAAAA4F4_f80, 0xBFEE'CCCCCCCCCCDA1199_f80, 0xBFFA'B6DB6DB6DB6D7CDF_f80,
                                0x3FF9'F8E38E38E37A660C_f80, 0xBFF9'B745D1745AB65679_f80, 0x3FF9'8E276275F0D8B153_f80,
                                0xBFF8'E4CCCCC53B2B6DAD_f80, 0x3FF8'BD43C3590B394CC2_f80, 0xBFF8'9FEF23ADFCD5B9B2_f80,
                                0x3FF8'89777282FB20A5DC_f80, 0xBFF7'EF9B4CAC46A5D68C_f80, 0x3FF7'D332BF3BF70C20A7_f80,
                                0xBFF7'BBC27127575F33F5_f80, 0x3FF7'A776D37FA072B97F_f80, 0xBFF7'93D963226E9D4700_f80,
                                0x3FF6'FA949A9EE7D10B83_f80, 0xBFF6'C050EAC5B7611B9F_f80, 0x3FF5'F35A46E95BC481A0_f80,
                                0xBFF4'DA3C78A1EE10AEEB_f80, 0x3FF2'C9FD6FAFCA065956_f80}};

// atanh x / x - 1 in x^2, below 2^-7 and below 1/4.
constexpr ShortOddSeries kShortAtanh = {{0x3FFD'AAAAAAAAB112AAAB_f80},
                                        {0x3FFD'AAAAAAAAAAAA8164_f80, 0x3FFC'CCCCCDA8715FE46E_f80},
                                        {0x3FFD'AAAAAAAAAAAAAAA6_f80, 0x3FFC'CCCCCCCCCCDF148A_f80,
                                         0x3FFC'92492485866528C7_f80, 0x3FFB'E39580AFC2E762A5_f80}};
constexpr SplitSeries<2, 12> kAtanh = {
    {0x1.554p-2, 0x1.998p-3},
    {0x3FF1'AAAAAAAAAAAAA85D_f80, 0x3FF0'CCCCCCCCCCD91231_f80, 0x3FFC'924924924923A689_f80, 0x3FFB'E38E38E38F6F2BD7_f80,
     0x3FFB'BA2E8BA26C10FBD1_f80, 0x3FFB'9D89D8BE20131B39_f80, 0x3FFB'888882C89F673CA2_f80, 0x3FFA'F0F2559E1C27AC5C_f80,
     0x3FFA'D7768B6EF27933B4_f80, 0x3FFA'C4B4D8B7D8AC035B_f80, 0x3FFA'A2F3033683474AF2_f80,
     0x3FFA'F19FC1302505C9A7_f80}};

// acosh(1 + d) / sqrt(2d) - 1 in d, below 2^-9 and below 1/4.
constexpr ExtValue kShortAcosh[] = {0xBFFB'AAAAAAAAAAAAAAAB_f80, 0x3FF9'99999999999991FC_f80,
                                    0xBFF7'B6DB6DB6DAA3489A_f80, 0x3FF5'F8E38E2CE9BD3DC5_f80,
                                    0xBFF4'B7459D8AB016D1DF_f80, 0x3FF3'8DAF81641FDBBD0C_f80};
constexpr SplitSeries<2, 14> kAcosh = {
    {-0x1.556p-4, 0x1.334p-6},
    {0x3FEE'AAAAAAAAAAAABBE2_f80, 0xBFEC'CCCCCCCCCCEE51BB_f80, 0xBFF7'B6DB6DB6DB6C967F_f80, 0x3FF5'F8E38E38E2CCB7CA_f80,
     0xBFF4'B745D17431B06DD9_f80, 0x3FF3'8E27626F5B60166A_f80, 0xBFF1'E4CCCB455FF1265E_f80, 0x3FF0'BD43A3967B917D2D_f80,
     0xBFEF'9FED354B60B23F86_f80, 0x3FEE'896152B0B2798ECD_f80, 0xBFEC'EE295C159CA77461_f80, 0x3FEB'CA8F37D942DDC7F5_f80,
     0xBFEA'982DD8FF30AF193D_f80, 0x3FE8'91554E2C4D5A887B_f80}};

// The root of y, and Newton's correction to it.
ExtPair correctedRoot(ExtValue y) {
  const ExtValue root = ExtSqrt(y);
  return {root, ((y - root * root) / root) * 0.5};
}

// ---- a + sqrt(a^2 + kOne), where kOne is 1 or -1 ----

// sqrt(a^2 + kOne) - a, for a >= 32. The larger a is, the fewer bits of it matter.
template <int kOne>
ExtValue rootExcess(ExtValue a) {
  const int e = exponentOf(a);
  if (e < 11) return kOne / (ExtSqrt(kOne > 0 ? a * a + 1 : (a + 1) * (a - 1)) + a);
  const ExtValue twice = 2 * a;
  return e < 18 ? kOne / (twice + kOne / twice) : kOne / twice;
}

template <int kOne>
LogArgument reduceRootSum(ExtValue a) {
  // From here on the sum counts as 2a.
  constexpr int kHugeExponent = kOne > 0 ? 38 : 34;

  const int e = exponentOf(a);
  if (e >= kHugeExponent) return {e + 1, logRowOf(a), splitAt<-11>(extFromFields(significandOf(a), 0))};
  if (e >= 5) {
    const auto [hi, lo] = splitHead<32>(2 * a);
    return reduceForLog(ExtPair{hi, lo + rootExcess<kOne>(a)});
  }
  const ExtPair parts = splitAt<-11>(a);
  const ExtPair square = squareOf(parts, a);
  const ExtPair root = correctedRoot((square.hi + kOne) + square.lo);
  return reduceForLog(ExtPair{parts.hi + root.hi, parts.lo + root.lo});
}

// acosh(1 + d), for 0 < d < 1/4.
ExtValue acoshNearOne(ExtValue d) {
  const ExtPair root = correctedRoot(2 * d);
  if (exponentOf(d) < -9) return root.lo + (root.hi + twoChainsTimesX(d, d * d, kShortAcosh) * sumOf(root));
  return sumOf(splitSumOf(kAcosh, SplitPowers(splitHead<12>(d)))) * sumOf(root) + sumOf(root);
}

// (1 + a) / (1 - a), by a reciprocal and its residual.
LogArgument reduceQuotient(ExtValue a) {
  const ExtValue numerator = 1 + a, denominator = 1 - a;
  const ExtValue r = 1 / denominator;
  const auto [hi, lo] = splitHead<16>(r);
  const ExtValue residual = (1 - denominator * lo) - denominator * hi;
  return reduceForLog(ExtPair{hi * numerator, numerator * (lo + r * residual)});
}

}  // namespace

[[gnu::flatten]] ExtValue ExtAsinh(ExtValue x) {
  const int e = exponentOf(x);
  if (e < ShortOddSeries::kLimitExponent) return kShortAsinh.at(x);
  if (e < -1) return oddSplitSeries<11>(x, kAsinh);
  if (!isFinite(x)) return x;
  const LogArgument sum = reduceRootSum<1>(ExtAbs(x));
  const auto [r, hi, lo] = LogRecipTable256[sum.row];
  return signFactor(signBit(x)) * logByTable(sum, lo, hi);
}

[[gnu::flatten]] ExtValue ExtAcosh(ExtValue x) {
  if (x == 1) return 0;
  if (x < 1.25) return acoshNearOne(x - 1);
  if (!isFinite(x)) return x;
  return logByTable(reduceRootSum<-1>(x));
}

[[gnu::flatten]] ExtValue ExtAtanh(ExtValue x) {
  const int e = exponentOf(x);
  if (e < ShortOddSeries::kLimitExponent) return kShortAtanh.at(x);
  if (e < -2) return oddSplitSeries<12>(x, kAtanh);
  return signFactor(signBit(x)) * (e < 0 ? 0.5 * logByTable(reduceQuotient(ExtAbs(x))) : extDivideByZero());
}

}  // namespace zorvm
