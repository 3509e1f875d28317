// The inverse tables against the plain bisection they replace: every answer, bit for bit, on dense
// grids over the whole domain (the faster search must end on the same pair of adjacent long
// doubles, so that every printed digit stays the same).
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "calc/coefficients.h"
#include "calc/oiml.h"
#include "calc/vypocty.h"

namespace destimer::oiml {
namespace {

// The plain bisection, written out as it stood: 0..100 halved until the ends are adjacent.
template <typename Below>
long double PlainBisect(Below below) {
  long double low = 0;
  long double high = 100;
  for (;;) {
    const long double mid = (low + high) / 2;
    if (!(mid > low && mid < high)) break;
    (below(mid) ? low : high) = mid;
  }
  return (low + high) / 2;
}

double Density(const DensityCoefficients& set, long double p, double t) {
  return MixtureDensity(set, static_cast<double>(p * 0.01L), t);
}

long double Strength(const DensityCoefficients& set, long double p) {
  return Density(set, p, 20) / 789.24L * p;
}

long double PlainMassStrengthOf(const DensityCoefficients& set, long double q) {
  if (q <= 0) return 0;
  if (q >= Strength(set, 100)) return 100;
  return PlainBisect([&](long double p) { return Strength(set, p) < q; });
}

std::optional<long double> PlainMassStrengthAt(const DensityCoefficients& set, long double rho,
                                               double t) {
  const double water = Density(set, 0, t);
  const double ethanol = Density(set, 100, t);
  if (!(rho <= water && rho >= ethanol)) return std::nullopt;
  if (rho == water) return 0;
  if (rho == ethanol) return 100;
  return PlainBisect([&](long double p) { return Density(set, p, t) > rho; });
}

const DensityCoefficients* const sets[] = {&OfficialCoefficients, &LegacyCoefficients};

TEST(InverseAgainstPlainBisection, IVbEveryHundredthOfAPercent) {
  for (const DensityCoefficients* set : sets) {
    for (int i = 0; i <= 10'000; ++i) {
      const double q = i / 100.0;
      const Result fast = MassStrengthFromVolumeStrength(*set, q);
      ASSERT_TRUE(fast.has_value()) << q;
      EXPECT_EQ(*fast, static_cast<double>(PlainMassStrengthOf(*set, q))) << q;
    }
  }
}

TEST(InverseAgainstPlainBisection, VIAndVIIOverDensityAndTemperature) {
  for (const DensityCoefficients* set : sets) {
    for (double t = -20; t <= 40; t += 1.1) {
      for (double rho = 785; rho <= 1000; rho += 0.29) {
        const std::optional<long double> plain = PlainMassStrengthAt(*set, rho, t);
        const Result mass = MassStrengthFromDensity(*set, rho, t);
        const Result volume = VolumeStrengthFromDensity(*set, rho, t);
        ASSERT_EQ(mass.has_value(), plain.has_value()) << rho << " " << t;
        if (!plain) continue;
        EXPECT_EQ(*mass, static_cast<double>(*plain)) << rho << " " << t;
        EXPECT_EQ(*volume, static_cast<double>(Strength(*set, *plain))) << rho << " " << t;
      }
    }
  }
}

TEST(InverseAgainstPlainBisection, VIIIbOverReadingAndTemperature) {
  const DensityCoefficients& set = OfficialCoefficients;
  for (double t = -20; t <= 40; t += 1.3) {
    for (double reading = 0; reading <= 100; reading += 0.31) {
      const double mark = Density(set, PlainMassStrengthOf(set, reading), 20);
      const long double expansion = 1 + SodaLimeGlassExpansion * (t - 20.0L);
      const double rho = static_cast<double>(mark / expansion);
      const std::optional<long double> plain = PlainMassStrengthAt(set, rho, t);
      const Result fast =
          VolumeStrengthFromVolumeAlcoholmeter(set, reading, t, SodaLimeGlassExpansion);
      ASSERT_EQ(fast.has_value(), plain.has_value()) << reading << " " << t;
      if (plain) {
        EXPECT_EQ(*fast, static_cast<double>(Strength(set, *plain))) << reading << " " << t;
      }
    }
  }
}

}  // namespace
}  // namespace destimer::oiml
