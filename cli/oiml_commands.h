// The International Alcoholometric Tables whole (`oiml-table TABLE`), and the help on the commands
// beyond the fourteen pages: the tables one value at a time, dilution and blending.
#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "cli/commands.h"

namespace destimer::cli {

// One axis of a whole-table export: FROM:TO:STEP. The labels are written with `decimals`
// decimals, the fewest that show FROM and STEP exactly (at most 9).
struct Grid {
  double first = 0;
  double last = 0;
  double step = 0;
  int decimals = 0;
};

// The grid a text "FROM:TO:STEP" describes (',' or '.' as the decimal point), or a usage message
// when it is no grid: not three numbers, a step that is not positive, TO below FROM, or more than
// MaxGridPoints points.
inline constexpr int MaxGridPoints = 100'000;
std::optional<Grid> ParseGrid(std::string_view text, std::string& message);

// How oiml-table lays a table out: the grids of --rows and --columns (the table's defaults when
// empty) and --decimal-comma.
struct TableLayout {
  std::optional<Grid> rows;
  std::optional<Grid> columns;
  bool decimalComma = false;
};

// The whole table `name` as ';'-separated lines. The header is ';' and the column arguments (the
// temperatures) of a two-argument table, ';' and the result's name for a one-argument table; then
// one line per row argument: its label and the cells. A cell is exactly what `oiml TABLE ROW
// COLUMN` prints for the labels as written, "-" outside the table's domain (where `oiml` rejects
// the arguments). Writes nothing and returns a usage message for an unknown table, a --columns
// grid given to a one-argument table, or more than MaxTableCells cells; a floating-point error
// stops the table at the line it happened in and is returned as the outcome.
inline constexpr long MaxTableCells = 1'000'000;
Answer WriteOimlTable(std::string_view name, const Choices& choices, const TableLayout& layout,
                      std::ostream& out);

// The paragraphs of --help on oiml, oiml-table, dilute and blend, with every table.
std::string OimlHelp();

}  // namespace destimer::cli
