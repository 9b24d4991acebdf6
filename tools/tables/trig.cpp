/*
 * Builds the trigonometric tables: windows into the bits of 1 / pi for reducing large arguments,
 * sines with a split cosine, and Taylor series of the tangent. Angles are whole fractions of pi,
 * and cleaned() turns results that should be exact, such as zeros and ones, into exactly those.
 * Slopes are split into a power of two, by which a product is exact, and a small rest. Tangent
 * rows near pi/2 hold the series with the pole taken out, and a last column says so.
 */
#include "table_file.h"

namespace tables {
namespace {

// Drops the last bits of the working precision, so that sin pi is +0 and tan(pi/4) is 1.
Real cleaned(const Real& x) {
  // Rounds to a multiple of 2^-300. The step is absolute, so it removes the tiny residue that a
  // rounded pi leaves where the true result is 0.
  const Real rounded = roundToMultiple(x, 20 - kPrecision);
  // A tiny negative x rounds to -0, which compares equal to 0 and is replaced by +0 here.
  return rounded == 0 ? Real(0) : rounded;
}

Real angle(int j, int stepsPerHalfTurn) { return mpfr::const_pi() * j / stepsPerHalfTurn; }

// ---- The binary expansion of 1 / pi ----

// floor(2^exponent / pi) mod 2^width.
Real bitsOfInversePi(int exponent, int width) {
  // The exponent goes up to 1176, in the last row of FourOverPiChunks, so the default 320 bits
  // would run out long before the wanted ones; pi is therefore taken to 2000 bits.
  const Real integer = floor(ldexp(1 / mpfr::const_pi(2000), exponent));
  // Subtracts the multiple of 2^width. A negative exponent gives 0, and so the leading zero words
  // of the rows for small numbers.
  return integer - ldexp(floor(ldexp(integer, -width)), width);
}

// floor(2^exponent / (2 pi)) as three words, the most significant first.
Row turnWindow(int exponent, int wordBits) {
  Row words;
  // The 1 in the exponent turns 1 / pi into 1 / (2 pi). For e = 57 the exponent is 3, and floor(8
  // / (2 pi)) = 1 gives {0, 0, 1}.
  for (int k = 2; k >= 0; --k) words.push_back(bitsOfInversePi(exponent - 1 - k * wordBits, wordBits));
  return words;
}

const TableFile piBits("trig/tables/pi_bits.h", [](Output& out) {
  // A float with a 24-bit integer significand m is m * 2^(e - 150), so m times the row, divided by
  // 2^96, is its number of turns. The bits dropped by the modulus stand for whole turns only.
  out.add<std::uint32_t>({
      .name = "InvTwoPiBits_32f",
      .comment = "floor(2^(e - 54) / (2 pi)) mod 2^96 for each biased exponent e, the most significant word first.",
      .rows = 256,
      .row = [](int e) { return turnWindow(e - 54, 32); },
      .known = {{57, {0, 0, 1}},
                {127, {0x51, 0x7CC1B727, 0x220A94FE}},
                {150, {0x28BE60DB, 0x9391054A, 0x7F09D5F4}},
                {255, {0x9A6EE06D, 0xB14ACC9E, 0x21C820FF}}},
  });
  // The same for doubles: m * 2^(e - 1075) and a window of 192 bits, hence e - 883.
  out.add<std::uint64_t>({
      .name = "InvTwoPiBits_64f",
      .comment = "floor(2^(e - 883) / (2 pi)) mod 2^192 for each biased exponent e, the most significant word first.",
      .rows = 2048,
      .row = [](int e) { return turnWindow(e - 883, 64); },
      .known = {{886, {0, 0, 1}},
                {1003, {0, 0x0028BE60DB939105, 0x4A7F09D5F47D4D37}},
                {1078, {0x45F306DC9C882A53, 0xF84EAFA3EA69BB81, 0xB6C52B3278872083}},
                {2047, {0x9EEB1FAF97C5ECF4, 0x1CE7DE294A4BA9AF, 0xED7EC47E35742158}}},
  });
  // A chunk has at most 25 significant bits, so its product with a factor of up to 28 bits is
  // exact in a double. For k = 1 it is floor(2^26 / pi) = 21361414, times 2^176.
  out.add<double>({
      .name = "FourOverPiChunks",
      .comment = "Entry k holds the bits of 2^200 * 4 / pi that have the weights 2^(225 - 25 k) to 2^(201 - 25 k).",
      .rows = 48,
      .row = [](int k) -> Row { return {ldexp(bitsOfInversePi(25 * k + 1, 25), 201 - 25 * k)}; },
      .known = {{0, {0}}, {1, {2.0460169813493856e+60}}, {9, {0.635854184627533}}},
  });
});

// ---- Sines ----

// The power of two 2^k with |v| in [threshold / 2, threshold) * 2^k, and the sign of v; 0 for 0.
Real powerOfTwoNear(const Real& v, const Real& threshold = 1.5) {
  // Cleaning the logarithm decides the boundary cases. For cos(pi/4) and a threshold of sqrt 2 the
  // quotient is exactly 1/2, so k must be 0 and the result 1; a logarithm a hair below -1 would
  // give 1/2 instead. Zero returns early, as it has no logarithm.
  return v == 0 ? v : sgn(v) * exp2(floor(cleaned(log2(abs(v) / threshold))) + 1);
}

template <class T>
Row sineRow(const Real& t, const Real& threshold) {
  const Row value = hiLo<T>(cleaned(sin(t)));
  // slope - power is what remains of the cosine once the product with the power of two, which is
  // exact, has been taken care of.
  const Real slope = cleaned(cos(t)), power = powerOfTwoNear(slope, threshold);
  return {slope - power, value[0], roundToBits(value[1], 24), power};
}

const TableFile sines("trig/tables/sine.h", [](Output& out) {
  out.add<float>({
      .name = "SinCosTable256_32f",
      .comment = "{cos t - d, hi, lo, d} for t = 2 pi j / 256: hi + lo is sin t, and d is zero or the power of two\n"
                 "nearest to cos t on a logarithmic scale.",
      .rows = 256,
      .row = [](int j) { return sineRow<float>(angle(j, 128), sqrt(Real(2))); },
      .known = {{1, {0xB99DE7DF_f32, 0x3CC90AB0_f32, 0xB005C998_f32, 1}},
                {32, {-0.2928932309150696, 0x3F3504F3_f32, 0x324FE77A_f32, 1}},
                {64, {0, 1, 0, 0}},
                {128, {0, 0, 0, -1}}},
  });
  // With the threshold 1.5, halfway between 1 and 2, the nearest power is meant in plain distance.
  // So cos(pi/4) gets 0.5 here, but 1 in the float table, whose threshold is sqrt 2.
  out.add<double>({
      .name = "SinCosTable512_64f",
      .comment = "{cos t - d, hi, lo, d} for t = 2 pi j / 512: hi + lo is sin t, with 24 bits in lo, and d is zero or\n"
                 "the power of two nearest to cos t.",
      .rows = 512,
      .row = [](int j) { return sineRow<double>(angle(j, 256), 1.5); },
      .known = {{4, {-0.0012045437948276074, 0.049067674327418015, -6.796103505026487e-19, 1}},
                {8, {-0.004815273327803114, 0.0980171403295606, -1.6345824060817233e-18, 1}},
                {64, {0.20710678118654752, 0.7071067811865476, -4.833646783938113e-17, 0.5}},
                {120, {-0.026982859670439396, 0.9951847266721969, -4.248691455392459e-17, 0.125}},
                {128, {0, 1, 0, 0}},
                {132, {0.013432325672581985, 0.9987954562051724, -1.229169297148179e-17, -0.0625}},
                {256, {0, 0, 0, -1}}},
  });
});

// ---- Tangents ----

// The Taylor coefficients of tan(t + r), from T' = 1 + T^2.
Row tangentSeries(const Real& t, int degree) {
  // Must not be called at pi/2, where the tangent has its pole; poleFreeSeries passes 0 there
  // instead.
  Row c = {cleaned(tan(t))};
  for (int n = 0; n < degree; ++n) {
    Real sum = n == 0 ? 1 : 0;
    // Coefficient n of T^2, plus 1 for n = 0, is (n + 1) c[n + 1], and the sum needs only
    // coefficients already found. For t = 0 this gives 0, 1, 0, 1/3.
    for (int k = 0; k <= n; ++k) sum += c[k] * c[n - k];
    c.push_back(sum / (n + 1));
  }
  return c;
}

// Those of tan(t + r) + 1 / (t + r - pi/2), for t = pi j / steps. At the pole itself this is g(r) = 1/r - cot r, whose
// series follows from tan r = 2 g(2 r) - g(r).
Row poleFreeSeries(int j, int steps, int degree) {
  // The difference is taken in integers, so at the pole it is exactly zero and can be compared
  // with 0. This needs an even number of steps.
  const Real distance = angle(j - steps / 2, steps);
  Row c = tangentSeries(distance == 0 ? distance : angle(j, steps), degree);
  for (int n = 0; n <= degree; ++n) {
    // At the pole, comparing coefficients in the identity above gives a factor of 2^(n+1) - 1: for
    // r it is 3, which turns 1 into 1/3. Elsewhere 1 / (distance + r) has the coefficients (-1)^n
    // / distance^(n+1), which is what subtracting this power adds.
    c[n] = distance == 0 ? c[n] / ((2 << n) - 1) : c[n] - pow(-distance, -n - 1);
  }
  return c;
}

Row scalarTangentRow(int j) {
  // Seven rows on each side of row 16, which is the pole.
  const bool nearPole = j >= 9 && j <= 23;
  Row c = nearPole ? poleFreeSeries(j, 32, 15) : tangentSeries(angle(j, 32), 15);
  // Kept before c[0] and c[1] are overwritten, since the rests below are taken from the full
  // values.
  const Real value = c[0], slope = c[1];
  c[0] = roundToBits(value, nearPole ? 40 : 53);
  // Near the pole the zero sends the whole slope into the column for the rest of c1.
  c[1] = nearPole ? 0 : powerOfTwoNear(slope);
  c.insert(c.end(), {value - c[0], slope - c[1], nearPole ? 1 : 0});
  return c;
}

Row vectorTangentRow(int j) {
  // From pi/4 up to, but not including, 3 pi/4. Unlike scalarTangentRow, this rule splits off a
  // power of two near the pole too; the slope of 1/3 at the pole itself gives 1/4.
  const bool nearPole = j >= 64 && j <= 191;
  Row c = nearPole ? poleFreeSeries(j, 256, 7) : tangentSeries(angle(j, 256), 7);
  const Real slope = c[1];
  c[1] = powerOfTwoNear(slope);
  // The angle is pi/2 - t, formed from an integer difference and therefore exactly zero in row
  // 128.
  c.insert(c.end(), {slope - c[1], angle(128 - j, 256), nearPole ? 1 : 0});
  return c;
}

// The rows of both tables run over one period, from 0 to just below pi.
const TableFile tangents("trig/tables/tangent.h", [](Output& out) {
  out.add<double>({
      .name = "TanCoeffTable32",
      .comment = "{c0, ..., c15, rest of c0, rest of c1, b} for t = pi j / 32: the Taylor series in r of\n"
                 "tan(t + r) + b / (t + r - pi/2). Near the pole b is 1, c0 has 40 bits and c1 is 0; elsewhere b is 0\n"
                 "and c1 is a power of two.",
      .rows = 32,
      .row = scalarTangentRow,
  });
  out.add<double>({
      .name = "TanTable256_64f",
      .comment = "{c0, ..., c7, rest of c1, pi/2 - t, b} for t = pi j / 256: the Taylor series in r of\n"
                 "tan(t + r) + b / (t + r - pi/2), with c1 a power of two. b is 1 near the pole and 0 elsewhere.",
      .rows = 256,
      .row = vectorTangentRow,
  });
});

}  // namespace
}  // namespace tables
