// Both precisions compute in binary64, on x = 2^e m with 1 <= m < 2.
#include "explog/log_special.h"

#include "explog/log_reduction.h"
#include "explog/tables/log10.h"
#include "numerics/flags.h"
#include "numerics/logarithm.h"
#include "numerics/polynomial.h"

namespace zorvm {
namespace {

double lnByTable(double m, double e) {
  const auto [base, parts] = lnTerms(m, e);
  const double u = parts.hi + parts.lo;
  return (((polynomial(u, kLnSeries) * (u * u) + base.hi) + base.lo) + parts.hi) + parts.lo;
}

// log10(2^e m) = (e log10 2 - log10 r) + log10(1 + t / Log10Scale), where r is a short reciprocal of m and
// t = (m r - 1) Log10Scale. T is the precision that the result is wanted in.
template <Real T>
double log10ByTable(double m, double e) {
  constexpr double Log10Of2Hi = 0x3FD34413509F8000_f64;  // a multiple of 2^-39, so that e * Log10Of2Hi is exact
  constexpr double Log10Of2Lo = 0xBD380433B83B532A_f64;
  constexpr double kSplitShifter = 0x1p23;  // leaves 30 bits, whose product with r Log10Scale is exact
  // log10(1 + t / Log10Scale) / t - 1.
  static constexpr double kSeries[] = {0x3F5A7A6CBF2E4107_f64, 0xBFF27AF2DC77B115_f64, 0x3FFC6A02DC963A31_f64,
                                       0xC008930964D42479_f64, 0x4016AB9F7B1EFE5C_f64, 0xC025C90E698CFB68_f64,
                                       0x40358992E1B1AA78_f64, 0xC045B3214E75EEA2_f64};

  const auto [scaledR, logHi, logLo] = gather(Log10RecipTable65, nearestGridPoint<64>(m));
  const auto [head, rest] = splitByShifter(m, kSplitShifter);
  const double hi = e * Log10Of2Hi + logHi, lo = e * Log10Of2Lo + logLo;
  const double tHi = scaledR * head - Log10Scale, tLo = scaledR * rest, t = tHi + tLo;
  const double p = polynomial(t, kSeries);
  if constexpr (std::same_as<T, float>) return p * t + (((hi + lo) + tHi) + tLo);
  return (hi + tHi) + ((tLo + (lo + tLo * p)) + tHi * p);
}

template <Real T>
Outcome<T> logSpecialLane(T argument, double (*byTable)(double m, double e)) {
  constexpr int kSubnormalDoublings = 60;

  if (isNaN(argument) || argument == kInfinity<T>) return argument * argument;
  if (argument == 0) return {-raiseDivideByZero<T>(), StatusSingularity};
  if (argument < 0) return {raiseInvalid<T>(), StatusDomain};

  const int doublings = isSubnormal(argument) ? kSubnormalDoublings : 0;
  const double x = argument * powerOfTwo<double>(doublings);
  return T(byTable(significandIn(x, 1), exponentOf(x, -doublings)));
}

// A flagged x above 1 is so large that adding 1 could only make it overflow, when rounding upward.
template <Real T>
Outcome<T> log1pSpecialLane(T x) {
  return logSpecialLane(isNaN(x) || x > 1 ? x : 1 + x, lnByTable);
}

}  // namespace

Outcome<float> LnSpecialLane_32f(float x) { return logSpecialLane(x, lnByTable); }
Outcome<double> LnSpecialLane_64f(double x) { return logSpecialLane(x, lnByTable); }

Outcome<float> Log10SpecialLane_32f(float x) { return logSpecialLane(x, log10ByTable<float>); }
Outcome<double> Log10SpecialLane_64f(double x) { return logSpecialLane(x, log10ByTable<double>); }

Outcome<float> Log1pSpecialLane_32f(float x) { return log1pSpecialLane(x); }
Outcome<double> Log1pSpecialLane_64f(double x) { return log1pSpecialLane(x); }

}  // namespace zorvm
