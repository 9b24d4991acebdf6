// What the vector paths of Ln, Log10 and Log1p share.
#pragma once

#include "core/shapes.h"
#include "numerics/logarithm.h"

namespace zorvm {

// 111/256, a short number near log10 e. With t = u Log10Scale, log10(1 + u) is t plus a small correction.
inline constexpr double Log10Scale = 0.43359375;

// ln 2 for LnHiLoTable513_64f. Both parts are short enough that their products with an exponent are exact.
inline constexpr HiLo<double> kShortLn2_64f = {0x3FE62E42FEFA0000_f64, 0x3D7CF79ABC9E0000_f64};

// (ln(1 + u) - u) / u^2 for |u| up to about 2^-10: all of it for A50 and A53, and its first half for A26.
inline constexpr double kLnQuintic_64f[] = {0xBFDFFFFFFFFFF81F_f64, 0x3FD55555555543C5_f64, 0xBFD0000148058EE1_f64,
                                            0x3FC9999CACDB4D0A_f64};
inline constexpr double kLnCubic_64f[] = {kLnQuintic_64f[0], kLnQuintic_64f[1]};

// A logarithm whose vector path serves the positive normal numbers.
template <Real T, int N, Outcome<T> (*kSpecialLane)(T)>
struct LogLanes : LaneMaskKernel {
  using V = Vec<T, N>;
  static constexpr int kLanes = N;

  static auto flagged(V x) { return notPositiveNormal(x); }
  static Outcome<T> element(T x) { return kSpecialLane(x); }
};

// The reduction by an integer reciprocal. The significand of x is scaled to an m for which scale / m lies between
// kLeast and 2 kLeast, and R is that quotient, from the processor's estimate, rounded to an integer. With the exponent
// e of x and t = m R - scale,
//
//   log x = e log 2 + log(2 kLeast / R) + log(1 + t / scale).
//
// A table has a row for each R, which is in range whatever x is. The last bit of a result may depend on the processor.
template <Floating V, int kLeast>
class IntegerReciprocal {
  using T = LaneOf<V>;

 public:
  // scale / (2 kLeast) must be a power of two.
  explicit IntegerReciprocal(V x, T scale = 1) : x_(x), scale_(scale), m_(significandIn(x, binade())) {
    const auto r = roundToNearest(reciprocalEstimate(convertTo<float>(m_)) * static_cast<float>(scale));
    r_ = convertTo<T>(r);
    row_ = truncateToInt(r) - kLeast;
  }

  // t, with the rounding error of m R.
  V roughResidual() const { return m_ * r_ - scale_; }

  // t, with one rounding at its own magnitude.
  V residual() const {
    constexpr int kHeadBits = std::same_as<T, float> ? 16 : 27;  // head * R is exact
    const auto [head, rest] = splitAfter<kHeadBits>(m_);
    return (head * r_ - scale_) + rest * r_;
  }

  // The number that takes x itself to m R.
  V multiplier() const { return reciprocalBinade(x_, binade()) * r_; }

  // The first two terms of log x as entry + multiple, from a table of log(2 kLeast / R) that is less by log 2 where
  // 2 kLeast / R passes sqrt 2. So both vanish on either side of x = 1.
  struct Centred {
    V entry, multiple;
  };

  Centred centredTerms(const T (&table)[kLeast + 1], T logOf2) const {
    constexpr T kLastLoweredRow = static_cast<int>(kLeast * std::numbers::sqrt2);
    return {gather(table, row_), (exponentOf(x_, 1) - keepIf(r_ > kLastLoweredRow, 1)) * logOf2};
  }

  // The first two terms of log x, plus t. The table holds log(2 kLeast / R) - bias * logOf2 in two parts, of which the
  // high one adds exactly to the biased exponent's share. On either side of x = 1 both parts cancel exactly.
  HiLo<V> leadingTermsPlus(V t, const T (&table)[kLeast + 1][2], HiLo<T> logOf2) const {
    const V biasedExponent = exponentOf(x_, Format<T>::kBias);
    const auto [hi, lo] = gather(table, row_);
    const auto [sum, error] = fastTwoSum(biasedExponent * logOf2.hi + hi, t);
    return {sum, (biasedExponent * logOf2.lo + lo) + error};
  }

 private:
  template <Real To, Real From, int N>
  static Vec<To, N> convertTo(Vec<From, N> v) {
    if constexpr (std::same_as<To, From>) {
      return v;
    } else if constexpr (std::same_as<To, float>) {
      return narrow(v);
    } else {
      return widen(v);
    }
  }

  T binade() const { return scale_ / (2 * kLeast); }

  V x_;
  T scale_;
  V m_, r_;
  Vec<int32_t, V::kLanes> row_;
};

}  // namespace zorvm
