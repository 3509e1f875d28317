/*
 * Writes a batch's answers as ';'-separated rows: each input row's own cells come first, then its
 * results or an error cell. AppendCsvRow screens the line and echoes a header row with result
 * titles appended. Before the first data row it writes a TitleRow when --header asks for one. For
 * data rows, PickWords gives the words and RunWords calculates them. AppendCsvCell quotes any cell
 * that would otherwise break the row.
 */
#include "cli/sheet_output.h"

#include <algorithm>
#include <vector>

namespace destimer::cli {
namespace {

constexpr char Separator = ';';

// "reading [%]": an argument's title, as ResultTitle writes a result's.
std::string ArgumentTitle(const Argument& argument) {
  return ResultTitle(ResultName{argument.name, argument.unit});
}

void AppendCells(const std::vector<std::string>& cells, std::string& row) {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) row += Separator;
    AppendCsvCell(cells[i], row);
  }
}

// The result cells of a header row, after `inputCells` cells.
void AppendResultTitles(std::size_t inputCells, const SheetChoices& sheet, std::string& row) {
  // Result titles follow the input cells, so a separator is needed only when some came before.
  if (inputCells > 0) row += Separator;
  // Without --command each row may name another command, so one "results" title stands for every
  // result column.
  if (sheet.entry == nullptr) {
    row += "results";
    return;
  }
  for (std::size_t i = 0; i < sheet.entry->resultCount; ++i) {
    if (i > 0) row += Separator;
    AppendCsvCell(ResultTitle(sheet.entry->results[i]), row);
  }
}

// --header's row for an input without one: the title of each argument in the cell it is read
// from ("command" for a command cell), empty cells elsewhere, `width` cells at least.
std::string TitleRow(std::size_t width, const SheetChoices& sheet) {
  std::vector<std::string> titles;
  if (sheet.entry != nullptr) {
    for (const Argument& argument : sheet.entry->Arguments()) {
      titles.push_back(ArgumentTitle(argument));
    }
  } else {
    titles.emplace_back("command");
  }
  std::vector<std::string> cells(width);
  for (std::size_t i = 0; i < titles.size(); ++i) {
    // An argument's title goes to the cell --fields reads it from, or to cell i+1 without
    // --fields. --fields 3,1 puts the first argument's title in cell 3 and the second's in cell 1.
    const std::size_t cell = i < sheet.fields.size() ? sheet.fields[i] : i + 1;
    // The row grows when --fields names a cell past the input's width, so the title row can be
    // wider than the data rows.
    if (cell > cells.size()) cells.resize(cell);
    cells[cell - 1] = titles[i];
  }
  std::string row;
  AppendCells(cells, row);
  AppendResultTitles(cells.size(), sheet, row);
  return row + '\n';
}

}  // namespace

void AppendCsvCell(std::string_view text, std::string& row) {
  // A cell is quoted when it holds a separator, quote, tab or line break, or has a blank at either
  // end that a reader could trim. A quote inside is doubled, as SheetCells reads it back.
  const bool quoted = text.find_first_of(";\"\t\r\n") != std::string_view::npos ||
                      text.starts_with(' ') || text.ends_with(' ');
  if (!quoted) {
    row += text;
    return;
  }
  row += '"';
  for (char c : text) {
    if (c == '"') row += '"';
    row += c;
  }
  row += '"';
}

std::optional<Status> AppendCsvRow(const LineReader::Line& line, const LinePlace& place,
                                   const Choices& choices, std::string& answers) {
  const SheetChoices& sheet = choices.sheet;
  const LineScreening screening = ScreenLine(line);
  // A line with nothing to calculate still gets an empty row, so the output rows stay in step with
  // the input rows.
  if (screening.kind == LineScreening::nothing) {
    answers += '\n';
    return std::nullopt;
  }
  if (screening.kind == LineScreening::refused) {
    AppendCsvCell("error: " + std::string(screening.why), answers);
    answers += '\n';
    return Status::rejected;
  }
  const std::vector<std::string> cells = SheetCells(line.text);
  // The input's own header is echoed with the result titles added; it is not calculated and gives
  // no status.
  if (place.header) {
    AppendCells(cells, answers);
    AppendResultTitles(cells.size(), sheet, answers);
    answers += '\n';
    return std::nullopt;
  }
  // --header's title row goes out just before the first data row, as wide as that row at least.
  if (place.firstData && sheet.header) answers += TitleRow(cells.size(), sheet);
  AppendCells(cells, answers);
  std::vector<std::string> texts;
  const PickedWords picked = PickWords(line.text, sheet, texts);
  if (picked.words.empty() && picked.missingCell == 0) {
    answers += '\n';  // nothing but empty cells
    return std::nullopt;
  }
  // A row lacking a cell that --fields names is rejected without calculating.
  const Answer outcome = picked.missingCell != 0
                             ? Answer{Status::rejected, MissingCellMessage(picked.missingCell)}
                             : RunWords(picked.words, choices);
  if (!cells.empty()) answers += Separator;
  if (outcome.status != Status::ok) {
    AppendCsvCell("error: " + outcome.text, answers);
  } else {
    std::string results = outcome.text;
    if (sheet.decimalComma) UseDecimalComma(results);
    // Decimal commas are put in first. Then each tab in the answer becomes a separator, so every
    // result lands in its own cell.
    std::ranges::replace(results, '\t', Separator);
    answers += results;
  }
  answers += '\n';
  return outcome.status;
}

}  // namespace destimer::cli
