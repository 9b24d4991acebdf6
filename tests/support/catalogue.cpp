/*
 * Lists the library's functions behind one uniform call and evaluates them on points. catalogue()
 * builds the list once, with wrap turning each signature into a call on untyped pointers;
 * functionsMatching and classGroups select from it. evaluate splits the points into runs that can
 * share a call, packs their operands, goes through callIn, which sets and checks the control
 * state, and reads the results back. Arguments and results are held as doubles in both precisions,
 * so NaNs have to be converted by their bits.
 */
#include "support/catalogue.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace zorvm::test {
namespace {

template <class T>
constexpr int kParts = std::is_class_v<T> ? 2 : 1;

// The initializers are positional and must follow the order of Function's members. Name, ordinal
// and address stay empty until catalogue() fills them in.
template <class In, class Out>
Function shaped(int operands, bool scalarOperand, int destinations, VmStatus (*call)(const Pointers&, int)) {
  return {"",           0,          nullptr,    call, sizeof(In) == 4 * kParts<In>, operands, scalarOperand,
          destinations, kParts<In>, kParts<Out>};
}

// One overload for each parameter list of the library.
template <auto kFunction, class In, class Out>
Function wrap(VmStatus (*)(const In*, Out*, int)) {
  // kFunction is a template argument, so the lambda captures nothing and can convert to a plain
  // function pointer.
  return shaped<In, Out>(1, false, 1, [](const Pointers& p, int len) {
    return kFunction(static_cast<const In*>(p.src[0]), static_cast<Out*>(p.dst[0]), len);
  });
}

template <auto kFunction, class T>
Function wrap(VmStatus (*)(const T*, const T*, T*, int)) {
  return shaped<T, T>(2, false, 1, [](const Pointers& p, int len) {
    return kFunction(static_cast<const T*>(p.src[0]), static_cast<const T*>(p.src[1]), static_cast<T*>(p.dst[0]), len);
  });
}

template <auto kFunction, class T>
Function wrap(VmStatus (*)(const T*, T*, T*, int)) {
  return shaped<T, T>(1, false, 2, [](const Pointers& p, int len) {
    return kFunction(static_cast<const T*>(p.src[0]), static_cast<T*>(p.dst[0]), static_cast<T*>(p.dst[1]), len);
  });
}

template <auto kFunction, class T>
Function wrap(VmStatus (*)(const T*, T, T*, int)) {
  // The scalar is read from the first element of the second operand's array, so all points of one
  // call must agree on it; evaluate sees to that.
  return shaped<T, T>(2, true, 1, [](const Pointers& p, int len) {
    T value;
    std::memcpy(&value, p.src[1], sizeof value);
    return kFunction(static_cast<const T*>(p.src[0]), value, static_cast<T*>(p.dst[0]), len);
  });
}

double readPart(const Function& function, const std::byte* parts, std::size_t index) {
  float narrow;
  double wide;
  if (function.binary32) {
    std::memcpy(&narrow, parts + index * sizeof narrow, sizeof narrow);
    return widenBits(narrow);
  }
  std::memcpy(&wide, parts + index * sizeof wide, sizeof wide);
  return wide;
}

void evaluateArray(const Function& function, std::span<const Point> points, Environment environment, Evaluation& all) {
  const auto first = packOperand(function, points, 0);
  // With one operand this packs operand 0 again, so the second pointer is still valid.
  const auto second = packOperand(function, points, function.operands - 1);
  const std::size_t bytes = points.size() * function.destinationSize();
  // There is room for two destinations. If the function writes only one, the second half stays
  // zero and so does the second result.
  std::vector<std::byte> out(2 * bytes);
  const CallReport report = callIn(environment, function, {{first.data(), second.data()}, {&out[0], &out[bytes]}},
                                   static_cast<int>(points.size()));
  // A later StatusOk does not hide an earlier report; among several others the last one stays.
  // Flags add up over the runs.
  if (report.status != StatusOk) all.status = report.status;
  all.flags |= report.flags;
  all.controlIntact &= report.controlIntact;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (function.destinationParts == 2) {
      all.results.push_back({readPart(function, &out[0], 2 * i), readPart(function, &out[0], 2 * i + 1)});
    } else {
      all.results.push_back({readPart(function, &out[0], i), readPart(function, &out[bytes], i)});
    }
  }
}

