// The alcoholmeter table, its repair passes and the interpolation of page 1B-2.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "calc/on66u.h"
#include "calc/vypocty.h"
#include "tests/calc/named_case.h"

namespace destimer {
namespace {

// 1-based row of a whole temperature, 1-based column of a reading given in tenths of a percent.
int RowOf(int temperature) { return temperature + 2; }
// Column 1 is reading 0.0, so tenths 402 (reading 40.2) is column 403. RowOf puts 0 C in row 2,
// which leaves row 1 for the reading axis.
int ColumnOf(int tenths) { return tenths + 1; }

std::string Cell(int temperature, int tenths) {
  // Cells are compared as text with two decimals, so the expected values need no tolerance.
  return FixedText(AlcoholTableCell(RowOf(temperature), ColumnOf(tenths)), 2);
}

class AlcoholTableTest : public testing::Test {
 protected:
  // Each test starts from the repaired built-in table.
  void SetUp() override { PrepareAlcoholTable(); }
};

TEST_F(AlcoholTableTest, TellingRowsMatchTheRule) {
  // The temperatures go in steps of 5 degrees, and each row's seven cells follow this order.
  const int temperatures[] = {0, 5, 10, 15, 20, 25, 30};
  struct Row {
    int tenths;
    const char* cells[7];
  };
  const Row rows[] = {
      {5, {"1.26", "1.42", "1.33", "1.01", "0.50", "0.00", "0.00"}},
      {500, {"57.20", "55.45", "53.67", "51.85", "50.00", "48.12", "46.22"}},
      {700, {"76.25", "74.74", "73.19", "71.61", "70.00", "68.35", "66.67"}},
      {800, {"85.69", "84.32", "82.92", "81.48", "80.00", "78.49", "76.94"}},
      {1000, {"100.00", "100.00", "100.00", "100.00", "100.00", "99.17", "98.27"}},
  };
  for (const Row& row : rows) {
    for (int k = 0; k < 7; ++k) {
      // For example, tenths 500 at 20 C must read "50.00", because the 20 C row equals the
      // reading.
      EXPECT_EQ(Cell(temperatures[k], row.tenths), row.cells[k])
          << "reading " << row.tenths / 10.0 << " at " << temperatures[k] << " C";
    }
  }
}

TEST_F(AlcoholTableTest, ReadingAxisAndTwentyDegreeRowEqualTheReading) {
  for (int tenths = 0; tenths <= 1000; ++tenths) {
    const double reading = tenths / 10.0;
    // Row 1 holds the reading itself. The comparison is exact, so both cells must hold tenths /
    // 10.0 to the bit.
    EXPECT_EQ(AlcoholTableCell(1, ColumnOf(tenths)), reading);
    EXPECT_EQ(AlcoholTableCell(RowOf(20), ColumnOf(tenths)), reading) << reading;
  }
}

TEST_F(AlcoholTableTest, RowsRiseAlongTheReadingAndKeepTheirShape) {
  for (int t = 0; t <= 30; ++t) {
    for (int tenths = 1; tenths <= 1000; ++tenths) {
      // Within a row the strength never falls as the reading rises. Equal neighbours are allowed,
      // where a row sits at 0 or 100.
      EXPECT_GE(AlcoholTableCell(RowOf(t), ColumnOf(tenths)),
                AlcoholTableCell(RowOf(t), ColumnOf(tenths - 1)))
          << t << " C, reading " << tenths / 10.0;
    }
  }
  // Where the cold rows reach pure ethanol, and the warm rows leave zero.
  EXPECT_NE(Cell(0, 963), "100.00");
  // Each pair pins one boundary column. At 0 C, reading 96.3 is below 100.00 and 96.4 is the first
  // at 100.00, so a shift of one tenth either way fails.
  EXPECT_EQ(Cell(0, 964), "100.00");
  EXPECT_EQ(Cell(10, 983), "100.00");
  EXPECT_NE(Cell(10, 982), "100.00");
  EXPECT_EQ(Cell(19, 999), "100.00");
  EXPECT_NE(Cell(19, 998), "100.00");
  EXPECT_EQ(Cell(21, 1), "0.00");
  EXPECT_NE(Cell(21, 2), "0.00");
  EXPECT_EQ(Cell(25, 6), "0.00");
  EXPECT_NE(Cell(25, 7), "0.00");
  EXPECT_EQ(Cell(30, 15), "0.00");
  EXPECT_NE(Cell(30, 16), "0.00");
  // Warm rows do not reach 100: at 21 C a reading of 100.0 gives 99.84.
  EXPECT_EQ(Cell(21, 1000), "99.84");
}

TEST_F(AlcoholTableTest, WeakSpiritIsStrongestAFewDegreesAboveFreezing) {
  EXPECT_EQ(Cell(0, 0), "0.75");
  EXPECT_EQ(Cell(5, 0), "0.91");
  EXPECT_EQ(Cell(6, 0), "0.91");
  EXPECT_EQ(Cell(10, 0), "0.82");
  EXPECT_EQ(Cell(15, 0), "0.51");
  // From 20 C up, a reading of 0 gives 0.00 in every row.
  for (int t = 20; t <= 30; ++t) EXPECT_EQ(Cell(t, 0), "0.00") << t;
  // From reading 10.6 up, each row is at most the row a degree colder. Below that, weak spirit
  // peaks around 5 and 6 C, as the cells above show.
  for (int tenths = 106; tenths <= 1000; ++tenths) {
    for (int t = 1; t <= 30; ++t) {
      EXPECT_LE(AlcoholTableCell(RowOf(t), ColumnOf(tenths)),
                AlcoholTableCell(RowOf(t - 1), ColumnOf(tenths)))
          << t << " C, reading " << tenths / 10.0;
    }
  }
}

TEST_F(AlcoholTableTest, CellAccessOutsideTheTableIsMissing) {
  // Rows 1 to 32 and columns 1 to 1001 exist. Row 0, row 33, column 0 and column 1002 all give
  // -1.0.
  EXPECT_EQ(AlcoholTableCell(0, 1), -1.0);
  EXPECT_EQ(AlcoholTableCell(33, 1), -1.0);
  EXPECT_EQ(AlcoholTableCell(1, 0), -1.0);
  EXPECT_EQ(AlcoholTableCell(1, 1002), -1.0);
  EXPECT_EQ(AlcoholTableCell(1, 1001), 100.0);
  EXPECT_EQ(AlcoholTableCell(22, 403), 40.2);
}

// ok is what CalcAlcoholmeter should return, and text is what it should write, which is "-" when
// it fails.
struct AlcoholmeterCase : testing_support::NamedCase {
  double reading;
  double temperature;
  bool ok;
  const char* text;
};

class CalcAlcoholmeterTable : public testing::TestWithParam<AlcoholmeterCase> {
 protected:
  void SetUp() override { PrepareAlcoholTable(); }
};

TEST_P(CalcAlcoholmeterTable, InterpolatesTheTrueStrength) {
  const AlcoholmeterCase& c = GetParam();
  std::string text;
  // The written text is checked even when the call fails.
  EXPECT_EQ(CalcAlcoholmeter(LegacyCoefficients, text, c.reading, c.temperature), c.ok);
  EXPECT_EQ(text, c.text);
}

// The accepted cases include whole cells, points between cells and both edges of each axis:
// readings 0 and 100, temperatures 0 and 30 C. One representable step past any edge, or a NaN,
// fails. Negative zero reads as 0.
INSTANTIATE_TEST_SUITE_P(
    Page1B2, CalcAlcoholmeterTable,
    testing::Values(
        AlcoholmeterCase{"zero_at_0", 0, 0, true, "0.75"},
        AlcoholmeterCase{"half_tenth_at_0", 0.05, 0, true, "0.80"},
        AlcoholmeterCase{"zero_at_30", 0, 30, true, "0.00"},
        AlcoholmeterCase{"corner_cell", 100, 30, true, "98.27"},
        AlcoholmeterCase{"last_column_between_degrees", 100, 25.5, true, "99.08"},
        AlcoholmeterCase{"last_column_at_0", 100, 0, true, "100.00"},
        AlcoholmeterCase{"last_column_at_20", 100, 20, true, "100.00"},
        AlcoholmeterCase{"last_row_cell", 50, 30, true, "46.22"},
        AlcoholmeterCase{"last_row_between_tenths", 50.05, 30, true, "46.27"},
        AlcoholmeterCase{"last_row_near_end", 99.99, 30, true, "98.26"},
        AlcoholmeterCase{"last_column_near_30", 100, 29.99, true, "98.27"},
        AlcoholmeterCase{"bilinear_centre", 45.55, 17.5, true, "46.51"},
        AlcoholmeterCase{"bilinear_cold", 25.05, 7.5, true, "29.90"},
        AlcoholmeterCase{"cell_96_at_10", 96, 10, true, "97.97"},
        AlcoholmeterCase{"cell_50_at_29", 50, 29, true, "46.60"},
        AlcoholmeterCase{"reference_temperature", 40.2, 20, true, "40.20"},
        AlcoholmeterCase{"three_decimals_at_reference", 40.256, 20, true, "40.26"},
        AlcoholmeterCase{"negative_zero_reading", -0.0, 0, true, "0.75"},
        AlcoholmeterCase{"reading_above", std::nextafter(100.0, 101.0), 20, false, "-"},
        AlcoholmeterCase{"reading_below", std::nextafter(0.0, -1.0), 20, false, "-"},
        AlcoholmeterCase{"temperature_above", 50, std::nextafter(30.0, 31.0), false, "-"},
        AlcoholmeterCase{"temperature_below", 50, std::nextafter(0.0, -1.0), false, "-"},
        AlcoholmeterCase{"nan_reading", std::nan(""), 20, false, "-"}),
    testing_support::CaseName());

TEST_F(AlcoholTableTest, WholeDegreesAndTenthsGiveTheCellWhicheverIntervalIsPicked) {
  // Steps of 3 degrees and 7 tenths sample the grid. On a grid point the interpolation must give
  // exactly the cell's text, whichever neighbouring interval it uses.
  for (int t = 0; t <= 30; t += 3) {
    for (int tenths = 0; tenths <= 1000; tenths += 7) {
      std::string text;
      ASSERT_TRUE(CalcAlcoholmeter(LegacyCoefficients, text, tenths / 10.0, t));
      EXPECT_EQ(text, Cell(t, tenths)) << tenths / 10.0 << " at " << t << " C";
    }
  }
}

// Past the table the answer is 0 or 100, chosen by which side of fifty the second value falls.
// Here 60 gives 100, while 50 itself and 20 give 0. NaN gives 0, and 1e300 gives 100.
TEST(TrueStrengthFromReading, FallsBackByTheSideOfFiftyOutsideTheTable) {
  PrepareAlcoholTable();
  EXPECT_EQ(TrueStrengthFromReading(LegacyCoefficients, 40, 60), 100);
  EXPECT_EQ(TrueStrengthFromReading(LegacyCoefficients, 40, 50), 0);
  EXPECT_EQ(TrueStrengthFromReading(LegacyCoefficients, -5, 20), 0);
  EXPECT_EQ(TrueStrengthFromReading(LegacyCoefficients, std::nan(""), std::nan("")), 0);
  EXPECT_EQ(TrueStrengthFromReading(LegacyCoefficients, 1e300, 1e300), 100);
}

// A table of the built-in shape, filled so that no cell needs repair.
std::unique_ptr<AlcoholTableData> WholeTable() {
  auto table = std::make_unique<AlcoholTableData>();
  // 42.0 is a value the repair leaves alone, so any cell that changes was repaired.
  for (auto& row : *table) row.fill(42.0);
  return table;
}

TEST(PrepareAlcoholTable, FillsMissingCellsByTheSideOfTheScale) {
  auto table = WholeTable();
  (*table)[5][498] = MissingCell;  // 499th column: reading 49.8
  (*table)[5][499] = MissingCell;  // 500th column: reading 49.9, already on the upper side
  (*table)[0][0] = MissingCell;    // the reading axis is repaired too
  (*table)[31][1000] = MissingCell;
  // Called with a table, the repair works in place. A missing cell becomes 0 below reading 49.9
  // and 100 from it on, and this holds in row 0, the reading axis, as well.
  PrepareAlcoholTable(*table);
  EXPECT_EQ((*table)[5][498], 0.0);
  EXPECT_EQ((*table)[5][499], 100.0);
  EXPECT_EQ((*table)[0][0], 0.0);
  EXPECT_EQ((*table)[31][1000], 100.0);
  // A neighbour that was not missing keeps its value.
  EXPECT_EQ((*table)[5][497], 42.0);
}

TEST(PrepareAlcoholTable, CapsCellsAboveHundred) {
  auto table = WholeTable();
  (*table)[3][7] = 100.01;
  (*table)[3][8] = 100.0;
  (*table)[0][1000] = 1e300;
  PrepareAlcoholTable(*table);
  // Anything above 100 is cut to exactly 100, however far above it is, and 100 itself stays.
  EXPECT_EQ((*table)[3][7], 100.0);
  EXPECT_EQ((*table)[3][8], 100.0);
  EXPECT_EQ((*table)[0][1000], 100.0);
}

TEST(PrepareAlcoholTable, LeavesTheBuiltInTableAsItIs) {
  // The copy is made before the call, so the two arrays can be compared whole with ==.
  const auto before = std::make_unique<AlcoholTableData>(AlcoholTable);
  PrepareAlcoholTable();
  // Repairing the built-in table again leaves it unchanged.
  EXPECT_TRUE(*before == AlcoholTable);
}

}  // namespace
}  // namespace destimer
