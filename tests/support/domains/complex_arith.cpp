#include <cmath>

#include "support/sampler.h"

namespace zorvm::test {
namespace {

// Parts within a few binades of each other, where both count: anywhere, or where their squares are about to leave the
// range, or where they are about to do so themselves.
Point comparableParts(const Function& function, Random& random) {
  const int top = function.binary32 ? 128 : 1024;
  const int ends[] = {random.integer(4 - top, top), top / 2, 4 - top / 2, top, 4 - top};
  const int end = ends[random.integer(0, 4)];
  const double x = random.magnitude(end - 4, end);
  return {x, x * random.magnitude(-8, 0)};
}

// The same for two operands; in half of them the products of one part of the result nearly cancel.
Point comparableOperands(const Function& function, Random& random) {
  const Point a = comparableParts(function, random), b = comparableParts(function, random);
  if (random.integer(0, 1) == 0) return {a[0], random.sign() * a[1], random.sign() * b[1], b[0]};
  return {a[0], a[1], random.sign() * b[0] * (a[1] / a[0]), b[0]};
}

bool isPlain(const Function& function) { return function.accuracyClass() == 11 || function.accuracyClass() == 26; }

bool roundsItsProducts(const Function& function) { return !function.binary32 || isPlain(function); }

// No class divides by zero. The plain ones serve only operands for which no intermediate overflows, and none that
// counts is subnormal, since denormals-are-zero would drop it.
double servedOnly(const Function& function, const Point& p) {
  const long double low = function.binary32 ? 0x1p-102 : 0x1p-969, high = function.binary32 ? 0x1p127 : 0x1p1023;
  const auto inRange = [&](long double x) { return x >= low && x <= high; };
  const long double a = hypotl(p[0], p[1]), b = hypotl(p[2], p[3]);
  const bool divides = function.family() == "Div";
  if (divides && b == 0) return INFINITY;
  if (!isPlain(function)) return 1;
  return inRange(a * b) && (!divides || (b * b >= low && b * b <= high / 4 && a / b <= high)) ? 1 : INFINITY;
}

const Domains domains = {
    {.functions = "Abs_32fc",
     .ordinary = {{-100, 100}},
     .landmarks = {0x1p-63, 0x1p-62, 0x1p63, 0x1.6a09e6p63, 0x1p64},
     .hard = comparableParts},
    {.functions = "Abs_64fc",
     .ordinary = {{-100, 100}},
     .landmarks = {0x1p-511, 0x1.00001p-500, 0x1p511, 0x1.6a09e667f3bcdp511, 0x1p512, 0x1p1023},
     .hard = comparableParts},
    {.functions = "(Mul|MulByConj|Div)_..fc",
     .ordinary = {{-100, 100}, {-100, 100}},
     .landmarks = {0x1p-484, 0x1p480, 0x1p511, 0x1.00001p511},
     .hard = comparableOperands,
     .errorOfModulus = roundsItsProducts,
     .allowance = servedOnly},
};

}  // namespace
}  // namespace zorvm::test