// What FNSTENV stores.
struct X87State {
  // The 32-bit layout has 28 bytes. Only the low halves of the first three words carry the
  // registers, so callIn masks them.
  std::uint32_t control, status, tags, rest[4];
};

}  // namespace

double widenBits(float x) {
  if (!std::isnan(x)) return x;
  const std::uint64_t bits = std::bit_cast<std::uint32_t>(x);
  // A plain conversion would quiet a signalling NaN. Moving the bits keeps it: 0x7F810000 becomes
  // 0x7FF0200000000000.
  return std::bit_cast<double>(bits >> 31 << 63 | 0x7FFULL << 52 | (bits & 0x7FFFFF) << 29);
}

float narrowBits(double x) {
  if (!std::isnan(x)) return static_cast<float>(x);
  const auto bits = std::bit_cast<std::uint64_t>(x);
  const auto payload = static_cast<std::uint32_t>(bits >> 29 & 0x7FFFFF);
  // A payload held only in the low 29 bits shifts to 0, which would encode an infinity, so it
  // becomes at least 1.
  return std::bit_cast<float>(static_cast<std::uint32_t>(bits >> 63 << 31) | 0x7F800000 | std::max(payload, 1U));
}

int Function::accuracyClass() const {
  const std::size_t suffix = name.find("_A");
  if (suffix == std::string::npos) return binary32 ? 24 : 53;
  return std::stoi(name.substr(suffix + 2));
}

bool Function::matches(const std::string& pattern) const {
  static std::mutex mutex;
  static std::map<std::string, std::regex> compiled;
  const std::lock_guard lock(mutex);
  const std::regex& regex = compiled.try_emplace(pattern, pattern).first->second;
  // The match is tied to the start of the name but not to its end: "Erf_32f_A2" takes A21 and A24,
  // while "Erf_" leaves out ErfInv.
  return std::regex_search(name, regex, std::regex_constants::match_continuous);
}

std::ostream& operator<<(std::ostream& out, const Function& function) { return out << function.name; }

const std::vector<Function>& catalogue() {
  static const std::vector<Function> functions = [] {
    std::vector<Function> list;
    int ordinal = 0;
    const auto add = [&](const char* name, auto* address, Function function) {
      function.name = name;
      function.ordinal = ++ordinal;
      function.address = reinterpret_cast<const void*>(address);
      list.push_back(function);
    };
#define ZORVM_EXPORT(name) add(#name, zors##name, wrap<zors##name>(zors##name));
#include "core/export_list.inc"
    return list;
  }();
  return functions;
}

std::vector<Function> functionsMatching(const std::string& pattern) {
  std::vector<Function> found;
  for (const Function& function : catalogue()) {
    if (function.matches(pattern)) found.push_back(function);
  }
  // Throwing keeps a misspelt pattern from passing a test that ran nothing.
  if (found.empty()) throw std::invalid_argument("no function matches " + pattern);
  return found;
}

std::vector<std::vector<Function>> classGroups(const std::string& pattern) {
  std::vector<std::vector<Function>> groups;
  for (const Function& function : functionsMatching(pattern)) {
    // Only the latest group is compared, so the classes of a family must stand next to each other
    // in the export list.
    if (groups.empty() || groups.back()[0].familyAndType() != function.familyAndType()) groups.emplace_back();
    groups.back().push_back(function);
  }
  return groups;
}

