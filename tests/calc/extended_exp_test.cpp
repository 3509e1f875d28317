// The core's extended exponential against correctly rounded values from 60-digit decimal
// arithmetic (data/make_exp_reference.py), against its own steps worked in exact rational
// arithmetic (data/make_exp_steps_reference.py), and its flags at the ends of the range.
#include "calc/extended_exp.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "calc/float_errors.h"
#include "calc/vypocty.h"
#include "tests/calc/named_case.h"

namespace destimer {
namespace {

struct Reference {
  long double x;
  long double exp;  // e^x rounded to nearest extended
};
constexpr Reference References[] = {
#include "tests/calc/data/extended_exp_reference.inc"
};
// The same pairs, the exponential's steps each rounded to extended: the exact result.
constexpr Reference StepReferences[] = {
#include "tests/calc/data/extended_exp_steps_reference.inc"
};

std::string Hex(long double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%La", v);
  return text;
}

// One unit in the last place of a normal positive extended value: 2^(e - 64) for v = f * 2^e,
// 0.5 <= f < 1.
long double UnitInLastPlace(long double v) {
  int exponent = 0;
  std::frexp(v, &exponent);
  return std::ldexp(1.0L, exponent - 64);
}

TEST(ExtendedExp, IsWithinOneUnitInTheLastPlaceOfTheCorrectlyRoundedValue) {
  for (const Reference& r : References) {
    const long double got = ExtendedExp(r.x);
    EXPECT_LE(std::fabs(got - r.exp), UnitInLastPlace(r.exp))
        << "x = " << Hex(r.x) << ": got " << Hex(got) << ", e^x = " << Hex(r.exp);
  }
}

// Bit for bit: a table entry, constant or series term off by less than the unit that the test
// above allows still changes the last bit of some results of its part of the range.
TEST(ExtendedExp, GivesExactlyTheResultOfItsStepsForEveryTableEntry) {
  for (const Reference& r : StepReferences) {
    const long double got = ExtendedExp(r.x);
    EXPECT_EQ(got, r.exp) << "x = " << Hex(r.x) << ": got " << Hex(got) << ", steps give "
                          << Hex(r.exp);
  }
}

TEST(ExtendedExp, OfZeroIsExactlyOne) {
  EXPECT_EQ(ExtendedExp(0.0L), 1.0L);
  EXPECT_EQ(ExtendedExp(-0.0L), 1.0L);
}

struct FlagCase : testing_support::NamedCase {
  long double x;
  long double result;  // compared exactly; NaN matches NaN
  int flags;           // of FE_OVERFLOW | FE_UNDERFLOW | FE_INVALID
};

class ExtendedExpFlags : public testing::TestWithParam<FlagCase> {};

TEST_P(ExtendedExpFlags, RaisesWhatGlibcRaises) {
  const FlagCase& c = GetParam();
  std::feclearexcept(FE_ALL_EXCEPT);
  const long double got = ExtendedExp(c.x);
  const int raised = std::fetestexcept(FE_OVERFLOW | FE_UNDERFLOW | FE_INVALID);
  if (std::isnan(c.result)) {
    EXPECT_TRUE(std::isnan(got)) << Hex(got);
  } else {
    EXPECT_EQ(got, c.result) << Hex(got);
  }
  EXPECT_EQ(raised, c.flags);
}

constexpr long double Infinity = std::numeric_limits<long double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Ends, ExtendedExpFlags,
    testing::Values(
        // ln(LDBL_MAX) = 11356.5234062941439494919310779707648912527...
        FlagCase{{"just_above_ln_of_the_largest"}, 11356.523406294143950L, Infinity, FE_OVERFLOW},
        FlagCase{{"above_the_argument_limit"}, 11357.5L, Infinity, FE_OVERFLOW},
        FlagCase{{"far_above"}, 1e300L, Infinity, FE_OVERFLOW},
        FlagCase{{"plus_infinity"}, Infinity, Infinity, 0},
        FlagCase{{"minus_infinity"}, -Infinity, 0, 0},
        FlagCase{{"far_below"}, -20000.0L, 0, FE_UNDERFLOW},
        FlagCase{{"nan"},
                 std::numeric_limits<long double>::quiet_NaN(),
                 std::numeric_limits<long double>::quiet_NaN(),
                 0},
        // The largest extended below ln(LDBL_MAX), and its e^x correctly rounded (decimal model).
        FlagCase{{"just_below_ln_of_the_largest"},
                 0xB.17217F7D1CF79ABp+10L,
                 0xF.FFFFFFFFFFFCD87p+16380L,
                 0}),
    testing_support::CaseName{});

// The air density's vapour pressure is the core's one exponential: an absurd temperature
// overflows it, and the calculation reports that instead of printing an infinity.
TEST(ExtendedExp, OverflowInTheAirDensityIsReported) {
  std::string text;
  const FloatError error = RunCheckingFloatErrors(
      [&] { CalcAirDensity(LegacyCoefficients, text, 1013.25, 200000, 50); });
  EXPECT_EQ(error, FloatError::overflow) << text;
}

}  // namespace
}  // namespace destimer
