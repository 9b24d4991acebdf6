// zorvm_platform_bench [PATTERN]: nanoseconds per element of each function at 1,024 elements, one a line. It needs
// nothing but the standard library, so that scripts/compare-platforms can run it on the DLL too.
#include <chrono>
#include <cstdio>

#include "workload.h"

int main(int argc, char** argv) {
  using namespace zorvm::test;
  constexpr int kCount = 1024, kCalls = 50, kRepetitions = 40;
  for (const Function& function : functionsMatching(argc > 1 ? argv[1] : "")) {
    const Workload workload(function, kCount);
    double best = INFINITY;
    for (int repetition = 0; repetition < kRepetitions; ++repetition) {
      const auto start = std::chrono::steady_clock::now();
      for (int call = 0; call < kCalls; ++call) function.call(workload.pointers(), kCount);
      best = std::min(best, std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count());
    }
    std::printf("%s %.4f\n", function.name.c_str(), best / (kCalls * kCount));
  }
}
