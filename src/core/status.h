// The status of one element, and the IEEE flag that goes with it.
#pragma once

#include "zorvm.h"

namespace zorvm {

// A result with its status. A plain value converts to one with StatusOk.
template <class T>
struct Outcome {
  T value;
  VmStatus status;

  Outcome(T result, VmStatus warning = StatusOk) : value(result), status(warning) {}
};

// Raises the flag of a warning in MXCSR, by one binary64 operation; other statuses raise nothing.
void SignalStatus(VmStatus status);

}  // namespace zorvm
