// The catalogue's calculations as commands, and the one path that runs a command's words, for a
// single command line and for every line of a batch.
//
// A command's arguments are texts converted exactly as the window converts a field, so a result
// printed here is, digit for digit, the one the window shows for the same texts.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "calc/catalogue.h"
#include "cli/sheet.h"

namespace destimer::cli {

// The exit statuses of the program; a batch line reports the same outcomes as a text.
enum class Status { ok = 0, rejected = 1, usage = 2, floatError = 3 };

// What one command gave: on success the result texts joined by TAB, otherwise the message (the
// window's rejection text, a floating-point report, or a usage message in English).
struct Answer {
  Status status;
  std::string text;
};

// What the options before the command word ask of a calculation, for one command or a whole batch:
// the catalogue's settings (--coefficients, --decimals, --glass) and a batch's threads.
struct Choices : Settings {
  unsigned jobs = 0;   // --jobs: a batch's calculating threads; 0: all cores
  bool json = false;   // --json: every answer as a JSON object (cli/json_output.h)
  SheetChoices sheet;  // a batch from and for a spreadsheet; --decimal-comma for every command
};

inline constexpr int MaxDecimals = 6;

// The command `word` names by its name or page alias, ASCII letters in either case: a page
// calculator, dilute or blend (a table is named after the word oiml); null when there is none.
const CatalogueEntry* FindCommand(std::string_view word);

// The catalogue's evaluation of `arguments`, a material's name standing for its coefficient text,
// with its texts (or its message) appended to `text`.
Status AppendCalculation(const CatalogueEntry& entry, std::span<const std::string_view> arguments,
                         const Settings& settings, std::string& text);

// words[0] names a page command (by name or alias), dilute or blend, or is oiml followed by a
// table's name; the rest are the arguments. An unknown command or table or a wrong count of
// arguments is a usage error whose message fits on one line.
Answer RunWords(std::span<const std::string_view> words, const Choices& choices);

// "density mass-fraction[%] temperature[°C]", "oiml VIIIa reading[% mass] t[°C]"
std::string CommandSynopsis(const CatalogueEntry& entry);

// "        -> density [kg/m3]\n": the results as --help lists them under a command.
std::string ResultLine(const CatalogueEntry& entry);

// The alcoholmeter table as the calculators see it, prepared on first use.
void PrepareAlcoholTableOnce();

}  // namespace destimer::cli
