// x^c = 2^t with t = c log2 x. A precision supplies t and the products power * 2^r; the rest is common.
#include "core/kernel.h"
#include "power/pow_base2.h"
#include "power/pow_rules.h"
#include "power/powx_choice.h"

namespace zorvm {
namespace {

// power * 2^r - power.hi.
template <Floating V>
V increment(HiLo<V> power, V r) {
  const V quartic = hornerOver<4, 3>(r, PowExp2Series) * r * r * r * r;
  const V quadratic = hornerOver<2, 1>(r, PowExp2Series) * r * r;
  return sumOfTerms(power, PowExp2Series[0] * r, quadratic, quartic);
}

// t in one part and a quadratic for 2^r. Largest error 3e7 ulp.
struct OnePart {
  template <Floating V>
  static V exponent(const Log2Reduction<V>& x, V c) {
    const V linear = ((x.k + gather(PowxLog2Table1025_64f, x.row)) + x.w.hi) + x.w.lo;
    return (linear + x.template correction<4>()) * c;
  }

  template <Floating V>
  static V timesExp2(HiLo<V> power, V r) {
    return (1.0 + hornerOver<1, 0>(r, PowExp2Series) * r) * power.hi;
  }

  static double timesExp2InElement(HiLo<double> power, double r) { return timesExp2(power, r); }

  // power * (1 + q).
  static double timesOnePlus(HiLo<double> power, double q) {
    const auto [head, rest] = splitAfter<21>(power.hi);
    return q * rest + (q * head + ((power.lo + power.lo * q) + power.hi));
  }
};

// t in two parts and a quintic for 2^r. Largest error 1.21 ulp on the vector path and 1.65 ulp in the element
// routine, for x near 1 + 2^-11 and a large t; some 0.6 ulp less elsewhere.
struct TwoParts {
  template <Floating V>
  static HiLo<V> exponent(const Log2Reduction<V>& x, V c) {
    return twoPartProduct(c, twoPartLog2<7>(x));
  }

  template <Floating V>
  static V timesExp2(HiLo<V> power, V r) {
    return power.hi + increment(power, r);
  }

  static double timesExp2InElement(HiLo<double> power, double r) {
    return (polynomial(r, PowExp2Series) * power.hi) * r + power.hi;
  }

  // power * (1 + q).
  static double timesOnePlus(HiLo<double> power, double q) {
    const auto [head, rest] = splitAfter<21>(power.hi);
    const auto [qHi, qLo] = splitAfter<29>(q);
    return ((((power.lo + (power.lo * q + rest * qLo)) + qLo * head) + rest * qHi) + qHi * head) + power.hi;
  }
};

// 2^t from 2^-1075 up to 2^-963. A subnormal result is the sum of a short head, which as a rule scales exactly, and a
// rest that takes the one rounding.
template <class Precision>
double tinyExp2(const Exp2Reduction<double>& t) {
  const HiLo<double> power = t.tablePower();
  const double lifted = powerOfTwo<double>(t.exponent() + 111);
  const auto scaled = [lifted](double v) { return (lifted * v) * 0x1p-111; };
  if (highWord(scaled(power.hi)) > highWord(kSmallestNormal<double>)) {
    return Precision::timesOnePlus(power, t.r * polynomial(t.r, PowExp2Series)) * scaled(1);
  }
  const auto [head, rest] = splitAfter<5>(power.hi);
  const auto [incrementHi, incrementLo] = splitAfter<21>(increment(power, t.r));
  return scaled(head) + ((incrementLo + rest) + incrementHi) * scaled(1);
}

// a^c. Far beyond the range the result is a constant, and no flag is raised.
template <class Precision>
double positivePower(double a, double c) {
  const auto [normal, offset] = normalise(a);
  Log2Reduction<double> x(normal);
  x.k += offset;
  const double roughLog2 = (x.k + PowLog2Table1025[x.row][0]) + x.w.hi;
  const int productExponent = asSigned(exponentField(c) + exponentField(roughLog2)) - 2 * Format<double>::kBias;
  if (productExponent >= 12) return signBit(c) == signBit(roughLog2) ? kInfinity<double> : 0;

  const Exp2Reduction<double> t(Precision::exponent(x, c));
  const int k = t.exponent();
  if (k > 1024) return kInfinity<double>;
  if (k < -1075) return 0;
  if (k < -963) return tinyExp2<Precision>(t);
  const double v = Precision::timesExp2InElement(t.tablePower(), t.r);
  return k == 1024 ? (2 * v) * 0x1p1023 : v * t.scale();
}

template <class Precision>
Outcome<double> PowxElement_64f(double x, double c) {
  return powerOfAny(x, c, [](double a, double y, double sign) { return sign * positivePower<Precision>(a, y); });
}

template <class Precision>
struct Powx_64f : BlockKernel<4> {
  static constexpr int kLanes = 16;
  static constexpr Tail kTail = Tail::kSingly;
  static constexpr bool kSignals = true;
  // The range of t, rounded to 1/128, that the vector path serves.
  static constexpr double kLowest = -964 + 0x1p-7, kHighest = 1023 - 0x1p-7;

  double c;

  explicit Powx_64f(double exponent) : c(exponent) {}

  static auto flagged(F64x16 x) { return notPositiveNormal(x); }
  Outcome<double> element(double x) const { return PowxElement_64f<Precision>(x, c); }

  auto fast(F64x16 x) const {
    const Exp2Reduction<F64x16> t(Precision::exponent(Log2Reduction(x), F64x16(c)));
    return Flagged{Precision::timesExp2(t.tablePower(), t.r) * t.scale(), outside(t.rounded.value, kLowest, kHighest)};
  }
};

struct PowxA26 : Powx_64f<OnePart> {
  using Guard = MxcsrGuard<kMxcsrModes, 0, RaisedFlags::kKept>;
  static constexpr Checks kChecks = Checks::kCountFirst;
  static constexpr Tail kTail = Tail::kFlagged;

  using Powx_64f::Powx_64f;
};

}  // namespace

ZORVM_KERNEL(Powx_64f_A26, PowxChoice<PowxA26, kNoProducts>);
ZORVM_KERNEL(Powx_64f_A50, PowxChoice<Powx_64f<TwoParts>, 4>);
ZORVM_KERNEL(Powx_64f_A53, PowxChoice<Powx_64f<TwoParts>, 2>);

}  // namespace zorvm
