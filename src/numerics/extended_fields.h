// The fields of the x87 extended format.
#pragma once

#include <cstdint>
#include <limits>

namespace zorvm {

static_assert(std::numeric_limits<long double>::digits == 64);

// Eight bytes of significand, with an explicit integer bit, then two of sign and exponent.
struct ExtFormat {
  static constexpr int kBias = 0x3FFF;
  static constexpr int kExponentMask = 0x7FFF;
  static constexpr int kSignMask = 0x8000;
  static constexpr uint64_t kIntegerBit = uint64_t{1} << 63;
};

// Once GCC sees the bytes of a long double, it moves the number about in integer registers, by wide loads that the
// processor cannot forward from the x87 unit's stores. So the fields are read behind its back; %H adds 8 to an address.
inline uint64_t significandOf(const long double& x) {
  uint64_t field;
  asm("movq %1, %0" : "=r"(field) : "o"(x));
  return field;
}

inline int signAndExponentOf(const long double& x) {
  int field;
  asm("movzwl %H1, %0" : "=r"(field) : "o"(x));
  return field;
}

// The e of 2^e <= |x| < 2^(e + 1). A zero has -16383; an infinity or a NaN has 16384.
inline int exponentOf(const long double& x) {
  return (signAndExponentOf(x) & ExtFormat::kExponentMask) - ExtFormat::kBias;
}

}  // namespace zorvm
