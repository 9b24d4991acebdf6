#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "support/sampler.h"

namespace zorvm::test {

// The arrays of one timed call: ordinary elements, with a NaN in every `specialEvery` if that is not 0.
class Workload {
 public:
  Workload(const Function& function, std::size_t count, std::size_t specialEvery = 0) {
    std::vector<Point> points = ordinaryPoints(function, std::min(count, kDistinct));
    for (std::size_t i = specialEvery / 2; specialEvery != 0 && i < points.size(); i += specialEvery)
      points[i][0] = NAN;

    // Each array starts on a cache line, and at its own place within a page.
    const std::size_t stride =
        (count * std::max(function.sourceSize(), function.destinationSize()) / kPage + 1) * kPage + 320;
    memory_.resize(4 * stride + kPage);
    std::byte* first = memory_.data() + -reinterpret_cast<std::uintptr_t>(memory_.data()) % kPage;
    for (int k = 0; k < 2; ++k) {
      const auto packed = packOperand(function, points, std::min(k, function.operands - 1));
      std::byte* src = first + (2 + k) * stride;
      for (std::size_t i = 0; i < count * function.sourceSize(); ++i) src[i] = packed[i % packed.size()];
      pointers_.src[k] = src;
      pointers_.dst[k] = first + k * stride;
    }
  }

  const Pointers& pointers() const { return pointers_; }

 private:
  static constexpr std::size_t kDistinct = 16384;
  static constexpr std::size_t kPage = 4096;

  std::vector<std::byte> memory_;
  Pointers pointers_{};
};

}  // namespace zorvm::test
