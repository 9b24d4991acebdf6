// Searches for the largest error of the classes of one family and type, on all cores.
#pragma once

#include <cstdint>

#include "support/oracle/measure.h"

namespace zorvm::test {

// Samples for about the given processor time, and climbs from the worst points found. One error for each function.
std::vector<Error> sampleAndClimb(const std::vector<Function>& functions, double seconds, unsigned modes);

bool canSweep(const Function& function);

// Tries every binary32 argument, or every stride-th run of 4096 consecutive ones.
std::vector<Error> sweep(const std::vector<Function>& functions, std::uint32_t stride);

}  // namespace zorvm::test
