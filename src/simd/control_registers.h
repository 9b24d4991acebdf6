// Access to MXCSR and the x87 control word. Only the guards of core/guards.h write them.
#pragma once

#include <cstdint>

namespace zorvm {

inline constexpr std::uint32_t kMxcsrDenormalsAreZero = 0x0040;
inline constexpr std::uint32_t kMxcsrRounding = 0x6000;  // clear: to nearest; both set: toward zero
inline constexpr std::uint32_t kMxcsrFlushToZero = 0x8000;
inline constexpr std::uint32_t kMxcsrModes = kMxcsrDenormalsAreZero | kMxcsrRounding | kMxcsrFlushToZero;

inline std::uint32_t readMxcsr() {
  std::uint32_t value;
  asm volatile("vstmxcsr %0" : "=m"(value) : : "memory");
  return value;
}

inline void writeMxcsr(std::uint32_t value) { asm volatile("vldmxcsr %0" : : "m"(value) : "memory"); }

inline std::uint16_t readX87ControlWord() {
  std::uint16_t value;
  asm volatile("fnstcw %0" : "=m"(value) : : "memory");
  return value;
}

inline void writeX87ControlWord(std::uint16_t value) { asm volatile("fldcw %0" : : "m"(value) : "memory"); }

// Whether the caller has set flush-to-zero or denormals-are-zero.
inline bool flushesSubnormals() { return (readMxcsr() & (kMxcsrFlushToZero | kMxcsrDenormalsAreZero)) != 0; }

}  // namespace zorvm
