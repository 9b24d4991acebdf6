/*
 * Turns an element's status into the matching IEEE exception through the raise helpers.
 */
#include "core/status.h"

#include "numerics/flags.h"

namespace zorvm {

void SignalStatus(VmStatus status) {
  switch (status) {
    case StatusOverflow:
      raiseOverflow();
      break;
    case StatusUnderflow:
      raiseUnderflow();
      break;
    case StatusSingularity:
      raiseDivideByZero();
      break;
    case StatusDomain:
      raiseInvalid();
      break;
    // StatusOk ends here, so callers need not test for it first.
    default:
      break;
  }
}

}  // namespace zorvm
