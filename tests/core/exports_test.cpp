#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>

#include "support/catalogue.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace zorvm::test {
namespace {

const unsigned char* stubOf(const Function& function) {
#ifdef _WIN32
  // A program's own address for a function is that of its import thunk.
  const auto stub = GetProcAddress(GetModuleHandleA("zorvmq4-7.0.dll"), ("zors" + function.name).c_str());
  return reinterpret_cast<const unsigned char*>(stub);
#else
  return static_cast<const unsigned char*>(function.address);
#endif
}

// The operand of the stub's lea.
const void* const* slotOf(const Function& function) {
  std::int32_t displacement;
  std::memcpy(&displacement, stubOf(function) + 3, sizeof displacement);
  return reinterpret_cast<const void* const*>(stubOf(function) + 7 + displacement);
}

TEST(Exports, StubsAndSlotsLieInOrdinalOrderAndReachDifferentKernels) {
  const Function& first = catalogue().front();
  std::set<const void*> kernels;
  for (const Function& function : catalogue()) {
    SCOPED_TRACE(function.name);
    const unsigned char* stub = stubOf(function);
    ASSERT_EQ(std::memcmp(stub, "\x4C\x8D\x1D", 3), 0);                              // lea slot(%rip), %r11
    ASSERT_EQ(std::memcmp(stub + 7, "\x41\xFF\x23\xCC\xCC\xCC\xCC\xCC\xCC", 9), 0);  // jmp *(%r11)
    EXPECT_EQ(stub - stubOf(first), 16 * (function.ordinal - first.ordinal));
    EXPECT_EQ(slotOf(function) - slotOf(first), function.ordinal - first.ordinal);
    EXPECT_TRUE(kernels.insert(*slotOf(function)).second);
  }
}

TEST(Exports, OrdinalsFollowTheNames) {
  EXPECT_EQ(catalogue().size(), 390U);
  EXPECT_TRUE(std::ranges::is_sorted(catalogue(), {}, &Function::name));
}

TEST(Exports, VersionRecord) {
  const LibVersion* version = zorvmGetLibVersion();
  ASSERT_EQ(version, zorvmGetLibVersion());
  EXPECT_EQ((std::array{version->versionMajor, version->versionMinor, version->buildMajor, version->buildNumber}),
            (std::array{7, 0, 205, 989}));
  EXPECT_EQ(std::memcmp(version->targetCode, "q4\0", 4), 0);
  EXPECT_STREQ(version->libraryName, "zorvmq4-7.0.dll");
  EXPECT_STREQ(version->versionText, "7.0 build 205.58");
  EXPECT_STREQ(version->buildDate, "Apr 18 2011");
}

}  // namespace
}  // namespace zorvm::test
