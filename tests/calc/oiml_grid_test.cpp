// The grids of a whole table (their labels and the grids refused) and the writer as a window calls
// it: its separator and decimal mark, its progress and its cancel. The cells are values printed in
// the standard (IVb: p from q).
#include "calc/oiml_grid.h"

#include <gtest/gtest.h>

#include <sstream>
#include <utility>
#include <vector>

#include "tests/calc/named_case.h"

namespace destimer::oiml {
namespace {

struct GridCase : testing_support::NamedCase {
  const char* text;
  std::vector<std::string> labels;  // empty: refused with `message`
  const char* message;
};

class GridLabelsOf : public testing::TestWithParam<GridCase> {};

TEST_P(GridLabelsOf, ShowEveryPointOnceOrRefuseTheGrid) {
  const GridCase& c = GetParam();
  std::string message;
  const std::optional<Grid> grid = ParseGrid(c.text, message);
  if (c.labels.empty()) {
    EXPECT_FALSE(grid.has_value());
    EXPECT_EQ(message, c.message);
  } else {
    ASSERT_TRUE(grid.has_value()) << message;
    EXPECT_EQ(GridLabels(*grid), c.labels);
  }
}

constexpr const char* UnshownStep =
    "a STEP that the labels show: at most 9 decimals and a label of its own for every point";
constexpr const char* Beyond2To53 = "FROM and TO from -2^53 to 2^53";

// Every FROM of tenths below zero: the grid to 0.1 labels its zero "0.0".
TEST(GridLabelsOf, ZeroIsNeverNegativeFromAnyTenthBelowIt) {
  for (int tenths = 1; tenths < 400; ++tenths) {
    std::string from = '-' + std::to_string(tenths / 10);
    from += '.';
    from += static_cast<char>('0' + tenths % 10);
    std::string message;
    const std::optional<Grid> grid = ParseGrid(from + ":0.1:0.1", message);
    ASSERT_TRUE(grid.has_value()) << from << ": " << message;
    const std::vector<std::string> labels = GridLabels(*grid);
    ASSERT_EQ(labels.size(), static_cast<std::size_t>(tenths + 2)) << from;
    EXPECT_EQ(labels.front(), from);
    EXPECT_EQ(labels[labels.size() - 2], "0.0") << from;
  }
}

const GridCase gridCases[] = {
    // -0.3 + 3 * 0.1 falls a hair below zero; the label is still 0.0.
    {{"ZeroReachedFromBelowIsNotNegative"}, "-0.3:0:0.1", {"-0.3", "-0.2", "-0.1", "0.0"}, ""},
    {{"NineDecimalsAreShown"}, "0:2e-9:1e-9", {"0.000000000", "0.000000001", "0.000000002"}, ""},
    {{"StepBelowTheNinthDecimal"}, "0:1e-9:1e-10", {}, UnshownStep},
    {{"StepWithATenthDecimal"}, "0:1:0.1000000005", {}, UnshownStep},
    // From 2^52 the doubles lie 1 apart: a step of a half gives points that cannot differ.
    {{"StepFinerThanTheDoubles"}, "4503599627370496:4503599627370497:0.5", {}, UnshownStep},
    {{"LargestExactWhole"},
     "9007199254740990:9007199254740992:2",
     {"9007199254740990", "9007199254740992"},
     ""},
    {{"FromBeyond2To53"}, "9007199254740994:9007199254740996:2", {}, Beyond2To53},
    {{"ToBeyond2To53"}, "9007199254740990:9007199254740994:1", {}, Beyond2To53},
    {{"FromBelowMinus2To53"}, "-9007199254740994:0:1e15", {}, Beyond2To53},
};
INSTANTIATE_TEST_SUITE_P(Grids, GridLabelsOf, testing::ValuesIn(gridCases),
                         testing_support::CaseName());

const CatalogueEntry& TableIVb() {
  const CatalogueEntry* entry = FindEntry(Family::oimlTable, "IVb");
  EXPECT_NE(entry, nullptr);
  return *entry;
}

TableLayout RowsOf49And50() {
  std::string message;
  TableLayout layout;
  layout.rows = ParseGrid("49:50:1", message);
  EXPECT_TRUE(layout.rows.has_value()) << message;
  return layout;
}

TEST(WholeTableWriter, WritesTheChosenSeparatorAndDecimalMark) {
  TableLayout layout = RowsOf49And50();
  layout.separator = '\t';
  layout.decimalMark = ',';
  std::ostringstream out;
  const TableOutcome outcome = WriteTable(TableIVb(), Settings{}, layout, out);
  EXPECT_EQ(outcome.kind, TableOutcome::Kind::written);
  EXPECT_EQ(out.str(), "\tp\n49\t41,49\n50\t42,43\n");
}

TEST(WholeTableWriter, ReportsEachRowAndStopsWhenCancelled) {
  std::vector<std::pair<std::size_t, std::size_t>> reports;
  std::ostringstream out;
  const TableOutcome written = WriteTable(TableIVb(), Settings{}, RowsOf49And50(), out,
                                          [&](std::size_t done, std::size_t all) {
                                            reports.emplace_back(done, all);
                                            return true;
                                          });
  EXPECT_EQ(written.kind, TableOutcome::Kind::written);
  EXPECT_EQ(reports, (std::vector<std::pair<std::size_t, std::size_t>>{{1, 2}, {2, 2}}));

  std::ostringstream cancelledOut;
  const TableOutcome cancelled = WriteTable(TableIVb(), Settings{}, RowsOf49And50(), cancelledOut,
                                            [](std::size_t, std::size_t) { return false; });
  EXPECT_EQ(cancelled.kind, TableOutcome::Kind::cancelled);
  EXPECT_EQ(cancelledOut.str(), ";p\n49;41.49\n");
}

// A table large enough for threads: the same bytes from one thread and from several, every row
// reported once and in order.
TEST(WholeTableWriter, WritesTheSameLinesOnAnyNumberOfThreads) {
  const CatalogueEntry* entry = FindEntry(Family::oimlTable, "II");
  ASSERT_NE(entry, nullptr);
  std::string message;
  TableLayout layout;
  layout.rows = ParseGrid("0:100:0.25", message);  // 401 rows of 61 temperatures
  std::string single;
  for (unsigned jobs : {1u, 3u, 0u}) {
    layout.jobs = jobs;
    std::ostringstream out;
    std::size_t reported = 0;
    const TableOutcome outcome =
        WriteTable(*entry, Settings{}, layout, out, [&](std::size_t done, std::size_t all) {
          EXPECT_EQ(done, reported + 1);
          EXPECT_EQ(all, 401u);
          reported = done;
          return true;
        });
    EXPECT_EQ(outcome.kind, TableOutcome::Kind::written);
    EXPECT_EQ(reported, 401u);
    if (jobs == 1) {
      single = out.str();
      // 50 % vol at 20 °C, published in the standard.
      EXPECT_NE(single.find("\n50.00;"), std::string::npos);
      EXPECT_NE(single.find(";930.14;"), std::string::npos);
    } else {
      EXPECT_EQ(out.str(), single) << jobs << " threads";
    }
  }
}

TEST(WholeTableWriter, RefusesColumnsOfAOneArgumentTableWritingNothing) {
  TableLayout layout = RowsOf49And50();
  std::string message;
  layout.columns = ParseGrid("20:20:1", message);
  std::ostringstream out;
  const TableOutcome outcome = WriteTable(TableIVb(), Settings{}, layout, out);
  EXPECT_EQ(outcome.kind, TableOutcome::Kind::refused);
  EXPECT_EQ(outcome.message, "--columns is for the tables of two arguments; IVb has one");
  EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace destimer::oiml
