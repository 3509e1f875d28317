// The grid parser of oiml-table and the whole-table writer on arbitrary text. The input is up to
// four lines: the --rows grid (empty: the table's own), the --columns grid (empty: none), the
// table's name, and flags ('c' decimal comma, 'l' the legacy set, 'g' a borosilicate glass, a
// digit 0..6 the decimals). A grid is parsed or refused with a reason; a table small enough to
// write here has a header and one line per row, each with its label and one cell per column, every
// cell a number or "-", the first cell exactly what `oiml TABLE ROW COLUMN` prints.
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "calc/oiml.h"
#include "cli/commands.h"
#include "cli/oiml_commands.h"
#include "fuzz/fuzz_support.h"

namespace destimer::fuzz {
namespace {

// Larger tables take too long for a fuzzing step (an inverse table's cell solves its formula).
constexpr long CellsToWrite = 200;

std::vector<std::string_view> Split(std::string_view text, char separator, std::size_t most) {
  std::vector<std::string_view> parts;
  while (parts.size() + 1 < most) {
    const std::size_t end = text.find(separator);
    if (end == std::string_view::npos) break;
    parts.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  parts.push_back(text);
  return parts;
}

// A grid text parsed, with the checks every accepted grid passes; nullopt when refused.
std::optional<cli::Grid> Parsed(std::string_view text) {
  std::string message;
  const std::optional<cli::Grid> grid = cli::ParseGrid(text, message);
  if (!grid) {
    Require(!message.empty(), "a refused grid says why");
    return grid;
  }
  Require(grid->step > 0 && grid->first <= grid->last, "a grid runs upwards");
  const int points = oiml::GridSize(grid->first, grid->last, grid->step);
  Require(points >= 1 && points <= cli::MaxGridPoints, "a grid has 1 to MaxGridPoints points");
  Require(grid->decimals >= 0 && grid->decimals <= 9, "a grid's labels have 0 to 9 decimals");
  return grid;
}

int PointsOf(const std::optional<cli::Grid>& grid, const oiml::Quantity& fallback) {
  return grid ? oiml::GridSize(grid->first, grid->last, grid->step)
              : oiml::GridSize(fallback.first, fallback.last, fallback.step);
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  for (std::string_view cell : Split(line, ';', std::string::npos)) cells.emplace_back(cell);
  return cells;
}

std::string WithPoints(std::string text) {
  for (char& c : text) c = c == ',' ? '.' : c;
  return text;
}

void CheckTable(const std::string& name, const oiml::Table& table, const cli::Choices& choices,
                const cli::TableLayout& layout, long rows, long columns) {
  std::ostringstream out;
  const cli::Answer answer = cli::WriteOimlTable(name, choices, layout, out);
  const std::string text = out.str();
  if (rows * columns > cli::MaxTableCells) {
    Require(answer.status == cli::Status::usage && text.empty(), "too many cells: nothing");
    return;
  }
  if (answer.status == cli::Status::floatError) return;  // the table stops at that line
  Require(answer.status == cli::Status::ok, "a table within the limits is written");
  std::vector<std::string> lines = Lines(text);
  Require(!lines.empty() && lines[0].starts_with("# OIML R 22 table " + std::string(table.name)),
          "a comment names the table");
  lines.erase(lines.begin());
  Require(static_cast<long>(lines.size()) == rows + 1, "a header and one line per row");
  Require(text.empty() || text.back() == '\n', "every line ends");
  const bool twoArguments = table.argumentCount == 2;
  for (const std::string& line : lines) {
    const std::vector<std::string> cells = Cells(line);
    Require(static_cast<long>(cells.size()) == columns + 1, "a label and one cell per column");
    Require(!layout.decimalComma || line.find('.') == std::string::npos, "commas, no points");
  }
  for (std::size_t row = 1; row < lines.size(); ++row) {
    const std::vector<std::string> cells = Cells(lines[row]);
    for (std::size_t column = 1; column < cells.size(); ++column) {
      const std::string cell = WithPoints(cells[column]);
      Require(cell == "-" || IsResultText(cell), "a cell is a number or a dash");
    }
  }
  if (rows == 0) return;
  // The first cell against `oiml TABLE ROW COLUMN` with the labels as written.
  const std::vector<std::string> header = Cells(lines[0]);
  const std::vector<std::string> first = Cells(lines[1]);
  std::vector<std::string_view> words = {"oiml", name, first[0]};
  if (twoArguments) words.push_back(header[1]);
  const cli::Answer single = cli::RunWords(words, choices);
  const std::string expected = single.status == cli::Status::ok ? single.text : "-";
  if (single.status == cli::Status::ok || single.status == cli::Status::rejected) {
    Require(WithPoints(first[1]) == expected, "a cell is what oiml prints for its labels");
  }
}

}  // namespace
}  // namespace destimer::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace destimer;
  using namespace destimer::fuzz;
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string_view> parts = Split(input, '\n', 4);
  const std::string_view rowsText = parts[0];
  const std::string_view columnsText = parts.size() > 1 ? parts[1] : std::string_view();
  const std::string name(parts.size() > 2 ? parts[2] : std::string_view("I"));
  const std::string_view flags = parts.size() > 3 ? parts[3] : std::string_view();

  cli::TableLayout layout;
  if (!rowsText.empty() && !(layout.rows = Parsed(rowsText))) return 0;
  if (!columnsText.empty() && !(layout.columns = Parsed(columnsText))) return 0;
  cli::Choices choices;
  for (char flag : flags) {
    if (flag == 'c') layout.decimalComma = true;
    if (flag == 'l') choices.coefficients = &LegacyCoefficients;
    if (flag == 'g') choices.glassExpansion = oiml::BorosilicateGlassExpansion;
    if (flag >= '0' && flag <= '6') choices.decimals = flag - '0';
  }

  const oiml::Table* table = oiml::FindTable(name);
  if (table == nullptr || (table->argumentCount == 1 && layout.columns)) {
    std::ostringstream out;
    const cli::Answer answer = cli::WriteOimlTable(name, choices, layout, out);
    Require(answer.status == cli::Status::usage && out.str().empty(), "a wrong table: nothing");
    return 0;
  }
  const long rows = PointsOf(layout.rows, table->arguments[0]);
  const long columns =
      table->argumentCount == 2 ? PointsOf(layout.columns, table->arguments[1]) : 1;
  if (rows * columns <= CellsToWrite || rows * columns > cli::MaxTableCells) {
    CheckTable(name, *table, choices, layout, rows, columns);
  }
  return 0;
}
