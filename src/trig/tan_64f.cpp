// The tangent of binary64 numbers.
#include "core/kernel.h"
#include "trig/lanes.h"
#include "trig/tables/tangent.h"
#include "trig/tan_ratio.h"
#include "trig/tan_special.h"
#include "trig/turn_reduction.h"

namespace zorvm {
namespace {

constexpr double kFastLimit = 128000;

// A ratio of degrees 5 and 4. Largest error 7e5 ulp.
struct TanA26 : TrigBlocks<8> {
  static constexpr auto kQuadrant = halved(kPiA26);
  static constexpr double kP[] = {1.155903417888681, 0xBFC079FF5BF6A4DF_f64, 0x3F545C936ED9193A_f64};
  static constexpr double kQ[] = {1.1559034178631502, 0xBFE072E2E400EC37_f64, 0x3F92E825CC67D220_f64};

  static auto flagged(F64x4 x) { return abs(x) > kFastLimit; }
  static F64x4 divide(F64x4 a, F64x4 b) { return a / b; }
  static F64x4 fast(F64x4 x) { return tangentByRatio<TanA26>(x); }

  // The estimate times 1 + e + e^2 + e^3 + e^4, e being its relative error.
  static F64x4 reciprocal(F64x4 d) {
    const F64x4 z = widen(reciprocalEstimate(narrow(d)));
    const F64x4 e = 1 - d * z;
    return z + ((z * e) * (1 + e)) * (1 + e * e);
  }

  // A series about the nearest multiple of pi / 256, to which the pole is added where it is near.
  static auto secondPath(F64x4 x) {
    const auto [steps, hi, lo] = TrigReduceTwoPi_64f(x);
    const auto [c0, c1, c2, c3, c4, c5, c6, c7, c1Rest, pole, poleWeight] = gather(TanTable256_64f, steps & 255);
    const F64x4 r = hi + lo, r2 = r * r;
    const F64x4 rest = ((c1Rest + c2 * r) + r2 * (c3 + c4 * r)) + (r2 * r2) * ((c5 + c6 * r) + c7 * r2);
    return Flagged{((c0 + c1 * r) + reciprocal(pole - r) * poleWeight) + r * rest, notFinite(x)};
  }
};

// A ratio of degrees 7 and 6. Largest error 4.7 ulp.
struct TanA50 : BlockKernel<2> {
  static constexpr Tail kTail = Tail::kSingly;
  static constexpr bool kSignals = true;
  static constexpr double kLimit = fromWords(highWord(kFastLimit) + 1);  // 128000.0625
  static constexpr auto kQuadrant = halved(kPiA50);
  static constexpr double kP[] = {1, 0xBFC06B97BF03648A_f64, 0x3F66FC6FE2982A7B_f64, 0xBEDF637DEA7C0B2C_f64};
  static constexpr double kQ[] = {1, 0xBFDD8B2134D70767_f64, 0x3F97E7B68D9A55F3_f64, 0xBF2B525B10D0A168_f64};

  static auto flagged(F64x4 x) { return notBelow(abs(x), kLimit); }
  static F64x4 divide(F64x4 a, F64x4 b) { return a / b; }
  static F64x4 fast(F64x4 x) { return tangentByRatio<TanA50>(x); }
  static Outcome<double> element(double x) { return dTan_HA(x); }
};

// The ratio of A50 in two stages: the reduction and the highest terms in vectors, the rest in the x87 unit.
// Largest error 1.01 ulp.
struct TanA53 : ChunkKernel<64> {
  using Guard = BothGuards<X87ExtendedGuard, NearestUnflushedGuard>;
  static constexpr bool kSignals = true;
  static constexpr auto& kP = TanA50::kP;
  static constexpr auto& kQ = TanA50::kQ;

  struct TanStageBuffer {
    uint64_t quadrants[kChunk];
    double hi[kChunk], lo[kChunk];      // the remainder, with the sign that makes the ratio the tangent
    double pTop[kChunk], qTop[kChunk];  // the last two terms of each series, over r^2
  };

  static void reduce(F64x4 x, TanStageBuffer& stage, size_t k) {
    const auto angle = reduceToSteps<4>(abs(x));
    const auto [hi, lo] = fastTwoSum(angle.hi, angle.lo);
    const F64x4 sign = paritySign(angle.steps) ^ signOf(x);
    const F64x4 r = hi + lo, z = r * r;
    angle.steps.store(stage.quadrants + k);
    (hi ^ sign).store(stage.hi + k);
    (lo ^ sign).store(stage.lo + k);
    (hornerOver<3, 2>(z, kP) * z).store(stage.pTop + k);
    (hornerOver<3, 2>(z, kQ) * z).store(stage.qTop + k);
  }

  static Ratio<long double> ratio(const TanStageBuffer& stage, size_t k) {
    using Extended = long double;
    const Extended r = Extended(stage.hi[k]) + stage.lo[k], z = r * r;
    const Extended p = r * ((Extended(stage.pTop[k]) + kP[1]) * z + 1);
    const Extended q = (Extended(stage.qTop[k]) + kQ[1]) * z + 1;
    const bool odd = (stage.quadrants[k] & 1) != 0;
    return {select(odd, q, p), select(odd, p, q)};
  }

  // Two quotients for one division. No denominator is below 2^-62, so their product is far from underflow.
  static Pair<double> divideBoth(Ratio<long double> a, Ratio<long double> b) {
    const long double w = 1 / (a.denominator * b.denominator);
    return {double(a.numerator * b.denominator * w), double(b.numerator * a.denominator * w)};
  }

  static bool isFast(double x) { return magnitudeBits(x) < bits(kFastLimit); }

  // In pairs up to the first pair that holds a large argument, which gives its first element to the scalar routine
  // in any case. From there on singly, each element as a pair with itself.
  static void TanFinishX87_64f(const TanStageBuffer& stage, Chunk<double>& x) {
    size_t k = 0;
    for (; k + 1 < x.size() && isFast(x[k]) && isFast(x[k + 1]); k += 2) {
      const auto [first, second] = divideBoth(ratio(stage, k), ratio(stage, k + 1));
      x.put(k, first);
      x.put(k + 1, second);
    }
    if (k + 1 < x.size()) {
      x.put(k, dTan_HA(x[k]));
      ++k;
    }
    for (; k < x.size(); ++k)
      x.put(k, isFast(x[k]) ? divideBoth(ratio(stage, k), ratio(stage, k)).first : dTan_HA(x[k]));
  }

  [[gnu::flatten]] static void chunk(Chunk<double>& x) {
    TanStageBuffer stage;
    x.forEachVector([&](F64x4 lanes, size_t k) { reduce(lanes, stage, k); });
    TanFinishX87_64f(stage, x);
  }
};

}  // namespace

ZORVM_KERNEL(Tan_64f_A26, TanA26);
ZORVM_KERNEL(Tan_64f_A50, TanA50);
ZORVM_KERNEL(Tan_64f_A53, TanA53);

}  // namespace zorvm
