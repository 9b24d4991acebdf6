// Guards set a control register for the length of a call. Each writes it only if the caller's setting differs.
//
// Compilers move arithmetic across a write to a control register, so the guarded work must be in a function that is
// not inlined. core/kernel.h sees to that: kernels only name their guard.
#pragma once

#include "simd/control_registers.h"

namespace zorvm {

struct NoGuard {};

// What becomes of the exception flags raised while a guard had MXCSR changed.
enum class RaisedFlags { kDropped, kKept };

// Sets the bits kField of MXCSR to kWanted.
template <std::uint32_t kField, std::uint32_t kWanted = 0, RaisedFlags kFlags = RaisedFlags::kDropped>
class MxcsrGuard {
 public:
  MxcsrGuard() {
    if (changes()) writeMxcsr((saved_ & ~kField) | kWanted);
  }

  ~MxcsrGuard() {
    if (changes()) writeMxcsr(kFlags == RaisedFlags::kKept ? (readMxcsr() & ~kField) | (saved_ & kField) : saved_);
  }

  MxcsrGuard(const MxcsrGuard&) = delete;
  MxcsrGuard& operator=(const MxcsrGuard&) = delete;

 private:
  bool changes() const { return (saved_ & kField) != kWanted; }

  const std::uint32_t saved_ = readMxcsr();
};

// Round to nearest, with subnormals.
using DefaultMxcsrGuard = MxcsrGuard<kMxcsrModes>;

// Round to nearest and no flushing of results; denormals-are-zero stays as the caller set it.
using NearestUnflushedGuard = MxcsrGuard<kMxcsrRounding | kMxcsrFlushToZero>;

// Sets the x87 unit to 64-bit precision and round to nearest. Windows programs mostly run it at 53 bits.
class X87ExtendedGuard {
 public:
  X87ExtendedGuard() {
    if (changes()) writeX87ControlWord((saved_ & ~kField) | kWanted);
  }

  ~X87ExtendedGuard() {
    if (changes()) writeX87ControlWord(saved_);
  }

  X87ExtendedGuard(const X87ExtendedGuard&) = delete;
  X87ExtendedGuard& operator=(const X87ExtendedGuard&) = delete;

 private:
  static constexpr std::uint16_t kField = 0x0F00;
  static constexpr std::uint16_t kWanted = 0x0300;

  bool changes() const { return (saved_ & kField) != kWanted; }

  const std::uint16_t saved_ = readX87ControlWord();
};

template <class First, class Second>
struct BothGuards {
  First first;
  Second second;
};

}  // namespace zorvm
