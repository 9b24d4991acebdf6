/*
 * Fits polynomials to functions or to weighted points, in multiple precision. chebyshevFit
 * interpolates and needs nothing but Real arithmetic; relativeMinimaxFit hands such an interpolant
 * to Sollya, which looks for coefficients of limited length. weightedMinimaxFit works without
 * Sollya, solving a linear system for each trial set of points and checking the result with
 * valueAt. Coefficients are stored constant term first throughout.
 */
#include "fit.h"

#include <sollya.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace tables {
namespace {

using SollyaObject = std::unique_ptr<std::remove_pointer_t<sollya_obj_t>, decltype(&sollya_lib_clear_obj)>;

SollyaObject own(sollya_obj_t object) { return {object, sollya_lib_clear_obj}; }

// Brackets the use of Sollya. It must be constructed before the first Sollya object and outlive
// the last one, since closing the library ends its memory management. The callback returns 0 to
// keep messages from being printed.
struct SollyaSession {
  SollyaSession() {
    sollya_lib_init();
    sollya_lib_install_msg_callback([](sollya_msg_t, void*) { return 0; }, nullptr);
    sollya_lib_set_prec(own(sollya_lib_constant_from_int(kPrecision)).get());
  }

  ~SollyaSession() {
    sollya_lib_close();
    // MPFR's default precision is a global setting that Sollya, built on MPFR too, may have
    // changed; later Reals count on kPrecision.
    Real::set_default_prec(kPrecision);
  }
};

// Builds c0 + x (c1 + x (c2 + ...)) from the inside out, so the Row must not be empty. The SOLLYA_
// macros take over their operands, which is why only the finished sum gets an owner. The Row is a
// copy because Sollya's interface wants non-const mpfr pointers.
SollyaObject toSollya(Row coefficients) {
  sollya_obj_t sum = sollya_lib_constant(coefficients.back().mpfr_ptr());
  for (auto c = coefficients.rbegin() + 1; c != coefficients.rend(); ++c) {
    sum = SOLLYA_ADD(sollya_lib_constant(c->mpfr_ptr()), SOLLYA_MUL(SOLLYA_X_, sum));
  }
  return own(sum);
}

SollyaObject toSollya(const std::vector<int>& integers) {
  std::vector<SollyaObject> owners;
  std::vector<sollya_obj_t> items;
  // The list copies its items, so the owners may free theirs on return. The raw pointers survive a
  // growing vector, as only the owners move.
  for (const int n : integers) items.push_back(owners.emplace_back(own(sollya_lib_constant_from_int(n))).get());
  return own(sollya_lib_list(items.data(), static_cast<int>(items.size())));
}

// The solution of a square system, by elimination with partial pivoting.
Row solve(std::vector<Row> a, Row b) {
  const std::size_t n = b.size();
  for (std::size_t column = 0; column < n; ++column) {
    std::size_t pivot = column;
    for (std::size_t row = column + 1; row < n; ++row) {
      // The largest remaining entry becomes the pivot, which keeps the factors at most 1 in size
      // and avoids a zero pivot as long as the matrix is regular.
      if (abs(a[row][column]) > abs(a[pivot][column])) pivot = row;
    }
    std::swap(a[column], a[pivot]);
    std::swap(b[column], b[pivot]);
    for (std::size_t row = column + 1; row < n; ++row) {
      const Real factor = a[row][column] / a[column][column];
      for (std::size_t k = column; k < n; ++k) a[row][k] -= factor * a[column][k];
      b[row] -= factor * b[column];
    }
  }
  Row solution(n);
  // The test comes before the decrement, so the unsigned index stops after row 0 without wrapping.
  for (std::size_t row = n; row-- > 0;) {
    Real sum = b[row];
    for (std::size_t k = row + 1; k < n; ++k) sum -= a[row][k] * solution[k];
    solution[row] = sum / a[row][row];
  }
  return solution;
}

}  // namespace

Real valueAt(const Row& coefficients, const Real& x) {
  Real sum = coefficients.back();
  for (auto c = coefficients.rbegin() + 1; c != coefficients.rend(); ++c) sum = sum * x + *c;
  return sum;
}

// The nodes run from near high down to near low and never touch the ends. low and high must
// differ, or the divided differences divide by 0.
Row chebyshevFit(const RealFunction& f, const Real& low, const Real& high, int degree) {
  Row nodes, c;
  for (int k = 0; k <= degree; ++k) {
    // The sine makes a middle node exactly the midpoint.
    nodes.push_back((low + high) / 2 + (high - low) / 2 * sin(mpfr::const_pi() * (degree - 2 * k) / (2 * degree + 2)));
    c.push_back(f(nodes.back()));
  }
  // Divided differences, then Newton's form multiplied out.
  for (int order = 1; order <= degree; ++order) {
    // k runs downward because c[k - 1] must still hold the difference of the previous order.
    for (int k = degree; k >= order; --k) c[k] = (c[k] - c[k - 1]) / (nodes[k] - nodes[k - order]);
  }
  for (int node = degree - 1; node >= 0; --node) {
    // k runs upward so that c[k + 1] is read before this pass changes it. For degree 1, c0 + c1 (x
    // - x0) becomes (c0 - x0 c1) + c1 x.
    for (int k = node; k < degree; ++k) c[k] -= nodes[node] * c[k + 1];
  }
  return c;
}

