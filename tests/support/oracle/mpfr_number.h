#pragma once

#include <mpfr.h>

namespace zorvm::test {

// An MPFR number that clears itself. It passes for an mpfr_ptr.
class MpfrNumber {
 public:
  static constexpr int kPrecision = 80;

  explicit MpfrNumber(double x = 0, mpfr_prec_t precision = kPrecision) {
    mpfr_init2(value_, precision);
    mpfr_set_d(value_, x, MPFR_RNDN);
  }

  ~MpfrNumber() { mpfr_clear(value_); }
  MpfrNumber(const MpfrNumber&) = delete;
  MpfrNumber& operator=(const MpfrNumber&) = delete;

  operator mpfr_ptr() { return value_; }
  mpfr_ptr operator->() { return value_; }  // for MPFR's macros
  long double rounded() const { return mpfr_get_ld(value_, MPFR_RNDN); }

 private:
  mpfr_t value_;
};

}  // namespace zorvm::test
