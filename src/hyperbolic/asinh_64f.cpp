#include "core/kernel.h"
#include "hyperbolic/inverse_64f.h"
#include "hyperbolic/tables/logarithms.h"
#include "numerics/flags.h"

namespace zorvm {
namespace {

// With a = |x|: a rational function below 9/16, then ln(a + sqrt(a^2 + 1)), and ln a + ln 2 where a^2 nears overflow.
// Largest error 2.3 ulp.
struct AsinhA50 : BlockKernel<1> {
  using V = F64x8;
  static constexpr int kLanes = V::kLanes;
  static constexpr double kRationalLimit = 0.5625;
  static constexpr double kHuge = 1e154;
  // (a - asinh a) / a^3 in powers of a^2.
  static constexpr double kNumerator[] = {0x3FBCD7E29A3E40CF_f64, 0.2130587583112196, 0x3FC0A1391BDE5BB6_f64,
                                          0x3F9CA46D660D7C6A_f64, 0x3F58ADD257FC31F7_f64};
  static constexpr double kDenominator[] = {0.6760148772641739,     0x3FF95229A47B1877_f64, 0x3FF4F834A35023A5_f64,
                                            0x3FDD3E498446AC63_f64, 0x3FAF68B8B733C2AB_f64, 0x3F610652F7833F08_f64};
  // (ln(1 + u) - u) / u^2.
  static constexpr double kLog1p[] = {0xBFE000000000001C_f64, 0x3FD55555555555A7_f64, 0xBFCFFFFFFF201E13_f64,
                                      0x3FC9999998867A53_f64, 0xBFC555C54DD57D75_f64, 0x3FC24998090DC555_f64};

  static V rational(V a) {
    const V z = a * a;
    return a - (polynomial(z, kNumerator) * z / polynomial(z, kDenominator)) * a;
  }

  // ln w = e ln 2 - ln r + ln(1 + u), where r is a short reciprocal of the significand m and m r = 1 + u.
  static V ln(V w) {
    const V e = exponentOf(w), m = significandIn(w, 1);
    const auto nearestRow = (leadingFractionByte(w) + 2) >> 2;  // 64 (m - 1), halves rounded up
    const auto [r, lnHi, lnLo] = gather(AsinhLogRecipTable65_A26, nearestRow);
    const auto [head, rest] = splitAfter<32>(m);  // whose product with r is exact
    const V uHi = head * r - 1, uLo = rest * r, u = uHi + uLo;
    return (((u * u) * twoChains(u, kLog1p) + (e * Ln2Lo + lnLo)) + uLo) + ((e * Ln2Hi + lnHi) + uHi);
  }

  static auto flagged(V x) { return notFinite(x); }

  static V fast(V x) {
    const V a = abs(x);
    const auto isSmall = a < kRationalLimit, isHuge = a >= kHuge;
    const V logarithm = ln(select(isHuge, a, sqrt(a * a + 1) + a)) + keepIf(isHuge, kLn2<double>);
    return select(isSmall, rational(keepIf(isSmall, a)), logarithm) | signOf(x);
  }

  static double element(double x) { return quiet(x); }
};

// With a = |x|: an odd series up to 1/8, then ln(a + sqrt(a^2 + 1)) in double-word arithmetic. Largest error 0.51 ulp.
struct AsinhA53 : BlockKernel<1> {
  using V = F64x16;  // one long chain of dependent operations, so four run side by side
  static constexpr int kLanes = V::kLanes;
  static constexpr double kSeriesLimit = 0.125;
  static constexpr double kSeries[] = {0xBFC555555555551B_f64, 0x3FB333333330FAC0_f64, 0xBFA6DB6DAFAB4472_f64,
                                       0x3F9F1C671225ED56_f64, 0xBF96E4B04CD3B907_f64, 0x3F910437F0A10CFB_f64};

  template <int N>
  static Vec<double, N> logarithm(Vec<double, N> a) {
    const auto isBig = a > kRootIsArgument;
    const auto square = squareInParts(zeroIf(isBig, a));
    const auto [sum, error] = twoSum(square.hi, 1);
    const auto [lead, correction] = seededSqrt(fastTwoSum(sum, square.lo + error));
    return lnOfSum(a, fastTwoSum(lead, correction), isBig);
  }

  template <int N>
  static Vec<double, N> fast(Vec<double, N> x) {
    const Vec<double, N> a = abs(x);
    // The series also carries NaNs and, its leading coefficient being positive, infinities.
    const auto isFar = (a > kSeriesLimit) & (a < kInfinity<double>);
    return select(isFar, logarithm(keepIf(isFar, a)), oddSeries(zeroIf(isFar, a), kSeries)) | signOf(x);
  }
};

}  // namespace

ZORVM_KERNEL(Asinh_64f_A26, AsinhA50);
ZORVM_KERNEL(Asinh_64f_A50, AsinhA50);
ZORVM_KERNEL(Asinh_64f_A53, AsinhA53);

}  // namespace zorvm
