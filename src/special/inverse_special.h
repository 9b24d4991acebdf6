// ErfInv, ErfcInv and CdfNormInv for the arguments that their tables do not reach: tiny ones, the poles, and those
// outside the domain. All classes share them.
#pragma once

#include "core/status.h"

namespace zorvm {

Outcome<float> ErfInvSpecialLane(float x);
Outcome<double> ErfInvSpecialLane(double x);

Outcome<float> ErfcInvSpecialLane(float y);
Outcome<double> ErfcInvSpecialLane(double y);

Outcome<float> CdfNormInvSpecialLane(float p);
Outcome<double> CdfNormInvSpecialLane(double p);

}  // namespace zorvm
