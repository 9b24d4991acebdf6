/*
 * Looks for the arguments with the largest errors by random sampling and by local search around
 * the worst ones found. Each core runs a Climber of its own, whose judge step measures a batch on
 * every function and merges it into that function's leaders. The threads share only the final list
 * of worst errors, which they update under a mutex when their time is up.
 */
#include <ctime>
#include <mutex>

#include "parallel.h"
#include "search.h"
#include "support/sampler.h"

namespace zorvm::test {
namespace {

constexpr std::size_t kBatch = 500;
constexpr std::size_t kLeaders = 16;

double threadSeconds() {
  timespec time;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) + 1e-9 * static_cast<double>(time.tv_nsec);
}

// One thread's search. It keeps the worst few points of each function, and in turn draws fresh samples and samples
// around those points. Rounding errors have no slope to follow, but they are largest in narrow regions.
class Climber {
 public:
  Climber(const std::vector<Function>& functions, unsigned modes, std::uint64_t seed)
      : functions_(functions), modes_(modes), leaders_(functions.size()), random_(seed) {}

  // Points are drawn for the first function and judged on all, so the functions must share
  // operands and precision.
  void sample() { judge(samplePoints(functions_[0], kBatch, random_.bits())); }

  // This needs leaders to start from, so sample() has to run first. A leader of any function may
  // be picked, and its new neighbour is tried on all of them.
  void climb() {
    std::vector<Point> points;
    while (points.size() < kBatch) {
      const std::vector<Error>& leaders = leaders_[random_.bits() % leaders_.size()];
      Point point = leaders[random_.bits() % leaders.size()].at;
      for (int k = 0; k < functions_[0].argumentCount(); ++k) point[k] = random_.near(functions_[0], point[k]);
      points.push_back(point);
    }
    judge(points);
  }

  const Error& worst(std::size_t function) const { return leaders_[function].front(); }

 private:
  void judge(std::vector<Point> points) {
    const Samples samples(functions_[0], std::move(points));
    for (std::size_t f = 0; f < functions_.size(); ++f) {
      std::vector<Error> errors = errorsOf(functions_[f], samples, modes_);
      // The old leaders compete with the new errors, so a leader is lost only to larger ones. The
      // descending order puts the worst in front, where worst() reads it, and brings repeated
      // points with equal errors together, as std::unique removes only adjacent ones.
      errors.insert(errors.end(), leaders_[f].begin(), leaders_[f].end());
      std::ranges::sort(errors, std::greater(), &Error::ulps);
      const auto samePoint = [](const Error& a, const Error& b) { return a.at == b.at; };
      errors.erase(std::unique(errors.begin(), errors.end(), samePoint), errors.end());
      errors.resize(std::min(errors.size(), kLeaders));
      leaders_[f] = errors;
    }
  }

  const std::vector<Function>& functions_;
  const unsigned modes_;
  std::vector<std::vector<Error>> leaders_;
  Random random_;
};

}  // namespace

std::vector<Error> sampleAndClimb(const std::vector<Function>& functions, double seconds, unsigned modes) {
  std::vector<Error> worst(functions.size());
  std::mutex mutex;
  onAllCores([&](unsigned core) {
    Climber climber(functions, modes, 100 + core);
    double done = 0;
    while (done < 1) {
      climber.sample();
      if (done > 0.3) climber.climb();
      if (done > 0.6) climber.climb();
      // The budget is processor time over all cores: 80 seconds on 8 cores give each thread 10.
      // Climbing starts at 30% of it and doubles at 60%.
      done = threadSeconds() * coreCount() / seconds;
      if (core == 0) showProgress("sampling " + functions[0].familyAndType(), std::min(done, 1.0));
    }
    const std::lock_guard lock(mutex);
    for (std::size_t f = 0; f < functions.size(); ++f) worst[f].keepLarger(climber.worst(f));
  });
  return worst;
}

}  // namespace zorvm::test
