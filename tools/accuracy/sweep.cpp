/*
 * Runs single-argument binary32 functions over the float encodings and finds the largest error of
 * each. Threads take runs of consecutive encodings from an atomic counter, and each Sweeper
 * computes references for a run once, then checks all functions against them. A cheap comparison
 * in double drops results that cannot beat the worst so far, and only the rest are judged in full.
 * After the threads have joined, the worst arguments are measured again.
 */
#include <atomic>
#include <bit>
#include <cmath>
#include <mutex>

#include "parallel.h"
#include "search.h"
#include "support/bounds.h"

namespace zorvm::test {
namespace {

// The runs cover all encodings: 2^12 * 2^20 = 2^32, so run * kRun + i just fits in 32 bits.
constexpr std::uint32_t kRun = 4096;
constexpr std::uint32_t kRuns = 1U << 20;

// One thread's share. The quick oracle picks the worst argument, and MPFR then measures the error there.
class Sweeper {
 public:
  explicit Sweeper(const std::vector<Function>& functions)
      : functions_(functions), oracle_(quickOracleOf(functions[0])), worst_(functions.size()) {}

  void sweepRun(std::uint32_t run) {
    for (std::uint32_t i = 0; i < kRun; ++i) x_[i] = std::bit_cast<float>(run * kRun + i);
    // Only the low 12 significand bits vary within a run, so its first element tells whether all
    // of them are finite.
    if (!std::isfinite(x_[0])) return;
    for (std::uint32_t i = 0; i < kRun; ++i) {
      const Results exact = oracle_(x_[i]);
      for (int k = 0; k < functions_[0].resultCount(); ++k) setReference(k, i, exact[k]);
    }
    for (std::size_t f = 0; f < functions_.size(); ++f) {
      const Function& function = functions_[f];
      function.call({{x_}, {y_, y_ + kRun}}, kRun);
      const bool interleaved = function.destinationParts == 2;
      for (int k = 0; k < function.resultCount(); ++k) {
        for (std::uint32_t i = 0; i < kRun; ++i) {
          // The second result of element 3 is at 7 when interleaved, and at 4096 + 3 when the
          // parts are separate.
          const float y = y_[interleaved ? 2 * i + k : k * kRun + i];
          if (mayExceed(y, k, i, worst_[f].ulps)) judge(f, y, k, i);
        }
      }
    }
  }

  const Error& worst(std::size_t function) const { return worst_[function]; }

 private:
  // Infinities and values beyond the float range count as 2^128, which keeps the differences
  // finite.
  static double clamped(double x) { return std::clamp(x, -0x1p128, 0x1p128); }

  void setReference(int k, std::uint32_t i, double exact) {
    exact_[k][i] = clamped(exact);
    // Keeping only the exponent bits gives the power of two at or below |exact|: for 3 that is 2,
    // and the ulp is 2^-22. The lower clamp gives subnormals their fixed spacing of 2^-149.
    const double binade = std::bit_cast<double>(std::bit_cast<std::uint64_t>(exact) & 0x7FF0000000000000);
    ulp_[k][i] = std::clamp(binade, 0x1p-126, 0x1p127) * 0x1p-23;
  }

  bool mayExceed(float y, int k, std::uint32_t i, double ulps) const {
    if (std::isnan(exact_[k][i])) return !std::isnan(y);
    // The negated <= also lets a NaN result through to judge, where a plain > would drop it.
    return !(std::abs(clamped(y) - exact_[k][i]) <= ulps * ulp_[k][i]);
  }

  void judge(std::size_t f, float y, int k, std::uint32_t i) {
    worst_[f].keepLarger({ulpsBetween(functions_[f], y, exact_[k][i], exact_[k][i]), {x_[i]}, {y}});
  }

  const std::vector<Function>& functions_;
  const QuickOracle oracle_;
  std::vector<Error> worst_;
  float x_[kRun], y_[2 * kRun];
  double exact_[2][kRun], ulp_[2][kRun];
};

}  // namespace

bool canSweep(const Function& function) { return function.binary32 && function.argumentCount() == 1; }

std::vector<Error> sweep(const std::vector<Function>& functions, std::uint32_t stride) {
  std::vector<Error> worst(functions.size());
  std::atomic<std::uint32_t> next = 0;
  std::mutex mutex;
  onAllCores([&](unsigned) {
    Sweeper sweeper(functions);
    // With a stride of 16 the threads take runs 0, 16, 32 and so on, each once. The stride must
    // not be 0, or the loop would never end.
    for (std::uint32_t run; (run = next.fetch_add(stride)) < kRuns;) {
      sweeper.sweepRun(run);
      if (run / stride % 4096 == 0) showProgress("sweeping " + functions[0].familyAndType(), double(run) / kRuns);
    }
    const std::lock_guard lock(mutex);
    for (std::size_t f = 0; f < functions.size(); ++f) worst[f].keepLarger(sweeper.worst(f));
  });

  for (std::size_t f = 0; f < functions.size(); ++f) {
    // An error that needs its neighbours to show stands as the sweep saw it.
    const Error confirmed = largestError(functions[f], Samples(functions[f], {worst[f].at}));
    // A second measurement of 1.999 ulp replaces a sweep's 2, as it exceeds 1.998, but one of 1.5
    // does not.
    if (confirmed.ulps > 0.999 * worst[f].ulps) worst[f] = confirmed;
  }
  return worst;
}

}  // namespace zorvm::test
