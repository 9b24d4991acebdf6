/*
 * Test arguments for the real hyperbolic sine, cosine and tangent in both precisions. One
 * generator serves every entry and draws only positive numbers, from 2^-7 to 2^5, so negative
 * ordinary arguments come from the symmetric intervals.
 */
#include "support/sampler.h"

namespace zorvm::test {
namespace {

// The first rows of the tables, where terms cancel and e^-x still counts.
Point moderate(const Function&, Random& random) { return {random.magnitude(-7, 5)}; }

// The underscore after 32f or 64f matters: without it the patterns would also match the complex
// variants.
const Domains domains = {
    {.functions = "(Sinh|Cosh)_32f_",
     .ordinary = {{-20, 20}},
     .landmarks = {0.021660849, 0.34657359, 1.3646335, 11.068694, 87.3365326, 88.701171875, 89.4159927},
     .hard = moderate},
    {.functions = "(Sinh|Cosh)_64f_",
     .ordinary = {{-40, 40}},
     .landmarks = {0.0027076062, 0.043321699, 0.1299651, 0.69043957, 18.714974, 22.137388, 707.7001953125,
                   709.7392578125, 710.475860073944},
     .hard = moderate},
    {.functions = "Tanh_32f_", .ordinary = {{-10, 10}}, .landmarks = {0x1p-5, 0x1p-3, 9.010913, 10}, .hard = moderate},
    {.functions = "Tanh_64f_",
     .ordinary = {{-10, 10}},
     .landmarks = {0x1p-512, 0x1p-3, 18, 19.061547, 20},
     .hard = moderate},
};

}  // namespace
}  // namespace zorvm::test
