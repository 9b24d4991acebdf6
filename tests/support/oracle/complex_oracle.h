#pragma once

#include "support/oracle/oracle.h"

namespace zorvm::test {

// For a function of complex arguments.
Oracle complexOracleOf(const Function& function);

}  // namespace zorvm::test
