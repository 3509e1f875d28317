/*
 * Writes whole OIML R 22 tables for oiml-table and builds the help on the OIML, dilution and
 * blending commands. WriteOimlTable finds the table's catalogue entry and has oiml::WriteTable
 * fill a string buffer. Only after that does it write TableTitle's comment line and the buffered
 * table, so a refused table leaves the output untouched. The table's outcome becomes the Answer: a
 * refusal is a usage error, a floating-point error gets the failure message, and anything else is
 * success. OimlHelp joins translated paragraphs with lines generated from the catalogue.
 */
#include "cli/oiml_commands.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "calc/float_errors.h"
#include "calc/oiml.h"
#include "cli/language.h"

namespace destimer::cli {
namespace {

// The error is wrapped in an Evaluation with a floatError outcome, so AppendFailureMessage writes
// the same text that a single calculation's failure gets.
Answer FloatErrorAnswer(FloatError error) {
  Answer answer{Status::floatError, {}};
  AppendFailureMessage(Evaluation{Outcome::floatError, error, {}, {}}, answer.text);
  return answer;
}

// The shortest text that reads back as `value`: 2.5e-05, 1.2, 8000.
std::string ShortestText(double value) {
  // Any double's shortest round-trip form fits well within 32 characters, so to_chars does not run
  // out of room here.
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

}  // namespace

std::string TableTitle(const CatalogueEntry& entry, const Settings& settings) {
  const oiml::Table& table = *entry.table;
  std::string title = "# OIML R 22 table " + std::string(table.name) + ": " +
                      ResultTitle(entry.results[0]) + ", " + table.title + ", coefficients " +
                      CoefficientsFor(entry, settings).name;
  // A table whose glass coefficient is zero reads no instrument, so its title names no glass; a
  // --glass value replaces the table's own coefficient.
  if (table.glassExpansion != 0) {
    title +=
        ", glass " + ShortestText(settings.glassExpansion.value_or(table.glassExpansion)) + " /°C";
  }
  if (table.result.name == std::string_view("V20")) {
    // Among the V20 tables, those named XII weigh in air against weights, so they name both
    // densities; the others name the steel measure's expansion.
    if (table.name.starts_with("XII")) {
      title += ", air " + ShortestText(settings.airDensity.value_or(oiml::WeighingAirDensity)) +
               " kg/m3, weights " +
               ShortestText(settings.weightsDensity.value_or(oiml::WeightsDensity)) + " kg/m3";
    } else {
      title += ", steel " +
               ShortestText(settings.measureExpansion.value_or(oiml::SteelMeasureExpansion)) +
               " /°C";
    }
  }
  return title;
}

Answer WriteOimlTable(std::string_view name, const Choices& choices, const TableLayout& layout,
                      std::ostream& out) {
  const CatalogueEntry* entry = FindEntry(Family::oimlTable, name);
  if (entry == nullptr) {
    // The usage message of `oiml NAME`, which names the tables.
    const std::string_view words[] = {"oiml", name};
    return RunWords(words, choices);
  }
  // The table writer gets ';' as its separator, ',' or '.' as its decimal mark, and the --jobs
  // thread count.
  const oiml::TableLayout written{layout.rows, layout.columns, ';', layout.decimalComma ? ',' : '.',
                                  choices.jobs};
  // A refused table writes nothing, its title line neither.
  std::ostringstream table;
  const oiml::TableOutcome outcome = oiml::WriteTable(*entry, choices, written, table);
  if (outcome.kind != oiml::TableOutcome::Kind::refused) {
    if (layout.titleLine) out << TableTitle(*entry, choices) << '\n';
    out << table.view();
  }
  switch (outcome.kind) {
    case oiml::TableOutcome::Kind::refused:
      return {Status::usage, outcome.message};
    case oiml::TableOutcome::Kind::floatError:
      return FloatErrorAnswer(outcome.floatError);
    case oiml::TableOutcome::Kind::written:
    // A cancelled table still answers ok, and whatever it wrote before stopping stays on the
    // output.
    case oiml::TableOutcome::Kind::cancelled:
      break;
  }
  return {Status::ok, ""};
}

std::string OimlHelp() {
  std::string help = InChosenLanguage(
      "\nThe International Alcoholometric Tables (OIML R 22), dilution and blending:\n"
      "  oiml TABLE ARG...   one value of a table; TABLE in any letter case\n"
      "  oiml-table TABLE    the whole table, ';'-separated: a comment naming the\n"
      "                      table, its unit and constants (--no-header: none), a\n"
      "                      header line (';' and the temperatures, or ';' and the\n"
      "                      result's name), then one line per row argument with its\n"
      "                      cells; \"-\" where the table has no value\n");
  for (const CatalogueEntry& entry : Catalogue()) {
    if (entry.family == Family::mixing)
      help += "  " + CommandSynopsis(entry) + '\n' + ResultLine(entry);
  }
  help += InChosenLanguage(
      "p strength by mass, q by volume at 20 °C, rho density at t, rho20 at 20 °C, V20\n"
      "dm3 of ethanol at 20 °C in 100 dm3 (XI) or in 100 kg weighed in air (XII). Each\n"
      "table with its arguments, its result and the default grid of oiml-table\n"
      "(rows; columns):\n");
  for (const CatalogueEntry& entry : Catalogue()) {
    if (entry.family != Family::oimlTable) continue;
    const oiml::Table& table = *entry.table;
    std::string name(entry.name);
    // The name is padded to seven columns, and min caps the subtraction so that a name of six or
    // more characters still gets one space: "VIIIa" (5) gets 2 spaces.
    help += "  " + name + std::string(7 - std::min<std::size_t>(6, name.size()), ' ') +
            ArgumentSynopsis(entry) + " -> " + std::string(entry.results[0].name) + '[' +
            std::string(entry.results[0].unit) + "]  " +
            oiml::GridText(oiml::DefaultGrid(table.arguments[0]));
    // A two-argument table adds the default grid of its second argument after a ';'.
    if (entry.argumentCount == 2)
      help += "; " + oiml::GridText(oiml::DefaultGrid(table.arguments[1]));
    help += '\n';
  }
  help += InChosenLanguage(
      "The instruments' glass: 25e-6 /°C for VIII and IX, 10e-6 /°C for X, or --glass\n"
      "ALPHA (the other tables read no instrument and ignore it). XI's steel measure:\n"
      "36e-6 /°C, or --steel ALPHA; XII weighs in air of 1.2 kg/m3 (--air RHO) against\n"
      "weights of 8000 kg/m3 (--weights RHO). A value outside a table's domain is\n"
      "rejected, never extrapolated, with the reason after the message; a density\n"
      "beyond water or pure ethanol at t by at most half a unit of the last of the\n"
      "--decimals (993.57 at -20 °C, as I prints it) counts as that edge.\n");
  return help;
}

}  // namespace destimer::cli
