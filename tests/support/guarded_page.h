#pragma once

#include <cstddef>
#include <span>

namespace zorvm::test {

// One page of memory between two that fault on any access.
class GuardedPage {
 public:
  static constexpr std::size_t kSize = 4096;

  GuardedPage();
  ~GuardedPage();
  GuardedPage(const GuardedPage&) = delete;
  GuardedPage& operator=(const GuardedPage&) = delete;

  std::span<std::byte> bytes() const { return {mapping_ + kSize, kSize}; }

 private:
  std::byte* mapping_;
};

}  // namespace zorvm::test
