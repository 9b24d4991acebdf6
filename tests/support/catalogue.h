// Every exported vector function, behind one calling interface.
#pragma once

#include <array>
#include <cstddef>
#include <iosfwd>
#include <span>
#include <string>
#include <vector>

#include "zorvm.h"

namespace zorvm::test {

// The arguments of one element in order, a complex one as two parts: {x}, {x, y}, {re, im} or {re1, im1, re2, im2}.
using Point = std::array<double, 4>;
// Its results: {y}, {re, im} or {first destination, second destination}.
using Results = std::array<double, 2>;

// Conversions that keep a signalling NaN signalling, so that a double can stand for any float.
double widenBits(float x);
float narrowBits(double x);

// The arrays of a call; those that a function lacks are ignored. A scalar operand is read from src[1].
struct Pointers {
  const void* src[2];
  void* dst[2];
};

struct Function {
  std::string name;  // without the prefix: Exp_32f_A24
  int ordinal;
  const void* address;
  VmStatus (*call)(const Pointers&, int len);
  bool binary32;
  int operands;  // source arrays, and the scalar operand if there is one
  bool scalarOperand;
  int destinations;
  int sourceParts;  // 2 for complex elements
  int destinationParts;

  std::string family() const { return name.substr(0, name.find('_')); }
  std::string familyAndType() const { return name.substr(0, name.find("_A")); }
  int accuracyClass() const;  // 11 to 53; the full precision for a family without classes
  bool isComplex() const { return sourceParts == 2 || destinationParts == 2; }
  int argumentCount() const { return operands * sourceParts; }
  int resultCount() const { return destinations * destinationParts; }
  int sourceArrays() const { return scalarOperand ? 1 : operands; }
  std::size_t partSize() const { return binary32 ? 4 : 8; }
  std::size_t sourceSize() const { return partSize() * sourceParts; }
  std::size_t destinationSize() const { return partSize() * destinationParts; }
  // Whether the regular expression matches the start of the name.
  bool matches(const std::string& pattern) const;
  // x rounded to the function's precision.
  double representable(double x) const { return binary32 ? widenBits(narrowBits(x)) : x; }
};

std::ostream& operator<<(std::ostream& out, const Function& function);

const std::vector<Function>& catalogue();
// The functions whose names start with a match of the pattern. Throws if there are none.
std::vector<Function> functionsMatching(const std::string& pattern);
// The catalogue with the classes of each family and type together.
std::vector<std::vector<Function>> classGroups(const std::string& pattern = "");

// One operand of the points as an array of the function's elements.
std::vector<std::byte> packOperand(const Function& function, std::span<const Point> points, int operand);

// The control registers for a call.
struct Environment {
  unsigned modes = 0;  // MXCSR's rounding, flush-to-zero and denormals-are-zero bits
  unsigned short x87ControlWord = 0x037F;
};

inline constexpr unsigned kDownward = 0x2000, kUpward = 0x4000, kTowardZero = 0x6000;
inline constexpr unsigned kFlushToZero = 0x8000, kDenormalsAreZero = 0x0040;
inline constexpr unsigned kInvalid = 1, kDivideByZero = 4, kOverflow = 8, kUnderflow = 16, kInexact = 32;
inline constexpr unsigned kAllFlags = kInvalid | kDivideByZero | kOverflow | kUnderflow | kInexact;

// The sixteen settings of MXCSR's modes, the default first.
std::vector<unsigned> allModes();

struct CallReport {
  VmStatus status = StatusOk;
  unsigned flags = 0;         // raised in either unit
  bool controlIntact = true;  // control bits as they were, and the x87 stack empty
};

// Calls the function in the environment, with flags cleared before, and puts the thread's own back afterwards.
CallReport callIn(Environment environment, const Function& function, const Pointers& pointers, int len);

struct Evaluation : CallReport {
  std::vector<Results> results;
};

// The points as one array, or with a scalar operand as one array for each run of points that share it.
Evaluation evaluate(const Function& function, std::span<const Point> points, Environment environment = {});

// Hex floats, in parentheses if there are several.
std::string describe(std::span<const double> values);
std::string describe(const Function& function, const Point& point);

}  // namespace zorvm::test
