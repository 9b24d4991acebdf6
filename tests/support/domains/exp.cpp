#include "support/sampler.h"

namespace zorvm::test {
namespace {

const Domains domains = {
    {.functions = "Exp_32f_", .ordinary = {{-80, 80}}, .landmarks = {0x1p-52, 87.3365402, 88.7228317, 103.972076}},
    {.functions = "Exp_64f_",
     .ordinary = {{-200, 200}},
     .landmarks = {0x1p-52, 698.650390625, 708.39599609375, 708.39641853226408, 709.7772976810359, 709.78271289338397,
                   715.3, 745.13321910194111}},
};

}  // namespace
}  // namespace zorvm::test
