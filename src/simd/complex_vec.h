// N complex elements with their parts in separate vectors, lane k holding element k.
#pragma once

#include "simd/vec.h"

namespace zorvm {

template <Real T, int N>
struct ComplexVec {
  using Part = Vec<T, N>;
  Part re, im;

  // From and to N interleaved pairs. Shuffles do not cross the halves of a register, so the loads and stores do.
  static ComplexVec load(const void* from) {
    const T* parts = static_cast<const T*>(from);
    if constexpr (Part::kOneRegister) {
      const auto piece = [parts](int k) {
        if constexpr (N == kPerHalf) {
          return Half::load(parts + k * kPerHalf).reg;
        } else {
          return join(Half::load(parts + k * kPerHalf), Half::load(parts + (k + 2) * kPerHalf)).reg;
        }
      };
      const auto a = piece(0), b = piece(1);
      return {Part::of(simd::evenLanes(a, b)), Part::of(simd::oddLanes(a, b))};
    } else {
      const auto lo = ComplexVec<T, N / 2>::load(parts), hi = ComplexVec<T, N / 2>::load(parts + N);
      return {join(lo.re, hi.re), join(lo.im, hi.im)};
    }
  }

  void store(void* to) const {
    T* parts = static_cast<T*>(to);
    if constexpr (Part::kOneRegister) {
      const Part a = Part::of(simd::unpackLow(re.reg, im.reg)), b = Part::of(simd::unpackHigh(re.reg, im.reg));
      if constexpr (N == kPerHalf) {
        a.store(parts);
        b.store(parts + kPerHalf);
      } else {
        lowHalf(a).store(parts);
        lowHalf(b).store(parts + kPerHalf);
        highHalf(a).store(parts + 2 * kPerHalf);
        highHalf(b).store(parts + 3 * kPerHalf);
      }
    } else {
      ComplexVec<T, N / 2>{re.lo, im.lo}.store(parts);
      ComplexVec<T, N / 2>{re.hi, im.hi}.store(parts + N);
    }
  }

 private:
  static constexpr int kPerHalf = 16 / sizeof(T);
  using Half = Vec<T, kPerHalf>;
};

using C32x4 = ComplexVec<float, 4>;
using C32x8 = ComplexVec<float, 8>;
using C64x4 = ComplexVec<double, 4>;
using C64x8 = ComplexVec<double, 8>;
using C64x16 = ComplexVec<double, 16>;

}  // namespace zorvm
