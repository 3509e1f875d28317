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
};

// The whole table `name` as ';'-separated lines (oiml::WriteTable). Writes nothing and returns a
// usage message for an unknown table, a --columns grid given to a one-argument table, or more than
// MaxTableCells cells; a floating-point error stops the table at the line it happened in and is
// returned as the outcome.
Answer WriteOimlTable(std::string_view name, const Choices& choices, const TableLayout& layout,
                      std::ostream& out);

// The paragraphs of --help on oiml, oiml-table, dilute and blend, with every table.
std::string OimlHelp();

}  // namespace destimer::cli
