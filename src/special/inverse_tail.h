// The inverses of Erfc and CdfNorm for tiny arguments, subnormal ones included.
#pragma once

namespace zorvm {

// For 0 < y < e^-16.
double ErfcInvTail(double y);

// For 0 < 2p < e^-16.
double CdfNormInvTail(double p);

}  // namespace zorvm
