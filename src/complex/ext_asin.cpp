// Below 1/2 a series gives asin x, and acos x = pi/2 - asin x. From there on it gives asin v for v = sqrt((1 - a) / 2)
// and a = |x|, and asin a = pi/2 - 2 asin v, acos a = 2 asin v, acos(-a) = pi - 2 asin v. Largest error 2.1 extended
// ulp.
#include "complex/ext_asin.h"

#include "complex/ext_series.h"
#include "complex/ext_sqrt.h"

namespace zorvm {
namespace {

// With high parts of 32 bits.
constexpr ExtPair kHalfPi = {0x3FFF'C90FDAA200000000_f80, 0x3FDD'85A308D313198A2E_f80};
constexpr ExtPair kPi = {2 * kHalfPi.hi, 2 * kHalfPi.lo};

// asin x / x - 1, in x^2.
constexpr ShortOddSeries kShortAsin = {{0x3FFC'AAAAAAAAAF8AAAAB_f80},
                                       {0x3FFC'AAAAAAAAAAAA8F9B_f80, 0x3FFB'99999A24E2BE9F00_f80},
                                       {0x3FFC'AAAAAAAAAAAAAAA8_f80, 0x3FFB'9999999999A35123_f80,
                                        0x3FFA'B6DB6DA9D2265CFF_f80, 0x3FF9'F8EAD3BC1D5C897E_f80}};
constexpr SplitSeries<1, 12> kBelowQuarter = {
    {0x1.554p-3},
    {0x3FF0'AAAAAAAAAAAAAA45_f80, 0x3FFB'99999999999999C4_f80, 0x3FFA'B6DB6DB6DB6D44C2_f80, 0x3FF9'F8E38E38E42EB98D_f80,
     0x3FF9'B745D17419B769C6_f80, 0x3FF9'8E276288523D9B65_f80, 0x3FF8'E4CCC63D185BB5E8_f80, 0x3FF8'BD4492FCC966A166_f80,
     0x3FF8'9FDDAB5A1ED5D6F2_f80, 0x3FF8'8A750B5F4DEFA97B_f80, 0x3FF7'DD5A2BEBE7917F3C_f80,
     0x3FF8'9910A6D3C4A1C288_f80}};
constexpr SplitSeries<2, 18> kUpToHalf = {
    {0x1.554p-3, 0x1.334p-4},
    {0x3FF0'AAAAAAAAAAAAA6C3_f80, 0xBFEE'CCCCCCCCCCB010DD_f80, 0x3FFA'B6DB6DB6DB6C665E_f80, 0x3FF9'F8E38E38E4928D22_f80,
     0x3FF9'B745D1741FB15458_f80, 0x3FF9'8E27627FC31E0C15_f80, 0x3FF8'E4CCCAB15F6C53FB_f80, 0x3FF8'BD43EEC0A130D62C_f80,
     0x3FF8'9FEC9B2505D12803_f80, 0x3FF8'8994F84CB3D7C8E9_f80, 0x3FF7'ED9A644B9976EBF2_f80, 0x3FF7'E0CBAF278FE185AB_f80,
     0x3FF6'EDA04D0965EB32D5_f80, 0x3FF8'D9B7D893A2485751_f80, 0xBFF9'95C394CB1B7E3A64_f80, 0x3FFA'CAD73E22F028F11F_f80,
     0xBFFA'DA62FBBB5A2C344A_f80, 0x3FFA'A709ABAB5C15445B_f80}};

// The series take their argument with a head of this many bits.
constexpr int kHeadBits = 12;

// asin v = head + product + rest, where head is that of v.
struct ArcSineTerms {
  ExtValue head, product, rest;

  ExtValue leading() const { return head + product; }
};

ArcSineTerms arcSineTermsOf(ExtPair v) {
  const ExtValue sum = sumOf(v);
  const SplitPowers powers = evenPowersOf(v);
  const auto [head, tail] = ExtAbs(sum) < 0.25 ? splitSumOf(kBelowQuarter, powers) : splitSumOf(kUpToHalf, powers);
  return {v.hi, head * v.hi, v.lo + (v.lo * head + sum * tail)};
}

// sqrt((1 - |x|) / 2), after one Newton step.
ExtPair halfAngleSine(ExtValue x) {
  const ExtValue square = (1 - ExtAbs(x)) * 0.5;
  const ExtValue root = ExtSqrt(square);
  const auto [hi, lo] = splitHead<kHeadBits>(root);
  return {hi, ((square - root * hi) / root + lo) * 0.5};
}

// angle - times * asin v, where times is 1 or 2.
ExtValue minusArcSine(ExtPair angle, int times, ExtPair v) {
  const ArcSineTerms terms = arcSineTermsOf(v);
  const ExtValue leading = times * terms.leading();
  const ExtValue difference = angle.hi - leading;
  return (((angle.lo - leading) - (difference - angle.hi)) - times * terms.rest) + difference;
}

ExtValue smallAcos(ExtValue x) {
  if (exponentOf(x) < -12) return kHalfPi.hi + (kHalfPi.lo - kShortAsin.at(x));
  const auto [hi, lo] = splitHead<32>(x);
  const ExtValue excess = seriesInSquare<Scheme::kTwoChains>(x, kShortAsin.degree9) * x;
  return (kHalfPi.hi - hi) + (kHalfPi.lo - (excess + lo));
}

}  // namespace

[[gnu::flatten]] ExtValue ExtAsin(ExtValue x) {
  const int e = exponentOf(x);
  if (e < ShortOddSeries::kLimitExponent) return kShortAsin.at(x);
  if (e < -2) return oddSplitSeries<kHeadBits>(x, kBelowQuarter);
  if (e < -1) return oddSplitSeries<kHeadBits>(x, kUpToHalf);
  return signFactor(signBit(x)) * minusArcSine(kHalfPi, 2, halfAngleSine(x));
}

[[gnu::flatten]] ExtValue ExtAcos(ExtValue x) {
  const int e = exponentOf(x);
  if (e < ShortOddSeries::kLimitExponent) return smallAcos(x);
  if (e < -1) return minusArcSine(kHalfPi, 1, splitHead<kHeadBits>(x));
  if (signBit(x)) return minusArcSine(kPi, 2, halfAngleSine(x));
  const ArcSineTerms terms = arcSineTermsOf(halfAngleSine(x));
  return 2 * (((terms.rest + terms.product) - (terms.leading() - terms.head)) + terms.leading());
}

}  // namespace zorvm
