#include "core/kernel.h"
#include "hyperbolic/acosh_direct.h"
#include "hyperbolic/inverse_64f.h"
#include "hyperbolic/tables/logarithms.h"

namespace zorvm {
namespace {

// The logarithm takes a table of 256 rows. Largest error 3.9 ulp.
struct AcoshA50 {
  using V = F64x8;
  static constexpr double kSmallest = 1;
  static constexpr double kSeriesLimit = 1.13001;
  static constexpr double kLargestSquarable = 0x5FEFFFFFFFFFFFFF_f64;  // just below 2^512
  static constexpr double kSeries[] = {0x3FF6A09E667F3BCC_f64, 0xBFBE2B7DDDFED593_f64, 0x3F9B27247AA24663_f64,
                                       0xBF8029958A51DF0F_f64, 0x3F65FFA156CDB465_f64, 0xBF503043F3A2AEE4_f64,
                                       0x3F38BCA1A454C0AC_f64, 0xBF205DC692B3EB50_f64};
  // ln(1 + u) / u on [0, 2^-8).
  static constexpr double kLog1p[] = {0x3FF0000000000000_f64, 0xBFDFFFFFFFFFFFAA_f64, 0x3FD55555555178B0_f64,
                                      0xBFCFFFFFDF59C703_f64, 0x3FC9995B309BEE6F_f64, 0xBFC51E49A83C3738_f64};

  static auto passesThrough(V x) { return x == kInfinity<double>; }
  static V root(V t) { return sqrt(t); }
  static V series(V t) { return twoChains(t, kSeries); }

  // w = 2^e c (1 + u), where c is the significand cut after 8 fraction bits.
  static V ln(V w, int doublings) {
    const auto [lnHi, lnLo, reciprocal] = gather(AcoshLogTable256_64f, leadingFractionByte(w));
    const V u = significandIn(w, 1) * reciprocal - 1;
    return ((polynomial(u, kLog1p) * u + lnLo) + lnHi) + exponentOf(w, doublings) * kLn2<double>;
  }
};

// Near 1, acosh(1 + t) = sqrt(2 t) (1 + t P(t)); elsewhere acosh x = ln(x + sqrt(x^2 - 1)). Both take one double-word
// root. Largest error 0.51 ulp.
struct AcoshA53 : BlockKernel<1> {
  using V = F64x16;  // one long chain of dependent operations, so four run side by side
  static constexpr int kLanes = V::kLanes;
  static constexpr bool kSignals = true;
  static constexpr double kSeriesLimit = 1.0625;
  static constexpr double kSeries[] = {0xBFB5555555555555_f64, 0x3F93333333333147_f64, 0xBF76DB6DB6D6156F_f64,
                                       0x3F5F1C71BFECD52D_f64, 0xBF46E8B7818C0C1D_f64, 0x3F31C45756012E6A_f64,
                                       0xBF1C73D6F559C80F_f64, 0x3F050E16464BFB1B_f64};

  template <int N>
  static auto flagged(Vec<double, N> x) {
    return outside(x, 1, kLargest<double>);
  }

  template <int N>
  static Vec<double, N> fast(Vec<double, N> x) {
    const auto isSmall = x <= kSeriesLimit, isBig = x > kRootIsArgument;
    const Vec<double, N> t = keepIf(isSmall, x - 1);
    const auto square = squareInParts(zeroIf(isBig, x));
    const auto radicand = fastTwoSum(square.hi - 1, square.lo);
    const auto [lead, correction] = seededSqrt(HiLo{select(isSmall, t + t, radicand.hi), zeroIf(isSmall, radicand.lo)});
    const auto root = fastTwoSum(lead, correction);
    const Vec<double, N> series = (polynomial(t, kSeries) * t * root.hi + correction) + lead;
    return select(isSmall, series, lnOfSum(x, root, isBig));
  }

  static Outcome<double> element(double x) {
    if (!isNaN(x) && x < 1) return {kDefaultNaN<double>, StatusDomain};
    return x + x;
  }
};

}  // namespace

ZORVM_KERNEL(Acosh_64f_A26, AcoshDirect<AcoshA50::V, AcoshA50>);
ZORVM_KERNEL(Acosh_64f_A50, AcoshDirect<AcoshA50::V, AcoshA50>);
ZORVM_KERNEL(Acosh_64f_A53, AcoshA53);

}  // namespace zorvm
