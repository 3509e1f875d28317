// A batch's answers as a spreadsheet reads them back (--output csv): one row for each row of the
// input, so that row N answers row N, the input's cells first and the results after them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/batch.h"

namespace destimer::cli {

// The row that answers `line`, with its newline, appended to `answers`; ';'-separated, a cell
// quoted as CSV quotes (in '"', '"' doubled) when it holds a ';', a '"', a TAB or padding.
// - blank and comment lines: an empty row;
// - the input's header: its cells, then the results' titles with their units (--command's; without
//   it rows may differ in their command, and one cell "results" stands for them all);
// - a line to calculate: its cells (SheetCells), then a cell for each result text (decimal commas
//   with --decimal-comma), or one cell "error: " and the message; with --header and no header in
//   the input, the first such line is preceded by a header row of the arguments' and results'
//   titles;
// - a line refused unread (control characters, too long): one cell, "error: " and why.
// Returns the status as LineAnswerer::Answer does: nothing for a row that calculates nothing.
std::optional<Status> AppendCsvRow(const LineReader::Line& line, const LinePlace& place,
                                   const Choices& choices, std::string& answers);

// Appends `text` as one cell (quoted when it must be), without a separator.
void AppendCsvCell(std::string_view text, std::string& row);

}  // namespace destimer::cli
