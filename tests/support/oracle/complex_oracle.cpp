#include "support/oracle/complex_oracle.h"

#include <mpc.h>

#include <map>

#include "support/oracle/mpfr_number.h"

namespace zorvm::test {
namespace {

class MpcNumber {
 public:
  explicit MpcNumber(double re = 0, double im = 0) {
    mpc_init2(value_, MpfrNumber::kPrecision);
    mpc_set_d_d(value_, re, im, MPC_RNDNN);
  }

  ~MpcNumber() { mpc_clear(value_); }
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

const std::map<std::string, Oracle> kComplexOracles = {
    {"Abs", realValued<mpc_abs>},
    {"Arg", realValued<mpc_arg>},
    {"Conj", unary<mpc_conj>},
    {"Add", binary<mpc_add>},
    {"Sub", binary<mpc_sub>},
    {"Mul", binary<mpc_mul>},
    {"MulByConj",
     [](const Point& p) {
       return binary<mpc_mul>({p[0], p[1], p[2], -p[3]});
     }},
    {"Div", binary<mpc_div>},

    {"Sqrt", unary<mpc_sqrt>},
    {"Exp", unary<mpc_exp>},
    {"Ln", unary<mpc_log>},

    {"Log10", unary<mpc_log10>},
    {"Pow", binary<mpc_pow>},
    {"Powx", binary<mpc_pow>},
    {"Sin", unary<mpc_sin>},
    {"Cos", unary<mpc_cos>},
    {"Tan", unary<mpc_tan>},
    {"Sinh", unary<mpc_sinh>},
    {"Cosh", unary<mpc_cosh>},
    {"Tanh", unary<mpc_tanh>},
    {"Asin", unary<mpc_asin>},
    {"Acos", unary<mpc_acos>},
    {"Atan", unary<mpc_atan>},
    {"Asinh", unary<mpc_asinh>},
    {"Acosh", unary<mpc_acosh>},
    {"Atanh", unary<mpc_atanh>},
};

}  // namespace

Oracle complexOracleOf(const Function& function) { return kComplexOracles.at(function.family()); }

}  // namespace zorvm::test