std::vector<std::byte> packOperand(const Function& function, std::span<const Point> points, int operand) {
  std::vector<std::byte> bytes(points.size() * function.sourceSize());
  std::byte* next = bytes.data();
  for (const Point& point : points) {
    for (int part = 0; part < function.sourceParts; ++part, next += function.partSize()) {
      const double wide = point[operand * function.sourceParts + part];
      if (function.binary32) {
        const float narrow = narrowBits(wide);
        std::memcpy(next, &narrow, sizeof narrow);
      } else {
        std::memcpy(next, &wide, sizeof wide);
      }
    }
  }
  return bytes;
}

std::vector<unsigned> allModes() {
  std::vector<unsigned> modes;
  for (const unsigned flushing : {0U, kFlushToZero, kDenormalsAreZero, kFlushToZero | kDenormalsAreZero}) {
    for (const unsigned rounding : {0U, kDownward, kUpward, kTowardZero}) modes.push_back(flushing | rounding);
  }
  return modes;
}

CallReport callIn(Environment environment, const Function& function, const Pointers& pointers, int len) {
  constexpr unsigned kExceptionsMasked = 0x1F80, kFlagBits = 0x3F, kEmptyStack = 0xFFFF;
  const unsigned before = kExceptionsMasked | environment.modes;
  unsigned own, after;
  unsigned short ownX87;
  X87State x87;

  asm volatile("stmxcsr %0; fnstcw %1" : "=m"(own), "=m"(ownX87) : : "memory");
  // fnclex comes first, because loading a control word that unmasks a pending exception could
  // trap. It also clears old x87 flags, so those read later stem from the call.
  asm volatile("fnclex; fldcw %0; ldmxcsr %1" : : "m"(environment.x87ControlWord), "m"(before) : "memory");
  const VmStatus status = function.call(pointers, len);
  // The state is read right after the call, before other arithmetic can add flags. fnstenv also
  // masks the x87 exceptions, which the reload below undoes.
  asm volatile("stmxcsr %0; fnstenv %1" : "=m"(after), "=m"(x87) : : "memory");
  asm volatile("fnclex; fldcw %0; ldmxcsr %1" : : "m"(ownX87), "m"(own) : "memory");

  // The flag bits may change, but modes and masks must not, and a register left on the x87 stack
  // shows up in the tags.
  const bool intact = (after & ~kFlagBits) == before && (x87.control & 0xFFFF) == environment.x87ControlWord &&
                      (x87.tags & 0xFFFF) == kEmptyStack;
  return {status, (after | x87.status) & kAllFlags, intact};
}

Evaluation evaluate(const Function& function, std::span<const Point> points, Environment environment) {
  const int parts = function.sourceParts;
  const auto sharesOperand = [&](const Point& a, const Point& b) {
    // Comparing bytes keeps 0 and -0 apart and lets equal NaNs share a call. A point always
    // matches itself, so each run has at least one element and the loop below ends.
    return !function.scalarOperand || std::memcmp(&a[parts], &b[parts], parts * sizeof(double)) == 0;
  };
  Evaluation all;
  all.results.reserve(points.size());
  for (std::size_t begin = 0, end = 0; begin < points.size(); begin = end) {
    while (end < points.size() && sharesOperand(points[begin], points[end])) ++end;
    evaluateArray(function, points.subspan(begin, end - begin), environment, all);
  }
  return all;
}

std::string describe(std::span<const double> values) {
  std::ostringstream text;
  for (const double& x : values) {
    if (&x != values.data()) text << ", ";
    if (std::isnan(x)) {
      text << "NaN:" << std::hex << std::bit_cast<std::uint64_t>(x);
    } else {
      text << std::hexfloat << x;
    }
  }
  return values.size() == 1 ? text.str() : "(" + text.str() + ")";
}

std::string describe(const Function& function, const Point& point) {
  return describe(std::span(point).first(function.argumentCount()));
}

}  // namespace zorvm::test
