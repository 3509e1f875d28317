// The inverse tables against the plain bisection they replace: every answer, bit for bit, on dense
// grids over the whole domain (the faster search must end on the same pair of adjacent long
// doubles, so that every printed digit stays the same).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <vector>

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

// A table's row is solved with several searches side by side (RowValues). The temperatures of a
// row: a dense grid over the domain, with points outside it among them.
std::vector<double> RowTemperatures() {
  std::vector<double> t = {-20.5, std::nan("")};
  for (int i = 0; i <= 600; ++i) t.push_back(-20 + i / 10.0);
  t.insert(t.begin() + 300, 40.01);
  return t;
}

Request RequestFor(const DensityCoefficients& set) {
  Request request;
  request.coefficients = &set;
  return request;
}

TEST(RowsAgainstPlainBisection, VIAndVIIOverDensityAndTemperature) {
  const std::vector<double> t = RowTemperatures();
  std::vector<Result> mass(t.size());
  std::vector<Result> volume(t.size());
  for (const DensityCoefficients* set : sets) {
    // Up to water at the lowest temperature, and just beyond it by less than half a unit in the
    // last of two decimals, which counts as water itself.
    for (double rho : {785.0, 789.0, 801.37, 850.5, 912.345, 960.0, 990.03, 999.84, 1000.0}) {
      RowValues(*FindTable("VI"), RequestFor(*set), rho, t, mass);
      RowValues(*FindTable("VII"), RequestFor(*set), rho, t, volume);
      for (std::size_t i = 0; i < t.size(); ++i) {
        std::optional<long double> plain;
        if (t[i] >= -20 && t[i] <= 40) {
          plain = PlainMassStrengthAt(*set, rho, t[i]);
          const double water = Density(*set, 0, t[i]);
          if (!plain && rho > water && rho - water <= 0.005L) plain = 0;
        }
        ASSERT_EQ(mass[i].has_value(), plain.has_value()) << rho << " " << t[i];
        ASSERT_EQ(volume[i].has_value(), plain.has_value()) << rho << " " << t[i];
        if (!plain) continue;
        EXPECT_EQ(*mass[i], static_cast<double>(*plain)) << rho << " " << t[i];
        EXPECT_EQ(*volume[i], static_cast<double>(Strength(*set, *plain))) << rho << " " << t[i];
      }
    }
  }
}

TEST(RowsAgainstPlainBisection, VIIIbOverReadingAndTemperature) {
  const std::vector<double> t = RowTemperatures();
  std::vector<Result> row(t.size());
  for (const DensityCoefficients* set : sets) {
    for (double reading : {0.0, 0.1, 3.7, 40.0, 62.15, 96.6, 99.9, 100.0}) {
      RowValues(*FindTable("VIIIb"), RequestFor(*set), reading, t, row);
      const double mark = Density(*set, PlainMassStrengthOf(*set, reading), 20);
      for (std::size_t i = 0; i < t.size(); ++i) {
        std::optional<long double> plain;
        if (t[i] >= -20 && t[i] <= 40) {
          const long double expansion = 1 + SodaLimeGlassExpansion * (t[i] - 20.0L);
          plain = PlainMassStrengthAt(*set, static_cast<double>(mark / expansion), t[i]);
        }
        ASSERT_EQ(row[i].has_value(), plain.has_value()) << reading << " " << t[i];
        if (plain) {
          EXPECT_EQ(*row[i], static_cast<double>(Strength(*set, *plain))) << reading << " " << t[i];
        }
      }
    }
  }
}

// Every table's row is its cells one by one, bit for bit: the tables that solve a row side by side
// say how they solve for a density, and that must be what their single value does.
TEST(Rows, AreTheirCellsOneByOne) {
  const std::vector<double> t = RowTemperatures();
  std::vector<Result> row(t.size());
  for (const Table& table : Tables()) {
    if (table.argumentCount != 2) continue;
    const Quantity& argument = table.arguments[0];
    for (double x = argument.first; x <= argument.last; x += (argument.last - argument.first) / 7) {
      RowValues(table, RequestFor(OfficialCoefficients), x, t, row);
      for (std::size_t i = 0; i < t.size(); ++i) {
        const Result one = Value(table, RequestFor(OfficialCoefficients), std::array{x, t[i]});
        ASSERT_EQ(row[i].has_value(), one.has_value()) << table.name << " " << x << " " << t[i];
        if (one) {
          EXPECT_EQ(*row[i], *one) << table.name << " " << x << " " << t[i];
        }
      }
    }
  }
}

}  // namespace
}  // namespace destimer::oiml
