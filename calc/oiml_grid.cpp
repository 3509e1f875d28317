#include "calc/oiml_grid.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "calc/vypocty.h"

namespace destimer::oiml {
namespace {

constexpr int MaxLabelDecimals = 9;
constexpr double LargestExactWhole = 9007199254740992.0;  // 2^53

// Whether `decimals` decimals show `x` exactly, up to a relative 1e-9.
bool ShowsExactly(double x, int decimals) {
  long double scaled = x;
  for (int i = 0; i < decimals; ++i) scaled *= 10;
  return std::fabs(scaled - std::round(scaled)) <= 1e-9L * std::max(1.0L, std::fabs(scaled));
}

// The fewest decimals (0..9) that show `x` exactly, up to a relative 1e-9; 9 when none do.
int DecimalsOf(double x) {
  int decimals = 0;
  while (decimals < MaxLabelDecimals && !ShowsExactly(x, decimals)) ++decimals;
  return decimals;
}

bool HasRepeatedLabel(const std::vector<std::string>& labels) {
  return std::ranges::adjacent_find(labels) != labels.end();
}

TableOutcome Refused(std::string message) {
  return {TableOutcome::Kind::refused, FloatError::none, std::move(message)};
}

}  // namespace

std::optional<Grid> ParseGrid(std::string_view text, std::string& message) {
  std::vector<std::string_view> parts;
  for (std::size_t colon; (colon = text.find(':')) != std::string_view::npos;) {
    parts.push_back(text.substr(0, colon));
    text.remove_prefix(colon + 1);
  }
  parts.push_back(text);
  std::array<double, 3> values{};
  bool converted = parts.size() == values.size();
  const FloatError error = RunCheckingFloatErrors([&] {
    for (std::size_t i = 0; converted && i < values.size(); ++i) {
      converted = ParseNumber(CommaToPoint(parts[i]), values[i]);
    }
  });
  const auto [first, last, step] = values;
  if (error != FloatError::none || !converted || !std::isfinite(first) || !std::isfinite(last) ||
      !std::isfinite(step)) {
    message = "FROM:TO:STEP, three numbers";
    return std::nullopt;
  }
  if (!(step > 0) || last < first) {
    message = "a positive STEP and TO not below FROM";
    return std::nullopt;
  }
  // Beyond 2^53 neighbouring doubles lie 2 apart or more: the points of a step of 1 repeat.
  if (std::fabs(first) > LargestExactWhole || std::fabs(last) > LargestExactWhole) {
    message = "FROM and TO from -2^53 to 2^53";
    return std::nullopt;
  }
  const int points = GridSize(first, last, step);
  if (points < 1 || points > MaxGridPoints) {
    message = "at most " + std::to_string(MaxGridPoints) + " points";
    return std::nullopt;
  }
  const Grid grid{first, last, step, std::max(DecimalsOf(first), DecimalsOf(step))};
  if (!ShowsExactly(step, MaxLabelDecimals) || HasRepeatedLabel(GridLabels(grid))) {
    message = "a STEP that the labels show: at most " + std::to_string(MaxLabelDecimals) +
              " decimals and a label of its own for every point";
    return std::nullopt;
  }
  return grid;
}

Grid DefaultGrid(const Quantity& argument) {
  return {argument.first, argument.last, argument.step,
          std::max(DecimalsOf(argument.first), DecimalsOf(argument.step))};
}

std::vector<std::string> GridLabels(const Grid& grid) {
  std::vector<std::string> labels;
  const int count = GridSize(grid.first, grid.last, grid.step);
  labels.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    labels.push_back(FixedText(GridPoint(grid.first, grid.step, i), grid.decimals));
  }
  return labels;
}

std::string GridText(const Grid& grid) {
  return FixedText(grid.first, grid.decimals) + ':' + FixedText(grid.last, grid.decimals) + ':' +
         FixedText(grid.step, grid.decimals);
}

TableOutcome WriteTable(const CatalogueEntry& entry, const Settings& settings,
                        const TableLayout& layout, std::ostream& out,
                        const TableProgress& progress) {
  const Table* table = entry.table;
  const bool twoArguments = table->argumentCount == 2;
  if (!twoArguments && layout.columns) {
    return Refused("--columns is for the tables of two arguments; " + std::string(table->name) +
                   " has one");
  }
  const std::vector<std::string> rows =
      GridLabels(layout.rows.value_or(DefaultGrid(table->arguments[0])));
  const std::vector<std::string> columns =
      twoArguments ? GridLabels(layout.columns.value_or(DefaultGrid(table->arguments[1])))
                   : std::vector<std::string>{};
  if (static_cast<long>(rows.size()) * std::max<long>(1, std::ssize(columns)) > MaxTableCells) {
    return Refused("the table would have more than " + std::to_string(MaxTableCells) + " cells");
  }
  const char separator = layout.separator;
  auto written = [&](std::string text) {
    if (layout.decimalMark != '.') std::ranges::replace(text, '.', layout.decimalMark);
    return text;
  };

  std::string line;
  if (twoArguments) {
    for (const std::string& column : columns) line += separator + written(column);
  } else {
    line = separator + std::string(table->result.name);
  }
  out << line << '\n';

  // Each argument is read back from its label, as `oiml` would read the label typed.
  std::vector<double> columnValues;
  for (const std::string& column : columns) {
    ParseNumber(column, columnValues.emplace_back());
  }
  const DensityCoefficients& set = CoefficientsFor(entry, settings);
  std::array<std::string, MaxResults> texts;
  std::array<double, MaxArguments> values{};
  auto cell = [&] {
    entry.calculate(entry, set, settings, texts, values);
    line += separator + written(texts[0]);
  };
  for (std::size_t row = 0; row < rows.size(); ++row) {
    double rowValue = 0;
    ParseNumber(rows[row], rowValue);
    line = written(rows[row]);
    values[0] = rowValue;
    const FloatError error = RunCheckingFloatErrors([&] {
      if (!twoArguments) cell();
      for (double columnValue : columnValues) {
        values[1] = columnValue;
        cell();
      }
    });
    if (error != FloatError::none) return {TableOutcome::Kind::floatError, error, {}};
    out << line << '\n';
    if (progress && !progress(row + 1, rows.size())) return {TableOutcome::Kind::cancelled, {}, {}};
  }
  return {};
}

}  // namespace destimer::oiml
