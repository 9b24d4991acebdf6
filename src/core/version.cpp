/*
 * Exposes the library's version as one constant record shared by all callers.
 */
#include "core/version.h"

#include "zorvm.h"

[[gnu::visibility("default")]] const LibVersion* zorvmGetLibVersion() {
  // Static storage keeps the returned pointer valid after the call.
  static constexpr LibVersion kVersion = {ZORVM_VERSION_NUMBERS, "q4", ZORVM_LIBRARY_NAME, ZORVM_VERSION_TEXT,
                                          "Apr 18 2011"};
  return &kVersion;
}
