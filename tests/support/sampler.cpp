/*
 * Draws the test points of a function from its domain: ordinary ranges, landmarks and an optional
 * generator of hard cases. Domains objects add their lists to one registry, which domainOf
 * searches and then caches per thread. PointSampler combines a domain with a seeded Random, and
 * the free functions at the end build whole arrays with it or from fixed lists. Given the same
 * domains and seeds, the points are the same in each run.
 */
#include "support/sampler.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <deque>
#include <limits>
#include <stdexcept>

namespace zorvm::test {
namespace {

// A static inside a function is built on first use, so Domains objects in other source files can
// register during static initialization in any order. Appending to a deque leaves references to
// its elements valid, unlike a vector that grows.
std::deque<Domain>& allDomains() {
  static std::deque<Domain> domains;
  return domains;
}

template <class T>
std::vector<double> extremes() {
  using Limits = std::numeric_limits<T>;
  // The largest number must stay last, as PointSampler::rounded takes it with back().
  return {0, Limits::denorm_min(), Limits::min(), 1, Limits::max()};
}

std::vector<double> extremesOf(const Function& function) {
  return function.binary32 ? extremes<float>() : extremes<double>();
}

double fromEncoding(const Function& function, std::uint64_t bits) {
  return function.binary32 ? widenBits(std::bit_cast<float>(static_cast<std::uint32_t>(bits)))
                           : std::bit_cast<double>(bits);
}

std::vector<double> landmarksOf(const Function& function) {
  std::vector<double> landmarks = extremesOf(function);
  for (const double x : domainOf(function).landmarks) {
    // One domain can serve both precisions, so a landmark such as 0x1p1021 is dropped where it is
    // not finite in the function's type.
    if (std::isfinite(function.representable(x))) landmarks.push_back(function.representable(x));
  }
  return landmarks;
}

// kHard must stay the last kind before the count kKinds: mixed points draw each argument's kind
// from 0 to kHard.
enum Kind { kOrdinary, kAnyExponent, kModerate, kNearLandmark, kHard, kKinds };

class PointSampler {
 public:
  PointSampler(const Function& function, std::uint64_t seed)
      : function_(function), domain_(domainOf(function)), landmarks_(landmarksOf(function)), random_(seed) {}

  // Half of the points have all their arguments of one kind.
  Point draw(int kind) {
    // A hard point comes whole from the domain, since its arguments depend on each other. Without
    // a generator, and for a mixed argument, kHard falls through to the ordinary range in
    // argument().
    if (kind == kHard && domain_.hard != nullptr) return rounded(domain_.hard(function_, random_));
    const bool mixed = (random_.bits() & 1) != 0;
    Point point{};
    for (int k = 0; k < function_.argumentCount(); ++k)
      point[k] = argument(k, mixed ? random_.integer(0, kHard) : kind);
    return point;
  }

  double argument(int k, int kind) {
    // Both parts of a complex operand share a range: with two parts, k = 2 and 3 use ordinary[1].
    const Range range = domain_.ordinary[k / function_.sourceParts];
    const int digits = function_.binary32 ? 24 : 53;
    if (kind == kAnyExponent) return random_.anyFinite(function_);
    // Magnitudes from 2^-32 to 2^32 for binary32, and from 2^-61 to 2^61 for binary64.
    if (kind == kModerate) return withAnySign(random_.magnitude(-digits - 8, digits + 8));
    if (kind == kNearLandmark) {
      return withAnySign(random_.near(function_, landmarks_[random_.bits() % landmarks_.size()]));
    }
    return function_.representable(random_.uniform(range.low, range.high));
  }

  // Each landmark itself and its nearest neighbours, in each position.
  void addLandmarks(std::vector<Point>& points) {
    // Five steps and two signs make ten points for each landmark and position. The other arguments
    // are drawn afresh for each step.
    for (const double landmark : landmarks_) {
      for (int k = 0; k < function_.argumentCount(); ++k) {
        for (int steps = -2; steps <= 2; ++steps) {
          Point point = draw(kOrdinary);
          point[k] = stepAway(function_, landmark, steps);
          points.push_back(point);
          point[k] = -point[k];
          points.push_back(point);
        }
      }
    }
  }

