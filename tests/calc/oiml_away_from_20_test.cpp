// The OIML tables where 20 degrees C hides a fault: the measures and weighings of XI and XII at
// other temperatures, an instrument's glass at the edge of its sense, every table name in any
// letter case, and the grid of a whole-table export at its last point and at very small steps.
//
// Expected values: oracle/oiml_tables.py, the definitions of calc/oiml.h in exact rational
// arithmetic with the published coefficients (each text at least 0.01 of its last digit clear of
// a rounding half); the grids' points worked by hand in decimal.
#include <gtest/gtest.h>

#include <cctype>
#include <cfenv>
#include <string>
#include <vector>

#include "calc/float_errors.h"
#include "calc/oiml.h"
#include "tests/calc/named_case.h"

namespace destimer::oiml {
namespace {

struct AwayCase : testing_support::NamedCase {
  const char* table;
  std::vector<double> arguments;
  std::optional<double> glass;  // the table's own when empty
  const char* text;             // six decimals
};

class AwayFrom20 : public testing::TestWithParam<AwayCase> {};

TEST_P(AwayFrom20, GivesTheExactModelsValue) {
  const AwayCase& c = GetParam();
  Request request;
  request.coefficients = &OfficialCoefficients;
  request.decimals = 6;
  request.glassExpansion = c.glass;
  std::string text;
  EXPECT_TRUE(ValueText(text, *FindTable(c.table), request, c.arguments));
  EXPECT_EQ(text, c.text);
}

INSTANTIATE_TEST_SUITE_P(
    MeasuresAndWeighings, AwayFrom20,
    testing::Values(AwayCase{"XIa_50_minus20", "XIa", {50, -20}, {}, "59.703167"},
                    AwayCase{"XIa_50_40", "XIa", {50, 40}, {}, "56.895635"},
                    AwayCase{"XIa_96_minus5", "XIa", {96, -5}, {}, "99.956192"},
                    AwayCase{"XIa_30_33_5", "XIa", {30, 33.5}, {}, "35.938587"},
                    AwayCase{"XIb_40_minus10", "XIb", {40, -10}, {}, "40.730989"},
                    AwayCase{"XIb_96_35", "XIb", {96, 35}, {}, "94.496138"},
                    AwayCase{"XIb_70_0", "XIb", {70, 0}, {}, "71.228351"},
                    AwayCase{"XIIa_60_minus20", "XIIa", {60, -20}, {}, "76.110098"},
                    AwayCase{"XIIa_100_40", "XIIa", {100, 40}, {}, "126.882409"},
                    AwayCase{"XIIa_20_30", "XIIa", {20, 30}, {}, "25.368615"},
                    AwayCase{"XIIb_96_10", "XIIb", {96, 10}, {}, "119.054587"},
                    AwayCase{"XIIb_40_40", "XIIb", {40, 40}, {}, "42.240029"},
                    AwayCase{"XIIb_50_minus20", "XIIb", {50, -20}, {}, "53.814567"}),
    testing_support::CaseName());

// alpha = -1/64 at 40 degrees C: 1 + alpha (t - 20) = 0.6875, far from the usual glass but still
// a positive expansion, so the reading 600 stands for the true density 872.727...
INSTANTIATE_TEST_SUITE_P(Glass, AwayFrom20,
                         testing::Values(AwayCase{
                             "IXa_600_40_strange_glass", "IXa", {600, 40}, -1.0 / 64, "60.583442"}),
                         testing_support::CaseName());

// alpha = 1/16 at 4 degrees C makes 1 + alpha (t - 20) exactly 0: no instrument expands so, and
// the table rejects the reading before it divides by that zero.
TEST(Glass, WhoseExpansionIsExactlyZeroIsRejectedWithoutAFloatingPointError) {
  Request request;
  request.coefficients = &OfficialCoefficients;
  request.glassExpansion = 1.0 / 16;
  for (const char* name : {"VIIIa", "VIIIb", "IXa", "IXb", "Xa", "Xb"}) {
    const std::vector<double> arguments = {std::string(name).starts_with("VIII") ? 50.0 : 900.0, 4};
    Result value;
    const FloatError error =
        RunCheckingFloatErrors([&] { value = Value(*FindTable(name), request, arguments); });
    EXPECT_FALSE(value.has_value()) << name;
    EXPECT_EQ(error, FloatError::none) << name;
  }
}

std::string Cased(std::string_view name, int (*change)(int)) {
  std::string changed;
  for (char c : name) changed += static_cast<char>(change(static_cast<unsigned char>(c)));
  return changed;
}

// Every letter of every name, in both cases: "XIIB", "xiib", and each letter flipped alone.
TEST(FindTable, FindsEveryTableWithItsLettersInEitherCase) {
  for (const Table& table : Tables()) {
    EXPECT_EQ(FindTable(Cased(table.name, std::toupper)), &table) << table.name;
    EXPECT_EQ(FindTable(Cased(table.name, std::tolower)), &table) << table.name;
    for (std::size_t i = 0; i < table.name.size(); ++i) {
      std::string flipped(table.name);
      const auto c = static_cast<unsigned char>(flipped[i]);
      flipped[i] = static_cast<char>(std::isupper(c) ? std::tolower(c) : std::toupper(c));
      EXPECT_EQ(FindTable(flipped), &table) << flipped;
    }
  }
}

struct GridCase : testing_support::NamedCase {
  double first;
  double last;
  double step;
  int size;
  double lastPoint;  // the double of the decimal first + (size - 1) step
};

class GridOf : public testing::TestWithParam<GridCase> {};

TEST_P(GridOf, EndsOnItsLastPoint) {
  const GridCase& c = GetParam();
  ASSERT_EQ(GridSize(c.first, c.last, c.step), c.size);
  EXPECT_EQ(GridPoint(c.first, c.step, c.size - 1), c.lastPoint);
}

INSTANTIATE_TEST_SUITE_P(
    Grids, GridOf,
    testing::Values(
        GridCase{"whole_strengths", 0, 100, 1, 101, 100},
        GridCase{"densities", 770, 1000, 1, 231, 1000},
        // 0.3 / 0.1 is a hair below 3 in binary: the last point still counts.
        GridCase{"tenths_to_a_hair_below", 0, 0.3, 0.1, 4, 0.3},
        GridCase{"tenths_of_temperature", -20, 40, 0.1, 601, 40},
        GridCase{"last_point_short_of_to", 0, 1.05, 0.1, 11, 1},
        // Steps of 1e-9, the finest the labels show: each point is the double of its decimal.
        GridCase{"nanosteps_from_zero", 0, 1e-8, 1e-9, 11, 1e-8},
        GridCase{"nanosteps_from_a_tenth", 0.1, 0.100000007, 1e-9, 8, 0.100000007},
        GridCase{"nanosteps_far_from_zero", 998, 998.000001, 1e-9, 1001, 998.000001},
        GridCase{"a_single_point", 40.5, 40.5, 1e-9, 1, 40.5}),
    testing_support::CaseName());

}  // namespace
}  // namespace destimer::oiml
