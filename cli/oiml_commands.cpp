#include "cli/oiml_commands.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "calc/float_errors.h"
#include "calc/oiml.h"
#include "calc/vypocty.h"

namespace destimer::cli {
namespace {

Answer FloatErrorAnswer(FloatError error) {
  Answer answer{Status::floatError, {}};
  AppendFailureMessage(Evaluation{Outcome::floatError, error, {}, {}}, answer.text);
  return answer;
}

// The fewest decimals (0..9) that show `x` exactly, up to a relative 1e-9.
int DecimalsOf(double x) {
  long double scaled = x;
  for (int decimals = 0; decimals < 9; ++decimals, scaled *= 10) {
    if (std::fabs(scaled - std::round(scaled)) <= 1e-9L * std::max(1.0L, std::fabs(scaled))) {
      return decimals;
    }
  }
  return 9;
}

Grid DefaultGrid(const oiml::Quantity& argument) {
  return {argument.first, argument.last, argument.step,
          std::max(DecimalsOf(argument.first), DecimalsOf(argument.step))};
}

// The labels of a grid's points, as texts with the grid's decimals.
std::vector<std::string> Labels(const Grid& grid) {
  std::vector<std::string> labels;
  const int count = oiml::GridSize(grid.first, grid.last, grid.step);
  labels.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    labels.push_back(FixedText(oiml::GridPoint(grid.first, grid.step, i), grid.decimals));
  }
  return labels;
}

std::string GridText(const Grid& grid) {
  return FixedText(grid.first, grid.decimals) + ':' + FixedText(grid.last, grid.decimals) + ':' +
         FixedText(grid.step, grid.decimals);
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
  const int points = oiml::GridSize(first, last, step);
  if (points < 1 || points > MaxGridPoints) {
    message = "at most " + std::to_string(MaxGridPoints) + " points";
    return std::nullopt;
  }
  return Grid{first, last, step, std::max(DecimalsOf(first), DecimalsOf(step))};
}

Answer WriteOimlTable(std::string_view name, const Choices& choices, const TableLayout& layout,
                      std::ostream& out) {
  const CatalogueEntry* entry = FindEntry(Family::oimlTable, name);
  if (entry == nullptr) {
    // The usage message of `oiml NAME`, which names the tables.
    const std::string_view words[] = {"oiml", name};
    return RunWords(words, choices);
  }
  const oiml::Table* table = entry->table;
  const bool twoArguments = table->argumentCount == 2;
  if (!twoArguments && layout.columns) {
    return {Status::usage, "--columns is for the tables of two arguments; " +
                               std::string(table->name) + " has one"};
  }
  const std::vector<std::string> rows =
      Labels(layout.rows.value_or(DefaultGrid(table->arguments[0])));
  const std::vector<std::string> columns =
      twoArguments ? Labels(layout.columns.value_or(DefaultGrid(table->arguments[1])))
                   : std::vector<std::string>{};
  if (static_cast<long>(rows.size()) * std::max<long>(1, std::ssize(columns)) > MaxTableCells) {
    return {Status::usage,
            "the table would have more than " + std::to_string(MaxTableCells) + " cells"};
  }
  auto written = [&](std::string text) {
    if (layout.decimalComma) std::ranges::replace(text, '.', ',');
    return text;
  };

  std::string line;
  if (twoArguments) {
    for (const std::string& column : columns) line += ';' + written(column);
  } else {
    line = std::string(";") + table->result.name;
  }
  out << line << '\n';

  // Each argument is read back from its label, as `oiml` would read the label typed.
  std::vector<double> columnValues;
  for (const std::string& column : columns) {
    ParseNumber(column, columnValues.emplace_back());
  }
  const DensityCoefficients& set = CoefficientsFor(*entry, choices);
  std::array<std::string, MaxResults> texts;
  std::array<double, MaxArguments> values{};
  auto cell = [&] {
    entry->calculate(*entry, set, choices, texts, values);
    line += ';' + written(texts[0]);
  };
  for (const std::string& row : rows) {
    double rowValue = 0;
    ParseNumber(row, rowValue);
    line = written(row);
    values[0] = rowValue;
    const FloatError error = RunCheckingFloatErrors([&] {
      if (!twoArguments) cell();
      for (double columnValue : columnValues) {
        values[1] = columnValue;
        cell();
      }
    });
    if (error != FloatError::none) return FloatErrorAnswer(error);
    out << line << '\n';
  }
  return {Status::ok, ""};
}

std::string OimlHelp() {
  std::string help =
      "\nThe International Alcoholometric Tables (OIML R 22), dilution and blending:\n"
      "  oiml TABLE ARG...   one value of a table; TABLE in any letter case\n"
      "  oiml-table TABLE    the whole table, ';'-separated: a header line (';' and the\n"
      "                      temperatures, or ';' and the result's name), then one line\n"
      "                      per row argument with its cells; \"-\" where the table has\n"
      "                      no value\n";
  for (const CatalogueEntry& entry : Catalogue()) {
    if (entry.family == Family::mixing)
      help += "  " + CommandSynopsis(entry) + '\n' + ResultLine(entry);
  }
  help +=
      "p strength by mass, q by volume at 20 °C, rho density at t, rho20 at 20 °C, V20\n"
      "dm3 of ethanol at 20 °C in 100 dm3 (XI) or in 100 kg weighed in air (XII). Each\n"
      "table with its arguments, its result and the default grid of oiml-table\n"
      "(rows; columns):\n";
  for (const CatalogueEntry& entry : Catalogue()) {
    if (entry.family != Family::oimlTable) continue;
    const oiml::Table& table = *entry.table;
    std::string name(entry.name);
    help += "  " + name + std::string(7 - std::min<std::size_t>(6, name.size()), ' ') +
            ArgumentSynopsis(entry) + " -> " + std::string(entry.results[0].name) + '[' +
            std::string(entry.results[0].unit) + "]  " + GridText(DefaultGrid(table.arguments[0]));
    if (entry.argumentCount == 2) help += "; " + GridText(DefaultGrid(table.arguments[1]));
    help += '\n';
  }
  help +=
      "The instruments' glass: 25e-6 /°C for VIII and IX, 10e-6 /°C for X, or --glass\n"
      "ALPHA (the other tables read no instrument and ignore it). XI's steel measure:\n"
      "36e-6 /°C, or --steel ALPHA; XII weighs in air of 1.2 kg/m3 (--air RHO) against\n"
      "weights of 8000 kg/m3 (--weights RHO). A value outside a table's domain is\n"
      "rejected, never extrapolated, with the reason after the message.\n";
  return help;
}

}  // namespace destimer::cli
