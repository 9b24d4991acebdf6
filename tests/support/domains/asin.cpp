#include "support/sampler.h"

namespace zorvm::test {
namespace {

// The border between the two formulas, the ends, and where the results enter another binade.
const Domains domains = {
    {.functions = "Asin_..f_", .ordinary = {{-0.999, 0.999}}, .landmarks = {0.4794, 0.5, 0.8415, 1}},
    {.functions = "Acos_..f_", .ordinary = {{-0.999, 0.999}}, .landmarks = {0.4161, 0.5, 0.5403, 0.8776, 1}},
};

}  // namespace
}  // namespace zorvm::test
