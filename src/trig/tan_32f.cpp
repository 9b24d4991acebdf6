// The tangent of binary32 numbers. All classes take the same ratio, of degrees 3 and 4.
#include "core/kernel.h"
#include "trig/lanes.h"
#include "trig/tan_ratio.h"
#include "trig/tan_special.h"

namespace zorvm {
namespace {

struct TanLanes_32f : TrigLanes {
  static constexpr float kLargestArgument = 8256;
  static constexpr float kP[] = {1, 0xBDC433B8_f32};
  static constexpr float kQ[] = {1, 0xBEDBB7AF_f32, 0x3C1F3375_f32};

  // A NaN compares false and so stays on the fast path, whose arithmetic carries it through to the
  // result.
  static auto flagged(F32x8 x) { return abs(x) > kLargestArgument; }
  static Outcome<float> element(float x) { return sTan_HA(x); }
};

// Largest error 5204 ulp as measured; the estimate's bound allows 1.5 * 2^12.
struct TanA11 : TanLanes_32f {
  static constexpr auto kQuadrant = halved(kPiA11);

  // No refinement follows, so the estimate's error goes whole into the quotient: a relative 1.5 *
  // 2^-12 is 1.5 * 2^12 = 6144 units of 2^-24.
  static F32x8 divide(F32x8 a, F32x8 b) { return reciprocalEstimate(b) * a; }
  static F32x8 fast(F32x8 x) { return tangentByRatio<TanA11>(x); }
};

// Largest error 4.6 ulp.
struct TanA21 : TanLanes_32f {
  static constexpr std::array kQuadrant = {0x3FC90000_f32, 0x39FD8000_f32, 0x34A88000_f32, 0x2E85A309_f32};

  static F32x8 divide(F32x8 a, F32x8 b) { return a / b; }
  static F32x8 fast(F32x8 x) { return tangentByRatio<TanA21>(x); }
};

// The remainder and the ratio in binary64. Largest error 0.94 ulp.
struct TanA24 : BlockKernel<4> {
  static constexpr Tail kTail = Tail::kSingly;
  static constexpr bool kSignals = true;
  static constexpr float kLargestArgument = 10000;
  static constexpr auto kQuadrant = halved(kPiA24);
  static constexpr double kP1 = -0.0958017723;
  static constexpr double kQ[] = {1, -0.429135777, 0.00971685835};

  // Unlike the comparison in TanLanes_32f, this one also holds for a NaN, which therefore goes to
  // `element`.
  static auto flagged(F32x8 x) { return notAtMost(abs(x), kLargestArgument); }

  static F32x8 fast(F32x8 x) {
    // For x = 2, 2 * 2/pi = 1.27 gives n = 1 and r = 2 - 1.5708 = 0.4292. As n is odd, the result
    // is -1 / tan 0.4292 = -2.185.
    const auto [n, nBits] = shiftedInteger(abs(x) * kTwoOverPi<float>);
    const F64x8 r = minusMultiple(widen(abs(x)), widen(n), kQuadrant);
    const F32x8 odd = paritySign(nBits);
    const F64x8 z = r * r;
    // Widening keeps the sign of a -0, so the parity still selects correctly in binary64 lanes.
    const auto [a, b] = invertedIf(widen(odd), {kP1 * r * z + r, polynomial(z, kQ)});
    return narrow(a / b) ^ (odd ^ signOf(x));
  }

  static Outcome<float> element(float x) { return sTan_HA(x); }
};

}  // namespace

ZORVM_KERNEL(Tan_32f_A11, TanA11);
ZORVM_KERNEL(Tan_32f_A21, TanA21);
ZORVM_KERNEL(Tan_32f_A24, TanA24);

}  // namespace zorvm
