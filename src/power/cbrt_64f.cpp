// With |x| = m * 2^(3 q + r) and 1 <= m < 2, cbrt |x| = 2^q * cbrt(2^r c) * cbrt(1 + t), where c is the midpoint of
// that one of 32 intervals which holds m, and t = (m - c) / c is at most 1/65 in magnitude.
#include "core/kernel.h"
#include "numerics/double_word.h"
#include "numerics/pieces.h"
#include "numerics/polynomial.h"
#include "power/cbrt.h"
#include "power/tables/cbrt.h"
#include "simd/gather.h"

namespace zorvm {
namespace {

constexpr int kIndexBits = 5;

// ((1 + t)^(1/3) - 1) / t: a fit that gives the root within 2^-52.9, and the binomial series, within 2^-59.9.
constexpr double kShortSeries[] = {0x3FD55555555555F1_f64, 0xBFBC71C71C71D347_f64, 0x3FAF9ADD36935873_f64,
                                   0xBFA511E8C911A960_f64, 0x3F9EE8E4463C649D_f64, 0xBF980B1460624130_f64};
constexpr double kLongSeries[] = {0x3FD5555555555555_f64, 0xBFBC71C71C71C71C_f64, 0x3FAF9ADD3C0CA458_f64,
                                  0xBFA511E8D2B3183B_f64, 0x3F9EE7113506AC12_f64, 0xBF98090D6221A247_f64,
                                  0x3F93750AD588F115_f64, 0xBF9036DE5C9CC8E7_f64};

// ((1 + t)^(-1/3) - 1) / t: a fit that gives the reciprocal root within 2^-57.7.
constexpr double kReciprocalSeries[] = {0xBFD5555555555555_f64, 0x3FCC71C71C71C71C_f64, 0xBFC61F9ADD3C0CA3_f64,
                                        0x3FC26FABB85D0196_f64, 0xBFBFF4C33F90EF5F_f64, 0x3FBC67C9DD3D11BB_f64,
                                        0xBFB9B33CA7A65562_f64, 0x3FB791D4F50A7B47_f64};

// The interval that holds m.
auto intervalOf(Floating auto x) { return pieceNumber<1 << kIndexBits>(x) & ((1 << kIndexBits) - 1); }

template <Floating V>
struct Reduced {
  V scale;  // 2^q
  V t;
  decltype(highWord(V())) row;  // of 2^r c in the tables of roots
};

template <Floating V>
Reduced<V> reduce(V x) {
  constexpr uint64_t kIntervalMask = 0x000F800000000000;
  constexpr double kFirstMidpoint = 1 + 1.0 / 64;
  const auto [scale, r] = exponentThirds<1>(x);
  const auto j = intervalOf(x);
  const V c = orBits(keepBits(x, kIntervalMask), kFirstMidpoint);
  return {scale, gather(CbrtRecipTable32, j) * (c - significandIn(x, 1)), (r << kIndexBits) + j};
}

// (2^r m)^(1/3) or its reciprocal, as a table entry and a correction of less than 1%.
template <Floating V>
HiLo<V> longRoot(const Reduced<V>& x, const auto& hiTable, const auto& loTable, const auto& series) {
  const V hi = gather(hiTable, x.row);
  return {hi, polynomial(x.t, series) * (hi * x.t) + gather(loTable, x.row)};
}

// Largest error 2.2 ulp, and 6 ulp when squared.
struct ShortRoot {
  template <Floating V>
  static V of(V x) {
    const auto [scale, t, row] = reduce(x);
    const V hi = gather(CbrtRootHi96, row);
    return (polynomial(t, kShortSeries) * (hi * t) + hi) * orBits(scale, signOf(x));
  }
};

// Largest error 0.52 ulp.
struct LongRoot {
  template <Floating V>
  static V of(V x) {
    const auto reduced = reduce(x);
    const auto [hi, lo] = longRoot(reduced, CbrtRootHi96, CbrtRootLo96, kLongSeries);
    return (hi + lo) * orBits(reduced.scale, signOf(x));
  }
};

// The root is split so that the leading term of its square is exact. Largest error 0.54 ulp.
struct LongSquare {
  template <Floating V>
  static V of(V x) {
    const auto reduced = reduce(x);
    const auto [hi, lo] = longRoot(reduced, CbrtRootHi96, CbrtRootLo96, kLongSeries);
    const auto [root, error] = fastTwoSum(hi, lo);
    const auto [head, rest] = dekkerSplit(root);
    const V tail = error + rest;
    return (((head + tail) * tail + tail * head) + head * head) * (reduced.scale * reduced.scale);
  }
};

// Largest error 0.55 ulp.
struct LongReciprocal {
  template <Floating V>
  static V of(V x) {
    const auto reduced = reduce(x);
    const auto [hi, lo] = longRoot(reduced, InvCbrtRootHi96, InvCbrtRootLo96, kReciprocalSeries);
    return (hi + lo) * orBits(reciprocalBinade(reduced.scale), signOf(x));
  }
};

// A cubic for y = m^(-1/3) on each interval, and one Newton step, y (4 - m y^3) / 3. Here it is the negated exponent
// that is 3 q + r. Largest error 2.9 ulp.
struct NewtonReciprocal {
  // -2^(r/3) / 3.
  static constexpr double kFactors[] = {0xBFD5555555555555_f64, 0xBFDAE0D94CBC98B9_f64, 0xBFE0EEA9C37E497E_f64};

  template <Floating V>
  static V of(V x) {
    const auto [scale, r] = exponentThirds<-1>(x);
    const V m = significandIn(x, 1);
    const V y = hornerOver<3, 0>(m, gather(InvCbrtSeedTable32, intervalOf(x)));
    return (y * ((y * y) * (m * y) - 4)) * (orBits(scale, signOf(x)) * gather(kFactors, r));
  }
};

}  // namespace

ZORVM_KERNEL(Cbrt_64f_A26, Cbrt<double, ShortRoot>);
ZORVM_KERNEL(Cbrt_64f_A50, Cbrt<double, ShortRoot>);
ZORVM_KERNEL(Cbrt_64f_A53, Cbrt<double, LongRoot>);
ZORVM_KERNEL(InvCbrt_64f_A26, InvCbrt<double, NewtonReciprocal>);
ZORVM_KERNEL(InvCbrt_64f_A50, InvCbrt<double, NewtonReciprocal>);
ZORVM_KERNEL(InvCbrt_64f_A53, InvCbrt<double, LongReciprocal>);
ZORVM_KERNEL(Pow2o3_64f_A26, Pow2o3<double, Squared<ShortRoot>>);
ZORVM_KERNEL(Pow2o3_64f_A50, Pow2o3<double, LongSquare>);
ZORVM_KERNEL(Pow2o3_64f_A53, Pow2o3<double, LongSquare>);

}  // namespace zorvm
