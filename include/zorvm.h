/* zorvm: element-wise vector mathematics for x86-64 processors with AVX.
 *
 * Names. zors<Family>_<type>_<class>. The types are 32f (float), 64f (double), 32fc (Complex32f) and 64fc
 * (Complex64f). The class is the number of correct bits that a function is built to deliver:
 *
 *     class                  A11    A21   A24        A26    A50   A53
 *     largest error, ulp     2^13   8     1          2^27   8     1
 *
 * docs/accuracy.md has the measured error of every function, and the few that pass these limits.
 *
 * Arguments. Sources, then a scalar operand if any, then destinations, then the element count. Arrays need no
 * alignment. A destination may be the same array as a source of its own type, but must not otherwise overlap one.
 *
 * Statuses. A negative status means that nothing was written. A positive one is a warning: every element was
 * computed, and the status is that of the last element that had one. Each family lists its warnings; unless it
 * says otherwise, a warning also raises the IEEE flag of the same meaning. A real function of NaN gives NaN and no
 * warning, but for the exceptions its family lists, such as Pow's x^0 = 1 and Div's NaN / 0; the complex functions
 * give the special values of C99 Annex G, some of which are not NaN.
 *
 * Floating-point environment. The stated errors hold in the default environment. Under directed rounding,
 * flush-to-zero or denormals-are-zero expect a few ulp more. Every function returns with the control bits of
 * MXCSR and the x87 control word as it found them. A function that has to change MXCSR for its work may put back
 * the exception flags as well, so rely on statuses rather than flags outside the default environment. Flags that
 * a family does not mention may be raised as by-products.
 *
 * Flags of the x87 unit. Work done there raises its flags in the x87 status word, not in MXCSR: the complex
 * elementary functions (Exp, Ln and Sqrt at most for special elements), the special elements of Complex64f Mul,
 * MulByConj and Div in A50 and A53 and of the Complex32f Abs, and Tan_64f_A53 and Atanh_64f_A53. So Ln_64fc_A53 of 0
 * raises divide-by-zero in the x87 unit and Exp_64fc_A53 of 800 + i overflow, while Log10_64fc_A53 of 0 raises
 * divide-by-zero in MXCSR. Read flags with fetestexcept, which reads both units, rather than from MXCSR alone.
 *
 * The library keeps no state and allocates no memory: any thread may call any function at any time.
 */
#ifndef ZORVM_H
#define ZORVM_H

