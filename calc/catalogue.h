// The fourteen calculators as one table, in the order of the window's tabs, and the one path from
// input texts to result texts that the window, the command-line tool, the fuzzer and the benchmark
// all take.
//
// Each entry lists its arguments in the order the user meets their fields on the page, top to
// bottom; where a calculator takes them in another order (page 2-2), the entry adapts it. The
// counts of arguments and results are read off each calculator's signature when the table is
// compiled, so the names cannot disagree with the calls.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "calc/coefficients.h"
#include "calc/float_errors.h"

namespace destimer {

// The text of every rejected input: a text that is not a number, or a value out of range.
inline constexpr std::string_view RejectionMessage = "Chybne zadané vstupné údaje";

inline constexpr std::size_t MaxArguments = 6;
inline constexpr std::size_t MaxResults = 2;

// The kinds of calculation, which differ in the coefficient set they use when the user names none.
enum class Family {
  page,       // the fourteen pages of the window (and `table`)
  oimlTable,  // the International Alcoholometric Tables
  mixing,     // dilution and blending
};

// The one place that picks a default set: the program's own legacy set for the pages, the
// official set of the printed tables for everything added beside them.
const DensityCoefficients& DefaultCoefficients(Family family);

struct Argument {
  std::string_view name;
  std::string_view unit;  // empty for a dimensionless factor
  double typical;         // a value met in practice, for benchmarks and examples
};

struct CatalogueEntry {
  std::string_view name;       // the command-line name, "density"
  std::string_view pageAlias;  // the page's tab caption, "1A-1"
  std::array<Argument, MaxArguments> arguments;
  std::size_t argumentCount;
  std::array<std::string_view, MaxResults> results;
  std::size_t resultCount;
  // The calculator with a coefficient set (calc/with_set.h): result texts out, the converted
  // arguments in, its success flag back. With LegacyCoefficients it is the page's calculator.
  bool (*calculate)(const DensityCoefficients& set, std::span<std::string, MaxResults> texts,
                    std::span<const double, MaxArguments> values);

  std::span<const Argument> Arguments() const { return {arguments.data(), argumentCount}; }
};

// The calculators in page-index order: entry i belongs to page i of the window.
std::span<const CatalogueEntry> Catalogue();

inline constexpr std::size_t CalculatorCount = 14;

enum class Outcome {
  ok,
  floatError,  // an overflow, a division by zero or an invalid operation: `floatError` names it
  notANumber,  // a text did not convert
  outOfRange,  // the calculator rejected a value
};

struct Evaluation {
  Outcome outcome = Outcome::ok;
  FloatError floatError = FloatError::none;
  std::array<std::string, MaxResults> texts;  // the entry's resultCount texts when ok
};

// Converts every text (UTF-8; ',' read as '.'; a text holding a byte outside ASCII is not a
// number), then calls the calculator, both inside the floating-point check. Every text is read
// before any outcome is looked at, so a floating-point error (a typed 1e400 overflows as it is
// stored) wins over a text that did not convert, and that over a value out of range.
// `texts` holds entry.argumentCount texts; the alcoholmeter table must be prepared. The pages
// compute with the legacy set unless asked for another.
Evaluation Evaluate(const CatalogueEntry& entry, std::span<const std::string_view> texts,
                    const DensityCoefficients& set = LegacyCoefficients);

}  // namespace destimer
