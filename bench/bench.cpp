// zorvm_bench [PATTERN] [--count=N] [--special-every=N] [--short] [Google Benchmark's options]
//
// Times the functions whose names start with a match of PATTERN on 1,024 ordinary elements, each family beside its
// baseline, and prints a Markdown table of the best of five repetitions.
//
// With --short it times instead the real functions of the full classes whose baseline is a scalar loop, on each
// length from 1 to 16 elements, and prints their time against that loop's: for each length the geometric mean and
// the worst function, and then every function's ratios.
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
  bool shortArrays = false;
};

// Registration and printShort both count up to this, so that each ratio finds its two times.
constexpr int kLongestShort = 16;

// The benchmark runs only later, in RunSpecifiedBenchmarks, so the lambda keeps copies of what it
// needs. The workload is built before the loop over state, where timing starts, and so is not
// counted.
template <class Call>
void registerTiming(const std::string& name, const Function& function, int count, int specialEvery, Call call) {
  benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& state) {
    const Workload workload(function, count, specialEvery);
    for ([[maybe_unused]] auto iteration : state) {
      call(workload.pointers(), count);
      // Makes the compiler assume that memory is read here, so the results just written count as
      // used.
      benchmark::ClobberMemory();
    }
  });
}

std::string atLength(const std::string& name, int count) { return name + "/" + std::to_string(count); }

// The last function of a group stands for its full class. Both main and printShort call this with
// the same pattern, so the table asks for the functions that were timed.
std::vector<Function> shortArrayFunctions(const std::string& pattern) {
  std::vector<Function> chosen;
  for (const std::vector<Function>& functions : classGroups(pattern)) {
    const Function& full = functions.back();
    if (!full.isComplex() && hasScalarBaseline(full)) chosen.push_back(full);
  }
  return chosen;
}

