// The density formula and the conversions between mass fraction and volume concentration.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "calc/vypocty.h"
#include "tests/calc/named_case.h"

namespace destimer {
namespace {

TEST(MixtureDensity, WaterAtTwentyDegreesIsTheConstantTerm) {
  EXPECT_EQ(MixtureDensity(LegacyCoefficients, 0, 20), 998.20123);
}

TEST(MixtureDensity, PureEthanolAtTwentyDegreesIsTheSumOfTheATerms) {
  // 789.236423299955 to 15 digits, but three units in the last place below the double of that
  // literal, which the backward conversion holds as its constant.
  EXPECT_EQ(MixtureDensity(LegacyCoefficients, 1, 20), 0x1.8a9e431e62a8bp+9);
  EXPECT_EQ(
      std::nextafter(
          std::nextafter(std::nextafter(MixtureDensity(LegacyCoefficients, 1, 20), 1000.0), 1000.0),
          1000.0),
      789.236423299955);
}

TEST(MixtureDensity, WaterIsDensestNearFourDegrees) {
  const double at4 = MixtureDensity(LegacyCoefficients, 0, 4);
  EXPECT_GT(at4, MixtureDensity(LegacyCoefficients, 0, 0));
  EXPECT_GT(at4, MixtureDensity(LegacyCoefficients, 0, 3));
  EXPECT_GT(at4, MixtureDensity(LegacyCoefficients, 0, 5));
  EXPECT_GT(MixtureDensity(LegacyCoefficients, 0, 0), MixtureDensity(LegacyCoefficients, 0, -20));
  EXPECT_GT(MixtureDensity(LegacyCoefficients, 0, 20), MixtureDensity(LegacyCoefficients, 0, 40));
}

TEST(PowerN, MultipliesRepeatedlyAndIsOneForNoFactors) {
  EXPECT_EQ(PowerN(0, 7.5), 1);
  EXPECT_EQ(PowerN(-1, 7.5), 1);
  EXPECT_EQ(PowerN(0, std::numeric_limits<double>::quiet_NaN()), 1);
  EXPECT_EQ(PowerN(3, -2), -8);
  EXPECT_EQ(PowerN(11, 0.5), 1.0 / 2048);
}

TEST(DensityTerms, VanishWhereTheirVariableDoes) {
  EXPECT_EQ(DensityTermA(LegacyCoefficients, 0), 0);
  EXPECT_EQ(DensityTermB(LegacyCoefficients, 20), 0);
  EXPECT_EQ(DensityTermC(LegacyCoefficients, 0.5, 20), 0);
  EXPECT_EQ(DensityTermC(LegacyCoefficients, 0, 35), 0);
}

struct DensityCase : testing_support::NamedCase {
  double massFractionPercent;
  double temperature;
  bool ok;
  const char* text;
};

class CalcMixtureDensityTable : public testing::TestWithParam<DensityCase> {};

// Expected texts worked out from the formula in exact rational arithmetic.
TEST_P(CalcMixtureDensityTable, GivesTheDensityOrRejects) {
  const DensityCase& c = GetParam();
  std::string text = "unchanged";
  EXPECT_EQ(CalcMixtureDensity(LegacyCoefficients, text, c.massFractionPercent, c.temperature),
            c.ok);
  EXPECT_EQ(text, c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Page1A1, CalcMixtureDensityTable,
    testing::Values(DensityCase{"water_20", 0, 20, true, "998.20"},
                    DensityCase{"ethanol_20", 100, 20, true, "789.24"},
                    DensityCase{"forty_percent_20", 40, 20, true, "935.14"},
                    DensityCase{"half_15", 50, 15, true, "917.71"},
                    DensityCase{"strong_lowest_temperature", 96.5, -20, true, "833.31"},
                    DensityCase{"weak_highest_temperature", 10, 40, true, "974.78"},
                    DensityCase{"water_4", 0, 4, true, "999.97"},
                    DensityCase{"minus_zero_is_water", -0.0, 4, true, "999.97"},
                    DensityCase{"temperature_below", 50, std::nextafter(-20.0, -21.0), false, "-"},
                    DensityCase{"temperature_above", 50, std::nextafter(40.0, 41.0), false, "-"},
                    DensityCase{"fraction_below", std::nextafter(0.0, -1.0), 20, false, "-"},
                    DensityCase{"fraction_above", std::nextafter(100.0, 101.0), 20, false, "-"},
                    DensityCase{"nan_temperature", 50, std::nan(""), false, "-"},
                    DensityCase{"infinite_fraction", std::numeric_limits<double>::infinity(), 20,
                                false, "-"}),
    testing_support::CaseName());

struct ConversionCase : testing_support::NamedCase {
  double input;
  bool ok;
  const char* text;
};

class CalcVolumeConcentrationTable : public testing::TestWithParam<ConversionCase> {};

TEST_P(CalcVolumeConcentrationTable, ConvertsForwardOrRejects) {
  const ConversionCase& c = GetParam();
  std::string text;
  EXPECT_EQ(CalcVolumeConcentration(LegacyCoefficients, text, c.input), c.ok);
  EXPECT_EQ(text, c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Page1A2, CalcVolumeConcentrationTable,
    testing::Values(ConversionCase{"zero", 0, true, "0.00"},
                    ConversionCase{"pure_ethanol_a_little_below_100", 100, true, "100.00"},
                    ConversionCase{"forty", 40, true, "47.39"},
                    ConversionCase{"half", 50, true, "57.89"},
                    ConversionCase{"strong", 87.5, true, "91.40"},
                    // 13.66508..., which an ethanol density of 789.25 would take below 13.665.
                    ConversionCase{"eleven", 11, true, "13.67"},
                    ConversionCase{"minus_zero", -0.0, true, "-0.00"},
                    ConversionCase{"below", std::nextafter(0.0, -1.0), false, "-"},
                    ConversionCase{"above", std::nextafter(100.0, 101.0), false, "-"}),
    testing_support::CaseName());

class CalcMassFractionTable : public testing::TestWithParam<ConversionCase> {};

TEST_P(CalcMassFractionTable, ConvertsBackwardOrRejects) {
  const ConversionCase& c = GetParam();
  std::string text;
  EXPECT_EQ(CalcMassFraction(LegacyCoefficients, text, c.input), c.ok);
  EXPECT_EQ(text, c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Page1A3, CalcMassFractionTable,
    testing::Values(ConversionCase{"zero", 0, true, "0.00"},
                    ConversionCase{"hundred", 100, true, "100.00"},
                    ConversionCase{"strong", 96, true, "93.84"},
                    ConversionCase{"minus_zero", -0.0, true, "-0.00"},
                    ConversionCase{"below", std::nextafter(0.0, -1.0), false, "-"},
                    ConversionCase{"above", std::nextafter(100.0, 101.0), false, "-"}),
    testing_support::CaseName());

TEST(MassFractionFromVolume, EndsAreExactAfterOneIteration) {
  EXPECT_EQ(MassFractionFromVolume(LegacyCoefficients, 0), 0);
  // The formula's own pure-ethanol density against the constant three units above it.
  EXPECT_EQ(MassFractionFromVolume(LegacyCoefficients, 100), 0x1.9000000000003p+6);
}

TEST(MassFractionFromVolume, StopsWithinTheToleranceOfTheFixedPoint) {
  // Each iteration shrinks the distance to the solution by at least 0.4, so an estimate whose next
  // step moves less than 0.0005 lies within 0.001 of the solution; and the forward conversion of
  // the estimate comes back to the concentration within the same bound (it uses 789.24, not the
  // formula's 789.2364, hence the small allowance).
  for (double phi = 0; phi <= 100; phi += 0.25) {
    const double w = MassFractionFromVolume(LegacyCoefficients, phi);
    const double next = 789.236423299955 / MixtureDensity(LegacyCoefficients, w * 0.01, 20) * phi;
    EXPECT_LT(std::fabs(next - w), 0.0005) << phi;
    EXPECT_GE(w, 0) << phi;
    if (phi < 100) {
      EXPECT_LE(w, phi) << phi;  // ethanol is lighter than the mixture
    }
  }
}

TEST(MassFractionFromVolume, ReturnsOnInputsOutsideItsRange) {
  // Callers test the range first; these only must not hang.
  EXPECT_TRUE(std::isnan(
      MassFractionFromVolume(LegacyCoefficients, std::numeric_limits<double>::quiet_NaN())));
  MassFractionFromVolume(LegacyCoefficients, std::numeric_limits<double>::infinity());
  MassFractionFromVolume(LegacyCoefficients, -1e300);
}

}  // namespace
}  // namespace destimer
