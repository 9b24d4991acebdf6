// atanh a = ln((1 + a) / (1 - a)) / 2, or an odd series where the logarithm would cancel.
#include "core/kernel.h"
#include "hyperbolic/atanh_blocks.h"
#include "hyperbolic/tables/logarithms.h"
#include "numerics/extended_fields.h"

namespace zorvm {
namespace {

// Two long polynomials and no table. Largest error 5.0 ulp.
struct AtanhA50 {
  static constexpr double kSeriesLimit = 0.5;
  // (atanh a - a) / a^3 in powers of a^2.
  static constexpr double kSeries[] = {0x3FD5555555554F04_f64, 0x3FC9999999A6CC76_f64, 0x3FC249248D7C174C_f64,
                                       0x3FBC71C8DBD0B23F_f64, 0x3FB745A1E4F6E389_f64, 0x3FB3B46F72ECFF01_f64,
                                       0x3FB0EC716A4E777D_f64, 0x3FB029EF7A458D16_f64, 0x3F9EDAA3F6EBE7EB_f64,
                                       0x3FBFEB7DBEB0347A_f64, 0xBFBE4242B0E6349D_f64, 0x3FCB3FDB060EBDC9_f64};
  // ln(1 + f) / (2 f) on [0, 1).
  static constexpr double kHalfLog1p[] = {
      0x3FDFFFFFFFFFFFFD_f64, 0xBFCFFFFFFFFFEC1A_f64, 0x3FC55555554BE332_f64, 0xBFBFFFFFFC6E254D_f64,
      0x3FB999993DFEC865_f64, 0xBFB5554FB42801ED_f64, 0.071425042696063479,   0xBFAFFC8F12ECEFF5_f64,
      0x3FAC5EEF1A3BC1AB_f64, 0xBFA94B6C9D9F7EFC_f64, 0x3FA64AA5C6B14D6D_f64, 0xBFA2D919D716C2FD_f64,
      0x3F9D4BF56A4A40D1_f64, 0xBF93E2B38DC880D5_f64, 0x3F864F1322B1868E_f64, 0xBF7374866A05B5A1_f64,
      0x3F58654197643880_f64, 0xBF336370BC24AC08_f64, 0x3EFD2AE4D0012B7E_f64};

  static F64x4 of(F64x4 a) {
    const auto z = (1 + a) / (1 - a);
    const auto logarithm = twoChainsTimesX(significandIn(z, 1) - 1, kHalfLog1p) + exponentOf(z) * (kLn2<double> / 2);
    return select(a < kSeriesLimit, twoChainsTimesX(a * a, kSeries) * a + a, logarithm);
  }
};

// In the x87 unit, by pairs of elements that share a division. The quotients and their logarithms are taken in separate
// passes, whose short chains overlap better than one long one. Largest error 0.70 ulp.
struct AtanhA53 : BlockKernel<2> {
  using Guard = BothGuards<X87ExtendedGuard, DefaultMxcsrGuard>;
  static constexpr int kLanes = 16;

  static constexpr double kSeriesLimit = 0x1p-8;
  static constexpr double kSeries[] = {1. / 3, 1. / 5, 1. / 7};
  // ln(1 + u) / u on [0, 2^-8).
  static constexpr double kLog1p[] = {0x3FF0000000000000_f64, 0xBFDFFFFFFFFFFFAF_f64, 0x3FD5555555519F2A_f64,
                                      0xBFCFFFFFE04ECEF7_f64, 0x3FC9995C6A12E46A_f64, 0xBFC51ED447A1B8C5_f64};
  static constexpr double kFullNaN = 0x7FFFFFFFFFFFFFFF_f64;

  // z = 2^e (1 + j/256 + rest).
  struct Split {
    int e;
    size_t j;
    long double rest;
  };

  static Split AtanhLogSplit_64f(const long double& z) {
    constexpr int kRestBits = 55;
    const uint64_t significand = significandOf(z);
    // Signed, because the x87 unit loads only signed integers.
    const auto rest = static_cast<int64_t>(significand & ((uint64_t{1} << kRestBits) - 1));
    return {exponentOf(z), significand >> kRestBits & 0xFF, rest * 0x1p-63L};
  }

  // (1 + a) / (1 - a) = -2 / d - 1, where d = a - 1 is exact.
  static Pair<long double> quotients(double a0, double a1) {
    const long double d0 = a0 - 1.0L, d1 = a1 - 1.0L;
    const long double r = -2 / (d0 * d1);
    return {d1 * r - 1, d0 * r - 1};
  }

  static double ln(const long double& z) {
    const auto [e, j, rest] = AtanhLogSplit_64f(z);
    const auto& [lnHi, lnLo, reciprocal] = AcoshLogTable256_64f[j];
    const long double u = rest * reciprocal;
    return static_cast<double>(((e * std::numbers::ln2_v<long double> + lnHi) + lnLo) + u * polynomial(u, kLog1p));
  }

  template <int N>
  static auto flagged(Vec<double, N> x) {
    return (abs(x) < kSeriesLimit) | notBelow(abs(x), 1);
  }

  template <int N>
  static Vec<double, N> fast(Vec<double, N> x) {
    double a[N], logarithms[N];
    long double z[N];
    select(flagged(x), kSeriesLimit, abs(x)).store(a);  // the x87 unit is very slow on NaNs and infinities
    for (int k = 0; k < N; k += 2) {
      const auto [first, second] = quotients(a[k], a[k + 1]);
      z[k] = first;
      z[k + 1] = second;
    }
    for (int k = 0; k < N; ++k) logarithms[k] = ln(z[k]);
    return (Vec<double, N>::load(logarithms) * 0.5) | signOf(x);
  }

  static Outcome<double> element(double x) {
    if (isNaN(x)) return copySign(kFullNaN, x);
    const double a = abs(x);
    if (a > 1) return {copySign(kFullNaN, x), StatusDomain};
    if (a == 1) return {copySign(kInfinity<double>, x), StatusSingularity};
    if (a < kSeriesLimit) return copySign(static_cast<double>(oddSeries<long double>(a, kSeries)), x);
    return copySign(ln(quotients(a, a).first) * 0.5, x);
  }
};

}  // namespace

ZORVM_KERNEL(Atanh_64f_A26, AtanhBlocks<double, AtanhA50::of>);
ZORVM_KERNEL(Atanh_64f_A50, AtanhBlocks<double, AtanhA50::of>);
ZORVM_KERNEL(Atanh_64f_A53, AtanhA53);

}  // namespace zorvm
