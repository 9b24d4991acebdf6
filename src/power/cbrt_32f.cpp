// With |x| = m * 2^(3 q + r) and 1 <= m < 2, cbrt |x| = 2^q * 2^(r/3) * cbrt(m), and one polynomial covers all m. The
// reciprocal is the same with the exponent negated.
#include "core/kernel.h"
#include "numerics/polynomial.h"
#include "power/cbrt.h"
#include "simd/gather.h"

namespace zorvm {
namespace {

// 2^(r/3).
constexpr float kRootsOfTwo_32f[] = {1, 0x3FA14518_f32, 0x3FCB2FF5_f32, 2};
constexpr double kRootsOfTwo_64f[] = {1, 0x3FF428A2F98D728B_f64, 0x3FF965FEA53D6E3D_f64};

// cbrt(m) within 2^-13.6, 2^-25.3 and 2^-28.
constexpr float CbrtP3[] = {0x3F0D6308_f32, 0x3F168BB1_f32, 0xBE276FE8_f32, 0x3CBE124C_f32};
constexpr double CbrtP7[] = {0x3FDB42648692AF71_f64, 0x3FF0E47E0EAE9FA1_f64, 0xBFEC7734539D8F25_f64,
                             0x3FE4A3F9820694DC_f64, 0xBFD4B881FC1AEEB2_f64, 0x3FBABD8E9D19E871_f64,
                             0xBF93ED90F77A7B1E_f64, 0x3F5A10607D4457D4_f64};
constexpr double CbrtP8[] = {0x3FDA21B4BA619C8F_f64, 0x3FF27F133F57C1E7_f64, 0xBFF230AF60500361_f64,
                             0x3FEFB424C42AEEB2_f64, 0xBFE3F149DBD8F66B_f64, 0x3FD137DD809A24E8_f64,
                             0xBFB3557C9FCEABB1_f64, 0x3F896C59F19F1656_f64, 0xBF4DB656E3A9157E_f64};

// cbrt(1 + t) within 2^-24.9.
constexpr float CbrtP7t[] = {
    1, 0x3EAAAA59_f32, 0xBDE368D2_f32, 0x3D79FAB0_f32, 0xBD1AF70E_f32, 0x3CADDCF2_f32, 0xBC0990E4_f32, 0x3AD27EA7_f32};

// 1 / cbrt(m) within 2^-14.5 and 2^-25.4.
constexpr float InvCbrtP4[] = {0x3FD5F3AB_f32, 0xBF969914_f32, 0x3F32E120_f32, 0xBE63D275_f32, 0x3CEB9D35_f32};
constexpr double InvCbrtP8[] = {0x40006875C4B4938F_f64, 0xC0072244182A44C4_f64, 0x40102F6503F2B5C3_f64,
                                0xC00F77BD2A84C7A9_f64, 0x4004DA6802F9B5A3_f64, 0xBFF28BA6AC8D2726_f64,
                                0x3FD5365A036DECD4_f64, 0xBFAC3BF3EA4A9829_f64, 0x3F70A2AB3C7B388F_f64};

// ---- In binary32 ----

// 2^(kSign e/3) with the sign of x, for |x| = m * 2^e.
template <int kSign, Floating V>
V rootOfBinade(V x) {
  const auto [scale, r] = exponentThirds<kSign>(x);
  return gather(kRootsOfTwo_32f, r) * orBits(scale, signOf(x));
}

// Largest error 1299 ulp, and 2554 ulp when squared.
struct CubicRoot {
  template <Floating V>
  static V of(V x) {
    return polynomial(significandIn(x, 1), CbrtP3) * rootOfBinade<1>(x);
  }
};

// Largest error 2.4 ulp, and 5.2 ulp when squared.
struct SepticRoot {
  template <Floating V>
  static V of(V x) {
    return polynomial(significandIn(x, 1) - 1, CbrtP7t) * rootOfBinade<1>(x);
  }
};

// Largest error 687 ulp.
struct QuarticReciprocal {
  template <Floating V>
  static V of(V x) {
    return polynomial(significandIn(x, 1), InvCbrtP4) * rootOfBinade<-1>(x);
  }
};

// The same after one Newton step for y^-3 = x. Largest error 1.34 ulp.
struct RefinedReciprocal {
  static constexpr float kThird = 0x3EAAAAAB_f32;

  template <Floating V>
  static V of(V x) {
    const V y = QuarticReciprocal::of(x);
    return y - (((y * y) * x) * y - 1) * (y * kThird);
  }
};

// ---- In binary64, rounded once ----

// x^(kSign/3). Largest error 0.91 ulp for the root, 0.88 ulp for its reciprocal.
template <int kSign, const auto& kPolynomial>
struct Widened {
  template <Floating V>
  static V of(V x) {
    const auto [scale, r] = exponentThirds<kSign>(x);
    const auto y = polynomial(widen(significandIn(x, 1)), kPolynomial) * gather(kRootsOfTwo_64f, r);
    return narrow(y) * orBits(scale, signOf(x));
  }
};

using WidenedRoot = Widened<1, CbrtP7>;

// x^(2/3), squared before the rounding. Largest error 0.63 ulp.
struct WidenedSquare {
  template <Floating V>
  static V of(V x) {
    const auto [scale, r] = exponentThirds<1>(x);
    const auto y = polynomial(widen(significandIn(x, 1)), CbrtP8) * gather(kRootsOfTwo_64f, r);
    return narrow(y * y) * (scale * scale);
  }
};

// ---- Kernels ----

// A flagged element takes the rest of its block of sixteen with it to the more accurate core.
template <template <Real, class, class> class Family, class Core, class AccurateCore>
struct InBlocks : Family<float, Core, AccurateCore> {
  static constexpr int kBlock = 16;
  static constexpr Tail kTail = Tail::kSingly;

  static auto secondPath(F32x8 x) { return Flagged{AccurateCore::of(x), InBlocks::flagged(x)}; }
};

// A NaN passes through as it is, even a signalling one.
template <class Core>
struct InvCbrtKeepingNaNs : InvCbrt<float, Core> {
  static Outcome<float> element(float x) { return isNaN(x) ? x : InvCbrt<float, Core>::element(x); }
};

}  // namespace

ZORVM_KERNEL(Cbrt_32f_A11, Cbrt<float, CubicRoot, WidenedRoot>);
ZORVM_KERNEL(Cbrt_32f_A21, InBlocks<Cbrt, SepticRoot, WidenedRoot>);
ZORVM_KERNEL(Cbrt_32f_A24, Cbrt<float, WidenedRoot>);
ZORVM_KERNEL(InvCbrt_32f_A11, InvCbrtKeepingNaNs<QuarticReciprocal>);
ZORVM_KERNEL(InvCbrt_32f_A21, InvCbrtKeepingNaNs<RefinedReciprocal>);
ZORVM_KERNEL(InvCbrt_32f_A24, InvCbrt<float, Widened<-1, InvCbrtP8>>);
ZORVM_KERNEL(Pow2o3_32f_A11, Pow2o3<float, Squared<CubicRoot>, Squared<WidenedRoot>>);
ZORVM_KERNEL(Pow2o3_32f_A21, InBlocks<Pow2o3, Squared<SepticRoot>, Squared<WidenedRoot>>);
ZORVM_KERNEL(Pow2o3_32f_A24, Pow2o3<float, WidenedSquare>);

}  // namespace zorvm
