// True results, from MPFR, MPC and libquadmath.
#pragma once

#include "support/catalogue.h"

namespace zorvm::test {

// Eleven bits more than binary64, and room beyond both ends of its range.
using Exact = std::array<long double, 2>;

using Oracle = Exact (*)(const Point&);
Oracle oracleOf(const Function& function);

// For sweeps over a real one-argument binary32 function: results good to 2^-40 or so, from the C library.
using QuickOracle = Results (*)(double);
QuickOracle quickOracleOf(const Function& function);

}  // namespace zorvm::test
