// The two coefficient sets: the official set is the published formula, the two sets share the
// density of water, and each page computes with the set it is given.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calc/coefficients.h"
#include "calc/on66u.h"
#include "calc/vypocty.h"
#include "tests/calc/named_case.h"

namespace destimer {
namespace {

TEST(OfficialSet, DiffersFromLegacyOnlyWhereEthanolIs) {
  // A1 and B are shared: water has the same density in both sets, so the water pages ignore theirs.
  for (double t = -20; t <= 40; t += 0.25) {
    ASSERT_EQ(MixtureDensity(OfficialCoefficients, 0, t), MixtureDensity(LegacyCoefficients, 0, t))
        << t;
  }
  EXPECT_NE(MixtureDensity(OfficialCoefficients, 0.5, 20),
            MixtureDensity(LegacyCoefficients, 0.5, 20));
}

TEST(OfficialSet, HoldsItsOwnDensityOfPureEthanol) {
  // So that the pages' backward conversion brings 100 % back as 100 with this set too.
  EXPECT_EQ(OfficialCoefficients.ethanolDensityOfFormula,
            MixtureDensity(OfficialCoefficients, 1, 20));
  EXPECT_EQ(MassFractionFromVolume(OfficialCoefficients, 100), 100);
}

// Exact densities of the official formula from tests/calc/oracle/official_density.py (Python
// fractions, each coefficient its exact decimal, each argument its exact double).
struct ExactDensityCase : testing_support::NamedCase {
  double w;
  double t;
  double exact;
};

class OfficialDensityExact : public testing::TestWithParam<ExactDensityCase> {};

TEST_P(OfficialDensityExact, AgreesWithExactArithmeticTo1e9) {
  const ExactDensityCase& c = GetParam();
  EXPECT_NEAR(MixtureDensity(OfficialCoefficients, c.w, c.t), c.exact, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Formula, OfficialDensityExact,
    testing::Values(ExactDensityCase{"water_minus20", 0.0, -20.0, 993.567116737024},
                    ExactDensityCase{"quarter_minus20", 0.25, -20.0, 977.5889318172855},
                    ExactDensityCase{"thirty_minus20", 0.3, -20.0, 974.9092501694208},
                    ExactDensityCase{"half_15", 0.5, 15.0, 917.7106793410481},
                    ExactDensityCase{"seven_eighths_37_5", 0.875, 37.5, 808.9776615889929},
                    ExactDensityCase{"ethanol_20", 1.0, 20.0, 789.2391233},
                    ExactDensityCase{"tenth_0", 0.1, 0.0, 984.7499281820104},
                    ExactDensityCase{"strong_40", 0.96, 40.0, 783.8999071386863}),
    testing_support::CaseName());

// Page calculators with the official set against their legacy texts, at points where the two
// sets part at the printed digit (expected values: exact arithmetic with each set's decimals).
struct TwinCase : testing_support::NamedCase {
  double massFractionPercent;
  double temperature;
  const char* legacy;
  const char* official;
};

class DensityPageTwin : public testing::TestWithParam<TwinCase> {};

TEST_P(DensityPageTwin, ComputesWithItsSet) {
  const TwinCase& c = GetParam();
  std::string legacy = "unchanged";
  std::string official = "unchanged";
  EXPECT_TRUE(CalcMixtureDensity(LegacyCoefficients, legacy, c.massFractionPercent, c.temperature));
  EXPECT_TRUE(
      CalcMixtureDensity(OfficialCoefficients, official, c.massFractionPercent, c.temperature));
  EXPECT_EQ(legacy, c.legacy);
  EXPECT_EQ(official, c.official);
}

INSTANTIATE_TEST_SUITE_P(Page1A1, DensityPageTwin,
                         testing::Values(TwinCase{"p63_t10", 63, 10, "892.34", "892.35"},
                                         TwinCase{"p72_t35", 72, 35, "849.81", "849.82"},
                                         TwinCase{"p78_minus20", 78, -20, "881.38", "881.39"},
                                         TwinCase{"published_I_30_minus20", 30, -20, "974.91",
                                                  "974.91"}),
                         testing_support::CaseName());

TEST(PageTwins, RejectAsThePagesDo) {
  std::string a = "unchanged";
  std::string b = "unchanged";
  EXPECT_FALSE(CalcMixtureDensity(OfficialCoefficients, a, 101, 20));
  EXPECT_EQ(a, "-");
  EXPECT_FALSE(CalcEthanolFromVolume(OfficialCoefficients, a, b, 40, 41, 100, 1));
  EXPECT_EQ(a, "-");
  EXPECT_EQ(b, "-");
  EXPECT_FALSE(CalcAlcoholmeter(OfficialCoefficients, a, 45, 31));
  EXPECT_FALSE(CalcHydrometer(OfficialCoefficients, a, 900, 20));
}

// The official alcoholmeter table, made at build time: on its grid (tenths of a reading, whole
// degrees) a cell is the true strength of VIIIb, worked out in 50-digit arithmetic from the
// official formula (glass 25e-6 per degree).
struct AlcoholmeterCase : testing_support::NamedCase {
  double reading;
  double temperature;
  const char* text;
};

class OfficialAlcoholmeter : public testing::TestWithParam<AlcoholmeterCase> {};

TEST_P(OfficialAlcoholmeter, ReadsTheOfficialTable) {
  const AlcoholmeterCase& c = GetParam();
  std::string text = "unchanged";
  EXPECT_TRUE(CalcAlcoholmeter(OfficialCoefficients, text, c.reading, c.temperature));
  EXPECT_EQ(text, c.text);
}

INSTANTIATE_TEST_SUITE_P(Page1B2, OfficialAlcoholmeter,
                         testing::Values(AlcoholmeterCase{"r45_5_t17", 45.5, 17, "46.65"},
                                         AlcoholmeterCase{"r96_2_t3", 96.2, 3, "99.36"},
                                         AlcoholmeterCase{"r12_3_t28", 12.3, 28, "10.51"},
                                         AlcoholmeterCase{"r70_t25", 70, 25, "68.35"}),
                         testing_support::CaseName());

TEST(AlcoholTableFor, PicksTheTableOfTheSet) {
  EXPECT_EQ(&AlcoholTableFor(LegacyCoefficients), &AlcoholTable);
  EXPECT_EQ(&AlcoholTableFor(OfficialCoefficients), &OfficialAlcoholTable);
}

}  // namespace
}  // namespace destimer
