// What the binary64 kernels that scale tabulated values of e^b / 2 and e^-b / 2 share.
#pragma once

#include "hyperbolic/sinh_cosh.h"

namespace zorvm {

inline constexpr double kScalingLimit = 0x40861D9A00000000_f64;  // 707.7002: below it e^-b / 2 is normal

inline constexpr ReductionStep<double> kLn2Over128 = {0x40671547652B82FE_f64, 0x3F762E42FEFA0000_f64,
                                                      0x3D0CF79ABC9E3B3A_f64};

// (cosh r - 1) / r^2 for |r| <= ln 2 / 256.
inline constexpr double kEvenSeriesA50[] = {0x3FDFFFFFFFFFFDBD_f64, 0x3FA55555CF16D299_f64};

// Multiplies and divides by 2^m, where m = floor(n / 2^kIndexBits), in the exponent field. A zero multiplied so
// becomes 2^(m - 1023), which is lost beside the other terms.
template <int kIndexBits>
class OctaveScale {
 public:
  explicit OctaveScale(Integer<F64x4> n) : exponent_(n.lowBits >> kIndexBits << Format<double>::kFractionBits) {}

  F64x4 up(F64x4 x) const { return fromBits(bits(x) + exponent_); }
  F64x4 down(F64x4 x) const { return fromBits(bits(x) - exponent_); }

 private:
  U64x4 exponent_;
};

}  // namespace zorvm
