// zorvm_digest [PATTERN]: a hash of each function's results and statuses over sampled inputs, for comparing builds.
// zorvm_digest PATTERN --list prints what goes into the hashes, for finding where two builds differ.
#include <bit>
#include <iostream>

#include "support/sampler.h"

namespace zorvm::test {
namespace {

// Both usual x87 control words, and each mode of MXCSR.
constexpr Environment kEnvironments[] = {
    {0, 0x037F}, {0, 0x027F}, {kDownward}, {kUpward}, {kTowardZero}, {kFlushToZero | kDenormalsAreZero, 0x027F},
};

class Digest {
 public:
  Digest(const Function& function, bool list) : function_(function), list_(list) {}

  void add(std::span<const Point> points, Environment environment) {
    const Evaluation got = evaluate(function_, points, environment);
    mix(got.status);
    for (std::size_t i = 0; i < points.size(); ++i) {
      for (const double y : got.results[i]) mix(std::bit_cast<std::uint64_t>(y));
      if (!list_) continue;
      std::cout << function_ << " mode " << environment.modes << ' ' << describe(function_, points[i]) << " -> "
                << describe(got.results[i]) << " status " << got.status << '\n';
    }
  }

  std::uint64_t value() const { return hash_; }

 private:
  void mix(std::uint64_t word) { hash_ = Random(hash_ ^ word).bits(); }

  const Function& function_;
  const bool list_;
  std::uint64_t hash_ = 0;
};

std::uint64_t digestOf(const Function& function, bool list) {
  Digest digest(function, list);
  for (const auto& points : {ordinaryPoints(function, 1000), samplePoints(function, 4000), specialPoints(function),
                             arbitraryPoints(function, 1000)}) {
    for (const Environment environment : kEnvironments) {
      // Arrays of all lengths up to 47, so that many statuses count and every tail runs.
      for (std::size_t i = 0, length = 1; i < points.size(); i += length, length = length % 47 + 1) {
        digest.add(std::span(points).subspan(i, std::min(length, points.size() - i)), environment);
      }
    }
  }
  return digest.value();
}

}  // namespace
}  // namespace zorvm::test

int main(int argc, char** argv) {
  using namespace zorvm::test;
  for (const Function& function : functionsMatching(argc > 1 ? argv[1] : "")) {
    const std::uint64_t digest = digestOf(function, argc > 2);
    std::cout << function << ' ' << std::hex << digest << std::dec << '\n';
  }
}
