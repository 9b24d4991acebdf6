// Where the logarithm is small it comes from a polynomial in f = x - 1, the longer the larger f is; elsewhere from the
// table. Largest errors in extended ulp: 20 for ExtLog, 10 for ExtLog1p.
#include "complex/ext_log.h"

namespace zorvm {
namespace {

// The polynomials are (ln(1 + f) - f) / f^2. Those of degree 15 in f leave out kHeads[0] + kHeads[1] f, whose products
// with a 12-bit head of f are exact.
constexpr ExtValue kHeads[] = {-0.5, 0x3FFD'AAA0000000000000_f80};

constexpr ExtValue kLogDegree5[] = {0xBFFE'8000000000000000_f80, 0x3FFD'AAAAAAAAAAAC1552_f80,
                                    0xBFFC'FFFFFFFFC004AE8A_f80, 0x3FFC'CCCACCD25F7EF9AA_f80};
constexpr ExtValue kLogDegree15[] = {
    0xBFB4'9F28EA2D2DF7E646_f80, 0x3FF1'AAAAAAAAAAAAADC6_f80, 0xBFFC'FFFFFFFFFFFFFFEA_f80, 0x3FFC'CCCCCCCCCCCCC236_f80,
    0xBFFC'AAAAAAAAAAAB8F55_f80, 0x3FFC'9249249249A4A0C4_f80, 0xBFFB'FFFFFFFFFF0A3715_f80, 0x3FFB'E38E38DDBC1754F0_f80,
    0xBFFB'CCCCCC8103D7E06E_f80, 0x3FFB'BA2E9A1CE811D305_f80, 0xBFFB'AAAC2BCE12338B18_f80, 0x3FFB'9D86222D7A648AC4_f80,
    0xBFFB'9033450A5189D630_f80, 0x3FFA'DA3EB73F2509BDB7_f80};

constexpr ExtValue kLog1pDegree3[] = {0xBFFE'8000000000001000_f80, 0x3FFD'AAAAAAAAAAAAD111_f80};
constexpr ExtValue kLog1pDegree5[] = {0xBFFD'FFFFFFFFFFFFFFE5_f80, 0x3FFD'AAAAAAAAAAAAAA6F_f80,
                                      0xBFFD'80000006AAAAAAA0_f80, 0x3FFC'CCCCCCDCCD38EDD5_f80};
constexpr ExtValue kLog1pDegree15[] = {
    0xBFB8'F3556BEDF347381B_f80, 0x3FF1'AAAAAAAAAAAAAE0B_f80, 0xBFFC'FFFFFFFFFFFFFDC8_f80, 0x3FFC'CCCCCCCCCCCCC4DB_f80,
    0xBFFC'AAAAAAAAAAC29AA6_f80, 0x3FFC'92492492495E3D85_f80, 0xBFFB'FFFFFFFF1C24EE70_f80, 0x3FFB'E38E38E1EEF728D6_f80,
    0xBFFB'CCCCCEF9579EE1AB_f80, 0x3FFB'BA2E8ED53DD41B7C_f80, 0xBFFB'AAA7D30EB78F432A_f80, 0x3FFB'9D8655962E9BF835_f80,
    0xBFFB'942CF1C706A18E69_f80, 0x3FFB'8A8D17883EEBFFAE_f80};

// The ranges of x that ExtLog serves by its polynomials.
struct Band {
  double low, high;

  bool holds(ExtValue x) const { return x >= low && x < high; }
};

constexpr Band kDegree5Band = {1 - 0x1p-16, 1 + 0x1p-15};
constexpr Band kDegree15Band = {1 - 0x1p-5, 1 + 0x1p-4 + 0x1p-15};

// What both polynomials of degree 15 start from: ln(1 + f) = f (1 + head + tail), with an exact head.
struct LeadingTerms {
  ExtValue hi, lo;      // of f
  ExtValue ff;          // f^2
  ExtValue head;        // the terms of kHeads in hi
  ExtValue squareRest;  // what the second of them lacks
};

LeadingTerms leadingTermsOf(ExtValue f) {
  const auto [hi, lo] = splitHead<12>(f);
  const ExtPair square = squareOf({hi, lo}, f);
  return {hi, lo, sumOf(square), kHeads[0] * hi + kHeads[1] * square.hi, kHeads[1] * square.lo};
}

[[gnu::flatten]] ExtValue logDegree15(ExtValue f) {
  const auto [hi, lo, ff, head, squareRest] = leadingTermsOf(f);
  const ExtValue tail = kHeads[0] * lo + (squareRest + twoChainsTimesX(f, ff, kLogDegree15));
  const ExtValue leading = hi * head + hi;
  const ExtValue rest = (lo + (hi * tail + (head + tail) * lo)) + hi * head;
  return leading + (rest + (hi - leading));
}

[[gnu::flatten]] ExtValue log1pDegree15(ExtValue f) {
  const auto [hi, lo, ff, head, squareRest] = leadingTermsOf(f);
  const ExtValue series = (kHeads[0] * lo + oddChain(ff, kLog1pDegree15) * ff) + evenChain(ff, kLog1pDegree15) * f;
  const auto [leading, error] = fastTwoSum(hi, hi * head);
  return (((f * (series + squareRest) + head * lo) + lo) + error) + leading;
}

// 1 + x without loss, for |x| >= 1/16.
LogArgument reduceOnePlus(ExtValue x) {
  const int e = exponentOf(x);
  if (e >= 74) return reduceForLog(x);
  if (x <= -0.5) return reduceForLog(x + 1);
  if (e >= 32) {
    const auto [hi, lo] = splitHead<40>(x);
    return reduceForLog(ExtPair{hi, lo + 1});
  }
  const auto [hi, lo] = splitHead<16>(x);
  return reduceForLog(ExtPair{hi + 1, lo});
}

}  // namespace

ExtValue ExtLog(ExtValue x) {
  if (!isPositiveFinite(x)) [[unlikely]] {
    if (isZero(x)) return -extDivideByZero();
    return signBit(x) && !isNaN(x) ? extInvalid() : x;
  }
  if (!kDegree15Band.holds(x)) return logByTable(reduceForLog(x));
  const ExtValue f = x - 1;
  if (!kDegree5Band.holds(x)) return logDegree15(f);
  const ExtValue ff = f * f;
  return ff * twoChains(f, ff, kLogDegree5) + f;
}

ExtValue ExtLog1p(ExtValue x) {
  const int e = exponentOf(x);
  if (e < kTinyExponent) return firstTerm(x, x);
  if (e < -38) return extInexact((kHeads[0] * x) * x + x);
  if (e < -25) return x + (polynomial(x, kLog1pDegree3) * x) * x;
  if (e < -14) return x + twoChainsTimesX(x, x * x, kLog1pDegree5) * x;
  if (e < -4) return log1pDegree15(x);

  if (!isFinite(x) || x <= -1) return ExtLog(x + 1);
  return logByTable(reduceOnePlus(x));
}

}  // namespace zorvm
