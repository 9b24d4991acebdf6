// The DLL as the loader sees it.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <vector>

#include "simd/control_registers.h"

namespace zorvm {
namespace {

constexpr const char* kDll = "zorvmq4-7.0.dll";

using Binary = int (*)(const double*, const double*, double*, int);

// f(a, b) of complex elements into `to`, with the stack `depth` bytes lower than otherwise.
[[gnu::noinline]] int callLower(std::size_t depth, Binary f, const std::vector<double>& a, const std::vector<double>& b,
                                std::vector<double>& to) {
  // The extra byte keeps the allocation from being empty at depth 0, and the volatile write keeps
  // it from being optimised away. Inlining would put the gap into the caller's frame, where
  // successive calls could add up.
  auto* gap = static_cast<volatile char*>(__builtin_alloca(depth + 1));
  gap[0] = 0;
  return f(a.data(), b.data(), to.data(), static_cast<int>(to.size() / 2));
}

TEST(Dll, LoadingLeavesTheFloatingPointStateAlone) {
  // If the DLL were already loaded, LoadLibraryA would only add a reference and its startup code
  // would not run. The other tests load it and never free it, so this one must come first in the
  // process.
  ASSERT_EQ(GetModuleHandleA(kDll), nullptr);
  const auto ownMxcsr = readMxcsr();
  const auto ownX87 = readX87ControlWord();
  writeMxcsr(0xDFC0);
  writeX87ControlWord(0x027F);
  const HMODULE dll = LoadLibraryA(kDll);
  const auto mxcsr = readMxcsr();
  const auto x87 = readX87ControlWord();
  // The caller's state returns before the first assertion, because a failing ASSERT leaves the
  // test at once and would pass the changed registers on to later tests.
  writeMxcsr(ownMxcsr);
  writeX87ControlWord(ownX87);

  ASSERT_NE(dll, nullptr);
  EXPECT_EQ(mxcsr, 0xDFC0U);
  EXPECT_EQ(x87, 0x027F);
}

TEST(Dll, EveryNameResolvesToItsOrdinal) {
  const std::vector<std::string> names = {
#define ZORVM_EXPORT(name) "zors" #name,
#include "core/export_list.inc"
      "zorvmGetLibVersion"};
  // That is 390 names from the list and the version function, which comes last.
  ASSERT_EQ(names.size(), 391U);

  const HMODULE dll = LoadLibraryA(kDll);
  for (std::size_t i = 0; i < names.size(); ++i) {
    const FARPROC byName = GetProcAddress(dll, names[i].c_str());
    // Ordinals start at 1, so names[0] must have ordinal 1. The order of the export list is
    // therefore part of what is tested, and moving an entry breaks the match.
    EXPECT_TRUE(byName != nullptr && byName == GetProcAddress(dll, MAKEINTRESOURCEA(i + 1))) << names[i];
  }
}

TEST(Dll, VersionResource) {
  std::vector<char> resource(GetFileVersionInfoSizeA(kDll, nullptr));
  ASSERT_TRUE(GetFileVersionInfoA(kDll, 0, resource.size(), resource.data()));
  // The pointers that this returns lead into resource, so they are valid only as long as that
  // buffer and must not be freed.
  const auto query = [&](const std::string& path) {
    void* value = nullptr;
    UINT size = 0;
    VerQueryValueA(resource.data(), path.c_str(), &value, &size);
    return value;
  };

  const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(query("\\"));
  ASSERT_NE(fixed, nullptr);
  // Each DWORD packs two 16-bit numbers, the more significant one in the high half: 7 and 0 here,
  // 205 and 989 below, together 7.0.205.989.
  for (const DWORD high : {fixed->dwFileVersionMS, fixed->dwProductVersionMS}) EXPECT_EQ(high, 7U << 16);
  for (const DWORD low : {fixed->dwFileVersionLS, fixed->dwProductVersionLS}) EXPECT_EQ(low, 205U << 16 | 989);
  EXPECT_EQ(fixed->dwFileOS, 0x40004U);
  EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_DLL));

  const auto text = [&](const std::string& key) {
    return static_cast<const char*>(query("\\StringFileInfo\\040904B0\\" + key));
  };
  EXPECT_STREQ(text("FileVersion"), "7,0,205,989");
  EXPECT_STREQ(text("ProductVersion"), "7.0 build 205.58");
  EXPECT_STREQ(text("InternalName"), kDll);
  EXPECT_STREQ(text("OriginalFilename"), kDll);
}

// A loop that keeps vectors on its stack is entered 16 bytes lower from callers whose stack would leave them
// straddling cache lines, as its first call finds out.
TEST(Dll, ResultsDoNotDependOnTheCallersStack) {
  const FARPROC procedure = GetProcAddress(LoadLibraryA(kDll), "zorsMulByConj_64fc_A53");
  ASSERT_NE(procedure, nullptr);
  // The step through void (*)() is the conversion that GCC accepts without a warning about
  // mismatched function types.
  const auto multiply = reinterpret_cast<Binary>(reinterpret_cast<void (*)()>(procedure));
  // 37 elements, one with a zero part, which stops the loop for the element path.
  std::vector<double> a(2 * 37), b(2 * 37);
  for (std::size_t i = 0; i < a.size(); ++i) {
    a[i] = 1 + i / 7.0;
    b[i] = 3 - i / 5.0;
  }
  // Index 41 is 2 * 20 + 1, the imaginary part of element 20.
  a[41] = 0;

  std::vector<double> first(a.size());
  const int status = callLower(0, multiply, a, b, first);
  // Eight depths from 0 to 112 move the stack in steps of 16 bytes, over the length of two 64-byte
  // cache lines.
  for (std::size_t depth = 0; depth < 128; depth += 16) {
    std::vector<double> results(a.size());
    EXPECT_EQ(callLower(depth, multiply, a, b, results), status) << depth;
    // Comparing bytes also catches a zero of the other sign, which == would let pass.
    EXPECT_EQ(std::memcmp(results.data(), first.data(), results.size() * sizeof(double)), 0) << depth;
  }
}

}  // namespace
}  // namespace zorvm
