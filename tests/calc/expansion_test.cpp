// Thermal expansion factors of pycnometers and measures, and their material lists.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calc/vypocty.h"
#include "tests/calc/named_case.h"

namespace destimer {
namespace {

// calc holds one of the two factor functions, which share this signature. This lets a single table
// cover both. gamma must lie in [0, 1], and NaN is rejected.
struct FactorCase : testing_support::NamedCase {
  bool (*calc)(const DensityCoefficients&, std::string&, double, double);
  double gamma;
  double temperature;
  bool ok;
  const char* text;
};

class ExpansionFactorTable : public testing::TestWithParam<FactorCase> {};

TEST_P(ExpansionFactorTable, GivesTheFactorOrRejects) {
  const FactorCase& c = GetParam();
  // The text is seeded with "unchanged", so rows expecting "-" show that a rejected call
  // overwrites it.
  std::string text = "unchanged";
  EXPECT_EQ(c.calc(LegacyCoefficients, text, c.gamma, c.temperature), c.ok);
  EXPECT_EQ(text, c.text);
}

// A normal double just below zero, used to show that zero is the inclusive lower bound for gamma
// and for the pycnometer temperature.
const double below = -1e-300;

// The rows fit 1 - (t - 20) x gamma with seven decimals for the pycnometer, and (t - 20) x gamma +
// 1 with six decimals for the measure. For example, 0.000027 at 25 gives 1 - 5 x 0.000027 =
// 0.9998650. Steel at -20 gives 1 - 40 x 0.000036 = 0.998560. Pycnometer temperatures span [0, 30]
// and measure temperatures span [-20, 40]. Results are not clamped, so gamma 1 at 30 gives -9.
INSTANTIATE_TEST_SUITE_P(
    Pages1A4And2_3, ExpansionFactorTable,
    testing::Values(
        FactorCase{"pycnometer_no_expansion", CalcPycnometerFactor, 0, 25, true, "1.0000000"},
        FactorCase{"pycnometer_glass_warm", CalcPycnometerFactor, 0.000027, 25, true, "0.9998650"},
        FactorCase{"pycnometer_glass_cold", CalcPycnometerFactor, 0.0000088, 0, true, "1.0001760"},
        FactorCase{"pycnometer_largest_gamma", CalcPycnometerFactor, 1, 30, true, "-9.0000000"},
        FactorCase{"pycnometer_lowest_temperature", CalcPycnometerFactor, 0.5, 0, true,
                   "11.0000000"},
        FactorCase{"pycnometer_temperature_below", CalcPycnometerFactor, 0, below, false, "-"},
        FactorCase{"pycnometer_temperature_above", CalcPycnometerFactor, 0,
                   std::nextafter(30.0, 31.0), false, "-"},
        FactorCase{"pycnometer_gamma_below", CalcPycnometerFactor, below, 20, false, "-"},
        FactorCase{"pycnometer_gamma_above", CalcPycnometerFactor, std::nextafter(1.0, 2.0), 20,
                   false, "-"},
        FactorCase{"measure_no_expansion", CalcMeasureFactor, 0, -20, true, "1.000000"},
        FactorCase{"measure_steel_warm", CalcMeasureFactor, 0.000036, 30, true, "1.000360"},
        FactorCase{"measure_steel_cold", CalcMeasureFactor, 0.000036, -20, true, "0.998560"},
        FactorCase{"measure_largest_gamma", CalcMeasureFactor, 1, 40, true, "21.000000"},
        FactorCase{"measure_temperature_below", CalcMeasureFactor, 0, std::nextafter(-20.0, -21.0),
                   false, "-"},
        FactorCase{"measure_temperature_above", CalcMeasureFactor, 0, std::nextafter(40.0, 41.0),
                   false, "-"},
        FactorCase{"measure_gamma_below", CalcMeasureFactor, below, 20, false, "-"},
        FactorCase{"measure_gamma_above", CalcMeasureFactor, std::nextafter(1.0, 2.0), 20, false,
                   "-"},
        FactorCase{"measure_nan", CalcMeasureFactor, std::nan(""), 20, false, "-"}),
    testing_support::CaseName());

TEST(ExpansionFactors, MirrorEachOtherAboutOne) {
  // The two sums are narrowed at different magnitudes, so the mirror holds to within 2^-52.
  for (double t = 0; t <= 30; t += 0.5) {
    // The coefficient texts are parsed, which ties this check to the listed materials and not to
    // arbitrary gammas.
    for (const char* coefficient : PycnometerCoefficients) {
      double gamma = 0;
      ASSERT_TRUE(ParseNumber(coefficient, gamma));
      std::string pycnometer;
      std::string measure;
      ASSERT_TRUE(CalcPycnometerFactor(LegacyCoefficients, pycnometer, gamma, t));
      ASSERT_TRUE(CalcMeasureFactor(LegacyCoefficients, measure, gamma, t));
      double p = 0;
      double m = 0;
      ASSERT_TRUE(ParseNumber(pycnometer, p));
      ASSERT_TRUE(ParseNumber(measure, m));
      // Each printed factor is off from its exact value by at most half its last decimal, that is
      // 0.5e-7 plus 0.5e-6. The 2e-6 bound therefore covers the pair.
      EXPECT_NEAR(p + m, 2, 2e-6) << t << ' ' << coefficient;  // 7 and 6 decimals
      const double exactP = 1 - (t - 20) * gamma;
      const double exactM = (t - 20) * gamma + 1;
      EXPECT_NEAR(exactP + exactM, 2, 0x1p-52) << t << ' ' << coefficient;
    }
  }
}

// Each name is paired with its coefficient text by index. Index 0 carries "0.0", on which the next
// test relies.
TEST(MaterialLists, PairNamesWithCoefficientTexts) {
  const char* const pycnometer[][2] = {{"Iný", "0.0"},          {"Kremenné", "0.0000016"},
                                       {"Simax", "0.0000088"},  {"Sial", "0.000013"},
                                       {"Neutral", "0.000017"}, {"KS", "0.000024"},
                                       {"Unihost", "0.000027"}};
  const char* const measure[][2] = {
      {"Iný", "0.0"}, {"Oceľ", "0.000036"}, {"Nerez", "0.000048"}, {"Británium", "0.000061"}};
  // The counts are checked first with ASSERT, so the loops below cannot index past either expected
  // array.
  ASSERT_EQ(PycnometerMaterialCount, std::size(pycnometer));
  ASSERT_EQ(MeasureMaterialCount, std::size(measure));
  for (std::size_t i = 0; i < PycnometerMaterialCount; ++i) {
    EXPECT_STREQ(PycnometerMaterials[i], pycnometer[i][0]);
    EXPECT_STREQ(PycnometerCoefficients[i], pycnometer[i][1]);
  }
  for (std::size_t i = 0; i < MeasureMaterialCount; ++i) {
    EXPECT_STREQ(MeasureMaterials[i], measure[i][0]);
    EXPECT_STREQ(MeasureCoefficients[i], measure[i][1]);
  }
}

// gamma starts at -1, so a parse that left it untouched would not yield factor one. A zero
// coefficient gives exactly 1 even at temperatures far from 20. text is reused, and the second
// call overwrites it.
TEST(MaterialLists, OtherMaterialGivesFactorOne) {
  double gamma = -1;
  ASSERT_TRUE(ParseNumber(MeasureCoefficients[0], gamma));
  std::string text;
  ASSERT_TRUE(CalcMeasureFactor(LegacyCoefficients, text, gamma, 37.5));
  EXPECT_EQ(text, "1.000000");
  ASSERT_TRUE(CalcPycnometerFactor(LegacyCoefficients, text, gamma, 3));
  EXPECT_EQ(text, "1.0000000");
}

}  // namespace
}  // namespace destimer
