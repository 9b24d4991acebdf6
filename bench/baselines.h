// What a programmer would write without the library.
#pragma once

#include "support/catalogue.h"

namespace zorvm::test {

using Baseline = void (*)(const Pointers&, int len);

// A compiler-vectorised AVX loop for plain arithmetic and rounding, and otherwise a scalar loop over the C library or
// std::complex. Null where the C library has no such function.
Baseline baselineOf(const Function& function);

// Whether that is a scalar loop, not a vectorised one.
bool hasScalarBaseline(const Function& function);

}  // namespace zorvm::test
