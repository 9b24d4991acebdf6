// The interpolation table of Pow_32f_A24 and Pow_64f_A26 rounds twice: 2^(j/2048) to binary64, and then its product
// with the first row, the factor that centres the interpolation error.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>

#include "power/tables/pow_interpolated.h"
#include "support/oracle/mpfr_number.h"

namespace zorvm::test {
namespace {

TEST(PowExp2Table2048, MissesTheNearestValueByOneUnitInAQuarterOfItsRows) {
  int nearest = 0;
  for (int j = 0; j < 2048; ++j) {
    MpfrNumber exact(j, 200);
    mpfr_div_ui(exact, exact, 2048, MPFR_RNDN);
    mpfr_exp2(exact, exact, MPFR_RNDN);
    mpfr_mul_d(exact, exact, PowExp2Table2048[0], MPFR_RNDN);
    const auto units = static_cast<std::int64_t>(std::bit_cast<std::uint64_t>(PowExp2Table2048[j]) -
                                                 std::bit_cast<std::uint64_t>(mpfr_get_d(exact, MPFR_RNDN)));
    EXPECT_LE(std::abs(units), 1) << "row " << j;
    nearest += units == 0;
  }
  EXPECT_EQ(nearest, 1493);
}

}  // namespace
}  // namespace zorvm::test