#ifdef __cplusplus
extern "C" {
#endif

typedef struct Complex32f {
  float re;
  float im;
} Complex32f;

typedef struct Complex64f {
  double re;
  double im;
} Complex64f;

/* A 32-bit signed integer: one of the constants below. */
typedef int VmStatus;

enum {
  StatusOk = 0,
  StatusBadLength = -6,   /* the element count is less than 1 */
  StatusNullPointer = -8, /* an array is null */
  StatusOverflow = 12,    /* a result overflowed (overflow flag) */
  StatusUnderflow = 17,   /* a result underflowed (underflow flag) */
  StatusSingularity = 18, /* an argument is a pole of the function (divide-by-zero flag) */
  StatusDomain = 19       /* an argument lies outside the function's domain (invalid flag) */
};

typedef struct LibVersion {
  int versionMajor;
  int versionMinor;
  int buildMajor;
  int buildNumber;
  char targetCode[4];      /* the processor target, zero-terminated */
  const char* libraryName; /* the file name of the DLL */
  const char* versionText;
  const char* buildDate;
} LibVersion;

/* The version record: static, constant and never null. */
const LibVersion* zorvmGetLibVersion(void);

/* ---- Arithmetic -------------------------------------------------------------------------------------------------- */

/* Add: src1 + src2, one IEEE operation for each part. Where both operands are NaN the result is that of src1. The
 * real functions also accept a dst that partly overlaps a source, and then work strictly in ascending order. */
VmStatus zorsAdd_32f_A24(const float* src1, const float* src2, float* dst, int len);
VmStatus zorsAdd_64f_A53(const double* src1, const double* src2, double* dst, int len);
VmStatus zorsAdd_32fc_A24(const Complex32f* src1, const Complex32f* src2, Complex32f* dst, int len);
VmStatus zorsAdd_64fc_A53(const Complex64f* src1, const Complex64f* src2, Complex64f* dst, int len);

/* Sub: src1 - src2; otherwise as Add. */
VmStatus zorsSub_32f_A24(const float* src1, const float* src2, float* dst, int len);
VmStatus zorsSub_64f_A53(const double* src1, const double* src2, double* dst, int len);
VmStatus zorsSub_32fc_A24(const Complex32f* src1, const Complex32f* src2, Complex32f* dst, int len);
VmStatus zorsSub_64fc_A53(const Complex64f* src1, const Complex64f* src2, Complex64f* dst, int len);

/* Mul: src1 * src2; otherwise as Add. */
VmStatus zorsMul_32f_A24(const float* src1, const float* src2, float* dst, int len);
VmStatus zorsMul_64f_A53(const double* src1, const double* src2, double* dst, int len);

/* Sqr: src * src; otherwise as Add. */
VmStatus zorsSqr_32f_A24(const float* src, float* dst, int len);
VmStatus zorsSqr_64f_A53(const double* src, double* dst, int len);

/* Div: src1 / src2. A24 and A53 are the IEEE quotient; so are the other classes where the divisor is zero,
 * subnormal, near an end of the range, infinite or NaN. In A26 and A50 the last bits of a quotient depend on the
 * other divisors among its 16 neighbours.
 * StatusSingularity: a zero divisor, also in 0/0 and NaN/0. Overflow and underflow give no status. */
VmStatus zorsDiv_32f_A11(const float* src1, const float* src2, float* dst, int len);
VmStatus zorsDiv_32f_A21(const float* src1, const float* src2, float* dst, int len);
VmStatus zorsDiv_32f_A24(const float* src1, const float* src2, float* dst, int len);
VmStatus zorsDiv_64f_A26(const double* src1, const double* src2, double* dst, int len);
VmStatus zorsDiv_64f_A50(const double* src1, const double* src2, double* dst, int len);
VmStatus zorsDiv_64f_A53(const double* src1, const double* src2, double* dst, int len);

/* Abs: |x|, as x times +1 or -1: a NaN is made quiet and keeps its sign, and the flushing modes apply. */
VmStatus zorsAbs_32f_A24(const float* src, float* dst, int len);
VmStatus zorsAbs_64f_A53(const double* src, double* dst, int len);

/* ---- Complex arithmetic ------------------------------------------------------------------------------------------ */

/* Conj: the complex conjugate. It only inverts a sign bit: no NaN is made quiet and no flag is raised. */
VmStatus zorsConj_32fc_A24(const Complex32f* src, Complex32f* dst, int len);
VmStatus zorsConj_64fc_A53(const Complex64f* src, Complex64f* dst, int len);

/* Abs: the modulus, the same in every class and with no warnings. An infinite part gives +Inf even beside a NaN. It
 * rounds to nearest and keeps subnormals whatever MXCSR says, but Complex32f parts outside (2^-62, 2^63) may be
 * computed under the caller's x87 control word. Results near 2^-63 (32fc), 2^-511 or 2^-1022 (64fc) may be 1.5 ulp off,
 * and outside the middle of the range the last bit may depend on an element's neighbours. */
VmStatus zorsAbs_32fc_A11(const Complex32f* src, float* dst, int len);
VmStatus zorsAbs_32fc_A21(const Complex32f* src, float* dst, int len);
VmStatus zorsAbs_32fc_A24(const Complex32f* src, float* dst, int len);
VmStatus zorsAbs_64fc_A26(const Complex64f* src, double* dst, int len);
VmStatus zorsAbs_64fc_A50(const Complex64f* src, double* dst, int len);
VmStatus zorsAbs_64fc_A53(const Complex64f* src, double* dst, int len);

/* Arg: the argument, in [-pi, pi], with the special values of Atan2(im, re) and no warnings. It rounds to nearest and
 * keeps subnormals whatever MXCSR says. An element's last bits may depend on its neighbours and its place in the
 * array. Results below 2^-1019 may be 2 ulp off in A53. */
VmStatus zorsArg_32fc_A11(const Complex32f* src, float* dst, int len);
VmStatus zorsArg_32fc_A21(const Complex32f* src, float* dst, int len);
VmStatus zorsArg_32fc_A24(const Complex32f* src, float* dst, int len);
VmStatus zorsArg_64fc_A26(const Complex64f* src, double* dst, int len);
VmStatus zorsArg_64fc_A50(const Complex64f* src, double* dst, int len);
VmStatus zorsArg_64fc_A53(const Complex64f* src, double* dst, int len);

/* Mul: src1 * src2, with no warnings. Infinite and NaN parts run through the textbook formula: (Inf, 0) * (1, 0) is
 * (Inf, NaN).
 * A11 and A26 do no scaling, so their intermediate products can overflow, and denormals-are-zero drops subnormal ones;
 * they round to nearest and do not flush results whatever MXCSR says. The other classes serve the whole range.
 * A21 and A24 are accurate part by part. Elsewhere the error is in ulp of the result's modulus, so a part that nearly
 * cancels has fewer correct bits. In A50 and A53 elements 2k and 2k + 1 form a pair (the last of 4k + 3 elements is
 * paired with element 4k), and the last bit depends on whether the pair-mate has a zero or extreme part. */
VmStatus zorsMul_32fc_A11(const Complex32f* src1, const Complex32f* src2, Complex32f* dst, int len);
VmStatus zorsMul_32fc_A21(const Complex32f* src1, const Complex32f* src2, Complex32f* dst, int len);
VmStatus zorsMul_32fc_A24(const Complex32f* src1, const Complex32f* src2, Complex32f* dst, int len);
VmStatus zorsMul_64fc_A26(const Complex64f* src1, const Complex64f* src2, Complex64f* dst, int len);
VmStatus zorsMul_64fc_A50(const Complex64f* src1, const Complex64f* src2, Complex64f* dst, int len);
VmStatus zorsMul_64fc_A53(const Complex64f* src1, const Complex64f* src2, Complex64f* dst, int len);

/* MulByConj: src1 times the conjugate of src2; otherwise as Mul. */
VmStatus zorsMulByConj_32fc_A11(const Complex32f* src1, const Complex32f* src2, Complex32f* dst, int len);
VmStatus zorsMulByConj_32fc_A21(const Complex32f* src1, const Complex32f* src2, Complex32f* dst, int len);
VmStatus zorsMulByConj_32fc_A24(const Complex32f* src1, const Complex32f* src2, Complex32f* dst, int len);
VmStatus zorsMulByConj_64fc_A26(const Complex64f* src1, const Complex64f* src2, Complex64f* dst, int len);
VmStatus zorsMulByConj_64fc_A50(const Complex64f* src1, const Complex64f* src2, Complex64f* dst, int len);
VmStatus zorsMulByConj_64fc_A53(const Complex64f* src1, const Complex64f* src2, Complex64f* dst, int len);

/* Div: src1 / src2, as MulByConj times 1 / |src2|^2; otherwise as Mul. A zero or infinite divisor gives NaN in both
 * parts, with StatusOk. A11 and A26 need |src2|^2 and |src1| |src2| to lie well inside the normal range. In A50 and
 * A53 the error may reach 3 ulp for divisors near 2^511. */
VmStatus zorsDiv_32fc_A11(const Complex32f* src1, const Complex32f* src2, Complex32f* dst, int len);
VmStatus zorsDiv_32fc_A21(const Complex32f* src1, const Complex32f* src2, Complex32f* dst, int len);
VmStatus zorsDiv_32fc_A24(const Complex32f* src1, const Complex32f* src2, Complex32f* dst, int len);
VmStatus zorsDiv_64fc_A26(const Complex64f* src1, const Complex64f* src2, Complex64f* dst, int len);
VmStatus zorsDiv_64fc_A50(const Complex64f* src1, const Complex64f* src2, Complex64f* dst, int len);
VmStatus zorsDiv_64fc_A53(const Complex64f* src1, const Complex64f* src2, Complex64f* dst, int len);

/* ---- Rounding ---------------------------------------------------------------------------------------------------- */

/* Ceil: rounds up, whatever the rounding mode. Like the next four, it keeps the sign of x in a zero result and
 * raises inexact if it changes x. Under denormals-are-zero these five and NearbyInt read a subnormal x as a zero of
 * its sign: Ceil of the smallest subnormal is then +0, without inexact. */
VmStatus zorsCeil_32f(const float* src, float* dst, int len);
VmStatus zorsCeil_64f(const double* src, double* dst, int len);

/* Floor: rounds down. */
VmStatus zorsFloor_32f(const float* src, float* dst, int len);
VmStatus zorsFloor_64f(const double* src, double* dst, int len);

/* Trunc: rounds toward zero. */
VmStatus zorsTrunc_32f(const float* src, float* dst, int len);
VmStatus zorsTrunc_64f(const double* src, double* dst, int len);

/* Round: rounds to nearest, halves away from zero, whatever the rounding mode. */
VmStatus zorsRound_32f(const float* src, float* dst, int len);
VmStatus zorsRound_64f(const double* src, double* dst, int len);

/* Rint: rounds in the current direction. */
VmStatus zorsRint_32f(const float* src, float* dst, int len);
VmStatus zorsRint_64f(const double* src, double* dst, int len);

/* NearbyInt: as Rint, without raising inexact. */
VmStatus zorsNearbyInt_32f(const float* src, float* dst, int len);
VmStatus zorsNearbyInt_64f(const double* src, double* dst, int len);

/* Modf: the integral part (toward zero) and the fractional part, both exact and with the sign of x, whatever the
 * caller's MXCSR. An infinity gives itself and a zero; a NaN gives two NaNs. */
VmStatus zorsModf_32f(const float* src, float* dstInt, float* dstFrac, int len);
VmStatus zorsModf_64f(const double* src, double* dstInt, double* dstFrac, int len);

/* ---- Powers and roots -------------------------------------------------------------------------------------------- */

/* Inv: 1 / x. A24 and A53 are the IEEE quotient; so are the other classes where x is zero, subnormal, near an end of
 * the range, infinite or NaN. In A26 and A50 the last bits of a result depend on the others among its 16 neighbours.
 * StatusSingularity: x is zero. Overflow and underflow give no status. */
VmStatus zorsInv_32f_A11(const float* src, float* dst, int len);
VmStatus zorsInv_32f_A21(const float* src, float* dst, int len);
VmStatus zorsInv_32f_A24(const float* src, float* dst, int len);
VmStatus zorsInv_64f_A26(const double* src, double* dst, int len);
VmStatus zorsInv_64f_A50(const double* src, double* dst, int len);
VmStatus zorsInv_64f_A53(const double* src, double* dst, int len);

/* Sqrt: the square root. sqrt(-0) = -0. No class is correctly rounded, and the lower ones may miss the root of a
 * perfect square.
 * StatusDomain: x below zero, -Inf included; the result is NaN. */
VmStatus zorsSqrt_32f_A11(const float* src, float* dst, int len);
VmStatus zorsSqrt_32f_A21(const float* src, float* dst, int len);
VmStatus zorsSqrt_32f_A24(const float* src, float* dst, int len);
VmStatus zorsSqrt_64f_A26(const double* src, double* dst, int len);
VmStatus zorsSqrt_64f_A50(const double* src, double* dst, int len);
VmStatus zorsSqrt_64f_A53(const double* src, double* dst, int len);

/* InvSqrt: 1 / sqrt(x), computed in the default environment whatever the caller's. +Inf gives +0.
 * StatusSingularity: x is zero; the result is the infinity of its sign.
 * StatusDomain: x below zero, -Inf included; the result is NaN.
 * Neither comes with a flag that can be relied on. InvSqrt_32f_A24 works in blocks of 8: within a whole block,
 * StatusDomain wins wherever it stands, and an element that is not a positive normal number may change the last bit of
 * the others. The last len mod 8 elements go one at a time and keep the usual rule: {-1, 0, 0.5} gives
 * StatusSingularity. */
VmStatus zorsInvSqrt_32f_A11(const float* src, float* dst, int len);
VmStatus zorsInvSqrt_32f_A21(const float* src, float* dst, int len);
VmStatus zorsInvSqrt_32f_A24(const float* src, float* dst, int len);
VmStatus zorsInvSqrt_64f_A26(const double* src, double* dst, int len);
VmStatus zorsInvSqrt_64f_A50(const double* src, double* dst, int len);
VmStatus zorsInvSqrt_64f_A53(const double* src, double* dst, int len);

/* Cbrt: the real cube root, of the sign of x. Zeros and infinities pass through. The lower classes may miss the root of
 * a perfect cube. In A21 a zero, subnormal, infinity or NaN gives the rest of its block of 16 the results of A24. */
VmStatus zorsCbrt_32f_A11(const float* src, float* dst, int len);
VmStatus zorsCbrt_32f_A21(const float* src, float* dst, int len);
VmStatus zorsCbrt_32f_A24(const float* src, float* dst, int len);
VmStatus zorsCbrt_64f_A26(const double* src, double* dst, int len);
VmStatus zorsCbrt_64f_A50(const double* src, double* dst, int len);
VmStatus zorsCbrt_64f_A53(const double* src, double* dst, int len);

/* InvCbrt: 1 / cbrt(x). An infinity gives the zero of its sign. A11 and A21 leave a signalling NaN as it is.
 * StatusSingularity: x is a zero; the result is the infinity of its sign, and divide-by-zero is not raised. */
VmStatus zorsInvCbrt_32f_A11(const float* src, float* dst, int len);
VmStatus zorsInvCbrt_32f_A21(const float* src, float* dst, int len);
VmStatus zorsInvCbrt_32f_A24(const float* src, float* dst, int len);
VmStatus zorsInvCbrt_64f_A26(const double* src, double* dst, int len);
VmStatus zorsInvCbrt_64f_A50(const double* src, double* dst, int len);
VmStatus zorsInvCbrt_64f_A53(const double* src, double* dst, int len);

/* Pow2o3: x^(2/3), the square of the real cube root: defined for negative x too, and never negative. In A21 a zero,
 * subnormal, infinity or NaN may change the last bits of the rest of its block of 16. */
VmStatus zorsPow2o3_32f_A11(const float* src, float* dst, int len);
VmStatus zorsPow2o3_32f_A21(const float* src, float* dst, int len);
VmStatus zorsPow2o3_32f_A24(const float* src, float* dst, int len);
VmStatus zorsPow2o3_64f_A26(const double* src, double* dst, int len);
VmStatus zorsPow2o3_64f_A50(const double* src, double* dst, int len);
VmStatus zorsPow2o3_64f_A53(const double* src, double* dst, int len);

/* Pow3o2: x^(3/2), computed in the default environment whatever the caller's. -0 gives -0 in A11 and A26; in the
 * other classes it gives a zero whose sign depends on its place in the array and on its neighbours.
 * StatusDomain, without a flag that can be relied on: x below zero, -Inf included; the result is NaN.
 * Overflow and underflow give no status. */
VmStatus zorsPow3o2_32f_A11(const float* src, float* dst, int len);
VmStatus zorsPow3o2_32f_A21(const float* src, float* dst, int len);
VmStatus zorsPow3o2_32f_A24(const float* src, float* dst, int len);
VmStatus zorsPow3o2_64f_A26(const double* src, double* dst, int len);
VmStatus zorsPow3o2_64f_A50(const double* src, double* dst, int len);
VmStatus zorsPow3o2_64f_A53(const double* src, double* dst, int len);

/* Pow: x^y for x in src1 and y in src2, with the special values of C's pow: 1^y = x^0 = 1 even for a NaN, and
 * (-1)^Inf = 1. But for a positive normal x and a finite y, x^0 and 1^y are exactly 1 only in A50 and A53, and in A24
 * when rounding to nearest or upward: rounding down or toward zero, A24 gives 1 - 2^-24.
 * Overflow and underflow raise their flags and give no status. Negative bases take a slower path. The largest errors,
 * 10 ulp in A21 and 1.2 in A53, need an x within 2% of 1 and a result towards an end of the range.
 * StatusDomain: a finite x < 0 with a finite y that is no integer (NaN), and x = +-0 with y < 0 (+-Inf). */
VmStatus zorsPow_32f_A11(const float* src1, const float* src2, float* dst, int len);
VmStatus zorsPow_32f_A21(const float* src1, const float* src2, float* dst, int len);
VmStatus zorsPow_32f_A24(const float* src1, const float* src2, float* dst, int len);
VmStatus zorsPow_64f_A26(const double* src1, const double* src2, double* dst, int len);
VmStatus zorsPow_64f_A50(const double* src1, const double* src2, double* dst, int len);
VmStatus zorsPow_64f_A53(const double* src1, const double* src2, double* dst, int len);

/* Powx: src^value, with the special values and the status of Pow, except that x^0 is always 1, that NaNs pass
 * unchanged, signalling ones too, and that results far beyond the range may raise no flag. It rounds to nearest and
 * honours subnormals whatever MXCSR says. The exponent 2 (not in A26), and 3 and 4 in A11, A21 and A50, take plain
 * products, which make NaNs quiet. The last bit of a result can depend on its neighbours; A53 is within 1.7 ulp. */
VmStatus zorsPowx_32f_A11(const float* src, float value, float* dst, int len);
VmStatus zorsPowx_32f_A21(const float* src, float value, float* dst, int len);
VmStatus zorsPowx_32f_A24(const float* src, float value, float* dst, int len);
VmStatus zorsPowx_64f_A26(const double* src, double value, double* dst, int len);
VmStatus zorsPowx_64f_A50(const double* src, double value, double* dst, int len);
VmStatus zorsPowx_64f_A53(const double* src, double value, double* dst, int len);

/* Hypot: sqrt(src1^2 + src2^2), without overflow or underflow in the squares. An infinite operand gives +Inf even if
 * the other is NaN. Results between about 2^-33 and 2^33 are much the fastest.
 * No warnings, not even where the result overflows or underflows. */
VmStatus zorsHypot_32f_A11(const float* src1, const float* src2, float* dst, int len);
VmStatus zorsHypot_32f_A21(const float* src1, const float* src2, float* dst, int len);
VmStatus zorsHypot_32f_A24(const float* src1, const float* src2, float* dst, int len);
VmStatus zorsHypot_64f_A26(const double* src1, const double* src2, double* dst, int len);
VmStatus zorsHypot_64f_A50(const double* src1, const double* src2, double* dst, int len);
VmStatus zorsHypot_64f_A53(const double* src1, const double* src2, double* dst, int len);

/* ---- Exponentials and logarithms --------------------------------------------------------------------------------- */

/* Exp: e^x. e^-Inf = +0 and e^+Inf = +Inf, without a status. e^0 is exactly 1 only in A24 and A53.
 * StatusOverflow: x above 88.72283 (binary32) or 709.78271 (binary64).
 * StatusUnderflow: x below -87.33654 or -708.39642, where the result is subnormal or zero. */
VmStatus zorsExp_32f_A11(const float* src, float* dst, int len);
VmStatus zorsExp_32f_A21(const float* src, float* dst, int len);
VmStatus zorsExp_32f_A24(const float* src, float* dst, int len);
VmStatus zorsExp_64f_A26(const double* src, double* dst, int len);
VmStatus zorsExp_64f_A50(const double* src, double* dst, int len);
VmStatus zorsExp_64f_A53(const double* src, double* dst, int len);

/* Expm1: e^x - 1. Zeros keep their sign; -Inf gives -1 and +Inf gives +Inf, without a status. In binary64 a signalling
 * NaN stays signalling. The binary32 classes are one and the same. So are A26 and A50, which err by up to 12 ulp near
 * |x| = 0.3, and whose last bits depend on the other elements of each group of four.
 * StatusOverflow: x above 88.72283 (binary32) or 709.78271 (binary64). */
VmStatus zorsExpm1_32f_A11(const float* src, float* dst, int len);
VmStatus zorsExpm1_32f_A21(const float* src, float* dst, int len);
VmStatus zorsExpm1_32f_A24(const float* src, float* dst, int len);
VmStatus zorsExpm1_64f_A26(const double* src, double* dst, int len);
VmStatus zorsExpm1_64f_A50(const double* src, double* dst, int len);
VmStatus zorsExpm1_64f_A53(const double* src, double* dst, int len);

/* Ln: the natural logarithm. ln 1 = +0 (-0 rounding down) and ln +Inf = +Inf, without a status. A53 errs by up to
 * 1.5 ulp for subnormal x. In binary64 the last bits may differ between processor models.
 * StatusSingularity: x = +-0, which gives -Inf.
 * StatusDomain: x < 0, which gives NaN. */
VmStatus zorsLn_32f_A11(const float* src, float* dst, int len);
VmStatus zorsLn_32f_A21(const float* src, float* dst, int len);
VmStatus zorsLn_32f_A24(const float* src, float* dst, int len);
VmStatus zorsLn_64f_A26(const double* src, double* dst, int len);
VmStatus zorsLn_64f_A50(const double* src, double* dst, int len);
VmStatus zorsLn_64f_A53(const double* src, double* dst, int len);

/* Log10: the decimal logarithm, with the special values and statuses of Ln. In A24 and in binary64 the last bits may
 * differ between processor models. */
VmStatus zorsLog10_32f_A11(const float* src, float* dst, int len);
VmStatus zorsLog10_32f_A21(const float* src, float* dst, int len);
VmStatus zorsLog10_32f_A24(const float* src, float* dst, int len);
VmStatus zorsLog10_64f_A26(const double* src, double* dst, int len);
VmStatus zorsLog10_64f_A50(const double* src, double* dst, int len);
VmStatus zorsLog10_64f_A53(const double* src, double* dst, int len);

/* Log1p: ln(1 + x). Both zeros give +0 (-0 rounding down), and +Inf gives +Inf, without a status. A53 errs by up
 * to 1.5 ulp above 2^1013. In A24 and in binary64 the last bits may differ between processor models.
 * StatusSingularity: x = -1, which gives -Inf.
 * StatusDomain: x < -1, which gives NaN. */
VmStatus zorsLog1p_32f_A11(const float* src, float* dst, int len);
VmStatus zorsLog1p_32f_A21(const float* src, float* dst, int len);
VmStatus zorsLog1p_32f_A24(const float* src, float* dst, int len);
VmStatus zorsLog1p_64f_A26(const double* src, double* dst, int len);
VmStatus zorsLog1p_64f_A50(const double* src, double* dst, int len);
VmStatus zorsLog1p_64f_A53(const double* src, double* dst, int len);

/* ---- Trigonometric functions ------------------------------------------------------------------------------------- */

/* These take radians, and are accurate for every finite argument, however large. Beyond a bound, which is at least
 * 8256 (binary32) or 65536 (binary64), they take a slower path, mostly together with up to fifteen neighbouring
 * elements, whose last bits may then change. They round to nearest whatever the caller's mode. */

/* Sin: the sine. In A11 and A26 a result may be slightly above 1 in magnitude. The sine of -0 is -0, except in binary32
 * next to a large argument, where it is +0.
 * StatusDomain: x is infinite; the result is NaN. */
VmStatus zorsSin_32f_A11(const float* src, float* dst, int len);
VmStatus zorsSin_32f_A21(const float* src, float* dst, int len);
VmStatus zorsSin_32f_A24(const float* src, float* dst, int len);
VmStatus zorsSin_64f_A26(const double* src, double* dst, int len);
VmStatus zorsSin_64f_A50(const double* src, double* dst, int len);
VmStatus zorsSin_64f_A53(const double* src, double* dst, int len);

/* Cos: the cosine. In A11 and A26 a result may be slightly above 1 in magnitude, as that of 0 is.
 * StatusDomain: x is infinite; the result is NaN. */
VmStatus zorsCos_32f_A11(const float* src, float* dst, int len);
VmStatus zorsCos_32f_A21(const float* src, float* dst, int len);
VmStatus zorsCos_32f_A24(const float* src, float* dst, int len);
VmStatus zorsCos_64f_A26(const double* src, double* dst, int len);
VmStatus zorsCos_64f_A50(const double* src, double* dst, int len);
VmStatus zorsCos_64f_A53(const double* src, double* dst, int len);

/* SinCos: the sine and the cosine, not always with the same last bits as Sin and Cos. The sine of either zero is +0.
 * The cosine of 0 is slightly above 1 in A11 and A26, and just below it in A50.
 * StatusDomain: x is infinite; both results are NaN. */
VmStatus zorsSinCos_32f_A11(const float* src, float* dstSin, float* dstCos, int len);
VmStatus zorsSinCos_32f_A21(const float* src, float* dstSin, float* dstCos, int len);
VmStatus zorsSinCos_32f_A24(const float* src, float* dstSin, float* dstCos, int len);
VmStatus zorsSinCos_64f_A26(const double* src, double* dstSin, double* dstCos, int len);
VmStatus zorsSinCos_64f_A50(const double* src, double* dstSin, double* dstCos, int len);
VmStatus zorsSinCos_64f_A53(const double* src, double* dstSin, double* dstCos, int len);

/* Tan: the tangent, which never overflows. The tangent of -0 is -0, except in A26 next to a large argument, where it is
 * +0. In A53 the last bit may depend on the neighbouring element, and on large arguments up to 63 elements earlier.
 * StatusDomain: x is infinite; the result is NaN. */
VmStatus zorsTan_32f_A11(const float* src, float* dst, int len);
VmStatus zorsTan_32f_A21(const float* src, float* dst, int len);
VmStatus zorsTan_32f_A24(const float* src, float* dst, int len);
VmStatus zorsTan_64f_A26(const double* src, double* dst, int len);
VmStatus zorsTan_64f_A50(const double* src, double* dst, int len);
VmStatus zorsTan_64f_A53(const double* src, double* dst, int len);

/* CIS: cos x + i sin x, in full precision in every class. No warnings: an infinite x gives NaN in both parts and
 * StatusOk. In binary64 the imaginary part for -0 is +0, except next to a large argument. */
VmStatus zorsCIS_32fc_A11(const float* src, Complex32f* dst, int len);
VmStatus zorsCIS_32fc_A21(const float* src, Complex32f* dst, int len);
VmStatus zorsCIS_32fc_A24(const float* src, Complex32f* dst, int len);
VmStatus zorsCIS_64fc_A26(const double* src, Complex64f* dst, int len);
VmStatus zorsCIS_64fc_A50(const double* src, Complex64f* dst, int len);
VmStatus zorsCIS_64fc_A53(const double* src, Complex64f* dst, int len);

/* ---- Inverse trigonometric functions ----------------------------------------------------------------------------- */

/* Asin: the arc sine, in [-pi/2, pi/2]. asin(+-0) = +-0; in A11 other tiny arguments come back 3.2e-5 too large in
 * relative terms. A NaN gives itself, quiet. Any NaN raises invalid, and x = +-1 may.
 * StatusDomain: |x| above 1, which gives NaN. */
VmStatus zorsAsin_32f_A11(const float* src, float* dst, int len);
VmStatus zorsAsin_32f_A21(const float* src, float* dst, int len);
VmStatus zorsAsin_32f_A24(const float* src, float* dst, int len);
VmStatus zorsAsin_64f_A26(const double* src, double* dst, int len);
VmStatus zorsAsin_64f_A50(const double* src, double* dst, int len);
VmStatus zorsAsin_64f_A53(const double* src, double* dst, int len);

/* Acos: the arc cosine, in [0, pi]. acos(1) = +0. A NaN gives a quiet NaN. Any NaN raises invalid, and x = +-1 may.
 * StatusDomain: |x| above 1, which gives NaN. */
VmStatus zorsAcos_32f_A11(const float* src, float* dst, int len);
VmStatus zorsAcos_32f_A21(const float* src, float* dst, int len);
VmStatus zorsAcos_32f_A24(const float* src, float* dst, int len);
VmStatus zorsAcos_64f_A26(const double* src, double* dst, int len);
VmStatus zorsAcos_64f_A50(const double* src, double* dst, int len);
VmStatus zorsAcos_64f_A53(const double* src, double* dst, int len);

/* Atan: the arc tangent, in [-pi/2, pi/2]. atan(+-0) = +-0 and atan(+-Inf) = +-pi/2. No warnings. */
VmStatus zorsAtan_32f_A11(const float* src, float* dst, int len);
VmStatus zorsAtan_32f_A21(const float* src, float* dst, int len);
VmStatus zorsAtan_32f_A24(const float* src, float* dst, int len);
VmStatus zorsAtan_64f_A26(const double* src, double* dst, int len);
VmStatus zorsAtan_64f_A50(const double* src, double* dst, int len);
VmStatus zorsAtan_64f_A53(const double* src, double* dst, int len);

/* Atan2: the angle of the point (src2, src1), in [-pi, pi] and with the sign of src1. Zeros and infinities give what
 * they give in C's atan2: atan2(+-0, +0) = +-0, atan2(+-0, -0) = +-pi, atan2(+-Inf, -Inf) = +-3pi/4. No warnings, not
 * even for a result that underflows. */
VmStatus zorsAtan2_32f_A11(const float* src1, const float* src2, float* dst, int len);
VmStatus zorsAtan2_32f_A21(const float* src1, const float* src2, float* dst, int len);
VmStatus zorsAtan2_32f_A24(const float* src1, const float* src2, float* dst, int len);
VmStatus zorsAtan2_64f_A26(const double* src1, const double* src2, double* dst, int len);
VmStatus zorsAtan2_64f_A50(const double* src1, const double* src2, double* dst, int len);
VmStatus zorsAtan2_64f_A53(const double* src1, const double* src2, double* dst, int len);

/* ---- Hyperbolic functions ---------------------------------------------------------------------------------------- */

/* Sinh: the hyperbolic sine. Zeros and infinities are their own results, without a status.
 * StatusOverflow: |x| from 89.41599 (binary32) or 710.47586 (binary64) up. */
VmStatus zorsSinh_32f_A11(const float* src, float* dst, int len);
VmStatus zorsSinh_32f_A21(const float* src, float* dst, int len);
VmStatus zorsSinh_32f_A24(const float* src, float* dst, int len);
VmStatus zorsSinh_64f_A26(const double* src, double* dst, int len);
VmStatus zorsSinh_64f_A50(const double* src, double* dst, int len);
VmStatus zorsSinh_64f_A53(const double* src, double* dst, int len);

/* Cosh: the hyperbolic cosine. cosh 0 is exactly 1, except in Cosh_32f_A24 rounding down or toward zero, where it is
 * 0x1.fffffep-1. Either infinity gives +Inf without a status.
 * StatusOverflow: as for Sinh. */
VmStatus zorsCosh_32f_A11(const float* src, float* dst, int len);
VmStatus zorsCosh_32f_A21(const float* src, float* dst, int len);
VmStatus zorsCosh_32f_A24(const float* src, float* dst, int len);
VmStatus zorsCosh_64f_A26(const double* src, double* dst, int len);
VmStatus zorsCosh_64f_A50(const double* src, double* dst, int len);
VmStatus zorsCosh_64f_A53(const double* src, double* dst, int len);

/* Tanh: the hyperbolic tangent. No result exceeds 1 in magnitude, the infinities give +1 and -1, and there is no
 * status. A53 rounds to nearest and keeps subnormals whatever the caller's modes, and leaves a signalling NaN as it
 * is. */
VmStatus zorsTanh_32f_A11(const float* src, float* dst, int len);
VmStatus zorsTanh_32f_A21(const float* src, float* dst, int len);
VmStatus zorsTanh_32f_A24(const float* src, float* dst, int len);
VmStatus zorsTanh_64f_A26(const double* src, double* dst, int len);
VmStatus zorsTanh_64f_A50(const double* src, double* dst, int len);
VmStatus zorsTanh_64f_A53(const double* src, double* dst, int len);

/* Asinh: the inverse hyperbolic sine. Zeros, subnormals and infinities are their own results, and there is no status.
 * A signalling NaN is made quiet in binary64 only. Like Acosh and Atanh, it rounds to nearest and keeps subnormals
 * whatever the caller's modes. */
VmStatus zorsAsinh_32f_A11(const float* src, float* dst, int len);
VmStatus zorsAsinh_32f_A21(const float* src, float* dst, int len);
VmStatus zorsAsinh_32f_A24(const float* src, float* dst, int len);
VmStatus zorsAsinh_64f_A26(const double* src, double* dst, int len);
VmStatus zorsAsinh_64f_A50(const double* src, double* dst, int len);
VmStatus zorsAsinh_64f_A53(const double* src, double* dst, int len);

/* Acosh: the inverse hyperbolic cosine. acosh 1 = +0 and acosh +Inf = +Inf. In binary32 a signalling NaN may stay so.
 * StatusDomain: x below 1. The result is a quiet NaN, whose bits differ between the classes. In binary32 no flag is
 * promised for it: A11 never raises invalid, and A24 not for every such x. */
VmStatus zorsAcosh_32f_A11(const float* src, float* dst, int len);
VmStatus zorsAcosh_32f_A21(const float* src, float* dst, int len);
VmStatus zorsAcosh_32f_A24(const float* src, float* dst, int len);
VmStatus zorsAcosh_64f_A26(const double* src, double* dst, int len);
VmStatus zorsAcosh_64f_A50(const double* src, double* dst, int len);
VmStatus zorsAcosh_64f_A53(const double* src, double* dst, int len);

/* Atanh: the inverse hyperbolic tangent. Zeros, subnormals and NaNs are their own results, but A53 gives every NaN,
 * the default one included, as the quiet NaN of its sign with all payload bits set (0x7FFFFFFFFFFFFFFF when positive).
 * In A53 the last bit may depend on the other element of a pair (0 and 1, 2 and 3, ...).
 * StatusSingularity: x = +-1, which gives +-Inf.
 * StatusDomain: |x| above 1. The result is a quiet NaN, whose bits differ between the classes.
 * Except in A53, StatusSingularity wins over a later StatusDomain in the same whole block of 8 (binary32) or 4
 * (binary64) elements. No IEEE flag is promised for either status. */
VmStatus zorsAtanh_32f_A11(const float* src, float* dst, int len);
VmStatus zorsAtanh_32f_A21(const float* src, float* dst, int len);
VmStatus zorsAtanh_32f_A24(const float* src, float* dst, int len);
VmStatus zorsAtanh_64f_A26(const double* src, double* dst, int len);
VmStatus zorsAtanh_64f_A50(const double* src, double* dst, int len);
VmStatus zorsAtanh_64f_A53(const double* src, double* dst, int len);

/* ---- Special functions ------------------------------------------------------------------------------------------- */

/* Erf: the error function, odd bit for bit when rounding to nearest, except that flush-to-zero may give +0 for a tiny x
 * of either sign. Erf(+-Inf) = +-1. No statuses, even for subnormal results.
 * A11 may exceed 1 in magnitude, within its error, just below |x| = 3. */
VmStatus zorsErf_32f_A11(const float* src, float* dst, int len);
VmStatus zorsErf_32f_A21(const float* src, float* dst, int len);
VmStatus zorsErf_32f_A24(const float* src, float* dst, int len);
VmStatus zorsErf_64f_A26(const double* src, double* dst, int len);
VmStatus zorsErf_64f_A50(const double* src, double* dst, int len);
VmStatus zorsErf_64f_A53(const double* src, double* dst, int len);

/* Erfc: 1 - Erf(x), without its cancellation. Erfc(-Inf) = 2 and Erfc(+Inf) = +0, without a status. Erfc(0) is not
 * exactly 1 in A11. A11, A26 and A50 return a signalling NaN unchanged. The caller's MXCSR modes have no effect.
 * StatusUnderflow: always for finite x above 10.0542 (binary32) or 27.22603 (binary64), where the result is zero. In
 * the default environment it comes with the underflow flag in A21 up to x = 26.6 and in A26 and A50 up to 28.55,
 * beyond those and in A11 only for some x, and never in A24 and A53. A subnormal result, from x = 9.19455 or 26.54326
 * on, reports it only if its block of 4 elements (8 in A11) is incomplete or holds a NaN or an |x| above that limit;
 * in A53 it never does. In Erfc_32f_A24 the limit itself, 10.0541954, counts as above it, both for its own status and
 * for its block's. */
VmStatus zorsErfc_32f_A11(const float* src, float* dst, int len);
VmStatus zorsErfc_32f_A21(const float* src, float* dst, int len);
VmStatus zorsErfc_32f_A24(const float* src, float* dst, int len);
VmStatus zorsErfc_64f_A26(const double* src, double* dst, int len);
VmStatus zorsErfc_64f_A50(const double* src, double* dst, int len);
VmStatus zorsErfc_64f_A53(const double* src, double* dst, int len);

/* CdfNorm: the standard normal distribution function, Erfc(-x / sqrt 2) / 2. CdfNorm(-Inf) = +0 and
 * CdfNorm(+Inf) = 1, without a status. CdfNorm(0) is 1/2, but not in A26, nor rounding up in binary32, nor rounding
 * down or toward zero in A53. A NaN gives a quiet NaN, of which A50 and A53 keep only the high half of the payload.
 * StatusUnderflow: x below -14.170185 (binary32) or -38.485408 (binary64), where the result is zero, or the smallest
 * subnormal when rounding up; but +0 under flush-to-zero, and in binary32 under denormals-are-zero too. Other
 * subnormal results give no status. */
VmStatus zorsCdfNorm_32f_A11(const float* src, float* dst, int len);
VmStatus zorsCdfNorm_32f_A21(const float* src, float* dst, int len);
VmStatus zorsCdfNorm_32f_A24(const float* src, float* dst, int len);
VmStatus zorsCdfNorm_64f_A26(const double* src, double* dst, int len);
VmStatus zorsCdfNorm_64f_A50(const double* src, double* dst, int len);
VmStatus zorsCdfNorm_64f_A53(const double* src, double* dst, int len);

/* ErfInv: the inverse of Erf, on (-1, 1). Zeros keep their signs, and subnormal results have no status.
 * StatusSingularity: x = +-1, which gives +-Inf.
 * StatusDomain: |x| > 1, which gives NaN. */
VmStatus zorsErfInv_32f_A11(const float* src, float* dst, int len);
VmStatus zorsErfInv_32f_A21(const float* src, float* dst, int len);
VmStatus zorsErfInv_32f_A24(const float* src, float* dst, int len);
VmStatus zorsErfInv_64f_A26(const double* src, double* dst, int len);
VmStatus zorsErfInv_64f_A50(const double* src, double* dst, int len);
VmStatus zorsErfInv_64f_A53(const double* src, double* dst, int len);

/* ErfcInv: the inverse of Erfc, on (0, 2). 1 gives +0. Subnormal arguments count even under denormals-are-zero.
 * StatusSingularity: x = +-0, which gives +Inf, and x = 2, which gives -Inf.
 * StatusDomain: x < 0 or x > 2, which gives NaN. */
VmStatus zorsErfcInv_32f_A11(const float* src, float* dst, int len);
VmStatus zorsErfcInv_32f_A21(const float* src, float* dst, int len);
VmStatus zorsErfcInv_32f_A24(const float* src, float* dst, int len);
VmStatus zorsErfcInv_64f_A26(const double* src, double* dst, int len);
VmStatus zorsErfcInv_64f_A50(const double* src, double* dst, int len);
VmStatus zorsErfcInv_64f_A53(const double* src, double* dst, int len);

/* CdfNormInv: the inverse of CdfNorm, on (0, 1). Subnormal arguments count even under denormals-are-zero.
 * StatusSingularity: x = +-0, which gives -Inf, and x = 1, which gives +Inf.
 * StatusDomain: x < 0 or x > 1, which gives NaN. */
VmStatus zorsCdfNormInv_32f_A11(const float* src, float* dst, int len);
VmStatus zorsCdfNormInv_32f_A21(const float* src, float* dst, int len);
VmStatus zorsCdfNormInv_32f_A24(const float* src, float* dst, int len);
VmStatus zorsCdfNormInv_64f_A26(const double* src, double* dst, int len);
VmStatus zorsCdfNormInv_64f_A50(const double* src, double* dst, int len);
VmStatus zorsCdfNormInv_64f_A53(const double* src, double* dst, int len);

/* ---- Complex elementary functions -------------------------------------------------------------------------------- */

/* Sqrt: the principal square root. Its real part is never negative and its imaginary part has the sign of the
 * argument's, zeros included. Infinite and NaN parts give the values of C99 Annex G. No finite argument overflows, and
 * the accuracy holds for each part on its own. */
VmStatus zorsSqrt_32fc_A11(const Complex32f* src, Complex32f* dst, int len);
VmStatus zorsSqrt_32fc_A21(const Complex32f* src, Complex32f* dst, int len);
VmStatus zorsSqrt_32fc_A24(const Complex32f* src, Complex32f* dst, int len);
VmStatus zorsSqrt_64fc_A26(const Complex64f* src, Complex64f* dst, int len);
VmStatus zorsSqrt_64fc_A50(const Complex64f* src, Complex64f* dst, int len);
VmStatus zorsSqrt_64fc_A53(const Complex64f* src, Complex64f* dst, int len);

/* Exp: e^z, with the special values of cexp (C99 Annex G). A zero imaginary part is returned as it is. A11 and A21
 * give the same results, and so do the three binary64 classes. No warnings: overflow and underflow show only in the
 * results and the IEEE flags. */
VmStatus zorsExp_32fc_A11(const Complex32f* src, Complex32f* dst, int len);
VmStatus zorsExp_32fc_A21(const Complex32f* src, Complex32f* dst, int len);
VmStatus zorsExp_32fc_A24(const Complex32f* src, Complex32f* dst, int len);
VmStatus zorsExp_64fc_A26(const Complex64f* src, Complex64f* dst, int len);
VmStatus zorsExp_64fc_A50(const Complex64f* src, Complex64f* dst, int len);
VmStatus zorsExp_64fc_A53(const Complex64f* src, Complex64f* dst, int len);

/* Ln: the principal natural logarithm, with the special values of clog (C99 Annex G). A zero gives the real part -Inf
 * and raises divide-by-zero. Rounds to nearest whatever the caller's mode, and ignores flush-to-zero. Elements on an
 * axis take a slower, scalar path, and may raise invalid or overflow needlessly. No warnings. */
VmStatus zorsLn_32fc_A11(const Complex32f* src, Complex32f* dst, int len);
VmStatus zorsLn_32fc_A21(const Complex32f* src, Complex32f* dst, int len);
VmStatus zorsLn_32fc_A24(const Complex32f* src, Complex32f* dst, int len);
VmStatus zorsLn_64fc_A26(const Complex64f* src, Complex64f* dst, int len);
VmStatus zorsLn_64fc_A50(const Complex64f* src, Complex64f* dst, int len);
VmStatus zorsLn_64fc_A53(const Complex64f* src, Complex64f* dst, int len);

/* Log10: the principal decimal logarithm, with the special values of clog (C99 Annex G) divided by ln 10. A zero
 * gives the real part -Inf and raises divide-by-zero. All classes give the same results. No warnings. */
VmStatus zorsLog10_32fc_A11(const Complex32f* src, Complex32f* dst, int len);
VmStatus zorsLog10_32fc_A21(const Complex32f* src, Complex32f* dst, int len);
VmStatus zorsLog10_32fc_A24(const Complex32f* src, Complex32f* dst, int len);
VmStatus zorsLog10_64fc_A26(const Complex64f* src, Complex64f* dst, int len);
VmStatus zorsLog10_64fc_A50(const Complex64f* src, Complex64f* dst, int len);
VmStatus zorsLog10_64fc_A53(const Complex64f* src, Complex64f* dst, int len);

/* Pow: src1^src2, as e^(w ln z) with ln z and the product rounded to binary64. The error of Complex64f results grows
 * as about 2 |w ln z| ulp of the modulus, so a much smaller part may have no correct digit; for Complex32f that is
 * 2^29 times less. Zeros, infinities and NaNs give what the formula gives: 0^2 is 0 but raises invalid and
 * divide-by-zero, and 0^0 is (NaN, NaN). All classes give the same results. No warnings. */
VmStatus zorsPow_32fc_A11(const Complex32f* src1, const Complex32f* src2, Complex32f* dst, int len);
VmStatus zorsPow_32fc_A21(const Complex32f* src1, const Complex32f* src2, Complex32f* dst, int len);
VmStatus zorsPow_32fc_A24(const Complex32f* src1, const Complex32f* src2, Complex32f* dst, int len);
VmStatus zorsPow_64fc_A26(const Complex64f* src1, const Complex64f* src2, Complex64f* dst, int len);
VmStatus zorsPow_64fc_A50(const Complex64f* src1, const Complex64f* src2, Complex64f* dst, int len);
VmStatus zorsPow_64fc_A53(const Complex64f* src1, const Complex64f* src2, Complex64f* dst, int len);

/* Powx: src^value, with the very results of Pow. */
VmStatus zorsPowx_32fc_A11(const Complex32f* src, Complex32f value, Complex32f* dst, int len);
VmStatus zorsPowx_32fc_A21(const Complex32f* src, Complex32f value, Complex32f* dst, int len);
VmStatus zorsPowx_32fc_A24(const Complex32f* src, Complex32f value, Complex32f* dst, int len);
VmStatus zorsPowx_64fc_A26(const Complex64f* src, Complex64f value, Complex64f* dst, int len);
VmStatus zorsPowx_64fc_A50(const Complex64f* src, Complex64f value, Complex64f* dst, int len);
VmStatus zorsPowx_64fc_A53(const Complex64f* src, Complex64f value, Complex64f* dst, int len);

/* Sin: the sine, -i sinh(iz), with the special values and flags that follow from those of Sinh. All classes give the
 * same results. No warnings. */
VmStatus zorsSin_32fc_A11(const Complex32f* src, Complex32f* dst, int len);
VmStatus zorsSin_32fc_A21(const Complex32f* src, Complex32f* dst, int len);
VmStatus zorsSin_32fc_A24(const Complex32f* src, Complex32f* dst, int len);
VmStatus zorsSin_64fc_A26(const Complex64f* src, Complex64f* dst, int len);
VmStatus zorsSin_64fc_A50(const Complex64f* src, Complex64f* dst, int len);
VmStatus zorsSin_64fc_A53(const Complex64f* src, Complex64f* dst, int len);

/* Cos: the cosine, cosh(iz), with the special values and flags that follow from those of Cosh. All classes give the
 * same results. No warnings. */
VmStatus zorsCos_32fc_A11(const Complex32f* src, Complex32f* dst, int len);
VmStatus zorsCos_32fc_A21(const Complex32f* src, Complex32f* dst, int len);
VmStatus zorsCos_32fc_A24(const Complex32f* src, Complex32f* dst, int len);
VmStatus zorsCos_64fc_A26(const Complex64f* src, Complex64f* dst, int len);
VmStatus zorsCos_64fc_A50(const Complex64f* src, Complex64f* dst, int len);
VmStatus zorsCos_64fc_A53(const Complex64f* src, Complex64f* dst, int len);

/* Tan: the tangent, -i tanh(iz), with the special values and flags that follow from those of Tanh. All classes give
 * the same results. No warnings. */
VmStatus zorsTan_32fc_A11(const Complex32f* src, Complex32f* dst, int len);
VmStatus zorsTan_32fc_A21(const Complex32f* src, Complex32f* dst, int len);
VmStatus zorsTan_32fc_A24(const Complex32f* src, Complex32f* dst, int len);
VmStatus zorsTan_64fc_A26(const Complex64f* src, Complex64f* dst, int len);
VmStatus zorsTan_64fc_A50(const Complex64f* src, Complex64f* dst, int len);
VmStatus zorsTan_64fc_A53(const Complex64f* src, Complex64f* dst, int len);

/* Sinh: the hyperbolic sine, with the special values of csinh (C99 Annex G). A part overflows only if its own value is
 * out of range. Overflow, underflow and an infinite imaginary part (invalid) raise their flags. All classes give the
 * same results. No warnings. */
VmStatus zorsSinh_32fc_A11(const Complex32f* src, Complex32f* dst, int len);
VmStatus zorsSinh_32fc_A21(const Complex32f* src, Complex32f* dst, int len);
VmStatus zorsSinh_32fc_A24(const Complex32f* src, Complex32f* dst, int len);
VmStatus zorsSinh_64fc_A26(const Complex64f* src, Complex64f* dst, int len);
VmStatus zorsSinh_64fc_A50(const Complex64f* src, Complex64f* dst, int len);
VmStatus zorsSinh_64fc_A53(const Complex64f* src, Complex64f* dst, int len);

/* Cosh: the hyperbolic cosine, with the special values of ccosh (C99 Annex G). Range and flags are as for Sinh. All
 * classes give the same results. No warnings. */
VmStatus zorsCosh_32fc_A11(const Complex32f* src, Complex32f* dst, int len);
VmStatus zorsCosh_32fc_A21(const Complex32f* src, Complex32f* dst, int len);
VmStatus zorsCosh_32fc_A24(const Complex32f* src, Complex32f* dst, int len);
VmStatus zorsCosh_64fc_A26(const Complex64f* src, Complex64f* dst, int len);
VmStatus zorsCosh_64fc_A50(const Complex64f* src, Complex64f* dst, int len);
VmStatus zorsCosh_64fc_A53(const Complex64f* src, Complex64f* dst, int len);

/* Tanh: the hyperbolic tangent, with the special values of ctanh (C99 Annex G). As there, and unlike in later editions
 * of C, 0 + i Inf and 0 + i NaN give (NaN, NaN). A finite argument never overflows. All classes give the same results.
 * No warnings. */
VmStatus zorsTanh_32fc_A11(const Complex32f* src, Complex32f* dst, int len);
VmStatus zorsTanh_32fc_A21(const Complex32f* src, Complex32f* dst, int len);
VmStatus zorsTanh_32fc_A24(const Complex32f* src, Complex32f* dst, int len);
VmStatus zorsTanh_64fc_A26(const Complex64f* src, Complex64f* dst, int len);
VmStatus zorsTanh_64fc_A50(const Complex64f* src, Complex64f* dst, int len);
VmStatus zorsTanh_64fc_A53(const Complex64f* src, Complex64f* dst, int len);

/* Asin: the principal arc sine, -i asinh(iz), with cuts on the real axis beyond -1 and 1. All classes give the same
 * results. No warnings. */
VmStatus zorsAsin_32fc_A11(const Complex32f* src, Complex32f* dst, int len);
VmStatus zorsAsin_32fc_A21(const Complex32f* src, Complex32f* dst, int len);
VmStatus zorsAsin_32fc_A24(const Complex32f* src, Complex32f* dst, int len);
VmStatus zorsAsin_64fc_A26(const Complex64f* src, Complex64f* dst, int len);
VmStatus zorsAsin_64fc_A50(const Complex64f* src, Complex64f* dst, int len);
VmStatus zorsAsin_64fc_A53(const Complex64f* src, Complex64f* dst, int len);

/* Acos: the principal arc cosine, with the special values of cacos (C99 Annex G). The cuts lie on the real axis beyond
 * -1 and 1, where the sign of a zero imaginary part picks the side. All classes give the same results. No warnings. */
VmStatus zorsAcos_32fc_A11(const Complex32f* src, Complex32f* dst, int len);
VmStatus zorsAcos_32fc_A21(const Complex32f* src, Complex32f* dst, int len);
VmStatus zorsAcos_32fc_A24(const Complex32f* src, Complex32f* dst, int len);
VmStatus zorsAcos_64fc_A26(const Complex64f* src, Complex64f* dst, int len);
VmStatus zorsAcos_64fc_A50(const Complex64f* src, Complex64f* dst, int len);
VmStatus zorsAcos_64fc_A53(const Complex64f* src, Complex64f* dst, int len);

/* Atan: the principal arc tangent, -i atanh(iz), with poles at -i and i and cuts beyond them. All classes give the
 * same results. No warnings. */
VmStatus zorsAtan_32fc_A11(const Complex32f* src, Complex32f* dst, int len);
VmStatus zorsAtan_32fc_A21(const Complex32f* src, Complex32f* dst, int len);
VmStatus zorsAtan_32fc_A24(const Complex32f* src, Complex32f* dst, int len);
VmStatus zorsAtan_64fc_A26(const Complex64f* src, Complex64f* dst, int len);
VmStatus zorsAtan_64fc_A50(const Complex64f* src, Complex64f* dst, int len);
VmStatus zorsAtan_64fc_A53(const Complex64f* src, Complex64f* dst, int len);

/* Asinh: the principal inverse hyperbolic sine, with the special values of casinh (C99 Annex G). The cuts lie on the
 * imaginary axis beyond -i and i, where the sign of a zero real part picks the side. All classes give the same
 * results. No warnings. */
VmStatus zorsAsinh_32fc_A11(const Complex32f* src, Complex32f* dst, int len);
VmStatus zorsAsinh_32fc_A21(const Complex32f* src, Complex32f* dst, int len);
VmStatus zorsAsinh_32fc_A24(const Complex32f* src, Complex32f* dst, int len);
VmStatus zorsAsinh_64fc_A26(const Complex64f* src, Complex64f* dst, int len);
VmStatus zorsAsinh_64fc_A50(const Complex64f* src, Complex64f* dst, int len);
VmStatus zorsAsinh_64fc_A53(const Complex64f* src, Complex64f* dst, int len);

/* Acosh: the principal inverse hyperbolic cosine, with the special values of cacosh (C99 Annex G); 0 + i NaN gives
 * (NaN, NaN). The cut lies on the real axis below 1, where the sign of a zero imaginary part picks the side. All
 * classes give the same results. No warnings. */
VmStatus zorsAcosh_32fc_A11(const Complex32f* src, Complex32f* dst, int len);
VmStatus zorsAcosh_32fc_A21(const Complex32f* src, Complex32f* dst, int len);
VmStatus zorsAcosh_32fc_A24(const Complex32f* src, Complex32f* dst, int len);
VmStatus zorsAcosh_64fc_A26(const Complex64f* src, Complex64f* dst, int len);
VmStatus zorsAcosh_64fc_A50(const Complex64f* src, Complex64f* dst, int len);
VmStatus zorsAcosh_64fc_A53(const Complex64f* src, Complex64f* dst, int len);

/* Atanh: the principal inverse hyperbolic tangent, with the special values of catanh (C99 Annex G). The poles -1 and 1
 * give an infinite real part and raise divide-by-zero. The cuts lie on the real axis beyond them, where the sign of a
 * zero imaginary part picks the side. All classes give the same results. No warnings. */
VmStatus zorsAtanh_32fc_A11(const Complex32f* src, Complex32f* dst, int len);
VmStatus zorsAtanh_32fc_A21(const Complex32f* src, Complex32f* dst, int len);
VmStatus zorsAtanh_32fc_A24(const Complex32f* src, Complex32f* dst, int len);
VmStatus zorsAtanh_64fc_A26(const Complex64f* src, Complex64f* dst, int len);
VmStatus zorsAtanh_64fc_A50(const Complex64f* src, Complex64f* dst, int len);
VmStatus zorsAtanh_64fc_A53(const Complex64f* src, Complex64f* dst, int len);

#ifdef __cplusplus
}
#endif

#endif /* ZORVM_H */
