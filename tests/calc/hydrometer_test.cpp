// Page 1B-1: hydrometer reading to volume concentration by bisection on the density formula.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calc/float_errors.h"
#include "calc/vypocty.h"
#include "tests/calc/named_case.h"

namespace destimer {
namespace {

// Table row for a hydrometer reading and its temperature. text is the expected strength, or "-"
// when none is found or the input is rejected.
struct HydrometerCase : testing_support::NamedCase {
  double reading;
  double temperature;
  bool ok;
  const char* text;
};

class CalcHydrometerTable : public testing::TestWithParam<HydrometerCase> {};

// Expected strengths worked out by solving the density formula in exact rational arithmetic.
TEST_P(CalcHydrometerTable, FindsTheStrengthOrSaysThereIsNone) {
  const HydrometerCase& c = GetParam();
  // Seeding with "unchanged" separates two outcomes. A true result with "-" means the reading was
  // accepted but no strength fits. A false result with "-" means the input was rejected.
  std::string text = "unchanged";
  EXPECT_EQ(CalcHydrometer(LegacyCoefficients, text, c.reading, c.temperature), c.ok);
  EXPECT_EQ(text, c.text);
}

// The accepted readings form two windows, [780, 830] and [980, 1000]; 900 falls between them and
// is rejected. The 0 to 30 degree temperature limit is applied only in the weak window, so strong
// readings at -5 and 50 still give strengths. Readings outside the formula's range, lighter than
// ethanol or denser than water, return true with "-". A NaN reading is rejected.
INSTANTIATE_TEST_SUITE_P(
    Page1B1, CalcHydrometerTable,
    testing::Values(
        HydrometerCase{"strong_15", 810, 15, true, "96.40"},
        HydrometerCase{"strong_20", 800, 20, true, "97.75"},
        HydrometerCase{"weak_10", 985, 10, true, "11.20"},
        HydrometerCase{"weak_25", 995, 25, true, "1.45"},
        HydrometerCase{"strong_below_freezing_is_not_tested", 830, -5, true, "95.54"},
        HydrometerCase{"strong_far_above_30_is_not_tested", 810, 50, true, "87.71"},
        HydrometerCase{"pure_ethanol_20", 789.24, 20, true, "100.00"},
        // Within the tolerance of the formula's pure ethanol (789.2364233) at once: the search
        // stops at 100 % by mass, not above it, and the strength is 789.2364233 / 789.24 x 100.
        HydrometerCase{"exactly_pure_ethanol_20", 789.2364, 20, true, "100.00"},
        HydrometerCase{"just_below_water_20", 998.2, 20, true, "0.00"},
        HydrometerCase{"lighter_than_ethanol_20", 789, 20, true, "-"},
        HydrometerCase{"lightest_reading_20", 780, 20, true, "-"},
        HydrometerCase{"lighter_than_ethanol_0", 800, 0, true, "-"},
        HydrometerCase{"lighter_than_ethanol_at_minus_20", 780, -20, true, "-"},
        HydrometerCase{"denser_than_water_0", 1000, 0, true, "-"},
        HydrometerCase{"denser_than_water_20", 1000, 20, true, "-"},
        HydrometerCase{"denser_than_water_30", 1000, 30, true, "-"},
        HydrometerCase{"between_windows", 900, 20, false, "-"},
        HydrometerCase{"below_strong_window", std::nextafter(780.0, 0.0), 20, false, "-"},
        HydrometerCase{"above_strong_window", std::nextafter(830.0, 1000.0), 20, false, "-"},
        HydrometerCase{"below_weak_window", std::nextafter(980.0, 0.0), 20, false, "-"},
        HydrometerCase{"above_weak_window", std::nextafter(1000.0, 2000.0), 20, false, "-"},
        HydrometerCase{"weak_too_cold", 990, std::nextafter(0.0, -1.0), false, "-"},
        HydrometerCase{"weak_too_warm", 990, std::nextafter(30.0, 31.0), false, "-"},
        HydrometerCase{"nan_reading", std::nan(""), 20, false, "-"}),
    testing_support::CaseName());

// At a temperature of 1e300 the density formula overflows. The search still ends and returns true,
// and the overflow flag is what reports the fault.
TEST(CalcHydrometer, TemperatureBeyondTheDoubleRangeIsAnOverflowNotAHang) {
  std::string text;
  bool ok = false;
  EXPECT_EQ(
      RunCheckingFloatErrors([&] { ok = CalcHydrometer(LegacyCoefficients, text, 810, 1e300); }),
      FloatError::overflow);
  EXPECT_TRUE(ok);
}

}  // namespace
}  // namespace destimer
