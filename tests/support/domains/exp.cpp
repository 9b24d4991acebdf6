#include "support/sampler.h"

namespace zorvm::test {
namespace {

const Domains domains = {
    {.functions = "Exp_32f_", .ordinary = {{-80, 80}}, .landmarks = {0x1p-52, 87.3365402, 88.7228317, 103.972076}},
    {.functions = "Exp_64f_",
     .ordinary = {{-200, 200}},
     .landmarks = {0x1p-52, 698.650390625, 708.39599609375, 708.39641853226408, 709.7772976810359, 709.78271289338397,
                   715.3, 745.13321910194111}},
    {.functions = "Expm1_32f_", .ordinary = {{-30, 30}}, .landmarks = {0x1p-57, 0x1p-8, 86.6433716, 88.7228317}},
    {.functions = "Expm1_64f_",
     .ordinary = {{-30, 30}},
     .landmarks = {0x1p-57, 0x1p-8, 0.29999995231628418, 36.44183349609375, 40.202545166015625, 43.05426025390625,
                   86.64337158203125, 709.4334316969299, 709.438846909278, 709.7822265625, 709.78271289338397}},
};

}  // namespace
}  // namespace zorvm::test
