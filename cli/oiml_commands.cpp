#include "cli/oiml_commands.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "calc/dilution.h"
#include "calc/float_errors.h"
#include "calc/oiml.h"
#include "calc/vypocty.h"

namespace destimer::cli {
namespace {

bool SameIgnoringAsciiCase(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return std::ranges::equal(a, b, {}, lower, lower);
}

Outcome FloatErrorOutcome(FloatError error) {
  return {Status::floatError, std::string(FloatErrorMessage(error)) + "."};
}

Outcome Rejected() { return {Status::rejected, std::string(RejectionMessage)}; }

// Converts every text like a page's field, all of them before any outcome is looked at; nothing
// when all converted, else the outcome to report.
std::optional<Outcome> Convert(std::span<const std::string_view> texts, std::span<double> values) {
  bool allConverted = true;
  const FloatError error = RunCheckingFloatErrors([&] {
    for (std::size_t i = 0; i < texts.size(); ++i) {
      if (!ParseNumber(CommaToPoint(texts[i]), values[i])) allConverted = false;
    }
  });
  if (error != FloatError::none) return FloatErrorOutcome(error);
  if (!allConverted) return Rejected();
  return std::nullopt;
}

std::string ArgumentCountMessage(std::string_view command, std::size_t count,
                                 std::string_view synopsis) {
  return std::string(command) + " takes " + std::to_string(count) +
         (count == 1 ? " argument: " : " arguments: ") + std::string(synopsis);
}

// "reading[% vol] t[°C]"
std::string TableSynopsis(const oiml::Table& table) {
  std::string synopsis;
  for (int i = 0; i < table.argumentCount; ++i) {
    if (i > 0) synopsis += ' ';
    synopsis += std::string(table.arguments[i].name) + '[' + table.arguments[i].unit + ']';
  }
  return synopsis;
}

std::string TableNames() {
  std::string names;
  for (const oiml::Table& table : oiml::Tables()) {
    if (!names.empty()) names += ", ";
    names += table.name;
  }
  return names;
}

// The table named `word`, or the usage message for a word that names none.
const oiml::Table* FindTableOr(std::string_view word, Outcome& usage) {
  const oiml::Table* table = oiml::FindTable(word);
  if (table == nullptr) {
    usage = {Status::usage, "unknown table '" + std::string(word) + "' (" + TableNames() + ")"};
  }
  return table;
}

oiml::Request RequestOf(const Choices& choices) {
  return {&TableSet(choices), choices.glassExpansion, choices.decimals};
}

Outcome RunOiml(std::span<const std::string_view> arguments, const Choices& choices) {
  if (arguments.empty()) return {Status::usage, "oiml takes a table and its arguments"};
  Outcome usage{Status::usage, ""};
  const oiml::Table* table = FindTableOr(arguments[0], usage);
  if (table == nullptr) return usage;
  arguments = arguments.subspan(1);
  if (arguments.size() != static_cast<std::size_t>(table->argumentCount)) {
    return {Status::usage, ArgumentCountMessage("oiml " + std::string(table->name),
                                                table->argumentCount, TableSynopsis(*table))};
  }
  std::array<double, 2> values{};
  if (auto failed = Convert(arguments, std::span(values).first(arguments.size()))) return *failed;
  std::string text;
  bool accepted = false;
  const FloatError error = RunCheckingFloatErrors([&] {
    accepted = oiml::ValueText(text, *table, RequestOf(choices),
                               std::span(values).first(arguments.size()));
  });
  if (error != FloatError::none) return FloatErrorOutcome(error);
  if (!accepted) return Rejected();
  return {Status::ok, std::move(text)};
}

// Dilution and blending: their arguments and results, and the core's text function.
constexpr std::size_t MixingValues = 4;
using MixingTexts = std::array<std::string, MixingValues>;
using MixingArguments = std::array<double, MixingValues>;

struct MixingCommand {
  std::string_view name;
  std::string_view synopsis;
  std::size_t argumentCount;
  std::string_view results;  // for --help
  std::size_t resultCount;
  bool (*calculate)(const DensityCoefficients& set, MixingTexts& texts, const MixingArguments& v);
};

constexpr MixingCommand mixingCommands[] = {
    {"dilute", "volume[dm3] q1[% vol] q2[% vol]", 3,
     "water mass [kg]; water volume [dm3]; final volume [dm3]; contraction [dm3]", 4,
     [](const DensityCoefficients& set, MixingTexts& t, const MixingArguments& v) {
       return mixing::DiluteText(set, t[0], t[1], t[2], t[3], v[0], v[1], v[2]);
     }},
    {"blend", "volume1[dm3] q1[% vol] volume2[dm3] q2[% vol]", 4,
     "strength [% vol]; volume [dm3]; contraction [dm3]", 3,
     [](const DensityCoefficients& set, MixingTexts& t, const MixingArguments& v) {
       return mixing::BlendText(set, t[0], t[1], t[2], v[0], v[1], v[2], v[3]);
     }},
};

Outcome RunMixing(const MixingCommand& command, std::span<const std::string_view> arguments,
                  const Choices& choices) {
  if (arguments.size() != command.argumentCount) {
    return {Status::usage,
            ArgumentCountMessage(command.name, command.argumentCount, command.synopsis)};
  }
  MixingArguments values{};
  if (auto failed = Convert(arguments, std::span(values).first(arguments.size()))) return *failed;
  MixingTexts texts;
  bool accepted = false;
  const FloatError error = RunCheckingFloatErrors(
      [&] { accepted = command.calculate(TableSet(choices), texts, values); });
  if (error != FloatError::none) return FloatErrorOutcome(error);
  if (!accepted) return Rejected();
  std::string joined = texts[0];
  for (std::size_t i = 1; i < command.resultCount; ++i) joined += '\t' + texts[i];
  return {Status::ok, std::move(joined)};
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

const DensityCoefficients& PageSet(const Choices& choices) {
  return choices.coefficients != nullptr ? *choices.coefficients : LegacyCoefficients;
}

const DensityCoefficients& TableSet(const Choices& choices) {
  return choices.coefficients != nullptr ? *choices.coefficients : OfficialCoefficients;
}

Outcome RunWords(std::span<const std::string_view> words, const Choices& choices) {
  if (!words.empty()) {
    if (SameIgnoringAsciiCase(words[0], "oiml")) return RunOiml(words.subspan(1), choices);
    for (const MixingCommand& command : mixingCommands) {
      if (SameIgnoringAsciiCase(words[0], command.name)) {
        return RunMixing(command, words.subspan(1), choices);
      }
    }
  }
  return RunCommandWords(words, PageSet(choices));
}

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

Outcome WriteOimlTable(std::string_view name, const Choices& choices, const TableLayout& layout,
                       std::ostream& out) {
  Outcome usage{Status::usage, ""};
  const oiml::Table* table = FindTableOr(name, usage);
  if (table == nullptr) return usage;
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
  const oiml::Request request = RequestOf(choices);
  for (const std::string& row : rows) {
    double rowValue = 0;
    ParseNumber(row, rowValue);
    line = written(row);
    std::string cell;
    const FloatError error = RunCheckingFloatErrors([&] {
      if (!twoArguments) {
        const double arguments[] = {rowValue};
        oiml::ValueText(cell, *table, request, arguments);
        line += ';' + written(cell);
      }
      for (double columnValue : columnValues) {
        const double arguments[] = {rowValue, columnValue};
        oiml::ValueText(cell, *table, request, arguments);
        line += ';' + written(cell);
      }
    });
    if (error != FloatError::none) return FloatErrorOutcome(error);
    out << line << '\n';
  }
  return {Status::ok, ""};
}

std::string OimlHelp() {
  std::string help =
      "\nThe International Alcoholometric Tables (OIML R 22), dilution and blending:\n"
      "  oiml TABLE ARG...   one value of a table; TABLE in any letter case\n"
      "  oiml-table TABLE    the whole table, ';'-separated: a header line (';' and the\n"
      "                      temperatures, or ';' and the result's name), then one line per\n"
      "                      row argument with its cells; \"-\" where the table has no value\n";
  for (const MixingCommand& command : mixingCommands) {
    help += "  " + std::string(command.name) + ' ' + std::string(command.synopsis) +
            "\n        -> " + std::string(command.results) + '\n';
  }
  help +=
      "p strength by mass, q by volume at 20 °C, rho density at t, rho20 at 20 °C, V20 dm3 of\n"
      "ethanol at 20 °C in 100 dm3 (XI) or in 100 kg weighed in air (XII). Each table with its\n"
      "arguments, its result and the default grid of oiml-table (rows; columns):\n";
  for (const oiml::Table& table : oiml::Tables()) {
    std::string name(table.name);
    help += "  " + name + std::string(7 - std::min<std::size_t>(6, name.size()), ' ') +
            TableSynopsis(table) + " -> " + table.result.name + '[' + table.result.unit + "]  " +
            GridText(DefaultGrid(table.arguments[0]));
    if (table.argumentCount == 2) help += "; " + GridText(DefaultGrid(table.arguments[1]));
    help += '\n';
  }
  help +=
      "The instruments' glass: 25e-6 /°C for VIII and IX, 10e-6 /°C for X, or --glass ALPHA\n"
      "(the other tables read no instrument and ignore it). A value outside a table's domain\n"
      "is rejected, never extrapolated.\n";
  return help;
}

}  // namespace destimer::cli
