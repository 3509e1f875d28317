// A spreadsheet's rows as a batch's input: which cells are the arguments (--command, --fields),
// cells as spreadsheets write them (padded, numbers grouped by no-break spaces), and the header row
// every export starts with.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/catalogue.h"
#include "cli/input_text.h"

namespace destimer::cli {

// The options of a batch read from or written for a spreadsheet. All off: the batch as before.
struct SheetChoices {
  InputEncoding encoding = InputEncoding::automatic;  // --encoding
  std::vector<std::string> command;       // --command's words: {"alcoholmeter"}, {"oiml", "VIIIa"}
  const CatalogueEntry* entry = nullptr;  // the command they name
  std::vector<std::size_t> fields;        // --fields: the argument cells, 1-based, in order
  bool csv = false;                       // --output csv
  bool header = false;                    // --header
  bool excel = false;                     // --excel
  bool decimalComma = false;              // --decimal-comma
};

// Reads --command's value: a command by name or page alias, or "oiml TABLE"; a usage message when
// it names none.
std::optional<std::string> SetSheetCommand(SheetChoices& sheet, std::string_view value);

// Reads --fields's value: cell numbers from 1, separated by ','; a usage message otherwise.
std::optional<std::string> SetSheetFields(SheetChoices& sheet, std::string_view value);

// `cell` without the blanks, tabs and no-break spaces (U+00A0, U+202F) around it, and without the
// no-break or thin spaces (U+2009) that group its digits by thousands: such a space between a digit
// and exactly three digits goes ("1 250,5" is 1250,5). A plain blank inside stays: "1 250" may be
// two numbers. A view of `cell` when nothing inside changes, else of text appended to `store`
// (which never grows by more than the cell's length, so reserve it and earlier views stay).
std::string_view CleanCell(std::string_view cell, std::string& store);

// The cells of a row as a spreadsheet has them: cut at every ';' and TAB when the line holds one,
// so an empty cell counts and blanks belong to their cell, else at runs of blanks; a cell in
// double quotes as SplitFields reads it; each cleaned (CleanCell). Empty cells at the end of the
// row (a spreadsheet pads its rows to the widest) are dropped.
std::vector<std::string> SheetCells(std::string_view line);

// Whether `cell` reads as a number, as an argument would ('.' or ',' as the decimal point).
bool IsNumberCell(std::string_view cell);

// The words a row asks to calculate: --command's words, then the cells --fields names (of
// SheetCells) or else the row's fields (SplitFields), cleaned, empty ones left out. `cells` holds
// their texts. `missingCell`: the first cell --fields names that the row lacks, else 0.
struct PickedWords {
  std::vector<std::string_view> words;
  std::size_t missingCell = 0;
};
PickedWords PickWords(std::string_view line, const SheetChoices& sheet,
                      std::vector<std::string>& cells);

// "line has no cell 4 (--fields)"
std::string MissingCellMessage(std::size_t cell);

// Whether the row is a header: without --command, its first word names no command and none of the
// others is a number; with --command, none of its argument words is a number. A row without words
// is none.
bool LooksLikeHeader(std::string_view line, const SheetChoices& sheet);

// Every '.' of `text` from `from` on as ','.
void UseDecimalComma(std::string& text, std::size_t from = 0);

}  // namespace destimer::cli
