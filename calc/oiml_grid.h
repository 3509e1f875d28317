// The International Alcoholometric Tables written whole: the grids of their arguments (FROM:TO:STEP
// and the labels of its points) and the writer of a table as separated text, for the command line
// (`oiml-table`) and the window's export alike.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "calc/catalogue.h"
#include "calc/float_errors.h"
#include "calc/oiml.h"

namespace destimer::oiml {

// One axis of a whole table: FROM:TO:STEP. The labels are written with `decimals` decimals, the
// fewest that show FROM and STEP exactly (at most 9).
struct Grid {
  double first = 0;
  double last = 0;
  double step = 0;
  int decimals = 0;
};

// The grid a text "FROM:TO:STEP" describes (',' or '.' as the decimal point), or a message
// (English, completing "--rows takes ...") when it is no grid: not three numbers, a step that is
// not positive, TO below FROM, FROM or TO beyond 2^53, more than MaxGridPoints points, or a step
// the labels cannot show (more than 9 decimals, or two points with the same label).
inline constexpr int MaxGridPoints = 100'000;
std::optional<Grid> ParseGrid(std::string_view text, std::string& message);

// The table's own grid of an argument (Table::arguments), with the decimals its values need.
Grid DefaultGrid(const Quantity& argument);

// The labels of a grid's points, as texts with the grid's decimals ('.' as the decimal point).
std::vector<std::string> GridLabels(const Grid& grid);

// "FROM:TO:STEP" with the grid's decimals, as --help shows a table's default grid.
std::string GridText(const Grid& grid);

// How a table is laid out: the grids (the table's defaults when empty), the field separator and
// the decimal mark of every label and cell. The command line writes ';' and '.' (',' with
// --decimal-comma); a Slovak spreadsheet reads ';' with a decimal comma.
struct TableLayout {
  std::optional<Grid> rows;
  std::optional<Grid> columns;  // only for the tables of two arguments
  char separator = ';';
  char decimalMark = '.';
  // Threads that compute the cells of a large table (from 20000 cells); 0: one for each core.
  // The lines are the same, in the same order, for every number.
  unsigned jobs = 0;
};

// What became of a table.
struct TableOutcome {
  enum class Kind {
    written,     // every line
    refused,     // nothing written; `message` says why (English)
    floatError,  // written up to the line before the one that raised `floatError`
    cancelled,   // the progress callback asked to stop; written up to the last reported row
  };
  Kind kind = Kind::written;
  FloatError floatError = FloatError::none;
  std::string message;
};

// Told after each row is written: rows written so far and the table's row count; returning false
// stops the table (Kind::cancelled). A window shows progress and passes its cancel button here.
using TableProgress = std::function<bool(std::size_t rowsWritten, std::size_t rowCount)>;

inline constexpr long MaxTableCells = 1'000'000;

// The whole table of `entry` (an oimlTable entry of the catalogue) as separated lines. The header
// is the separator and the column arguments (the temperatures) of a two-argument table, the
// separator and the result's name for a one-argument table; then one line per row argument: its
// label and the cells. A cell is exactly what `oiml TABLE ROW COLUMN` prints for the labels as
// written, "-" outside the table's domain. Refuses (writing nothing) a columns grid given to a
// one-argument table or more than MaxTableCells cells; a floating-point error stops the table at
// the line it happened in.
TableOutcome WriteTable(const CatalogueEntry& entry, const Settings& settings,
                        const TableLayout& layout, std::ostream& out,
                        const TableProgress& progress = {});

}  // namespace destimer::oiml