// Collects the shortest time of each benchmark, which is the one least disturbed by other work.
class BestTimes : public benchmark::BenchmarkReporter {
 public:
  // True lets the benchmarks go ahead; printing nothing here keeps the context out of the Markdown
  // output.
  bool ReportContext(const Context&) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // Repetitions also bring aggregate runs such as the mean and the standard deviation. A
      // deviation of 0.1 ns among times near 5 ns would otherwise pass for the best time.
      if (run.run_type != Run::RT_Iteration) continue;
      // A new name starts at infinity, so times of 5.2 and then 5.0 leave 5.0.
      double& best = nanoseconds_.try_emplace(run.run_name.function_name, INFINITY).first->second;
      best = std::min(best, run.GetAdjustedCPUTime());
    }
  }

  // Ratios are averaged through their logarithms, so that 0.5 and 2 balance to 1, where an
  // arithmetic mean would give 1.25.
  void printShort(const Options& options) const {
    const std::vector<Function> functions = shortArrayFunctions(options.pattern);
    std::printf("Time of a call against the scalar loop's, over %zu functions.\n\n", functions.size());
    std::printf("| Elements | Geometric mean | Worst | Its ratio |\n|--:|--:|---|--:|\n");
    double allLogs = 0;
    for (int count = 1; count <= kLongestShort; ++count) {
      double logs = 0;
      const Function* worst = &functions[0];
      for (const Function& function : functions) {
        logs += std::log(ratio(function, count));
        if (ratio(function, count) > ratio(*worst, count)) worst = &function;
      }
      allLogs += logs;
      std::printf("| %d | %.3f | %s | %.2f |\n", count, std::exp(logs / functions.size()), worst->name.c_str(),
                  ratio(*worst, count));
    }
    // With 3 functions this divides by 16 * 3 = 48, the number of logarithms summed.
    std::printf("| 1 to %d | %.3f | | |\n", kLongestShort, std::exp(allLogs / (kLongestShort * functions.size())));

    std::printf("\n| Function |");
    for (int count = 1; count <= kLongestShort; ++count) std::printf(" %d |", count);
    std::printf("\n|---|");
    for (int count = 1; count <= kLongestShort; ++count) std::printf("--:|");
    for (const Function& function : functions) {
      std::printf("\n| %s |", function.name.c_str());
      for (int count = 1; count <= kLongestShort; ++count) std::printf(" %.2f |", ratio(function, count));
    }
    std::printf("\n");
  }

  void print(const Options& options) const {
    std::printf("| Function | Baseline | A11, A26 | A21, A50 | A24, A53 | Baseline / full class |\n");
    std::printf("|---|--:|--:|--:|--:|--:|\n");
    for (const std::vector<Function>& functions : classGroups(options.pattern)) {
      const std::string baseline = functions[0].familyAndType() + "/baseline";
      std::printf("| %-15s", functions[0].familyAndType().c_str());
      printCell(time(baseline) / options.count, 3);
      // A group of one function gets two blank cells, which puts its time in the last class
      // column.
      for (std::size_t missing = functions.size(); missing < 3; ++missing) printCell(NAN, 3);
      for (const Function& function : functions) printCell(time(function.name) / options.count, 3);
      // Above 1 the library is faster: 4,096 ns against 1,024 ns prints 4.00. The ratios of
      // printShort are the other way up.
      printCell(time(baseline) / time(functions.back().name), 2);
      std::printf(" |\n");
    }
  }

 private:
  // NaN stands for a benchmark that did not run, such as the baseline of a family without one. It
  // passes through the divisions, and printCell then leaves the cell blank.
  double time(const std::string& name) const { return nanoseconds_.contains(name) ? nanoseconds_.at(name) : NAN; }

  double ratio(const Function& function, int count) const {
    return time(atLength(function.name, count)) / time(atLength(function.familyAndType() + "/baseline", count));
  }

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
  // Mixes the repetitions of different benchmarks, so that a slow spell of the machine is less
  // likely to spoil all those of one.
  char interleaving[] = "--benchmark_enable_random_interleaving=true";
  std::vector<char*> arguments = {argv[0], minTime, repetitions, interleaving};
  arguments.insert(arguments.end(), argv + 1, argv + argc);
  int left = static_cast<int>(arguments.size());
  // Initialize takes out the options it knows and lowers left, so the loop below sees what remains
  // for this program.
  benchmark::Initialize(&left, arguments.data());

  Options options;
  for (int k = 1; k < left; ++k) {
    if (std::sscanf(arguments[k], "--count=%d", &options.count) == 1) continue;
    if (std::sscanf(arguments[k], "--special-every=%d", &options.specialEvery) == 1) continue;
    if (std::string(arguments[k]) == "--short") {
      options.shortArrays = true;
      continue;
    }
    options.pattern = arguments[k];
  }

  BestTimes times;
  if (options.shortArrays) {
    for (const Function& function : shortArrayFunctions(options.pattern)) {
      for (int count = 1; count <= kLongestShort; ++count) {
        // No null check is needed: shortArrayFunctions lets through only functions with a scalar
        // baseline.
        registerTiming(atLength(function.familyAndType() + "/baseline", count), function, count, 0,
                       baselineOf(function));
        registerTiming(atLength(function.name, count), function, count, 0, function.call);
      }
    }
    benchmark::RunSpecifiedBenchmarks(&times);
    times.printShort(options);
    return 0;
  }

  for (const std::vector<Function>& functions : classGroups(options.pattern)) {
    if (const Baseline baseline = baselineOf(functions[0])) {
      // One baseline serves the whole group, on the workload of its first function and under the
      // very name that print looks up.
      registerTiming(functions[0].familyAndType() + "/baseline", functions[0], options.count, options.specialEvery,
                     baseline);
    }
    for (const Function& function : functions) {
      registerTiming(function.name, function, options.count, options.specialEvery, function.call);
    }
  }
  // Must come before print, since the run is what fills the times.
  benchmark::RunSpecifiedBenchmarks(&times);
  std::printf("Nanoseconds per element, in arrays of %d.\n\n", options.count);
  times.print(options);
}
