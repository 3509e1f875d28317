// Volume of pure ethanol: from apparent mass (page 2-1), from volume (2-2), from a spirit meter
// (2-4).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "calc/float_errors.h"
#include "calc/vypocty.h"
#include "tests/calc/named_case.h"

namespace destimer {
namespace {

// -1e-300 is a normal double just below zero. Rows using it show that each lower bound is
// inclusive: zero is accepted while this value is rejected.
const double justBelowZero = -1e-300;

// One table row. The fields hold the inputs, whether the call should return true, and the two
// texts expected. On rejection both texts are expected to be "-".
struct MassCase : testing_support::NamedCase {
  double mass;
  double phi;
  bool ok;
  const char* km;
  const char* volume;
};

class CalcEthanolFromMassTable : public testing::TestWithParam<MassCase> {};

// Both strings start empty, so rows that expect "-" show that a rejected call still writes "-"
// into km and volume.
TEST_P(CalcEthanolFromMassTable, GivesKmAndTheVolumeOrRejects) {
  const MassCase& c = GetParam();
  std::string km;
  std::string volume;
  EXPECT_EQ(CalcEthanolFromMass(LegacyCoefficients, km, volume, c.mass, c.phi), c.ok);
  EXPECT_EQ(km, c.km);
  EXPECT_EQ(volume, c.volume);
}

// The volume is the shown km times the mass, printed to two decimals. For example, 0.42239 x 100
// gives 42.24. Mass must be zero or more, and minus zero is accepted and printed as "-0.00". phi
// must lie in [0, 100], and the next double above 100 is rejected. At 1e40 the volume is printed
// in exponent form with a leading space.
INSTANTIATE_TEST_SUITE_P(
    Page2_1, CalcEthanolFromMassTable,
    testing::Values(MassCase{"forty_percent", 100, 40, true, "0.42239", "42.24"},
                    MassCase{"half", 1000, 50, true, "0.53817", "538.17"},
                    // The volume is the shown km times the mass: 0.42239 x 1 rounds to 0.42.
                    MassCase{"one_kilogram_uses_the_shown_km", 1, 40, true, "0.42239", "0.42"},
                    // km is 0.4223919...: times the mass unrounded it would give 42239.19.
                    MassCase{"large_mass_uses_the_shown_km", 100000, 40, true, "0.42239",
                             "42239.00"},
                    MassCase{"no_ethanol", 100, 0, true, "0.00000", "0.00"},
                    MassCase{"zero_mass", 0, 40, true, "0.42239", "0.00"},
                    MassCase{"minus_zero_mass", -0.0, 40, true, "0.42239", "-0.00"},
                    MassCase{"huge_mass_exponent_form", 1e40, 40, true, "0.42239", " 4.2E+0039"},
                    MassCase{"negative_mass", justBelowZero, 40, false, "-", "-"},
                    MassCase{"phi_below", 100, justBelowZero, false, "-", "-"},
                    MassCase{"phi_above", 100, std::nextafter(100.0, 101.0), false, "-", "-"}),
    testing_support::CaseName());

// A mass of the largest double, times the km found at phi 100, exceeds the double range. Only the
// raised flag is checked; the return value and the texts are ignored.
TEST(CalcEthanolFromMass, VolumeBeyondTheDoubleRangeOverflows) {
  std::string km;
  std::string volume;
  EXPECT_EQ(RunCheckingFloatErrors([&] {
              CalcEthanolFromMass(LegacyCoefficients, km, volume,
                                  std::numeric_limits<double>::max(), 100);
            }),
            FloatError::overflow);
}

// Table row for the volume calculation. fb scales the result linearly. With kv 0.40000 and volume
// 100, fb 0 gives 0.00 and fb 2 gives 80.00.
struct VolumeCase : testing_support::NamedCase {
  double phi;
  double temperature;
  double volume;
  double fb;
  bool ok;
  const char* kv;
  const char* ethanol;
};

class CalcEthanolFromVolumeTable : public testing::TestWithParam<VolumeCase> {};

// As with the mass table, both outputs start empty, so a rejected row shows that "-" is written
// into each.
TEST_P(CalcEthanolFromVolumeTable, GivesKvRoundedUpAndTheVolumeOrRejects) {
  const VolumeCase& c = GetParam();
  std::string kv;
  std::string ethanol;
  EXPECT_EQ(
      CalcEthanolFromVolume(LegacyCoefficients, kv, ethanol, c.phi, c.temperature, c.volume, c.fb),
      c.ok);
  EXPECT_EQ(kv, c.kv);
  EXPECT_EQ(ethanol, c.ethanol);
}

// At 20 degrees kv equals phi / 100, so phi 40 with volume 100 gives 40.00. The result is the
// shown kv x volume x fb. For warm_strong_spirit, 0.94966 x 1000 x 1.00036 = 950.0019, shown as
// 950.00. For cold_spirit_with_fb, 0.62003 x 50 x 0.99856 = 30.957, shown as 30.96. Accepted
// ranges are temperature in [-20, 40], fb in [0, 2], phi up to 100, and volume of zero or more.
INSTANTIATE_TEST_SUITE_P(
    Page2_2, CalcEthanolFromVolumeTable,
    testing::Values(
        VolumeCase{"reference_temperature", 40, 20, 100, 1, true, "0.40000", "40.00"},
        VolumeCase{"cool_spirit", 40, 15, 100, 1, true, "0.40139", "40.14"},
        // kv 0.4482632: ordinary rounding would show 0.44826.
        VolumeCase{"sixth_decimal_3_rounds_up", 45, 25, 100, 1, true, "0.44827", "44.83"},
        // kv 0.3015296 rounds to 0.301530 at six decimals: nothing to round up.
        VolumeCase{"sixth_decimal_0_is_kept", 30, 10, 10, 1, true, "0.30153", "3.02"},
        VolumeCase{"warm_strong_spirit", 96, 30, 1000, 1.00036, true, "0.94966", "950.00"},
        VolumeCase{"cold_spirit_with_fb", 60, -20, 50, 0.99856, true, "0.62003", "30.96"},
        VolumeCase{"volume_one_uses_the_shown_kv", 40, 15, 1, 1, true, "0.40139", "0.40"},
        VolumeCase{"no_ethanol", 0, 15, 100, 1, true, "0.00000", "0.00"},
        VolumeCase{"zero_volume", 40, 15, 0, 1, true, "0.40139", "0.00"},
        VolumeCase{"minus_zero_volume", 40, 15, -0.0, 1, true, "0.40139", "-0.00"},
        VolumeCase{"fb_bounds_low", 40, 20, 100, 0, true, "0.40000", "0.00"},
        VolumeCase{"fb_bounds_high", 40, 20, 100, 2, true, "0.40000", "80.00"},
        VolumeCase{"fb_above", 40, 20, 100, std::nextafter(2.0, 3.0), false, "-", "-"},
        VolumeCase{"fb_below", 40, 20, 100, justBelowZero, false, "-", "-"},
        VolumeCase{"temperature_above", 40, std::nextafter(40.0, 41.0), 100, 1, false, "-", "-"},
        VolumeCase{"temperature_below", 40, std::nextafter(-20.0, -21.0), 100, 1, false, "-", "-"},
        VolumeCase{"phi_above", std::nextafter(100.0, 101.0), 20, 100, 1, false, "-", "-"},
        VolumeCase{"negative_volume", 40, 20, justBelowZero, 1, false, "-", "-"}),
    testing_support::CaseName());

TEST(CalcEthanolFromVolume, KvIsRoundedUpUnlessItsSixthDecimalIsZero) {
  // Over a spread of inputs: the shown kv is never below kv, and never a full unit of the fifth
  // decimal above it; where kv rounds to 6 decimals with a 0 last, it is shown unchanged.
  for (double phi = 0; phi <= 100; phi += 2.5) {
    // Both loops step by 2.5, which is exact in binary, so the sums reach their endpoints without
    // drift. That gives 41 phi values times 25 temperatures.
    for (double t = -20; t <= 40; t += 2.5) {
      std::string kvText;
      std::string volume;
      ASSERT_TRUE(CalcEthanolFromVolume(LegacyCoefficients, kvText, volume, phi, t, 1, 1));
      double shown = 0;
      ASSERT_TRUE(ParseNumber(kvText, shown));
      // kv is recomputed here independently of the text. The mass fraction, taken from phi and
      // scaled by 0.01, sets the density at t and at 20. Their ratio times phi / 100 gives kv.
      const double w = MassFractionFromVolume(LegacyCoefficients, phi) * 0.01;
      const double kv = MixtureDensity(LegacyCoefficients, w, t) /
                        MixtureDensity(LegacyCoefficients, w, 20) * (phi / 100);
      // The lower slack of 0.5e-6 covers kvs kept unrounded. For example, 0.3015296 becomes
      // 0.30153, which lies 0.4e-6 below kv. The upper bound allows rounding up by less than one
      // unit of the fifth decimal.
      EXPECT_GE(shown, kv - 0.5e-6) << phi << ' ' << t;
      EXPECT_LT(shown, kv + 1e-5) << phi << ' ' << t;
    }
  }
}

// Table row for the spirit-meter volume. A counter value may be negative, while volume,
// notRecorded and kv may not. fb and kb must lie in [0, 2].
struct MeterCase : testing_support::NamedCase {
  double volume;
  double counter;
  double notRecorded;
  double fb;
  double kb;
  double kv;
  bool ok;
  const char* text;
};

class CalcMeterEthanolTable : public testing::TestWithParam<MeterCase> {};

// text starts empty, so rejected rows show that "-" is written.
TEST_P(CalcMeterEthanolTable, GivesTheEthanolVolumeOrRejects) {
  const MeterCase& c = GetParam();
  std::string text;
  EXPECT_EQ(CalcMeterEthanol(LegacyCoefficients, text, c.volume, c.counter, c.notRecorded, c.fb,
                             c.kb, c.kv),
            c.ok);
  EXPECT_EQ(text, c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Page2_4, CalcMeterEthanolTable,
    testing::Values(MeterCase{"plain", 100, 0, 0, 1, 1, 0.4, true, "40.00"},
                    MeterCase{"start_texts", 0, 0, 0, 1, 1, 0, true, "0.00"},
                    MeterCase{"all_terms", 1000, 12.5, 3, 1.00036, 0.998, 0.40139, true, "406.94"},
                    MeterCase{"not_recorded_takes_only_kv", 0, 0, 10, 2, 2, 0.5, true, "5.00"},
                    MeterCase{"negative_counter_difference", 0, -10, 0, 1, 1, 0.5, true, "-5.00"},
                    MeterCase{"negative_sum_times_zero_kv", 0, -10, 0, 1, 1, 0, true, "-0.00"},
                    MeterCase{"factors_at_their_bounds", 10, 0, 0, 0, 2, 1, true, "0.00"},
                    MeterCase{"fb_above", 10, 0, 0, 2.01, 1, 1, false, "-"},
                    MeterCase{"fb_below", 10, 0, 0, -0.01, 1, 1, false, "-"},
                    MeterCase{"kb_above", 10, 0, 0, 1, 2.01, 1, false, "-"},
                    MeterCase{"kb_below", 10, 0, 0, 1, -0.01, 1, false, "-"},
                    MeterCase{"negative_volume", justBelowZero, 0, 0, 1, 1, 1, false, "-"},
                    MeterCase{"negative_not_recorded", 0, 0, justBelowZero, 1, 1, 1, false, "-"},
                    MeterCase{"negative_kv", 0, 0, 0, 1, 1, justBelowZero, false, "-"}),
    testing_support::CaseName());

// volume and counter both at the largest double make their sum overflow before any factor is
// applied. Only the flag is checked.
TEST(CalcMeterEthanol, SumBeyondTheDoubleRangeOverflows) {
  std::string text;
  const double big = std::numeric_limits<double>::max();
  EXPECT_EQ(RunCheckingFloatErrors(
                [&] { CalcMeterEthanol(LegacyCoefficients, text, big, big, 0, 1, 1, 1); }),
            FloatError::overflow);
}

}  // namespace
}  // namespace destimer
