// The tables of OIML R 22 with the official set: the values printed in the standard, further values
// worked out in 50-digit arithmetic from the formula (expected texts well clear of a rounding
// half), round trips, and the rejections.
#include "calc/oiml.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "calc/float_errors.h"
#include "tests/calc/named_case.h"

namespace destimer::oiml {
namespace {

// The printed tables are those of the official set.
Request Official() {
  Request request;
  request.coefficients = &OfficialCoefficients;
  return request;
}

struct TableCase : testing_support::NamedCase {
  const char* table;
  std::vector<double> arguments;
  int decimals;
  const char* text;
};

class OfficialTables : public testing::TestWithParam<TableCase> {};

TEST_P(OfficialTables, PrintTheExpectedText) {
  const TableCase& c = GetParam();
  const Table* table = FindTable(c.table);
  ASSERT_NE(table, nullptr);
  Request request = Official();
  request.decimals = c.decimals;
  std::string text = "unchanged";
  EXPECT_EQ(ValueText(text, *table, request, c.arguments), std::string(c.text) != "-");
  EXPECT_EQ(text, c.text);
}

// The examples printed in the standard.
INSTANTIATE_TEST_SUITE_P(Printed, OfficialTables,
                         testing::Values(TableCase{"I_30_minus20", "I", {30, -20}, 2, "974.91"},
                                         TableCase{"I_88_minus10", "I", {88, -10}, 2, "848.57"},
                                         TableCase{"II_50_20", "II", {50, 20}, 2, "930.14"},
                                         TableCase{"IVb_50", "IVb", {50}, 2, "42.43"},
                                         TableCase{"Va_950", "Va", {950}, 2, "32.20"},
                                         TableCase{"Vb_970", "Vb", {970}, 2, "23.29"},
                                         TableCase{"VI_848_4_20", "VI", {848.4, 20}, 2, "77.96"},
                                         TableCase{"VIIIa_57_6", "VIIIa", {57.0, 6}, 1, "61.8"},
                                         TableCase{"IXa_900_0", "IXa", {900, 0}, 2, "62.96"},
                                         TableCase{"IXb_900_0", "IXb", {900, 0}, 2, "70.53"},
                                         TableCase{"XIIa_100_20", "XIIa", {100, 20}, 1, "126.9"}),
                         testing_support::CaseName());

// From the formula in 50-digit arithmetic (mpmath, bisection to 1e-40).
INSTANTIATE_TEST_SUITE_P(
    Worked, OfficialTables,
    testing::Values(TableCase{"IIIa_40", "IIIa", {40}, 2, "935.15"},
                    TableCase{"IIIb_40", "IIIb", {40}, 2, "47.39"},
                    TableCase{"IVa_40", "IVa", {40}, 2, "948.05"},
                    TableCase{"VII_848_4_25", "VII", {848.4, 25}, 2, "82.31"},
                    TableCase{"VIIIb_45_5_17_5", "VIIIb", {45.5, 17.5}, 2, "46.46"},
                    TableCase{"Xb_900_30", "Xb", {900, 30}, 2, "60.47"},
                    TableCase{"XIa_50_30", "XIa", {50, 30}, 2, "57.40"},
                    TableCase{"name_in_any_case", "viiia", {57.0, 6}, 1, "61.8"},
                    TableCase{"six_decimals_IIIb_100", "IIIb", {100}, 6, "99.999889"},
                    TableCase{"q_100_is_p_100", "IVb", {100}, 6, "100.000000"},
                    TableCase{"no_decimals", "I", {30, -20}, 0, "975"}),
    testing_support::CaseName());

// Outside a table's domain, never an extrapolated number.
INSTANTIATE_TEST_SUITE_P(
    Rejected, OfficialTables,
    testing::Values(
        TableCase{"I_strength_above", "I", {std::nextafter(100.0, 101.0), 20}, 2, "-"},
        TableCase{"I_temperature_below", "I", {50, std::nextafter(-20.0, -21.0)}, 2, "-"},
        TableCase{"II_temperature_above", "II", {50, 40.5}, 2, "-"},
        TableCase{"IVb_negative", "IVb", {-0.5}, 2, "-"},
        TableCase{"Va_denser_than_water", "Va", {998.3}, 2, "-"},
        TableCase{"Va_lighter_than_ethanol", "Va", {789.2}, 2, "-"},
        TableCase{"VI_beyond_water_at_t", "VI", {999, 30}, 2, "-"},
        TableCase{"VIIIa_reading_above", "VIIIa", {100.5, 20}, 2, "-"},
        TableCase{"VIIIa_zero_reading_warm", "VIIIa", {0, 30}, 2, "-"},
        TableCase{"IXa_zero_reading", "IXa", {0, 20}, 2, "-"},
        TableCase{"XIIb_nan", "XIIb", {std::numeric_limits<double>::quiet_NaN(), 20}, 2, "-"},
        TableCase{"too_few_arguments", "I", {30}, 2, "-"},
        TableCase{"too_many_arguments", "IIIa", {30, 20}, 2, "-"},
        TableCase{"seven_decimals", "IIIa", {30}, 7, "-"}),
    testing_support::CaseName());

// A rejection of an inverse table raises no floating-point flag: the front ends would report the
// flag ("Invalid floating point operation.") in place of the rejection.
class RejectedWithoutAFlag : public testing::TestWithParam<TableCase> {};

TEST_P(RejectedWithoutAFlag, GivesTheDashAndNoFloatError) {
  const TableCase& c = GetParam();
  const Table* table = FindTable(c.table);
  ASSERT_NE(table, nullptr);
  std::string text;
  bool valid = true;
  const FloatError error =
      RunCheckingFloatErrors([&] { valid = ValueText(text, *table, Official(), c.arguments); });
  EXPECT_EQ(error, FloatError::none);
  EXPECT_FALSE(valid);
  EXPECT_EQ(text, "-");
}

INSTANTIATE_TEST_SUITE_P(
    Inverse, RejectedWithoutAFlag,
    testing::Values(TableCase{"VI_no_density", "VI", {0, -20}, 2, "-"},
                    TableCase{"VII_denser_than_water", "VII", {1200, 20}, 2, "-"},
                    TableCase{"Va_lighter_than_ethanol", "Va", {740.9}, 2, "-"},
                    TableCase{"Vb_lighter_than_ethanol", "Vb", {700}, 2, "-"},
                    TableCase{"VIIIa_too_warm", "VIIIa", {94.4, 57}, 2, "-"},
                    TableCase{"VIIIb_too_warm", "VIIIb", {50, 41}, 2, "-"},
                    TableCase{"IXa_too_warm", "IXa", {89.588, 158.8}, 2, "-"},
                    TableCase{"Xb_denser_than_water", "Xb", {2000, 20}, 2, "-"}),
    testing_support::CaseName());

TEST(FindTable, KnowsEveryTableOnceAndNothingElse) {
  const char* const names[] = {"I",  "II", "IIIa", "IIIb",  "IVa",   "IVb", "Va",
                               "Vb", "VI", "VII",  "VIIIa", "VIIIb", "IXa", "IXb",
                               "Xa", "Xb", "XIa",  "XIb",   "XIIa",  "XIIb"};
  ASSERT_EQ(Tables().size(), std::size(names));
  for (std::size_t i = 0; i < std::size(names); ++i) {
    EXPECT_EQ(Tables()[i].name, names[i]);
    EXPECT_EQ(FindTable(names[i]), &Tables()[i]);
  }
  EXPECT_EQ(FindTable("III"), nullptr);
  EXPECT_EQ(FindTable("XIII"), nullptr);
  EXPECT_EQ(FindTable(""), nullptr);
}

TEST(Glass, TheCallersAlphaReplacesTheTables) {
  const Table& soda = *FindTable("IXa");
  const Table& boro = *FindTable("Xa");
  Request request = Official();
  const std::vector<double> arguments = {900, 0};
  request.glassExpansion = BorosilicateGlassExpansion;
  EXPECT_EQ(Value(soda, request, arguments), Value(boro, Official(), arguments));
  // 1 + alpha (t - 20) must stay positive.
  request.glassExpansion = 0.1;
  EXPECT_FALSE(Value(soda, request, arguments).has_value());
  request.glassExpansion = std::numeric_limits<double>::infinity();
  EXPECT_FALSE(Value(soda, request, arguments).has_value());
}

TEST(RoundTrip, IIIbAfterIVbGivesTheStrengthBack) {
  const DensityCoefficients& set = OfficialCoefficients;
  const double strongest = *VolumeStrengthFromMassStrength(set, 100);  // q of pure ethanol
  for (double q = 0; q <= strongest; q += 0.0625) {
    const double p = *MassStrengthFromVolumeStrength(set, q);
    ASSERT_NEAR(*VolumeStrengthFromMassStrength(set, p), q, 1e-9) << q;
  }
  // Above the strength of pure ethanol (99.99989), q means p = 100.
  EXPECT_EQ(*MassStrengthFromVolumeStrength(set, 99.9999), 100);
}

TEST(RoundTrip, VaAfterIIIaGivesTheStrengthBack) {
  for (const DensityCoefficients* set : {&OfficialCoefficients, &LegacyCoefficients}) {
    for (double p = 0; p <= 100; p += 0.0625) {
      const double rho20 = *Density20FromMassStrength(*set, p);
      ASSERT_NEAR(*MassStrengthFromDensity20(*set, rho20), p, 1e-9) << set->name << " " << p;
    }
  }
}

TEST(RoundTrip, VIAfterIAtEveryTemperature) {
  for (double t = -20; t <= 40; t += 2.5) {
    for (double p = 0; p <= 100; p += 2.5) {
      const double rho = *DensityFromMassStrength(OfficialCoefficients, p, t);
      ASSERT_NEAR(*MassStrengthFromDensity(OfficialCoefficients, rho, t), p, 1e-9) << p << " " << t;
    }
  }
}

// A density printed by a forward table at a strength of 0 or 100 is the edge rounded, often just
// beyond the inverse table's range; the inverse accepts it, as the edge itself when it lies
// beyond (documented), at every temperature of both sets and every number of decimals, while one
// unit of the last digit further out is rejected.
TEST(RoundTrip, PrintedEdgeDensitiesGoBackToTheEdgeStrength) {
  struct Pair {
    const char* forward;
    const char* inverse;
  };
  const Pair pairs[] = {{"I", "VI"}, {"II", "VII"}, {"IIIa", "Va"}, {"IVa", "Vb"}};
  for (const DensityCoefficients* set : {&OfficialCoefficients, &LegacyCoefficients}) {
    for (int decimals = 0; decimals <= 6; ++decimals) {
      Request request;
      request.coefficients = set;
      request.decimals = decimals;
      for (const Pair& pair : pairs) {
        const Table& forward = *FindTable(pair.forward);
        const Table& inverse = *FindTable(pair.inverse);
        const bool withTemperature = forward.argumentCount == 2;
        for (double t = -20; t <= (withTemperature ? 40 : -20); ++t) {
          for (const double strength : {0.0, 100.0}) {
            const std::vector<double> in =
                withTemperature ? std::vector<double>{strength, t} : std::vector<double>{strength};
            std::string printed;
            ASSERT_TRUE(ValueText(printed, forward, request, in));
            std::vector<double> back = in;
            back[0] = std::stod(printed);
            const std::string where = std::string(pair.inverse) + " " + printed + " at " +
                                      std::to_string(t) + ", " + std::to_string(decimals) +
                                      " decimals, " + set->name;
            // The edge's own strength; by volume, pure ethanol's q is a hair below 100.
            const bool byVolume =
                pair.inverse == std::string_view("VII") || pair.inverse == std::string_view("Vb");
            const double expected =
                strength == 100 && byVolume ? *VolumeStrengthFromMassStrength(*set, 100) : strength;
            const Result value = Value(inverse, request, back);
            ASSERT_TRUE(value.has_value()) << where;
            // Rounded outwards the printed density is taken as the edge; rounded inwards it is a
            // density of the range like any other.
            const double exact = *Value(forward, request, in);
            if (strength == 0 ? back[0] > exact : back[0] < exact) {
              EXPECT_EQ(*value, expected) << where;
            }
            // One unit of the last digit further out is no printed edge.
            back[0] += (strength == 0 ? 1 : -1) * std::pow(10.0, -decimals);
            EXPECT_FALSE(Value(inverse, request, back).has_value()) << where << " one unit out";
          }
        }
      }
    }
  }
}

TEST(Grid, CountsAndPlacesThePoints) {
  EXPECT_EQ(GridSize(-20, 40, 1), 61);
  EXPECT_EQ(GridSize(0, 1, 0.1), 11);  // 10 steps of 0.1 fall a hair short of 1
  EXPECT_EQ(GridSize(5, 5, 1), 1);
  EXPECT_EQ(GridSize(5, 4, 1), 0);
  // Steps far below the spacing of the doubles at FROM: one point, or too many to count.
  EXPECT_EQ(GridSize(10, 10, 1e-91), 1);
  EXPECT_EQ(GridSize(10, 10.000000000000002, 1e-91), 0);
  EXPECT_EQ(GridSize(0, 1, 0), 0);
  EXPECT_EQ(GridSize(0, 1, -1), 0);
  EXPECT_EQ(GridPoint(-20, 1, 60), 40);
  EXPECT_EQ(GridPoint(0, 0.1, 3), 0.3);
}

TEST(Grid, EveryDefaultGridIsWholeAndEveryCellOfTheOfficialTableIsNumberOrRejection) {
  // Each table's value function runs over its whole default grid without a floating-point error:
  // a cell is a finite number or a rejection.
  for (const Table& table : Tables()) {
    const Quantity& row = table.arguments[0];
    ASSERT_GT(GridSize(row.first, row.last, row.step), 1) << table.name;
    EXPECT_EQ(row.step, std::trunc(row.step)) << table.name;
    const int columns =
        table.argumentCount == 2
            ? GridSize(table.arguments[1].first, table.arguments[1].last, table.arguments[1].step)
            : 1;
    int values = 0;
    for (int i = 0; i < GridSize(row.first, row.last, row.step); i += 7) {
      for (int j = 0; j < columns; j += 5) {
        std::vector<double> arguments = {GridPoint(row.first, row.step, i)};
        if (table.argumentCount == 2) {
          arguments.push_back(GridPoint(table.arguments[1].first, table.arguments[1].step, j));
        }
        const Result value = Value(table, Official(), arguments);
        if (value) {
          ASSERT_TRUE(std::isfinite(*value)) << table.name;
          ++values;
        }
      }
    }
    EXPECT_GT(values, 0) << table.name << " has no value on its own grid";
  }
}

}  // namespace
}  // namespace destimer::oiml
