// The DLL as the loader sees it.
#include <gtest/gtest.h>
#include <windows.h>

#include "simd/control_registers.h"

namespace zorvm {
namespace {

constexpr const char* kDll = "zorvmq4-7.0.dll";

TEST(Dll, LoadingLeavesTheFloatingPointStateAlone) {
  ASSERT_EQ(GetModuleHandleA(kDll), nullptr);
  const auto ownMxcsr = readMxcsr();
  const auto ownX87 = readX87ControlWord();
  writeMxcsr(0xDFC0);
  writeX87ControlWord(0x027F);
  const HMODULE dll = LoadLibraryA(kDll);
  const auto mxcsr = readMxcsr();
  const auto x87 = readX87ControlWord();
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
  ASSERT_EQ(names.size(), 391U);

  const HMODULE dll = LoadLibraryA(kDll);
  for (std::size_t i = 0; i < names.size(); ++i) {
    const FARPROC byName = GetProcAddress(dll, names[i].c_str());
    EXPECT_TRUE(byName != nullptr && byName == GetProcAddress(dll, MAKEINTRESOURCEA(i + 1))) << names[i];
  }
}

TEST(Dll, VersionResource) {
  std::vector<char> resource(GetFileVersionInfoSizeA(kDll, nullptr));
  ASSERT_TRUE(GetFileVersionInfoA(kDll, 0, resource.size(), resource.data()));
  const auto query = [&](const std::string& path) {
    void* value = nullptr;
    UINT size = 0;
    VerQueryValueA(resource.data(), path.c_str(), &value, &size);
    return value;
  };

  const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(query("\\"));
  ASSERT_NE(fixed, nullptr);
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

}  // namespace
}  // namespace zorvm
