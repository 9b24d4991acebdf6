/*
 * Measures how far results lie from the true ones, in ulps divided by what the function's domain
 * allows. Samples computes the true results once, ahead of any measurement. errorsOf evaluates the
 * whole array in one call, then each point again in a small layout of its own, and keeps the worst
 * result per point. largestError reduces these to one.
 */
#include "support/oracle/measure.h"

#include <cfloat>
#include <cmath>
#include <sstream>

#include "support/bounds.h"
#include "support/sampler.h"

namespace zorvm::test {
namespace {

constexpr std::size_t kLongestBlock = 16;

// A result at the very end of the range may rightly be flushed or clamped, so it does not count as normal.
bool allNormal(const Function& function, const Point& point, const Exact& exact) {
  const long double smallest = function.binary32 ? FLT_MIN : DBL_MIN;
  const long double largest = function.binary32 ? FLT_MAX : DBL_MAX;
  for (int k = 0; k < function.argumentCount(); ++k) {
    if (std::abs(point[k]) < smallest) return false;
  }
  for (int k = 0; k < function.resultCount(); ++k) {
    // The negated test also rejects a NaN result, for which both comparisons are false.
    if (!(std::abs(exact[k]) >= 1.001L * smallest && std::abs(exact[k]) <= 0.999L * largest)) return false;
  }
  return true;
}

double ulpsAt(const Function& function, const Point& point, const Results& results, const Exact& exact) {
  const Domain& domain = domainOf(function);
  const double allowance = domain.allowance != nullptr ? domain.allowance(function, point) : 1;
  // An infinite allowance accepts any result. Dividing by it would turn an infinite error into
  // NaN.
  if (std::isinf(allowance)) return 0;
  const bool ofModulus = domain.errorOfModulus != nullptr && domain.errorOfModulus(function);
  double ulps = 0;
  for (int k = 0; k < function.resultCount(); ++k) {
    // With the modulus as scale, a small part beside a large one is not held to its own ulps: for
    // 1 + 2^-40 i both parts are measured against about 1.
    const long double scale = ofModulus ? std::hypot(exact[0], exact[1]) : exact[k];
    ulps = std::max(ulps, ulpsBetween(function, results[k], exact[k], scale));
  }
  return ulps / allowance;
}

// The point with NaN or infinity in place of its first operand.
Point specialNeighbour(const Function& function, Point point, std::size_t i) {
  for (int k = 0; k < function.sourceParts; ++k) point[k] = i % 2 == 0 ? INFINITY : NAN;
  return point;
}

}  // namespace

Samples::Samples(const Function& function, std::vector<Point> arguments) : points(std::move(arguments)) {
  const Oracle oracle = oracleOf(function);
  // The loop reads the member, as the parameter has been moved from. exact[i] belongs to
  // points[i].
  for (const Point& point : points) exact.push_back(oracle(point));
}

std::string describe(const Function& function, const Error& error) {
  std::ostringstream text;
  text << function << ": " << error.ulps << " ulp at " << describe(function, error.at) << ", which gave "
       << describe(std::span(error.results).first(function.resultCount()));
  return text.str();
}

std::vector<Error> errorsOf(const Function& function, const Samples& samples, unsigned modes) {
  const std::vector<Point>& points = samples.points;
  const auto asGiven = evaluate(function, points, {modes}).results;
  std::vector<Error> errors(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    errors[i].at = points[i];
    if (modes != 0 && !allNormal(function, points[i], samples.exact[i])) continue;

    // A block of copies, a block with a special element in it, and a tail of one.
    std::vector<Point> layout(2 * kLongestBlock + 1, points[i]);
    // Elements 0 to 16 and 18 to 32 are copies, and 17 is the special one. The results read below,
    // at 0, 16 and 32, all belong to copies.
    layout[kLongestBlock + 1] = specialNeighbour(function, points[i], i);
    const auto laidOut = evaluate(function, layout, {modes}).results;
    for (const Results* results : {&asGiven[i], &laidOut[0], &laidOut[kLongestBlock], &laidOut.back()}) {
      // An equal result has an equal error, so it need not be measured again.
      if (results != &asGiven[i] && *results == asGiven[i]) continue;
      errors[i].keepLarger({ulpsAt(function, points[i], *results, samples.exact[i]), points[i], *results});
    }
  }
  return errors;
}

Error largestError(const Function& function, const Samples& samples, unsigned modes) {
  Error largest;
  // The first of equal errors wins. If none is above 0, the default Error is returned.
  for (const Error& error : errorsOf(function, samples, modes)) largest.keepLarger(error);
  return largest;
}

}  // namespace zorvm::test
