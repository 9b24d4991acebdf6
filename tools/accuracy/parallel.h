#pragma once

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace zorvm::test {

inline unsigned coreCount() { return std::max(std::thread::hardware_concurrency(), 1U); }

// work(0), work(1), ..., each on a core of its own.
template <class Work>
void onAllCores(Work work) {
  std::vector<std::jthread> threads;
  for (unsigned core = 0; core < coreCount(); ++core) threads.emplace_back(work, core);
}

// A line on the terminal, which the next one overwrites.
inline void showProgress(const std::string& what, double fraction) {
  if (isatty(STDERR_FILENO) != 0) std::fprintf(stderr, "%-32s %3.0f%%\r", what.c_str(), 100 * fraction);
}

}  // namespace zorvm::test
