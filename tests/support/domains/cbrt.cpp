/*
 * Gives three function families one shared interval, with landmarks at and beside binade ends.
 */
#include "support/sampler.h"

namespace zorvm::test {
namespace {

const Domains domains = {
    {.functions = "(Cbrt|InvCbrt|Pow2o3)_", .ordinary = {{-100, 100}}, .landmarks = {2, 4, 8, 1 + 0x1p-5, 2 - 0x1p-5}},
};

}  // namespace
}  // namespace zorvm::test
