// The conversions between texts and numbers, and the floating-point error check.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "calc/float_errors.h"
#include "calc/vypocty.h"
#include "tests/calc/named_case.h"

namespace destimer {
namespace {

// One table row: its name (the first initializer, which also names the test instance), the text to
// read, whether it must be accepted, and the double it must give; value is compared only when
// valid is true.
struct ParseCase : testing_support::NamedCase {
  const char* text;
  bool valid;
  double value;
};

class ParseNumberTable : public testing::TestWithParam<ParseCase> {};

// Every row, valid or not, lies inside the double range (or below it): reading it raises no error.
TEST_P(ParseNumberTable, AcceptsExactlyTheSyntax) {
  const ParseCase& c = GetParam();
  // Starting at 12345 rather than 0 means a valid row that expects 0, such as "." or "E5", fails
  // if ParseNumber never writes the result.
  double value = 12345;
  bool valid = false;
  // The text goes through CommaToPoint first, so "12,5" reads as 12.5 while "1,000.5" becomes
  // "1.000.5", with two points, and is rejected; the error check covers the parse alone.
  EXPECT_EQ(RunCheckingFloatErrors([&] { valid = ParseNumber(CommaToPoint(c.text), value); }),
            FloatError::none)
      << '"' << c.text << '"';
  // ASSERT rather than EXPECT, so a wrongly accepted or rejected row stops before its value is
  // compared.
  ASSERT_EQ(valid, c.valid) << '"' << c.text << '"';
  if (c.valid) {
    EXPECT_EQ(value, c.value) << '"' << c.text << '"';
  }
}

// 10^4699 x 10^-4940: the scaling by 10^-4940 lies beyond the extended range and is done in two
// steps, 10^-4932 and then 10^-8; only a mantissa of more than 4,600 digits leaves a double above
// 0.
const std::string longMantissa = "1" + std::string(4699, '0') + "e-4940";

// Accepted rows show that an empty mantissa counts as 0 ("." and ".e3"), that exponent digits may
// have any number of leading zeros, and that underflow gives 0; rejected rows show that only
// spaces are skipped and only before the sign (tab, trailing or embedded blanks fail).
INSTANTIATE_TEST_SUITE_P(
    Syntax, ParseNumberTable,
    testing::Values(
        ParseCase{"point", "12.5", true, 12.5}, ParseCase{"comma", "12,5", true, 12.5},
        ParseCase{"leading_blanks", "   12.5", true, 12.5}, ParseCase{"plus", "+12.5", true, 12.5},
        ParseCase{"minus", "-12.5", true, -12.5}, ParseCase{"no_integer_digits", ".5", true, 0.5},
        ParseCase{"no_decimals", "5.", true, 5}, ParseCase{"lone_point", ".", true, 0},
        ParseCase{"exponent", "1.5e3", true, 1500},
        ParseCase{"negative_exponent", "5E-2", true, 0.05},
        ParseCase{"exponent_without_mantissa", "E5", true, 0},
        ParseCase{"point_and_exponent", ".e3", true, 0},
        ParseCase{"blanks_before_sign", "  -7", true, -7},
        ParseCase{"many_leading_zeros", "000000000000000000000000042", true, 42},
        ParseCase{"long_exponent_digits", "1e0000000000000000000000000002", true, 100},
        ParseCase{"tiny_becomes_zero", "1e-400", true, 0},
        ParseCase{"subnormal", "4.9406564584124654e-324", true,
                  std::numeric_limits<double>::denorm_min()},
        ParseCase{"huge_negative_exponent", "1e-99999999999999999999", true, 0},
        ParseCase{"long_mantissa_scaled_down_in_two_steps", longMantissa.c_str(), true, 1e-241},
        // 134561288349335 / 10^22, both exact in extended precision: one rounding to the double.
        ParseCase{"small_coefficient", "1.34561288349335e-8", true, 1.34561288349335e-8},
        ParseCase{"empty", "", false, 0}, ParseCase{"blanks_only", "   ", false, 0},
        ParseCase{"lone_minus", "-", false, 0}, ParseCase{"lone_plus", "+", false, 0},
        ParseCase{"blanks_and_sign", "  -", false, 0},
        ParseCase{"trailing_blank", "12.5 ", false, 0},
        ParseCase{"embedded_blank", "1 000", false, 0}, ParseCase{"two_points", "1..5", false, 0},
        ParseCase{"three_groups", "1.5.3", false, 0},
        ParseCase{"thousands_comma", "1,000.5", false, 0},
        ParseCase{"double_sign", "--1", false, 0}, ParseCase{"blank_after_sign", "- 1", false, 0},
        ParseCase{"bare_exponent", "5e", false, 0},
        ParseCase{"signed_bare_exponent", "5e+", false, 0}, ParseCase{"lone_e", "e", false, 0},
        ParseCase{"dollar", "$10", false, 0}, ParseCase{"hexadecimal", "0x10", false, 0},
        ParseCase{"letter_after", "1.5x", false, 0}, ParseCase{"tab_before", "\t1", false, 0},
        ParseCase{"huge_but_invalid", "1e5000x", false, 0},
        ParseCase{"infinity_word", "inf", false, 0}, ParseCase{"nan_word", "nan", false, 0}),
    testing_support::CaseName());

// EXPECT_EQ alone would pass for +0 too, since -0.0 == 0.0; only signbit tells the two apart.
TEST(ParseNumber, MinusZeroIsNegativeZero) {
  double value = 1;
  ASSERT_TRUE(ParseNumber("-0", value));
  EXPECT_EQ(value, 0.0);
  EXPECT_TRUE(std::signbit(value));
}

// An out-of-range value is still valid syntax: ParseNumber returns true and the overflow shows up
// only as a raised flag. The magnitude of "-1.8e308" exceeds the double maximum of about
// 1.7977e308.
TEST(ParseNumber, ValueTooLargeRaisesOverflowNotFailure) {
  double value = 0;
  bool valid = false;
  EXPECT_EQ(RunCheckingFloatErrors([&] { valid = ParseNumber("1e400", value); }),
            FloatError::overflow);
  EXPECT_TRUE(valid);
  EXPECT_EQ(RunCheckingFloatErrors([&] { valid = ParseNumber("-1.8e308", value); }),
            FloatError::overflow);
}

// "1e5000x" fails the syntax check, so its huge exponent never reaches the arithmetic. "1e-400" is
// valid and fades to 0, and that fading is expected to raise no error either.
TEST(ParseNumber, InvalidTextRaisesNoFlag) {
  double value = 0;
  EXPECT_EQ(RunCheckingFloatErrors([&] { ParseNumber("1e5000x", value); }), FloatError::none);
  EXPECT_EQ(RunCheckingFloatErrors([&] { ParseNumber("1e-400", value); }), FloatError::none);
}

// 9007199254740993 is 2^53 + 1. Summed digit by digit in a 64-bit significand it stays exact, and
// one division by 10^16 rounds it once; summing in double would already have lost the final 1.
TEST(ParseNumber, DigitsAccumulateInExtendedPrecision) {
  // 2^53 + 1 is not a double, but it is exact in extended precision; with the decimals scaled off
  // afterwards the value rounds once to the nearest double.
  double value = 0;
  ASSERT_TRUE(ParseNumber("9007199254740993e-16", value));
  EXPECT_EQ(value, 0.9007199254740993);
}

// Each text is checked against strtod for k from 0 to 27, the whole range where the power of ten
// is exact in extended precision.
TEST(ParseNumber, ExactPowersOfTenGiveTheNearestDouble) {
  // 10^k is exact in extended precision up to k = 27, so 1eK and 1e-K each round once to a double:
  // the nearest, which the C library's correctly rounded strtod gives too.
  for (int k = 0; k <= 27; ++k) {
    // Both signs of the exponent, e.g. "1e5" and "1e-5".
    for (const std::string& text : {"1e" + std::to_string(k), "1e-" + std::to_string(k)}) {
      double value = 0;
      ASSERT_TRUE(ParseNumber(text, value)) << text;
      EXPECT_EQ(value, std::strtod(text.c_str(), nullptr)) << text;
    }
  }
}

// Every comma is replaced, not just the first, and all other characters are kept; an empty text
// stays empty.
TEST(CommaToPoint, ReplacesEveryCommaAndKeepsTheRest) {
  EXPECT_EQ(CommaToPoint("1,000,5 x"), "1.000.5 x");
  EXPECT_EQ(CommaToPoint(""), "");
}

struct FixedCase : testing_support::NamedCase {
  double x;
  int decimals;
  const char* text;
};

class FixedTextTable : public testing::TestWithParam<FixedCase> {};

// The expected text is compared exactly, including the leading blank of a positive exponent form.
TEST_P(FixedTextTable, WritesTheRoundedText) {
  const FixedCase& c = GetParam();
  EXPECT_EQ(FixedText(c.x, c.decimals), c.text);
}

// Ties round half away from zero on the decimal expansion of the double: 0.25 gives "0.3", yet the
// double nearest 0.35 lies just below it and gives "0.3". A negative value that rounds to zero
// keeps its sign. From 2^120 (about 1.33e36) up the text is the exponent form; 1e36 is below 2^120
// and is written in full, 18 significant digits followed by zeros.
INSTANTIATE_TEST_SUITE_P(
    Rounding, FixedTextTable,
    testing::Values(
        FixedCase{"quarter_up", 0.25, 1, "0.3"}, FixedCase{"three_quarters_up", 0.75, 1, "0.8"},
        FixedCase{"negative_exact", -1.5, 1, "-1.5"}, FixedCase{"carry_to_integer", 0.99, 1, "1.0"},
        FixedCase{"carry_adds_digit", 9.99, 1, "10.0"},
        FixedCase{"negative_rounds_to_zero", -0.01, 1, "-0.0"},
        FixedCase{"negative_zero", -0.0, 1, "-0.0"}, FixedCase{"zero", 0.0, 1, "0.0"},
        FixedCase{"hundred", 100, 1, "100.0"}, FixedCase{"double_below_0_35", 0.35, 1, "0.3"},
        FixedCase{"double_above_0_45", 0.45, 1, "0.5"}, FixedCase{"no_decimals_half", 2.5, 0, "3"},
        FixedCase{"no_decimals_small_half", 0.5, 0, "1"},
        FixedCase{"two_decimals", 998.20123, 2, "998.20"},
        FixedCase{"eight_decimals", 0.00100180, 8, "0.00100180"},
        FixedCase{"small_value", 1e-300, 2, "0.00"},
        FixedCase{"exponent_form", 1e40, 2, " 1.0E+0040"},
        FixedCase{"exponent_form_negative", -1e40, 5, "-1.0E+0040"},
        FixedCase{"exponent_form_small", 1.4e36, 0, " 1.4E+0036"},
        FixedCase{"exponent_form_carry", 9.96e100, 2, " 1.0E+0101"},
        FixedCase{"exponent_form_max", 1.7976931348623157e308, 2, " 1.8E+0308"},
        // The third significant digit is 5: half rounds away from zero.
        FixedCase{"exponent_form_half_up", 1.25e40, 2, " 1.3E+0040"},
        FixedCase{"exponent_form_from_2_120", 0x1p120, 2, " 1.3E+0036"},
        FixedCase{"in_full_below_2_120", 1e36, 2, "1000000000000000040000000000000000000.00"}),
    testing_support::CaseName());

// Positive infinity gets a leading blank, like positive exponent forms; this quiet NaN gives "NAN"
// with no sign.
TEST(FixedText, NonFiniteValuesGiveATextAndNoCrash) {
  EXPECT_EQ(FixedText(std::numeric_limits<double>::infinity(), 2), " INF");
  EXPECT_EQ(FixedText(-std::numeric_limits<double>::infinity(), 2), "-INF");
  EXPECT_EQ(FixedText(std::numeric_limits<double>::quiet_NaN(), 2), "NAN");
}

// decimals comes before x, in the same order as RoundToText's parameters.
struct RoundUpCase : testing_support::NamedCase {
  int decimals;
  double x;
  const char* text;
};

class RoundToTextTable : public testing::TestWithParam<RoundUpCase> {};

// Judging by the reference form, |x| is scaled by 10^(decimals+1), rounded to an integer n, and
// given 5 more unless n ends in 0, then written with half-up rounding. For 0.41 at 1 decimal, n =
// 41, plus 5 is 46, giving "0.5"; for 0.1234504 at 5, n = 123450 ends in 0 and stays, giving
// "0.12345". For -0.001, n = 0 and 0 - 0 is +0, which is why the sign is lost.
TEST_P(RoundToTextTable, RoundsUpUnlessTheExtraPlaceIsZero) {
  const RoundUpCase& c = GetParam();
  EXPECT_EQ(RoundToText(c.decimals, c.x), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Rounding, RoundToTextTable,
    testing::Values(RoundUpCase{"exact", 1, 0.4, "0.4"}, RoundUpCase{"one_above", 1, 0.41, "0.5"},
                    RoundUpCase{"four_above", 1, 0.44, "0.5"}, RoundUpCase{"half", 1, 0.45, "0.5"},
                    RoundUpCase{"six_above", 1, 0.46, "0.5"}, RoundUpCase{"carry", 1, 0.96, "1.0"},
                    RoundUpCase{"small", 1, 0.01, "0.1"}, RoundUpCase{"negative", 1, -0.41, "-0.5"},
                    RoundUpCase{"negative_to_zero_loses_sign", 1, -0.001, "0.0"},
                    RoundUpCase{"five_places_exact", 5, 0.4, "0.40000"},
                    RoundUpCase{"five_places_up", 5, 0.123451, "0.12346"},
                    RoundUpCase{"sixth_place_rounds_to_zero", 5, 0.1234504, "0.12345"}),
    testing_support::CaseName());

// 1e300 × 10^6 does not fit in 64 bits and NaN has no integer, so the rounding step raises
// invalidOperation for both.
TEST(RoundToText, OutOfIntegerRangeIsAnInvalidOperation) {
  EXPECT_EQ(RunCheckingFloatErrors([] { RoundToText(5, 1e300); }), FloatError::invalidOperation);
  EXPECT_EQ(RunCheckingFloatErrors([] { RoundToText(5, std::nan("")); }),
            FloatError::invalidOperation);
}

// volatile keeps each operation at run time, inside the lambda, so its flag is raised while the
// check runs rather than being folded away during compilation.
TEST(FloatErrors, NamesTheFirstErrorInTheReportsWords) {
  volatile double zero = 0;
  volatile double big = 1e308;
  EXPECT_EQ(RunCheckingFloatErrors([&] { big = big * 10; }), FloatError::overflow);
  EXPECT_EQ(RunCheckingFloatErrors([&] { big = 1 / zero; }), FloatError::divisionByZero);
  EXPECT_EQ(RunCheckingFloatErrors([&] { big = zero / zero; }), FloatError::invalidOperation);
  EXPECT_EQ(RunCheckingFloatErrors([] {}), FloatError::none);
  EXPECT_EQ(FloatErrorMessage(FloatError::overflow), "Floating point overflow");
  EXPECT_EQ(FloatErrorMessage(FloatError::divisionByZero), "Floating point division by zero");
  EXPECT_EQ(FloatErrorMessage(FloatError::invalidOperation), "Invalid floating point operation");
}

// The invalid operation is raised first, yet the overflow that follows is the one reported.
TEST(FloatErrors, OverflowWinsWhenSeveralAreRaised) {
  volatile double zero = 0;
  volatile double big = 1e308;
  EXPECT_EQ(RunCheckingFloatErrors([&] {
              volatile double invalid = zero / zero;
              (void)invalid;
              big = big * 10;
            }),
            FloatError::overflow);
}

}  // namespace
}  // namespace destimer
