/*
 * Computes the true result of a complex function, found by its family name in one table. A point
 * lists its operands as real and imaginary parts in turn: p[0] and p[1], then p[2] and p[3]. The
 * templates each fix one MPC function, load the operands, call it and round to long double. The
 * entries built on transcendental or power first test the size of the parts and may go to
 * libquadmath instead.
 */
#include "support/oracle/complex_oracle.h"

#include <mpc.h>
#include <quadmath.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "support/oracle/mpfr_number.h"

namespace zorvm::test {
namespace {

// Owns one mpc_t. A temporary converts to mpc_ptr and lives to the end of the full expression, so
// it can be passed straight to an MPC function.
class MpcNumber {
 public:
  explicit MpcNumber(double re = 0, double im = 0) {
    mpc_init2(value_, MpfrNumber::kPrecision);
    mpc_set_d_d(value_, re, im, MPC_RNDNN);
  }

  ~MpcNumber() { mpc_clear(value_); }
  // A copy would share the storage behind mpc_t, and both destructors would clear it.
  MpcNumber(const MpcNumber&) = delete;
  MpcNumber& operator=(const MpcNumber&) = delete;

  operator mpc_ptr() { return value_; }

  Exact rounded() const {
    return {mpfr_get_ld(mpc_realref(value_), MPFR_RNDN), mpfr_get_ld(mpc_imagref(value_), MPFR_RNDN)};
  }

 private:
  mpc_t value_;
};

template <int (*kFunction)(mpc_ptr, mpc_srcptr, mpc_rnd_t)>
Exact unary(const Point& p) {
  MpcNumber w;
  kFunction(w, MpcNumber(p[0], p[1]), MPC_RNDNN);
  return w.rounded();
}

template <int (*kFunction)(mpc_ptr, mpc_srcptr, mpc_srcptr, mpc_rnd_t)>
Exact binary(const Point& p) {
  MpcNumber w;
  kFunction(w, MpcNumber(p[0], p[1]), MpcNumber(p[2], p[3]), MPC_RNDNN);
  return w.rounded();
}

template <int (*kFunction)(mpfr_ptr, mpc_srcptr, mpfr_rnd_t)>
Exact realValued(const Point& p) {
  MpfrNumber y;
  kFunction(y, MpcNumber(p[0], p[1]), MPFR_RNDN);
  return {y.rounded()};
}

// MPC rounds each part correctly, which takes it milliseconds or hours once a part is very small or large. There
// libquadmath stands in, with 113 bits less a few.
bool suitsMpc(const Point& p) {
  // Zero suits MPC, while 64 itself does not. NaN and infinity fail the comparisons and go to
  // libquadmath.
  return std::ranges::all_of(p, [](double x) { return x == 0 || (std::abs(x) >= 0x1p-64 && std::abs(x) < 0x1p6); });
}

__complex128 quad(double re, double im) {
  __complex128 z;
  __real__ z = re;
  __imag__ z = im;
  return z;
}

Exact rounded(__complex128 w) { return {static_cast<long double>(crealq(w)), static_cast<long double>(cimagq(w))}; }

template <auto kMpc, auto kQuad>
Exact transcendental(const Point& p) {
  return suitsMpc(p) ? unary<kMpc>(p) : rounded(kQuad(quad(p[0], p[1])));
}

Exact power(const Point& p) {
  // All four parts are judged, so a base of 2 + i with an exponent of 100 goes to libquadmath.
  return suitsMpc(p) ? binary<mpc_pow>(p) : rounded(cpowq(quad(p[0], p[1]), quad(p[2], p[3])));
}

const std::map<std::string, Oracle> kComplexOracles = {
    {"Abs", realValued<mpc_abs>},
    {"Arg", realValued<mpc_arg>},
    {"Conj", unary<mpc_conj>},
    {"Add", binary<mpc_add>},
    {"Sub", binary<mpc_sub>},
    {"Mul", binary<mpc_mul>},
    {"MulByConj",
     [](const Point& p) {
       // Negating the imaginary part is exact, so the product is still rounded just once at MPC's
       // precision.
       return binary<mpc_mul>({p[0], p[1], p[2], -p[3]});
     }},
    {"Div", binary<mpc_div>},

    {"Sqrt", unary<mpc_sqrt>},
    {"Exp", transcendental<mpc_exp, cexpq>},
    {"Ln", unary<mpc_log>},

    {"Log10", unary<mpc_log10>},
    {"Pow", power},
    {"Powx", power},
    {"Sin", transcendental<mpc_sin, csinq>},
    {"Cos", transcendental<mpc_cos, ccosq>},
    {"Tan", transcendental<mpc_tan, ctanq>},
    {"Sinh", transcendental<mpc_sinh, csinhq>},
    {"Cosh", transcendental<mpc_cosh, ccoshq>},
    {"Tanh", transcendental<mpc_tanh, ctanhq>},
    {"Asin", transcendental<mpc_asin, casinq>},
    {"Acos", transcendental<mpc_acos, cacosq>},
    {"Atan", transcendental<mpc_atan, catanq>},
    {"Asinh", transcendental<mpc_asinh, casinhq>},
    {"Acosh", transcendental<mpc_acosh, cacoshq>},
    {"Atanh", transcendental<mpc_atanh, catanhq>},
};

}  // namespace

// A family without an entry makes at() throw std::out_of_range.
Oracle complexOracleOf(const Function& function) { return kComplexOracles.at(function.family()); }

}  // namespace zorvm::test
