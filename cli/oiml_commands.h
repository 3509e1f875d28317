// The International Alcoholometric Tables whole (`oiml-table TABLE`), and the help on the commands
// beyond the fourteen pages: the tables one value at a time, dilution and blending.
#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "calc/oiml_grid.h"
#include "cli/commands.h"

namespace destimer::cli {

using oiml::Grid;
using oiml::MaxGridPoints;
using oiml::MaxTableCells;
using oiml::ParseGrid;

// How oiml-table lays a table out: the grids of --rows and --columns (the table's defaults when
// empty) and --decimal-comma.
struct TableLayout {
  std::optional<Grid> rows;
  std::optional<Grid> columns;
  bool decimalComma = false;
  bool titleLine = true;  // --no-header clears it
};

// The whole table `name` as ';'-separated lines (oiml::WriteTable), after a title line (TableTitle)
// unless layout.titleLine is cleared. Writes nothing and returns a
// usage message for an unknown table, a --columns grid given to a one-argument table, or more than
// MaxTableCells cells; a floating-point error stops the table at the line it happened in and is
// returned as the outcome.
Answer WriteOimlTable(std::string_view name, const Choices& choices, const TableLayout& layout,
                      std::ostream& out);

// "# OIML R 22 table VIIIa: p [% mass], strength by mass from ..., coefficients official, glass
// 2.5e-05 /°C": a '#' comment, which a batch skips, naming the table, its result and unit, the
// coefficient set and the constants the table reads (glass, steel, air, weights), without ';' so a
// spreadsheet keeps it in one cell.
std::string TableTitle(const CatalogueEntry& entry, const Settings& settings);

// The paragraphs of --help on oiml, oiml-table, dilute and blend, with every table.
std::string OimlHelp();

}  // namespace destimer::cli
