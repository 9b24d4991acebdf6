#include "fit.h"

#include <sollya.h>

#include <memory>
#include <stdexcept>

namespace tables {
namespace {

using SollyaObject = std::unique_ptr<std::remove_pointer_t<sollya_obj_t>, decltype(&sollya_lib_clear_obj)>;

SollyaObject own(sollya_obj_t object) { return {object, sollya_lib_clear_obj}; }

struct SollyaSession {
  SollyaSession() {
    sollya_lib_init();
    sollya_lib_install_msg_callback([](sollya_msg_t, void*) { return 0; }, nullptr);
    sollya_lib_set_prec(own(sollya_lib_constant_from_int(kPrecision)).get());
  }

  ~SollyaSession() {
    sollya_lib_close();
    Real::set_default_prec(kPrecision);
  }
};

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
  for (const int n : integers) items.push_back(owners.emplace_back(own(sollya_lib_constant_from_int(n))).get());
  return own(sollya_lib_list(items.data(), static_cast<int>(items.size())));
}

}  // namespace

Row chebyshevFit(const RealFunction& f, const Real& low, const Real& high, int degree) {
  Row nodes, c;
  for (int k = 0; k <= degree; ++k) {
    // The sine makes a middle node exactly the midpoint.
    nodes.push_back((low + high) / 2 + (high - low) / 2 * sin(mpfr::const_pi() * (degree - 2 * k) / (2 * degree + 2)));
    c.push_back(f(nodes.back()));
  }
  // Divided differences, then Newton's form multiplied out.
  for (int order = 1; order <= degree; ++order) {
    for (int k = degree; k >= order; --k) c[k] = (c[k] - c[k - 1]) / (nodes[k] - nodes[k - order]);
  }
  for (int node = degree - 1; node >= 0; --node) {
    for (int k = node; k < degree; ++k) c[k] -= nodes[node] * c[k + 1];
  }
  return c;
}

Row relativeMinimaxFit(const RealFunction& f, const Real& low, const Real& high, const std::vector<int>& bits) {
  const int degree = static_cast<int>(bits.size()) - 1;
  const Row standIn = chebyshevFit(f, low, high, 2 * degree + 9);

  const SollyaSession session;
  const auto range = own(sollya_lib_range_from_bounds(Real(low).mpfr_ptr(), Real(high).mpfr_ptr()));
  const auto fit = own(sollya_lib_fpminimax(toSollya(standIn).get(), own(sollya_lib_constant_from_int(degree)).get(),
                                            toSollya(bits).get(), range.get(), nullptr));
  Row coefficients(bits.size(), Real(0, kPrecision));
  for (int k = 0; k <= degree; ++k) {
    const auto c = own(sollya_lib_coeff(fit.get(), own(sollya_lib_constant_from_int(k)).get()));
    if (sollya_lib_get_constant(coefficients[k].mpfr_ptr(), c.get()) == 0) throw std::runtime_error("a fit failed");
  }
  return coefficients;
}

}  // namespace tables
