// Dilution and blending with the official set: texts worked out in 50-digit arithmetic from the
// formula (mpmath), the mass balance, and the rejections.
#include "calc/dilution.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/oiml.h"
#include "tests/calc/named_case.h"

namespace destimer::mixing {
namespace {

struct DiluteCase : testing_support::NamedCase {
  double volume;
  double q1;
  double q2;
  bool ok;
  const char* waterMass;
  const char* waterVolume;
  const char* finalVolume;
  const char* contraction;
};

class DiluteTexts : public testing::TestWithParam<DiluteCase> {};

TEST_P(DiluteTexts, GiveTheWaterOrReject) {
  const DiluteCase& c = GetParam();
  std::string mass = "unchanged", water = "unchanged", final = "unchanged", shrink = "unchanged";
  EXPECT_EQ(DiluteText(OfficialCoefficients, mass, water, final, shrink, c.volume, c.q1, c.q2),
            c.ok);
  EXPECT_EQ(mass, c.waterMass);
  EXPECT_EQ(water, c.waterVolume);
  EXPECT_EQ(final, c.finalVolume);
  EXPECT_EQ(shrink, c.contraction);
}

INSTANTIATE_TEST_SUITE_P(
    Dilute, DiluteTexts,
    testing::Values(
        DiluteCase{"rectified_96_to_40", 100, 96, 40, true, "146.789", "147.05", "240.00", "7.05"},
        DiluteCase{"a_little_water", 1000, 40.5, 40, true, "12.658", "12.68", "1012.50", "0.18"},
        DiluteCase{"odd_strengths", 250, 70.3, 42.7, true, "167.163", "167.46", "411.59", "5.87"},
        DiluteCase{"nothing_to_dilute", 0, 60, 40, true, "0.000", "0.00", "0.00", "0.00"},
        DiluteCase{"target_not_below", 100, 40, 40, false, "-", "-", "-", "-"},
        DiluteCase{"target_above", 100, 40, 50, false, "-", "-", "-", "-"},
        DiluteCase{"target_zero", 100, 40, 0, false, "-", "-", "-", "-"},
        DiluteCase{"negative_volume", -1, 60, 40, false, "-", "-", "-", "-"},
        DiluteCase{"beyond_pure_ethanol", 100, 100.5, 40, false, "-", "-", "-", "-"}),
    testing_support::CaseName());

struct BlendCase : testing_support::NamedCase {
  double volume1;
  double q1;
  double volume2;
  double q2;
  bool ok;
  const char* strength;
  const char* volume;
  const char* contraction;
};

class BlendTexts : public testing::TestWithParam<BlendCase> {};

TEST_P(BlendTexts, GiveTheBlendOrReject) {
  const BlendCase& c = GetParam();
  std::string strength = "unchanged", volume = "unchanged", shrink = "unchanged";
  EXPECT_EQ(
      BlendText(OfficialCoefficients, strength, volume, shrink, c.volume1, c.q1, c.volume2, c.q2),
      c.ok);
  EXPECT_EQ(strength, c.strength);
  EXPECT_EQ(volume, c.volume);
  EXPECT_EQ(shrink, c.contraction);
}

INSTANTIATE_TEST_SUITE_P(
    Blend, BlendTexts,
    testing::Values(BlendCase{"equal_parts", 50, 96, 50, 40, true, "68.83", "98.79", "1.21"},
                    BlendCase{"second_empty", 100, 40, 0, 96, true, "40.00", "100.00", "0.00"},
                    BlendCase{"uneven", 30, 63.5, 70, 12.25, true, "27.83", "99.27", "0.73"},
                    BlendCase{"both_empty", 0, 40, 0, 60, false, "-", "-", "-"},
                    BlendCase{"negative_volume", -5, 40, 10, 60, false, "-", "-", "-"},
                    BlendCase{"strength_above", 5, 100.5, 10, 60, false, "-", "-", "-"}),
    testing_support::CaseName());

// Mass: the spirit plus the water has the final mass; ethanol: the final mass at the lower
// strength holds the ethanol of the spirit. Volume of ethanol at 20 degrees C is kept too:
// final volume = V q1 / q2.
TEST(Dilute, BalancesMassAndEthanol) {
  const DensityCoefficients& set = OfficialCoefficients;
  for (double q1 = 10; q1 <= 100; q1 += 7.5) {
    for (double q2 = 1; q2 < q1; q2 += 6.25) {
      const double volume = 123.4;
      const Dilution d = *Dilute(set, volume, q1, q2);
      const double p1 = *oiml::MassStrengthFromVolumeStrength(set, q1);
      const double p2 = *oiml::MassStrengthFromVolumeStrength(set, q2);
      const double m1 = volume * *oiml::Density20FromMassStrength(set, p1) / 1000;
      const double m2 = d.finalVolume * *oiml::Density20FromMassStrength(set, p2) / 1000;
      ASSERT_NEAR(m1 + d.waterMass, m2, 1e-9 * m2) << q1 << " " << q2;
      ASSERT_NEAR(m1 * p1, m2 * p2, 1e-9 * m1 * p1) << q1 << " " << q2;
      if (q1 <= *oiml::VolumeStrengthFromMassStrength(set, 100)) {
        ASSERT_NEAR(d.finalVolume, volume * q1 / q2, 1e-9 * d.finalVolume) << q1 << " " << q2;
      }
    }
  }
}

TEST(Blend, BalancesMassAndEthanol) {
  const DensityCoefficients& set = OfficialCoefficients;
  for (double q1 = 0; q1 <= 100; q1 += 12.5) {
    for (double q2 = 0; q2 <= 100; q2 += 20) {
      const Blend b = *BlendSpirits(set, 40, q1, 70, q2);
      auto mass = [&](double volume, double q, double& ethanol) {
        const double p = *oiml::MassStrengthFromVolumeStrength(set, q);
        const double m = volume * *oiml::Density20FromMassStrength(set, p) / 1000;
        ethanol = m * p / 100;
        return m;
      };
      double e1 = 0, e2 = 0, e = 0;
      const double total = mass(40, q1, e1) + mass(70, q2, e2);
      ASSERT_NEAR(mass(b.volume, b.strength, e), total, 1e-9 * total) << q1 << " " << q2;
      ASSERT_NEAR(e, e1 + e2, 1e-9 * total) << q1 << " " << q2;
      ASSERT_NEAR(b.contraction, 110 - b.volume, 1e-9);
    }
  }
}

}  // namespace
}  // namespace destimer::mixing
