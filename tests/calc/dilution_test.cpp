// Dilution and blending with the official set: texts worked out in 50-digit arithmetic from the
// formula (mpmath), the mass balance, and the rejections.
#include "calc/dilution.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/oiml.h"
#include "tests/calc/named_case.h"

namespace destimer::mixing {
namespace {

// One dilution case: a volume of spirit at strength q1 brought down to q2, with the four texts
// expected back. Water mass has three decimals and the volumes two. The contraction is spirit plus
// water less the final volume: 100 + 147.05 - 240.00 = 7.05 in the first case.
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
  // Every output starts as "unchanged", so each case also proves that all four are written. On a
  // rejection each becomes "-" rather than keeping its old text.
  std::string mass = "unchanged", water = "unchanged", final = "unchanged", shrink = "unchanged";
  EXPECT_EQ(DiluteText(OfficialCoefficients, mass, water, final, shrink, c.volume, c.q1, c.q2),
            c.ok);
  EXPECT_EQ(mass, c.waterMass);
  EXPECT_EQ(water, c.waterVolume);
  EXPECT_EQ(final, c.finalVolume);
  EXPECT_EQ(shrink, c.contraction);
}

// A zero volume is accepted and gives zeros. A target equal to, above or at zero strength is
// rejected, as is a negative volume or a strength beyond pure ethanol. The final volumes follow V
// q1 / q2, for example 100 * 96 / 40 = 240.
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

// One blending case: two spirits, each with a volume and a strength. The contraction is the sum of
// the two volumes less the blend's volume: 50 + 50 - 98.79 = 1.21, and 30 + 70 - 99.27 = 0.73.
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

// An empty second spirit gives back the first unchanged, but two empty ones are rejected. The
// second strength is still range-checked when its volume is zero, as second_empty_strength_above
// shows.
INSTANTIATE_TEST_SUITE_P(
    Blend, BlendTexts,
    testing::Values(BlendCase{"equal_parts", 50, 96, 50, 40, true, "68.83", "98.79", "1.21"},
                    BlendCase{"second_empty", 100, 40, 0, 96, true, "40.00", "100.00", "0.00"},
                    BlendCase{"uneven", 30, 63.5, 70, 12.25, true, "27.83", "99.27", "0.73"},
                    BlendCase{"both_empty", 0, 40, 0, 60, false, "-", "-", "-"},
                    BlendCase{"negative_volume", -5, 40, 10, 60, false, "-", "-", "-"},
                    BlendCase{"strength_above", 5, 100.5, 10, 60, false, "-", "-", "-"},
                    BlendCase{"second_strength_above", 5, 60, 10, 100.5, false, "-", "-", "-"},
                    BlendCase{"second_strength_below", 5, 60, 10, -0.5, false, "-", "-", "-"},
                    BlendCase{"second_empty_strength_above", 5, 60, 0, 100.5, false, "-", "-",
                              "-"}),
    testing_support::CaseName());

// Making up, target blending and the conversions: texts from the 60-digit decimal model
// (tests/calc/oracle/mixing.py), and the rejections at each bound of the documented domains.
struct QuantityCase : testing_support::NamedCase {
  // A single signature with four text outputs and four numbers, so that one parameterized test can
  // drive six calculators. Each adapter below passes on only the arguments its calculator takes.
  bool (*text)(const DensityCoefficients&, std::string&, std::string&, std::string&, std::string&,
               double, double, double, double);
  double arguments[4];
  bool ok;
  const char* texts[4];
};

// The texts come back in the order: spirit volume, water volume, water mass, contraction.
// make_up_undoes_dilute returns dilute 100 96 40 in that order, and 500 * 40 / 96 gives the
// spirit's 208.33.
bool MakeUp(const DensityCoefficients& set, std::string& a, std::string& b, std::string& c,
            std::string& d, double volume, double q1, double q2, double) {
  return MakeUpText(set, a, b, c, d, volume, q1, q2);
}
// The calculator fills only a. The other three are set to the text the cases expect as Unused, so
// a case shows that nothing else was written. The arguments are the first volume, both strengths
// and the target strength; the result is the second volume needed.
bool Target(const DensityCoefficients& set, std::string& a, std::string& b, std::string& c,
            std::string& d, double volume1, double q1, double q2, double q) {
  b = c = d = "unused";
  return SecondVolumeText(set, a, volume1, q1, q2, q);
}
// This adapter takes a volume measured at temperature t and gives it at 20 degrees. Its fourth
// number is ignored.
bool At20(const DensityCoefficients& set, std::string& a, std::string& b, std::string& c,
          std::string& d, double volume, double q, double t, double) {
  b = c = d = "unused";
  return Volume20FromVolumeAtText(set, a, volume, q, t);
}
// This adapter goes the other way, from a volume at 20 degrees to the volume at t.
bool AtT(const DensityCoefficients& set, std::string& a, std::string& b, std::string& c,
         std::string& d, double volume20, double q, double t, double) {
  b = c = d = "unused";
  return VolumeAtFromVolume20Text(set, a, volume20, q, t);
}
// This adapter turns a mass at strength q into a volume at 20 degrees. Its two trailing numbers
// are ignored.
bool OfMass(const DensityCoefficients& set, std::string& a, std::string& b, std::string& c,
            std::string& d, double mass, double q, double, double) {
  b = c = d = "unused";
  return Volume20FromMassText(set, a, mass, q);
}
// This adapter turns a volume at 20 degrees into a mass, printed with three decimals as in
// volume_to_mass.
bool MassOf(const DensityCoefficients& set, std::string& a, std::string& b, std::string& c,
            std::string& d, double volume20, double q, double, double) {
  b = c = d = "unused";
  return MassFromVolume20Text(set, a, volume20, q);
}

class QuantityTexts : public testing::TestWithParam<QuantityCase> {};

// All four slots start as "unchanged". A slot the adapter does not hand to its calculator must end
// up as Unused, and rejected outputs must become "-".
TEST_P(QuantityTexts, GiveTheModelsDigitsOrReject) {
  const QuantityCase& c = GetParam();
  std::string t[4] = {"unchanged", "unchanged", "unchanged", "unchanged"};
  EXPECT_EQ(c.text(OfficialCoefficients, t[0], t[1], t[2], t[3], c.arguments[0], c.arguments[1],
                   c.arguments[2], c.arguments[3]),
            c.ok);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(t[i], c.texts[i]) << i;
}

// This must match the text the adapters write into the slots their calculators do not use.
constexpr const char* Unused = "unused";

// A target equal to the first strength needs none of the second spirit (0.00). A target equal to
// the second strength is rejected, as is any target outside the two strengths.
INSTANTIATE_TEST_SUITE_P(
    MakeUpAndTarget, QuantityTexts,
    testing::Values(
        // The spirit is V q2 / q1 exactly; 240 dm3 of 40 % is what dilute 100 96 40 gives.
        QuantityCase{"make_up_500_of_40_from_96",
                     MakeUp,
                     {500, 96, 40, 0},
                     true,
                     {"208.33", "306.36", "305.810", "14.69"}},
        QuantityCase{"make_up_odd",
                     MakeUp,
                     {1000, 70.3, 42.7, 0},
                     true,
                     {"607.40", "406.87", "406.137", "14.27"}},
        QuantityCase{"make_up_undoes_dilute",
                     MakeUp,
                     {240, 96, 40, 0},
                     true,
                     {"100.00", "147.05", "146.789", "7.05"}},
        QuantityCase{"make_up_a_little_water",
                     MakeUp,
                     {12.5, 40.5, 40, 0},
                     true,
                     {"12.35", "0.16", "0.156", "0.00"}},
        QuantityCase{
            "make_up_nothing", MakeUp, {0, 60, 40, 0}, true, {"0.00", "0.00", "0.000", "0.00"}},
        QuantityCase{
            "make_up_target_not_below", MakeUp, {100, 40, 40, 0}, false, {"-", "-", "-", "-"}},
        QuantityCase{"make_up_target_zero", MakeUp, {100, 40, 0, 0}, false, {"-", "-", "-", "-"}},
        QuantityCase{
            "make_up_negative_volume", MakeUp, {-1, 60, 40, 0}, false, {"-", "-", "-", "-"}},
        QuantityCase{
            "make_up_beyond_pure", MakeUp, {100, 100.5, 40, 0}, false, {"-", "-", "-", "-"}},
        QuantityCase{"target_weaker_second",
                     Target,
                     {100, 96, 40, 60},
                     true,
                     {"189.25", Unused, Unused, Unused}},
        QuantityCase{"target_stronger_second",
                     Target,
                     {100, 40, 96, 60},
                     true,
                     {"52.84", Unused, Unused, Unused}},
        QuantityCase{"target_undoes_blend",
                     Target,
                     {250, 63.5, 12.25, 27.83},
                     true,
                     {"583.24", Unused, Unused, Unused}},
        QuantityCase{"target_is_the_first",
                     Target,
                     {100, 96, 40, 96},
                     true,
                     {"0.00", Unused, Unused, Unused}},
        QuantityCase{"target_is_the_second",
                     Target,
                     {100, 96, 40, 40},
                     false,
                     {"-", Unused, Unused, Unused}},
        QuantityCase{"target_beyond_the_first",
                     Target,
                     {100, 96, 40, 97},
                     false,
                     {"-", Unused, Unused, Unused}},
        QuantityCase{"target_beyond_the_second",
                     Target,
                     {100, 96, 40, 39},
                     false,
                     {"-", Unused, Unused, Unused}},
        // q(100) is 99.99955: from there up every strength is pure ethanol by mass.
        QuantityCase{"target_both_pure",
                     Target,
                     {100, 96, 100, 99.9999},
                     false,
                     {"-", Unused, Unused, Unused}},
        QuantityCase{"target_negative_volume",
                     Target,
                     {-1, 96, 40, 60},
                     false,
                     {"-", Unused, Unused, Unused}},
        QuantityCase{"target_strength_beyond",
                     Target,
                     {100, 96, 101, 98},
                     false,
                     {"-", Unused, Unused, Unused}}),
    testing_support::CaseName());

// Each rejection lies just past one bound. The temperature is tried at 41 for one direction and
// -21 for the other, along with a negative volume and a strength of 100.5.
INSTANTIATE_TEST_SUITE_P(
    Conversions, QuantityTexts,
    testing::Values(
        QuantityCase{"volume_at_15_to_20",
                     At20,
                     {1000, 40, 15, 0},
                     true,
                     {"1003.46", Unused, Unused, Unused}},
        QuantityCase{"volume_at_minus_5_to_20",
                     At20,
                     {1000, 96, -5, 0},
                     true,
                     {"1026.32", Unused, Unused, Unused}},
        QuantityCase{"volume_at_41", At20, {1000, 40, 41, 0}, false, {"-", Unused, Unused, Unused}},
        QuantityCase{
            "volume_negative", At20, {-1, 40, 15, 0}, false, {"-", Unused, Unused, Unused}},
        QuantityCase{
            "volume_20_to_30", AtT, {1000, 40, 30, 0}, true, {"1007.28", Unused, Unused, Unused}},
        QuantityCase{
            "volume_at_minus_21", AtT, {1000, 40, -21, 0}, false, {"-", Unused, Unused, Unused}},
        QuantityCase{
            "mass_to_volume", OfMass, {100, 40, 0, 0}, true, {"105.48", Unused, Unused, Unused}},
        QuantityCase{"mass_strength_beyond",
                     OfMass,
                     {100, 100.5, 0, 0},
                     false,
                     {"-", Unused, Unused, Unused}},
        QuantityCase{
            "volume_to_mass", MassOf, {100, 96, 0, 0}, true, {"80.742", Unused, Unused, Unused}},
        QuantityCase{"volume_to_mass_negative",
                     MassOf,
                     {-0.5, 96, 0, 0},
                     false,
                     {"-", Unused, Unused, Unused}}),
    testing_support::CaseName());

// Mass: the spirit plus the water has the final mass; ethanol: the final mass at the lower
// strength holds the ethanol of the spirit. Volume of ethanol at 20 degrees C is kept too:
// final volume = V q1 / q2.
TEST(Dilute, BalancesMassAndEthanol) {
  // Volumes are in dm3 and densities in kg/m3, so volume * density / 1000 is a mass in kg. That is
  // the unit of the water mass compared below.
  const DensityCoefficients& set = OfficialCoefficients;
  // The step 7.5 is exact in binary, so q1 runs 10, 17.5, ... and ends exactly at 100.
  for (double q1 = 10; q1 <= 100; q1 += 7.5) {
    // Every pair keeps 1 <= q2 < q1 <= 100, inside what Dilute accepts, so its result and the
    // conversions are taken with * without a check.
    for (double q2 = 1; q2 < q1; q2 += 6.25) {
      const double volume = 123.4;
      const Dilution d = *Dilute(set, volume, q1, q2);
      const double p1 = *oiml::MassStrengthFromVolumeStrength(set, q1);
      const double p2 = *oiml::MassStrengthFromVolumeStrength(set, q2);
      const double m1 = volume * *oiml::Density20FromMassStrength(set, p1) / 1000;
      const double m2 = d.finalVolume * *oiml::Density20FromMassStrength(set, p2) / 1000;
      // The tolerance is relative to the final mass, allowing only for rounding in the doubles.
      ASSERT_NEAR(m1 + d.waterMass, m2, 1e-9 * m2) << q1 << " " << q2;
      // p1 and p2 are mass strengths in percent, so m * p is a hundred times the ethanol mass on
      // both sides.
      ASSERT_NEAR(m1 * p1, m2 * p2, 1e-9 * m1 * p1) << q1 << " " << q2;
      // At q1 = 100 the strength lies above q(100), where the mass strength is already 100. There
      // the volume identity does not hold, so only the mass and ethanol balances are checked.
      if (q1 <= *oiml::VolumeStrengthFromMassStrength(set, 100)) {
        ASSERT_NEAR(d.finalVolume, volume * q1 / q2, 1e-9 * d.finalVolume) << q1 << " " << q2;
      }
    }
  }
}

// The strengths run over both ends, 0 and 100, in steps of 12.5 and 20. The volumes are fixed at
// 40 and 70.
TEST(Blend, BalancesMassAndEthanol) {
  const DensityCoefficients& set = OfficialCoefficients;
  for (double q1 = 0; q1 <= 100; q1 += 12.5) {
    for (double q2 = 0; q2 <= 100; q2 += 20) {
      const Blend b = *BlendSpirits(set, 40, q1, 70, q2);
      // This returns the mass of a volume at strength q and writes its ethanol mass (m * p / 100)
      // into the third argument.
      auto mass = [&](double volume, double q, double& ethanol) {
        const double p = *oiml::MassStrengthFromVolumeStrength(set, q);
        const double m = volume * *oiml::Density20FromMassStrength(set, p) / 1000;
        ethanol = m * p / 100;
        return m;
      };
      double e1 = 0, e2 = 0, e = 0;
      // This is the total mass and ethanol of the two parts before blending. The blend must hold
      // both, to a relative 1e-9.
      const double total = mass(40, q1, e1) + mass(70, q2, e2);
      ASSERT_NEAR(mass(b.volume, b.strength, e), total, 1e-9 * total) << q1 << " " << q2;
      ASSERT_NEAR(e, e1 + e2, 1e-9 * total) << q1 << " " << q2;
      // The two volumes sum to 110, so the contraction is 110 less the blend's volume.
      ASSERT_NEAR(b.contraction, 110 - b.volume, 1e-9);
    }
  }
}

}  // namespace
}  // namespace destimer::mixing
