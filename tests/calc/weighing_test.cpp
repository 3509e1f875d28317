// Weighing in air (pages 1A-5, 1A-6) and water (pages 1A-7, 1A-8).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "calc/float_errors.h"
#include "calc/vypocty.h"
#include "tests/calc/named_case.h"

namespace destimer {
namespace {

// One case of a calculation that writes a single text: a, b and c are its arguments in the order
// given above each instantiation (c stays 0 for the two-argument buoyancy factor), ok is the
// expected return value and text the expected output, which the cases show as "-" on every
// rejection.
struct OneTextCase : testing_support::NamedCase {
  double a;
  double b;
  double c;
  bool ok;
  const char* text;
};

// Each OneTextCase becomes its own test, named through testing_support::CaseName().
class CalcBuoyancyFactorTable : public testing::TestWithParam<OneTextCase> {};

TEST_P(CalcBuoyancyFactorTable, GivesFaOrRejects) {
  const OneTextCase& c = GetParam();
  std::string text;
  // Density a and air density b go in with LegacyCoefficients. Both the return value and the text
  // are checked, so a rejection must also leave "-" behind, not just return false.
  EXPECT_EQ(CalcBuoyancyFactor(LegacyCoefficients, text, c.a, c.b), c.ok);
  EXPECT_EQ(text, c.text);
}

// density, air density
INSTANTIATE_TEST_SUITE_P(
    Page1A5, CalcBuoyancyFactorTable,
    testing::Values(OneTextCase{"water", 1000, 1.2, 0, true, "1.0010500"},
                    OneTextCase{"ethanol", 789.24, 1.2, 0, true, "1.0013705"},
                    OneTextCase{"as_dense_as_the_weights", 8000, 1.3, 0, true, "1.0000000"},
                    // 1.00000004064: weights of 8001 kg/m3 would take it over 1.00000005.
                    OneTextCase{"a_little_lighter_than_the_weights", 7998, 1.3, 0, true,
                                "1.0000000"},
                    OneTextCase{"as_dense_as_air", 1.2, 1.2, 0, true, "1.9998500"},
                    OneTextCase{"lowest_air", 1000, 1, 0, true, "1.0008750"},
                    OneTextCase{"air_just_below_extended_bound", 1000, std::nextafter(1.3001, 0.0),
                                0, true, "1.0011376"},
                    OneTextCase{"air_typed_1_3001_is_above_the_bound", 1000, 1.3001, 0, false, "-"},
                    OneTextCase{"air_below", 1000, std::nextafter(1.0, 0.0), 0, false, "-"},
                    OneTextCase{"density_zero", 0, 1.2, 0, false, "-"},
                    OneTextCase{"density_negative", -5, 1.2, 0, false, "-"}),
    testing_support::CaseName());

// A subnormal density of 1e-320 makes the calculation raise the overflow flag, and
// RunCheckingFloatErrors reports it. This is checked apart from the table because its text is not
// compared.
TEST(CalcBuoyancyFactor, TinyDensityOverflows) {
  std::string text;
  EXPECT_EQ(
      RunCheckingFloatErrors([&] { CalcBuoyancyFactor(LegacyCoefficients, text, 1e-320, 1.2); }),
      FloatError::overflow);
}

class CalcAirDensityTable : public testing::TestWithParam<OneTextCase> {};

// Pressure a, temperature b and humidity c go to CalcAirDensity. The cases accept -273.15 °C,
// which yields a huge density text, and 100 °C saturated, which yields a negative one; the checked
// bound is on the input, not on the result.
TEST_P(CalcAirDensityTable, GivesTheDensityOfMoistAirOrRejects) {
  const OneTextCase& c = GetParam();
  std::string text;
  EXPECT_EQ(CalcAirDensity(LegacyCoefficients, text, c.a, c.b, c.c), c.ok);
  EXPECT_EQ(text, c.text);
}

// pressure, temperature, humidity
INSTANTIATE_TEST_SUITE_P(
    Page1A6, CalcAirDensityTable,
    testing::Values(
        OneTextCase{"standard_half_humid", 1013.25, 20, 50, true, "1.1993"},
        OneTextCase{"dry", 1000, 20, 0, true, "1.1888"},
        OneTextCase{"hot_and_saturated_is_negative", 850, 100, 100, true, "-0.2705"},
        OneTextCase{"cold_and_saturated", 1050, -10, 100, true, "1.3886"},
        OneTextCase{"absolute_zero_typed_is_just_above_the_bound", 1000, -273.15, 50, true,
                    "15330407099555080.0000"},
        OneTextCase{"below_absolute_zero", 1000, -273.16, 50, false, "-"},
        OneTextCase{"pressure_below", std::nextafter(850.0, 0.0), 20, 50, false, "-"},
        OneTextCase{"pressure_above", std::nextafter(1050.0, 2000.0), 20, 50, false, "-"},
        OneTextCase{"humidity_below", 1000, 20, -1e-300, false, "-"},
        OneTextCase{"humidity_above", 1000, 20, std::nextafter(100.0, 101.0), false, "-"}),
    testing_support::CaseName());

// Both ends of the pressure range (850, 1050) and of humidity (0, 100) are accepted at 20 °C. The
// table's nextafter cases, one representable step outside each end, are rejected, so the ranges
// are closed.
TEST(CalcAirDensity, BoundsAreInclusive) {
  std::string text;
  for (double pressure : {850.0, 1050.0}) {
    for (double humidity : {0.0, 100.0}) {
      EXPECT_TRUE(CalcAirDensity(LegacyCoefficients, text, pressure, 20, humidity))
          << pressure << ' ' << humidity;
    }
  }
}

// A temperature of 20000 °C is not a range rejection the test looks at. It checks only that the
// overflow flag is raised while computing.
TEST(CalcAirDensity, ExtremeTemperatureOverflows) {
  std::string text;
  EXPECT_EQ(
      RunCheckingFloatErrors([&] { CalcAirDensity(LegacyCoefficients, text, 1000, 20000, 50); }),
      FloatError::overflow);
}

// Like OneTextCase, but for calculations that write two texts: first and second are the expected
// outputs in the order the call takes them.
struct TwoTextCase : testing_support::NamedCase {
  double a;
  double b;
  double c;
  bool ok;
  const char* first;
  const char* second;
};

class CalcWaterVolumeTable : public testing::TestWithParam<TwoTextCase> {};

TEST_P(CalcWaterVolumeTable, GivesKwAndTheVolumeOrRejects) {
  const TwoTextCase& c = GetParam();
  std::string kw;
  std::string volume;
  // Air density a, water temperature b and mass c give kw and the volume. The one_kilogram and
  // 1000-kilogram cases share kw 1.002856 but give 1.00 and 1002.86, so the volume uses the
  // unrounded factor, not the printed one. A mass of -0.0 is accepted and printed "-0.00".
  EXPECT_EQ(CalcWaterVolume(LegacyCoefficients, kw, volume, c.a, c.b, c.c), c.ok);
  EXPECT_EQ(kw, c.first);
  EXPECT_EQ(volume, c.second);
}

// air density, water temperature, mass
INSTANTIATE_TEST_SUITE_P(
    Page1A7, CalcWaterVolumeTable,
    testing::Values(
        TwoTextCase{"one_kilogram", 1.2, 20, 1, true, "1.002856", "1.00"},
        TwoTextCase{"volume_from_unrounded_kw", 1.2, 20, 1000, true, "1.002856", "1002.86"},
        TwoTextCase{"densest_water", 1, 4, 250.5, true, "1.000906", "250.73"},
        TwoTextCase{"warmest_water", 1.3, 40, 10, true, "1.009004", "10.09"},
        TwoTextCase{"freezing_water", 1.2, 0, 1000, true, "1.001213", "1001.21"},
        TwoTextCase{"zero_mass", 1.2, 20, 0, true, "1.002856", "0.00"},
        TwoTextCase{"minus_zero_mass", 1.2, 20, -0.0, true, "1.002856", "-0.00"},
        TwoTextCase{"air_typed_1_30001_is_above_the_bound", 1.30001, 20, 1, false, "-", "-"},
        TwoTextCase{"air_just_below_the_bound", std::nextafter(1.30001, 0.0), 20, 1, true,
                    "1.002944", "1.00"},
        TwoTextCase{"air_below", 0.99, 20, 1, false, "-", "-"},
        TwoTextCase{"negative_mass", 1.2, 20, -1e-300, false, "-", "-"},
        TwoTextCase{"water_below_0", 1.2, std::nextafter(0.0, -1.0), 1, false, "-", "-"},
        TwoTextCase{"water_above_40", 1.2, std::nextafter(40.0, 41.0), 1, false, "-", "-"}),
    testing_support::CaseName());

// The largest double as mass passes the range checks but overflows when multiplied by kw, which
// RunCheckingFloatErrors reports.
TEST(CalcWaterVolume, HugeMassOverflows) {
  std::string kw;
  std::string volume;
  EXPECT_EQ(RunCheckingFloatErrors([&] {
              CalcWaterVolume(LegacyCoefficients, kw, volume, 1.2, 20,
                              std::numeric_limits<double>::max());
            }),
            FloatError::overflow);
}

class CalcWaterDensityTable : public testing::TestWithParam<TwoTextCase> {};

TEST_P(CalcWaterDensityTable, GivesDensityAndSpecificVolumeOrRejects) {
  const TwoTextCase& c = GetParam();
  std::string density;
  std::string specificVolume;
  // Only the temperature a is read. b and c are left at 0 in the cases below.
  EXPECT_EQ(CalcWaterDensity(LegacyCoefficients, density, specificVolume, c.a), c.ok);
  EXPECT_EQ(density, c.first);
  EXPECT_EQ(specificVolume, c.second);
}

// Water temperatures 0 to 40 °C are accepted inclusively. Each value one representable step
// outside is rejected with "-" in both texts.
INSTANTIATE_TEST_SUITE_P(
    Page1A8, CalcWaterDensityTable,
    testing::Values(TwoTextCase{"freezing", 0, 0, 0, true, "999.84", "0.00100016"},
                    TwoTextCase{"densest", 4, 0, 0, true, "999.97", "0.00100003"},
                    TwoTextCase{"reference", 20, 0, 0, true, "998.20", "0.00100180"},
                    TwoTextCase{"warmest", 40, 0, 0, true, "992.21", "0.00100785"},
                    TwoTextCase{"below", std::nextafter(0.0, -1.0), 0, 0, false, "-", "-"},
                    TwoTextCase{"above", std::nextafter(40.0, 41.0), 0, 0, false, "-", "-"}),
    testing_support::CaseName());

}  // namespace
}  // namespace destimer
