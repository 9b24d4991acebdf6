// zorvm_bench [PATTERN] [--count=N] [--special-every=N] [Google Benchmark's options]
//
// Times the functions whose names start with a match of PATTERN on 1,024 ordinary elements, each family beside its
// baseline, and prints a Markdown table of the best of five repetitions.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

#include "baselines.h"
#include "workload.h"

namespace zorvm::test {
namespace {

struct Options {
  std::string pattern;
  int count = 1024;
  int specialEvery = 0;
};

template <class Call>
void registerTiming(const std::string& name, const Function& function, const Options& options, Call call) {
  benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& state) {
    const Workload workload(function, options.count, options.specialEvery);
    for ([[maybe_unused]] auto iteration : state) {
      call(workload.pointers(), options.count);
      benchmark::ClobberMemory();
    }
  });
}

// Collects the shortest time of each benchmark, which is the one least disturbed by other work.
class BestTimes : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration) continue;
      double& best = nanoseconds_.try_emplace(run.run_name.function_name, INFINITY).first->second;
      best = std::min(best, run.GetAdjustedCPUTime());
    }
  }

  void print(const Options& options) const {
    std::printf("| Function | Baseline | A11, A26 | A21, A50 | A24, A53 | Baseline / full class |\n");
    std::printf("|---|--:|--:|--:|--:|--:|\n");
    for (const std::vector<Function>& functions : classGroups(options.pattern)) {
      const std::string baseline = functions[0].familyAndType() + "/baseline";
      std::printf("| %-15s", functions[0].familyAndType().c_str());
      printCell(time(baseline) / options.count, 3);
      for (std::size_t missing = functions.size(); missing < 3; ++missing) printCell(NAN, 3);
      for (const Function& function : functions) printCell(time(function.name) / options.count, 3);
      printCell(time(baseline) / time(functions.back().name), 2);
      std::printf(" |\n");
    }
  }

 private:
  double time(const std::string& name) const { return nanoseconds_.contains(name) ? nanoseconds_.at(name) : NAN; }

  static void printCell(double value, int decimals) {
    if (std::isnan(value)) {
      std::printf(" | %8s", "");
    } else {
      std::printf(" | %8.*f", decimals, value);
    }
  }

  std::map<std::string, double> nanoseconds_;
};

}  // namespace
}  // namespace zorvm::test

int main(int argc, char** argv) {
  using namespace zorvm::test;
  // Defaults, which later arguments override.
  char minTime[] = "--benchmark_min_time=0.01", repetitions[] = "--benchmark_repetitions=5";
  char interleaving[] = "--benchmark_enable_random_interleaving=true";
  std::vector<char*> arguments = {argv[0], minTime, repetitions, interleaving};
  arguments.insert(arguments.end(), argv + 1, argv + argc);
  int left = static_cast<int>(arguments.size());
  benchmark::Initialize(&left, arguments.data());

  Options options;
  for (int k = 1; k < left; ++k) {
    if (std::sscanf(arguments[k], "--count=%d", &options.count) == 1) continue;
    if (std::sscanf(arguments[k], "--special-every=%d", &options.specialEvery) == 1) continue;
    options.pattern = arguments[k];
  }

  for (const std::vector<Function>& functions : classGroups(options.pattern)) {
    if (const Baseline baseline = baselineOf(functions[0])) {
      registerTiming(functions[0].familyAndType() + "/baseline", functions[0], options, baseline);
    }
    for (const Function& function : functions) registerTiming(function.name, function, options, function.call);
  }
  BestTimes times;
  benchmark::RunSpecifiedBenchmarks(&times);
  std::printf("Nanoseconds per element, in arrays of %d.\n\n", options.count);
  times.print(options);
}
