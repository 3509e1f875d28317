// The commands beyond the fourteen pages: the International Alcoholometric Tables one value at a
// time (`oiml TABLE ARG...`) or whole (`oiml-table TABLE`), dilution with water (`dilute`) and
// blending of two spirits (`blend`), and the one dispatch of a command's words that a single
// command line and every batch line go through.
//
// Arguments are read like the pages' (CommaToPoint, ParseNumber); a floating-point error is
// reported before a text that did not convert, and that before a value outside the domain.
#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "calc/coefficients.h"
#include "cli/commands.h"

namespace destimer::cli {

// What the options before the command word ask of a calculation, for one command or a whole batch.
struct Choices {
  // --coefficients; nullptr leaves each command its own default: legacy for the fourteen pages
  // (and `table`), official for oiml, oiml-table, dilute and blend.
  const DensityCoefficients* coefficients = nullptr;
  int decimals = 2;                      // --decimals: of oiml and oiml-table values, 0..6
  std::optional<double> glassExpansion;  // --glass: the instrument's alpha (1/°C) for VIII..X
  unsigned jobs = 0;                     // --jobs: a batch's calculating threads; 0: all cores
};

inline constexpr int MaxDecimals = 6;

// The set a page command computes with, and the one an oiml, dilute or blend command does.
const DensityCoefficients& PageSet(const Choices& choices);
const DensityCoefficients& TableSet(const Choices& choices);

// words[0] names a page command (by name or alias), oiml, dilute or blend; the rest are its
// arguments. Unknown words and wrong counts are usage errors, as for the pages.
Outcome RunWords(std::span<const std::string_view> words, const Choices& choices);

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
Outcome WriteOimlTable(std::string_view name, const Choices& choices, const TableLayout& layout,
                       std::ostream& out);

// The paragraphs of --help on oiml, oiml-table, dilute and blend, with every table.
std::string OimlHelp();

}  // namespace destimer::cli
