// The exponential in extended precision, the same bits on every platform.
//
// The C libraries' expl differ: MinGW's differs from glibc's in the last bit for about one
// argument in six (enough to change a printed digit after narrowing), and returns infinity on
// overflow without raising the overflow flag. The core uses this one instead, built from additions
// and multiplications only, so that its result depends on nothing but the x87 arithmetic.
#pragma once

namespace destimer {

// e^x for a long double x (dimensionless), within one unit in the last place (64-bit significand)
// for results in the normal range; x = 0 gives exactly 1.
// Failure, as glibc's expl: above ln(LDBL_MAX) ~ 11356.52 the result is +infinity and the overflow
// flag is raised; far below ln(LDBL_TRUE_MIN) ~ -11355.14 - 44.4 it is +0 with the underflow flag;
// exp(+inf) = +inf and exp(-inf) = +0 raise nothing; a NaN gives a NaN.
// Requires 64-bit precision, rounding to nearest (SetExtendedPrecision).
long double ExtendedExp(long double x);

}  // namespace destimer
