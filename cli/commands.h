// The calculators of the catalogue as named commands, and the one path that runs them.
//
// A command's arguments are texts converted exactly as the window converts a field, so a result
// printed here is, digit for digit, the one the window shows for the same texts.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "calc/catalogue.h"

namespace destimer::cli {

// The exit statuses of the program; a batch line reports the same outcomes as a text.
enum class Status { ok = 0, rejected = 1, usage = 2, floatError = 3 };

// What one calculation gave: on success the result texts joined by TAB, otherwise the message
// (the window's rejection text, a floating-point report, or a usage message in English).
struct Outcome {
  Status status;
  std::string text;
};

using Command = CatalogueEntry;
using destimer::MaxArguments;
using destimer::RejectionMessage;

inline std::span<const Command> Commands() { return Catalogue(); }

// The command named `word` by its name or its page alias, ASCII letters in either case; null when
// there is none.
const Command* FindCommand(std::string_view word);

// The catalogue's evaluation of `arguments`, as a status and a text. The pages compute with the
// legacy set unless asked for another.
Outcome RunCalculation(const Command& command, std::span<const std::string_view> arguments,
                       const DensityCoefficients& set = LegacyCoefficients);

// RunCalculation's outcome with its text appended to `text` rather than made a string of its own.
Status AppendCalculation(const Command& command, std::span<const std::string_view> arguments,
                         const DensityCoefficients& set, std::string& text);

// words[0] names the command, the rest are its arguments. An unknown command or a wrong count of
// arguments is a usage error whose message fits on one line.
Outcome RunCommandWords(std::span<const std::string_view> words,
                        const DensityCoefficients& set = LegacyCoefficients);

// "density MASS-FRACTION[%] TEMPERATURE[°C]"
std::string CommandSynopsis(const Command& command);

// The alcoholmeter table as the calculators see it, prepared on first use.
void PrepareAlcoholTableOnce();

}  // namespace destimer::cli
