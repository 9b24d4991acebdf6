// The square root of Complex32f elements. power/complex_root.h says what s and d are.
#include "complex/kernels.h"
#include "core/kernel.h"
#include "numerics/rsqrt.h"
#include "power/complex_root.h"

namespace zorvm {
namespace {

struct SqrtLanes_32fc : LaneMaskKernel {
  using Guard = X87ExtendedGuard;
  static constexpr float kSmallestPart = 0x00800001_f32;  // just above 2^-126

  static Complex32f element(Complex32f z) { return onComplex32f(ComplexSqrt, z); }
};

// In binary32, on parts scaled by a power of 4: the modulus and 1 / s each come from an estimate and a series.
// Largest error 3.7 ulp in each part.
struct SqrtByEstimates : SqrtLanes_32fc {
  static constexpr float kLargestPart = 0x7EFFFFFF_f32;  // just below 2^127
  static constexpr float kRootOfHalf = 0x3F3504F3_f32;
  static constexpr float kBinomial[] = {1.0f / 2, 3.0f / 8, 5.0f / 16};
  static constexpr int kNegligibleBinades = 30;
  static constexpr uint32_t kEvenExponent = 0xFF000000;

  static auto flagged(C32x8 z) {
    const auto unserved = [](U32x8 part) {
      return outside(part, bits(kSmallestPart), bits(kLargestPart)) & (asSigned(part) > 0);
    };
    return unserved(bits(abs(z.re))) | unserved(bits(abs(z.im)));
  }

  // 1 / sqrt(v) = r (1 + correction), for an estimate r.
  static F32x8 correction(F32x8 v, F32x8 r) {
    const auto e = 1 - (r * r) * v;
    return polynomial(e, kBinomial) * e;
  }

  static C32x8 fast(C32x8 z) {
    const auto x = abs(z.re), y = abs(z.im);
    const auto zero = orBits(x, y) == 0;
    const auto gap = asSigned(exponentField(x) - exponentField(y));
    const auto xNegligible = (gap < -kNegligibleBinades) | (x == 0), yNegligible = gap > kNegligibleBinades;

    // 4^k as an increment to an encoding. The scaled parts are below 2^32, and their squares are normal or zero.
    const auto leading = max(select(xNegligible, y, x), kSmallestNormal<float>);
    const auto k = (bits(leading) - bits(1.0f)) & kEvenExponent;
    const auto down = addToBits(F32x8(1), -k), up = addToBits(F32x8(1), k);
    const auto a = zeroIf(xNegligible, x) * down, b = zeroIf(yNegligible, y) * down;

    const auto norm = a * a + b * b;
    const auto r = zeroIf(zero, rsqrtEstimate(norm));
    const auto t = ((correction(norm, r) * r) * norm + r * norm) + a;  // (|z| + |x|) / 4^k

    const auto q = zeroIf(zero, rsqrtEstimate(t));
    const auto w = (correction(t, q) * q + q) * addToBits(F32x8(kRootOfHalf), -asUnsigned(asSigned(k) >> 1));  // 1 / 2s
    return principalRoot(z, (t * w) * up, y * w);
  }
};

// In binary64, where nothing overflows: the modulus by the processor's square root, and 1 / s from an estimate and a
// series. Largest error 0.52 ulp in each part.
struct SqrtWidened : SqrtLanes_32fc {
  // ((1 + e)^(-1/2) - 1) / e.
  static constexpr double kSeries[] = {0xBFE000050002FB02_f64, 0x3FD80011800E700D_f64};

  static auto flagged(C32x8 z) {
    return outside(abs(z.re), kSmallestPart, kLargest<float>) | outside(abs(z.im), kSmallestPart, kLargest<float>);
  }

  static C32x8 fast(C32x8 z) {
    const auto x = widen(abs(z.re)), y = widen(abs(z.im));
    const auto h = (sqrt(x * x + y * y) + x) * 0.5;
    const auto r = RsqrtEstimateSeed_64f(h);
    const auto e = (h * r) * r - 1;
    const auto w = r + (polynomial(e, kSeries) * e) * r;  // 1 / s
    return principalRoot(z, narrow(w * h), narrow(w * (y * 0.5)));
  }
};

}  // namespace

ZORVM_KERNEL(Sqrt_32fc_A11, SqrtByEstimates);
ZORVM_KERNEL(Sqrt_32fc_A21, SqrtByEstimates);
ZORVM_KERNEL(Sqrt_32fc_A24, SqrtWidened);

}  // namespace zorvm
