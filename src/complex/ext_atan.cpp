// atan(p/q) = atan c + atan t, with c = k/128 nearest to p/q and t = (p - c q) / (q + c p), so that |t| <= 1/256.
// One table holds atan c for every octant of the upper half plane. Largest errors in extended ulp: 2.9 for ExtAtan2,
// 0.9 for ExtAtan.
#include "complex/ext_atan.h"

#include <cstdlib>

#include "complex/ext_series.h"
#include "complex/tables/ext_atan.h"

namespace zorvm {
namespace {

constexpr ExtValue kQuarterPi = kExtPi / 4;
constexpr ExtValue kThreeQuarterPi = 0x4000'96CBE3F9990E91A8_f80;

// The rows of ExtAtanAngleTable in one octant, and those of the three half axes.
constexpr int kStepExponent = -7, kSteps = 1 << -kStepExponent;
constexpr int kRowOfZero = 0, kRowOfHalfPi = 2 * kSteps, kRowOfPi = 4 * kSteps;

// (atan t - t) / t^3, in t^2.
constexpr ExtValue kDegree3[] = {0xBFFD'AAAAAAAAA2AAAAAB_f80};
constexpr ExtValue kDegree5[] = {0xBFFD'AAAAAAAAAAAA5CAB_f80, 0x3FFC'CCCCCBBA83A9592E_f80};
constexpr ExtValue kDegree9[] = {0xBFFD'AAAAAAAAAAAAAA90_f80, 0x3FFC'CCCCCCCCCC9BA8E3_f80, 0xBFFC'9249247C9586E873_f80,
                                 0x3FFB'E38521D9D93223AC_f80};

// atan t - t, for |t| < 2^-7.
ExtValue atanExcess(ExtValue t) { return seriesInSquare<Scheme::kTwoChains>(t, kDegree9) * t; }

// c and k.
ExtMultiple nearestStep(ExtValue ratio) { return nearestMultiple<kStepExponent>(ratio); }

// 1 / d rounded, and after one Newton step as a head of kBits bits and a tail.
struct Reciprocal {
  ExtValue rounded, hi, lo;
};

template <int kBits>
Reciprocal reciprocalOf(ExtPair d) {
  const ExtValue r = 1 / sumOf(d);
  const ExtValue excess = computedHere(d.hi * r + (d.lo * r - 1));
  const auto [hi, lo] = splitHead<kBits>(r);
  return {r, hi, lo - excess * r};
}

// ---- ExtAtan2, in the upper half plane ----

// The angle of a point is that of its nearest half axis, plus or minus atan(p/q) with p <= q.
struct Octant {
  int axisRow;
  bool clockwise;
};

// For a zero or an infinity among x and y.
ExtValue specialAngle(ExtValue y, ExtValue x) {
  if (isInfinite(y) && isInfinite(x)) return extInexact(signBit(x) ? kThreeQuarterPi : kQuarterPi);
  if (isZero(y) || isInfinite(x)) return signBit(x) ? extInexact(kExtPi) : 0;
  return extInexact(kExtHalfPi);
}

// For p/q < 2^-75.
ExtValue angleOnAxis(Octant octant, ExtValue p, ExtValue q) {
  if (octant.axisRow == kRowOfZero) return extInexact(p / q);
  return extInexact(octant.axisRow == kRowOfPi ? kExtPi : kExtHalfPi);
}

// For p/q < 2^-12.
ExtValue angleNearAxis(Octant octant, ExtValue p, ExtValue q) {
  const ExtValue t = p / q;
  if (octant.axisRow == kRowOfZero) {
    const Reciprocal r = reciprocalOf<32>(splitHead<32>(q));
    return atanExcess(t) + (r.lo + r.hi) * p;
  }
  const auto [hi, lo] = ExtAtanAngleTable[octant.axisRow];
  return (lo + signFactor(octant.clockwise) * (t + atanExcess(t))) + hi;
}

ExtValue angleByTable(Octant octant, ExtValue p, ExtValue q) {
  const auto [c, k] = nearestStep(p / q);
  const auto [pHi, pLo] = splitHead<16>(p);
  const auto [qHi, qLo] = splitHead<16>(q);
  const ExtPair numerator = {pHi - c * qHi, pLo - c * qLo};
  const Reciprocal r = reciprocalOf<16>({c * pHi + qHi, c * pLo + qLo});
  const ExtPair t = {r.hi * numerator.hi, r.lo * sumOf(numerator) + numerator.lo * r.hi};
  const ExtValue tail = t.lo + atanExcess(sumOf(t));

  const ExtValue direction = signFactor(octant.clockwise);
  const auto [hi, lo] = ExtAtanAngleTable[octant.axisRow + (octant.clockwise ? -k : k)];
  return (direction * tail + lo) + (direction * t.hi + hi);
}

ExtValue upperAngle(const ExtValue& y, const ExtValue& x) {
  if (isZero(x) || isZero(y) || !isFinite(x) || !isFinite(y)) return specialAngle(y, x);

  const bool flat = ExtAbs(x) > ExtAbs(y);
  const ExtValue p = ExtAbs(flat ? y : x), q = ExtAbs(flat ? x : y);
  const Octant octant = {flat ? (signBit(x) ? kRowOfPi : kRowOfZero) : kRowOfHalfPi, flat == signBit(x)};
  const int gap = std::abs(exponentOf(x) - exponentOf(y));
  if (gap > -kTinyExponent) return angleOnAxis(octant, p, q);
  if (gap > 12) return angleNearAxis(octant, p, q);
  return angleByTable(octant, p, q);
}

// ---- ExtAtan of a = |x| ----

// The angle of the row, plus atan(numerator / denominator).
ExtValue atanFromRow(int row, ExtPair numerator, ExtPair denominator) {
  const Reciprocal r = reciprocalOf<16>(denominator);
  const ExtPair t = {r.hi * numerator.hi, numerator.lo * r.rounded + r.lo * numerator.hi};
  const auto [hi, lo] = ExtAtanAngleTable[row];
  const ExtPair leading = splitHead<32>(t.hi + hi);
  return ((atanExcess(sumOf(t)) + t.lo) + (leading.lo + lo)) + leading.hi;
}

// t = (a - c) / (1 + a c).
ExtValue atanBelowOne(ExtValue a) {
  const auto [c, k] = nearestStep(a);
  const auto [hi, lo] = splitHead<16>(a);
  return atanFromRow(k, splitHead<16>(a - c), {hi * c + 1, lo * c});
}

// t = (a c - 1) / (a + c), with c near 1/a.
ExtValue atanFromOne(ExtValue a) {
  const auto [c, k] = nearestStep(1 / a);
  const auto [hi, lo] = splitHead<16>(a);
  const ExtPair denominator = splitHead<16>(c + hi);
  return atanFromRow(kRowOfHalfPi - k, {hi * c - 1, lo * c}, {denominator.hi, lo + denominator.lo});
}

// pi/2 + atan(-1/a), for a >= 2^11.
ExtValue atanOfLarge(ExtValue a) {
  const int e = exponentOf(a);
  if (e >= 65) return extInexact(kExtHalfPi);
  const ExtValue t = -1 / a;
  if (e >= 25) return t + kExtHalfPi;
  return (e >= 15 ? oddPolynomial(t, kDegree3) : oddPolynomial(t, kDegree5)) + kExtHalfPi;
}

}  // namespace

ExtValue ExtAtan2(ExtValue y, ExtValue x) {
  if (isNaN(x) || isNaN(y)) return x * y;
  return signFactor(signBit(y)) * upperAngle(y, x);
}

[[gnu::flatten]] ExtValue ExtAtan(ExtValue x) {
  const int e = exponentOf(x);
  if (e < kTinyExponent) return firstTerm(x, x);
  if (e < -18) return oddPolynomial(x, kDegree3);
  if (e < -12) return oddPolynomial(x, kDegree5);
  if (e < -7) return x + atanExcess(x);
  if (isNaN(x)) return x;

  const ExtValue a = ExtAbs(x);
  return signFactor(signBit(x)) * (e < 0 ? atanBelowOne(a) : e < 11 ? atanFromOne(a) : atanOfLarge(a));
}

}  // namespace zorvm