Row relativeMinimaxFit(const RealFunction& f, const Real& low, const Real& high, const std::vector<int>& bits) {
  const int degree = static_cast<int>(bits.size()) - 1;
  const Row standIn = chebyshevFit(f, low, high, 2 * degree + 9);

  // Declared ahead of range and fit, so it is destroyed after them, also when the throw below is
  // taken.
  const SollyaSession session;
  const auto range = own(sollya_lib_range_from_bounds(Real(low).mpfr_ptr(), Real(high).mpfr_ptr()));
  const auto fit = own(sollya_lib_fpminimax(toSollya(standIn).get(), own(sollya_lib_constant_from_int(degree)).get(),
                                            toSollya(bits).get(), range.get(), nullptr));
  // The precision is given explicitly because the default may differ while the session is open.
  Row coefficients(bits.size(), Real(0, kPrecision));
  for (int k = 0; k <= degree; ++k) {
    const auto c = own(sollya_lib_coeff(fit.get(), own(sollya_lib_constant_from_int(k)).get()));
    if (sollya_lib_get_constant(coefficients[k].mpfr_ptr(), c.get()) == 0) throw std::runtime_error("a fit failed");
  }
  return coefficients;
}

// Remez's exchange on a finite set. Positive weights times the powers of x are still a Chebyshev system, so exchanging
// one point of the reference at a time converges to the degree + 2 points on which the errors level.
Row weightedMinimaxFit(const Row& x, const Row& y, const Row& weight, int degree) {
  const std::size_t n = x.size(), size = static_cast<std::size_t>(degree) + 2;
  std::vector<std::size_t> reference;
  for (std::size_t j = 0; j < size; ++j) {
    const Real place = (1 - cos(mpfr::const_pi() * static_cast<int>(j) / static_cast<int>(size - 1))) / 2;
    // The starting points crowd toward the ends, as Chebyshev extrema do: degree 1 over 101 points
    // starts from 0, 50 and 100. There must be enough points for these indices to be distinct.
    reference.push_back(static_cast<std::size_t>(rint(place * static_cast<int>(n - 1)).toLong()));
  }
  for (int iteration = 0; iteration < 100; ++iteration) {
    // p(x) - y = -(-1)^j h / weight at each point of the reference.
    std::vector<Row> a;
    Row b;
    for (std::size_t j = 0; j < size; ++j) {
      const std::size_t i = reference[j];
      Row equation;
      for (int k = 0; k <= degree; ++k) equation.push_back(pow(x[i], k));
      // The last unknown is h, so degree + 2 equations determine degree + 1 coefficients and the
      // common error. Weights must not be 0.
      equation.push_back((j % 2 == 0 ? 1 : -1) / weight[i]);
      a.push_back(equation);
      b.push_back(y[i]);
    }
    Row c = solve(a, b);
    const Real level = abs(c.back());
    c.pop_back();

    Row error(n);
    std::size_t worst = 0;
    for (std::size_t i = 0; i < n; ++i) {
      error[i] = weight[i] * (valueAt(c, x[i]) - y[i]);
      if (abs(error[i]) > abs(error[worst])) worst = i;
    }
    // No polynomial of this degree can have a largest error below level, so stopping here leaves c
    // within a factor 1 + 2^-60 of the best.
    if (abs(error[worst]) <= level * (1 + Real(0x1p-60))) return c;

    // The worst point takes the place of a neighbour whose error has its sign, so that the signs still alternate.
    const auto sameSign = [&](std::size_t i) { return (error[i] > 0) == (error[worst] > 0); };
    const auto above = std::upper_bound(reference.begin(), reference.end(), worst);
    // Beyond an end of the reference, a point of the opposite sign extends the alternation, and
    // the point at the far end is dropped. Between two points, whose signs differ, exactly one
    // neighbour matches.
    if (above == reference.begin() && !sameSign(reference.front())) {
      reference.pop_back();
      reference.insert(reference.begin(), worst);
    } else if (above == reference.begin()) {
      reference.front() = worst;
    } else if (above == reference.end() && !sameSign(reference.back())) {
      reference.erase(reference.begin());
      reference.push_back(worst);
    } else if (above == reference.end()) {
      reference.back() = worst;
    } else {
      *(sameSign(*(above - 1)) ? above - 1 : above) = worst;
    }
  }
  throw std::runtime_error("a weighted fit did not converge");
}

}  // namespace tables
