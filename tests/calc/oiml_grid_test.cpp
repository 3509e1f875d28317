// The writer of a whole table as a window calls it: its separator and decimal mark, its progress
// and its cancel. The cells are values printed in the standard (IVb: p from q).
#include "calc/oiml_grid.h"

#include <gtest/gtest.h>

#include <sstream>
#include <utility>
#include <vector>

namespace destimer::oiml {
namespace {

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
