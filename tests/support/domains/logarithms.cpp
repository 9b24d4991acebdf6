#include "support/sampler.h"

namespace zorvm::test {
namespace {

// Within a few table rows of a result of zero, where the table's entry and the polynomial cancel most.
template <int kRoot>
Point nearRoot(const Function& function, Random& random) {
  return {function.representable(kRoot + random.sign() * random.magnitude(-12, -5))};
}

const Domains domains = {
    {.functions = "(Ln|Log10)_32f_",
     .ordinary = {{0.01, 100}},
     .landmarks = {0x1p-126, 0.5, 2. / 3, 1, 4. / 3, 2},
     .hard = nearRoot<1>},
    {.functions = "(Ln|Log10)_64f_",
     .ordinary = {{0.01, 100}},
     .landmarks = {0x1p-1022, 0.5, 512 / 724.5, 1, 1024 / 724.5, 2},
     .hard = nearRoot<1>},
    {.functions = "Log1p_32f_",
     .ordinary = {{-0.9, 10}},
     .landmarks = {0x1p-25, 0x1p-12, 1. / 3, 0.5, 1, 0x1p24, 0x1p118, 0x1p127},
     .hard = nearRoot<0>},
    {.functions = "Log1p_64f_",
     .ordinary = {{-0.9, 10}},
     .landmarks = {0x1p-54, 0x1p-31, 1 - 512 / 724.5, 1024 / 724.5 - 1, 0.5, 1, 0x1p53, 0x1p1013},
     .hard = nearRoot<0>},
};

}  // namespace
}  // namespace zorvm::test
