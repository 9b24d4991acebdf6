// N complex elements with their parts in separate vectors, lane k holding element k.
#pragma once

#include "simd/vec.h"

namespace zorvm {

template <Real T, int N>
struct ComplexVec {
  using Part = Vec<T, N>;
  static constexpr int kLanes = N;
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
      return fromPieces(piece(0), piece(1));
    } else {
      const auto lo = ComplexVec<T, N / 2>::load(parts), hi = ComplexVec<T, N / 2>::load(parts + N);
      return {join(lo.re, hi.re), join(lo.im, hi.im)};
    }
  }

  // The same arrangement between N elements and the vector of their 2N parts.
  static ComplexVec fromParts(Vec<T, 2 * N> parts) {
    if constexpr (!Part::kOneRegister) {
      const auto lo = ComplexVec<T, N / 2>::fromParts(parts.lo), hi = ComplexVec<T, N / 2>::fromParts(parts.hi);
      return {join(lo.re, hi.re), join(lo.im, hi.im)};
    } else if constexpr (N == kPerHalf) {
      return fromPieces(lowHalf(parts).reg, highHalf(parts).reg);
    } else {
      return fromPieces(join(lowHalf(parts.lo), lowHalf(parts.hi)).reg,
                        join(highHalf(parts.lo), highHalf(parts.hi)).reg);
    }
  }

  Vec<T, 2 * N> parts() const {
    if constexpr (!Part::kOneRegister) {
      return join(ComplexVec<T, N / 2>{re.lo, im.lo}.parts(), ComplexVec<T, N / 2>{re.hi, im.hi}.parts());
    } else {
      const Part a = Part::of(simd::unpackLow(re.reg, im.reg)), b = Part::of(simd::unpackHigh(re.reg, im.reg));
      if constexpr (N == kPerHalf) {
        return join(a, b);
      } else {
        return join(join(lowHalf(a), lowHalf(b)), join(highHalf(a), highHalf(b)));
      }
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

  // From the registers that hold, in each 128-bit half, the parts of the elements of that half of a vector.
  template <class Register>
  static ComplexVec fromPieces(Register a, Register b) {
    return {Part::of(simd::evenLanes(a, b)), Part::of(simd::oddLanes(a, b))};
  }
};

using C32x4 = ComplexVec<float, 4>;
using C32x8 = ComplexVec<float, 8>;
using C64x4 = ComplexVec<double, 4>;
using C64x8 = ComplexVec<double, 8>;
using C64x16 = ComplexVec<double, 16>;

}  // namespace zorvm
