#include "calc/oiml_grid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <new>
#include <span>
#include <system_error>
#include <thread>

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

// A table's row as a line: its label and cells, computed inside the floating-point check.
struct RowLine {
  std::string text;
  FloatError error = FloatError::none;
};

class RowWriter {
 public:
  RowWriter(const CatalogueEntry& entry, const Settings& settings, const TableLayout& layout,
            const std::vector<std::string>& columns)
      : entry_(entry),
        settings_(settings),
        set_(CoefficientsFor(entry, settings)),
        separator_(layout.separator),
        decimalMark_(layout.decimalMark),
        twoArguments_(entry.table->argumentCount == 2) {
    // Each argument is read back from its label, as `oiml` would read the label typed.
    for (const std::string& column : columns) ParseNumber(column, columnValues_.emplace_back());
  }

  std::string Written(std::string text) const {
    if (decimalMark_ != '.') std::ranges::replace(text, '.', decimalMark_);
    return text;
  }

  RowLine Line(const std::string& label) const {
    RowLine line{Written(label), FloatError::none};
    std::array<std::string, MaxResults> texts;
    std::array<double, MaxArguments> values{};
    ParseNumber(label, values[0]);
    line.error = RunCheckingFloatErrors([&] {
      if (!twoArguments_) {
        entry_.calculate(entry_, set_, settings_, texts, values);
        line.text += separator_ + Written(texts[0]);
        return;
      }
      // The row at once: a table that solves for a density solves its cells side by side.
      std::vector<std::string> cells(columnValues_.size());
      RowTexts(*entry_.table, TableRequest(set_, settings_), values[0], columnValues_, cells);
      for (const std::string& cell : cells) line.text += separator_ + Written(cell);
    });
    return line;
  }

 private:
  const CatalogueEntry& entry_;
  const Settings& settings_;
  const DensityCoefficients& set_;
  char separator_;
  char decimalMark_;
  bool twoArguments_;
  std::vector<double> columnValues_;
};

// Below this many cells a table is computed on the calling thread; a block of rows holds about
// CellsPerBlock cells, so that the threads start a few hundred times for the largest table.
constexpr std::size_t CellsForThreads = 20'000;
constexpr std::size_t CellsPerBlock = 20'000;

unsigned ThreadsFor(unsigned jobs, std::size_t cells) {
  if (cells < CellsForThreads) return 1;
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  return jobs == 0 ? cores : jobs;
}

// The lines of `labels`, row i by thread i mod `threads`. A thread that cannot start, or whose
// allocation fails, leaves its rows to the calling thread.
void ComputeLines(const RowWriter& writer, std::span<const std::string> labels, unsigned threads,
                  std::vector<RowLine>& lines) {
  lines.assign(labels.size(), RowLine{});
  std::vector<char> done(labels.size(), 0);
  auto work = [&](std::size_t start) {
    try {
      for (std::size_t i = start; i < labels.size(); i += threads) {
        lines[i] = writer.Line(labels[i]);
        done[i] = 1;
      }
    } catch (const std::bad_alloc&) {
      // The calling thread computes what is left.
    }
  };
  std::vector<std::thread> workers;
  for (unsigned k = 1; k < threads && k < labels.size(); ++k) {
    try {
      workers.emplace_back(work, k);
    } catch (const std::system_error&) {
      break;
    }
  }
  work(0);
  for (std::thread& worker : workers) worker.join();
  for (std::size_t i = 0; i < labels.size(); ++i) {
    if (!done[i]) lines[i] = writer.Line(labels[i]);
  }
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
  const RowWriter writer(entry, settings, layout, columns);
  std::string header;
  if (twoArguments) {
    for (const std::string& column : columns) header += layout.separator + writer.Written(column);
  } else {
    header = layout.separator + std::string(table->result.name);
  }
  out << header << '\n';

  // Rows go to the threads in blocks; each block is written in order once it is complete.
  const std::size_t cellsPerRow = std::max<std::size_t>(1, columns.size());
  const unsigned threads = ThreadsFor(layout.jobs, rows.size() * cellsPerRow);
  const std::size_t block = std::max<std::size_t>(4 * threads, CellsPerBlock / cellsPerRow);
  std::vector<RowLine> lines;
  for (std::size_t first = 0; first < rows.size(); first += block) {
    const std::span<const std::string> labels =
        std::span(rows).subspan(first, std::min(block, rows.size() - first));
    ComputeLines(writer, labels, threads, lines);
    for (std::size_t i = 0; i < labels.size(); ++i) {
      if (lines[i].error != FloatError::none) {
        return {TableOutcome::Kind::floatError, lines[i].error, {}};
      }
      out << lines[i].text << '\n';
      if (progress && !progress(first + i + 1, rows.size())) {
        return {TableOutcome::Kind::cancelled, {}, {}};
      }
    }
  }
  return {};
}

}  // namespace destimer::oiml
