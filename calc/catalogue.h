// Everything that calculates, as one table: the fourteen page calculators in the order of the
// window's tabs, then the International Alcoholometric Tables in the standard's order, then
// dilution and blending. The window, the command-line tool, its batches, the fuzzers and the
// benchmarks all iterate this table and all go from input texts to result texts by Evaluate.
//
// Each page entry lists its arguments in the order the user meets their fields on the page, top to
// bottom; where a calculator takes them in another order (page 2-2), the entry adapts it. The
// counts of a page entry's arguments and results are read off its calculator's signature when the
// table is compiled, so the names cannot disagree with the calls.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "calc/coefficients.h"
#include "calc/float_errors.h"

namespace destimer {

namespace oiml {
struct Table;
struct Request;
}  // namespace oiml

// The text of every rejected input: a text that is not a number, or a value out of range.
inline constexpr std::string_view RejectionMessage = "Chybne zadané vstupné údaje";

inline constexpr std::size_t MaxArguments = 6;  // page 2-4
inline constexpr std::size_t MaxResults = 4;    // dilution

// The kinds of calculation, which differ in the coefficient set they use when the user names none.
enum class Family {
  page,       // the fourteen pages of the window (and `table`)
  oimlTable,  // the International Alcoholometric Tables
  mixing,     // dilution and blending
  ttb,        // the US gauging tables of 27 CFR Part 30 (calc/ttb_catalogue.h); no density set
};

// The one place that picks a default set: the program's own legacy set for the pages, the
// official set of the printed tables for everything added beside them.
const DensityCoefficients& DefaultCoefficients(Family family);

struct Argument {
  std::string_view name;
  std::string_view unit;  // empty for a dimensionless factor
  double typical;         // a value met in practice, for benchmarks and examples
  // A list of materials whose coefficient text may stand for the argument (the window's material
  // lists): names (UTF-8) and coefficient texts paired by index; empty for other arguments.
  std::span<const char* const> materialNames = {};
  std::span<const char* const> materialCoefficients = {};
};

struct ResultName {
  std::string_view name;
  std::string_view unit;  // empty for a dimensionless factor
};

// What a user chooses beside the arguments, for any entry.
struct Settings {
  const DensityCoefficients* coefficients = nullptr;  // nullptr: the entry family's default
  int decimals = 2;                                   // of a table's value, 0..6
  std::optional<double> glassExpansion;  // the instrument's alpha (1/°C) for tables VIII..X
  double hydrometerCorrection = 0;       // ttb-proof: added to the reading (§30.23), proof
  double thermometerCorrection = 0;      // ttb-proof: added to the temperature, °F
  // The constants of tables XI and XII (calc/oiml.h); each the standard's when empty.
  std::optional<double> measureExpansion;  // the steel measure's alpha (1/°C), XI
  std::optional<double> airDensity;        // kg/m3, XII
  std::optional<double> weightsDensity;    // kg/m3, XII
};

struct CatalogueEntry;
using ResultTexts = std::span<std::string, MaxResults>;
using ArgumentValues = std::span<const double, MaxArguments>;

struct CatalogueEntry {
  Family family;
  std::string_view name;       // the command's name, "density"; a table's own name, "VIIIa"
  std::string_view pageAlias;  // the page's tab caption, "1A-1"; empty beyond the pages
  std::array<Argument, MaxArguments> arguments;
  std::size_t argumentCount;
  std::array<ResultName, MaxResults> results;
  std::size_t resultCount;
  const oiml::Table* table;  // the table of an oimlTable entry (its grids and domain), else null
  // Writes the result texts from the converted arguments with the set `set` (settings give the
  // tables' decimals and glass); false when an argument is out of range, with "-" in every text.
  bool (*calculate)(const CatalogueEntry& entry, const DensityCoefficients& set,
                    const Settings& settings, ResultTexts texts, ArgumentValues values);
  // Why `calculate` rejects `values` (calc/rejection.h), empty when it accepts them; null for the
  // pages, whose rejection says RejectionMessage and nothing more. An entry that has it also
  // names the argument that is no number.
  std::string (*reason)(const CatalogueEntry& entry, const DensityCoefficients& set,
                        const Settings& settings, ArgumentValues values);

  std::span<const Argument> Arguments() const { return {arguments.data(), argumentCount}; }
  std::span<const ResultName> Results() const { return {results.data(), resultCount}; }
};

// Every entry: the pages in page-index order (entry i belongs to page i of the window), then the
// tables, then dilute and blend, then the US gauging commands.
std::span<const CatalogueEntry> Catalogue();

// The page calculators alone: the first PageCalculatorCount entries.
inline constexpr std::size_t PageCalculatorCount = 14;
std::span<const CatalogueEntry> PageCalculators();

// The entry of `family` called `name` (or, for a page, its alias), ASCII letters in either case;
// nullptr when there is none.
const CatalogueEntry* FindEntry(Family family, std::string_view name);

// The set a calculation of `entry` uses: the one chosen in `settings`, else the family's default.
const DensityCoefficients& CoefficientsFor(Family family, const Settings& settings);
const DensityCoefficients& CoefficientsFor(const CatalogueEntry& entry, const Settings& settings);

// What an oimlTable entry asks of calc/oiml.h: the set and the settings' decimals and constants.
oiml::Request TableRequest(const DensityCoefficients& set, const Settings& settings);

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
  // Why the input was rejected, for the entries that say: a Slovak clause naming the argument
  // and its domain, which AppendFailureMessage puts after the rejection message.
  std::string reason;
};

// Converts every text (UTF-8; ',' read as '.'; a text holding a byte outside ASCII is not a
// number), then calls the calculator, both inside the floating-point check. Every text is read
// before any outcome is looked at, so a floating-point error (a typed 1e400 overflows as it is
// stored) wins over a text that did not convert, and that over a value out of range.
// `texts` holds entry.argumentCount texts; the alcoholmeter table must be prepared.
Evaluation Evaluate(const CatalogueEntry& entry, std::span<const std::string_view> texts,
                    const Settings& settings);

// Converts one text as Evaluate converts each argument, for a number that is a setting rather
// than an argument (the glass of an instrument): ok, floatError or notANumber.
Evaluation ReadValue(std::string_view text, double& value);

// What a user is told of an evaluation that failed, appended to `text`: the floating-point
// report ("Floating point overflow.") or the rejection message, followed by ": " and the reason
// when there is one. Nothing for a success.
void AppendFailureMessage(const Evaluation& evaluation, std::string& text);

// "mass-fraction[%] temperature[°C]": the arguments with their units, as usage messages show them.
std::string ArgumentSynopsis(const CatalogueEntry& entry);

// "density [kg/m3]": a result with its unit.
std::string ResultTitle(const ResultName& result);

}  // namespace destimer