 private:
  double withAnySign(double x) { return function_.representable(random_.sign() * x); }

  Point rounded(Point point) const {
    // The generators compute in double and may leave the range of the function's type, so each
    // value is clamped before it is rounded.
    const double largest = extremesOf(function_).back();
    for (double& x : point) x = function_.representable(std::clamp(x, -largest, largest));
    return point;
  }

  // Held by reference, so the function must outlive the sampler.
  const Function& function_;
  const Domain& domain_;
  const std::vector<double> landmarks_;
  Random random_;
};

// Gives all the points the second operand of the first one, if the function takes that operand as
// a scalar. An empty span is left alone, since points[0] is read only inside the loop.
void shareScalarOperand(const Function& function, std::span<Point> points) {
  if (!function.scalarOperand) return;
  for (Point& point : points) {
    for (int k = function.sourceParts; k < function.argumentCount(); ++k) point[k] = points[0][k];
  }
}

}  // namespace

// SplitMix64.
std::uint64_t Random::bits() {
  std::uint64_t z = state_ += 0x9E3779B97F4A7C15;
  z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
  z = (z ^ z >> 27) * 0x94D049BB133111EB;
  return z ^ z >> 31;
}

// Both ends are included, and high must not be below low.
int Random::integer(int low, int high) { return low + static_cast<int>(bits() % (high - low + 1)); }

double Random::uniform(double low, double high) {
  // Filling the low bits afresh keeps small results from ending in zeros.
  const double x = low + (high - low) * (static_cast<double>(bits() >> 11) * 0x1p-53);
  // The flipped bits can carry x slightly past an end, as from -100 to just below it, hence the
  // clamp.
  return std::clamp(std::bit_cast<double>(std::bit_cast<std::uint64_t>(x) ^ (bits() & 0xFFF)), low, high);
}

// The result lies in [2^lowExponent, 2^highExponent), so the first exponent must be below the
// second. Random bits under the exponent field of 1 give a significand in [1, 2).
double Random::magnitude(int lowExponent, int highExponent) {
  const int exponent = integer(lowExponent, highExponent - 1);
  const double significand = std::bit_cast<double>(0x3FF0000000000000 | bits() >> 12);
  return significand * std::ldexp(1.0, exponent);
}

// Each finite encoding is equally likely, which spreads the points over all exponents. Infinities
// and NaNs are drawn again.
double Random::anyFinite(const Function& function) {
  for (;;) {
    const double x = fromEncoding(function, bits());
    if (std::isfinite(x)) return x;
  }
}

double Random::near(const Function& function, double x) {
  // Drawing the number of bits first makes short distances as common as long ones. The longest is
  // just under 2^22 or 2^51 steps, half a binade, and the shift below stays between 13 and 63.
  const int distanceBits = integer(1, function.binary32 ? 22 : 51);
  const auto steps = static_cast<std::int64_t>(bits() >> (64 - distanceBits));
  return stepAway(function, x, sign() < 0 ? -steps : steps);
}

// Steps past zero or past the largest number are reflected.
double stepAway(const Function& function, double x, std::int64_t steps) {
  const std::int64_t largest = function.binary32 ? 0x7F7FFFFF : 0x7FEFFFFFFFFFFFFF;
  // Encodings of positive numbers ascend with their values, so adding 1 gives the next number,
  // even into the next binade: 0x3F800000 is 1 and 0x3F800001 is 1 + 2^-23.
  const std::int64_t from = function.binary32 ? std::bit_cast<std::int32_t>(static_cast<float>(std::abs(x)))
                                              : std::bit_cast<std::int64_t>(std::abs(x));
  // Comparing with the distance left avoids overflow in the sum. From the largest number, 2 steps
  // up give the number 2 below it, and from 0, -1 gives the smallest subnormal.
  const std::int64_t to = steps > largest - from ? from - steps : std::abs(from + steps);
  return std::copysign(fromEncoding(function, to), x);
}

Domains::Domains(std::initializer_list<Domain> domains) { allDomains().insert(allDomains().end(), domains); }

const Domain& domainOf(const Function& function) {
  thread_local std::array<const Domain*, 391> found{};
  // A reference to the cache slot, so that the assignment in the loop below also fills the cache.
  const Domain*& domain = found.at(function.ordinal);
  if (domain != nullptr) return *domain;
  // The search goes on after a match, to detect a second domain that claims the same function.
  for (const Domain& candidate : allDomains()) {
    if (!function.matches(candidate.functions)) continue;
    if (domain != nullptr) throw std::logic_error(function.name + " has two domains");
    domain = &candidate;
  }
  if (domain == nullptr) throw std::logic_error(function.name + " has no domain");
  return *domain;
}

std::vector<Point> ordinaryPoints(const Function& function, std::size_t count) {
  PointSampler sampler(function, 2);
  std::vector<Point> points(count);
  for (Point& point : points) {
    for (int k = 0; k < function.argumentCount(); ++k) point[k] = sampler.argument(k, kOrdinary);
  }
  shareScalarOperand(function, points);
  return points;
}

std::vector<Point> samplePoints(const Function& function, std::size_t count, std::uint64_t seed) {
  PointSampler sampler(function, seed);
  std::vector<Point> points;
  // Splits the count evenly into consecutive kinds: of 10 points, 0 and 1 are ordinary and 8 and 9
  // hard. The landmarks come on top of the count.
  for (std::size_t i = 0; i < count; ++i) points.push_back(sampler.draw(static_cast<int>(i * kKinds / count)));
  sampler.addLandmarks(points);
  return points;
}

// Every combination of the values in both signs. Eleven values make 22 points for one argument and
// 484 for two; four arguments would make 234256, so they get four values and 4096 points.
std::vector<Point> specialPoints(const Function& function) {
  using Limits = std::numeric_limits<double>;
  std::vector<double> values = {0, 1.5, Limits::infinity(), Limits::quiet_NaN()};
  if (function.argumentCount() <= 2) {
    values = extremesOf(function);
    values.insert(values.end(), {0.5, 2, 3, Limits::infinity(), Limits::quiet_NaN(), Limits::signaling_NaN()});
  }
  std::vector<Point> points(1);
  // The first argument is expanded last and so varies fastest. The second operand stays the same
  // over runs of 22 points if real, or 64 if complex.
  for (int k = function.argumentCount() - 1; k >= 0; --k) {
    std::vector<Point> longer;
    for (Point point : points) {
      for (const double x : values) {
        for (const double signedX : {x, -x}) {
          point[k] = signedX;
          longer.push_back(point);
        }
      }
    }
    points = longer;
  }
  return points;
}

std::vector<Point> arbitraryPoints(const Function& function, std::size_t count) {
  const std::uint64_t exponentField = function.binary32 ? 0x7F800000 : 0x7FF0000000000000;
  Random random(3);
  std::vector<Point> points(count);
  for (Point& point : points) {
    for (int k = 0; k < function.argumentCount(); ++k) {
      const std::uint64_t bits = random.bits();
      const int kind = random.integer(0, 31);
      // One value in 32 gets a full exponent field, which makes it infinite or NaN, and one in 32
      // an empty field, which makes it zero or subnormal. Random bits alone would seldom give
      // either in binary64.
      point[k] = fromEncoding(function, kind == 0 ? bits | exponentField : kind == 1 ? bits & ~exponentField : bits);
    }
  }
  constexpr std::size_t kRun = 21;
  for (std::size_t i = 0; i < count; i += kRun) {
    // The last run may be short: 50 points make runs of 21, 21 and 8, each with its own scalar.
    shareScalarOperand(function, std::span(points).subspan(i, std::min(kRun, count - i)));
  }
  return points;
}

}  // namespace zorvm::test
