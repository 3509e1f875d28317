// The calculators as named commands: the table that names them and the one path that runs them.
//
// A command's arguments are texts converted exactly as the window converts a field, so a result
// printed here is, digit for digit, the one the window shows for the same texts.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "calc/coefficients.h"

namespace destimer::cli {

// The exit statuses of the program; a batch line reports the same outcomes as a text.
enum class Status { ok = 0, rejected = 1, usage = 2, floatError = 3 };

// What one calculation gave: on success the result texts joined by TAB, otherwise the message
// (the window's rejection text, a floating-point report, or a usage message in English).
struct Outcome {
  Status status;
  std::string text;
};

struct Argument {
  std::string_view name;
  std::string_view unit;  // empty for a dimensionless factor
};

inline constexpr std::size_t MaxArguments = 6;
inline constexpr std::size_t MaxResults = 2;

// One row of the command table. `calculate` forwards to a core calculator, with the coefficient set
// given (calc/with_set.h), whose signature fixed `argumentCount` and `resultCount` when the table
// was compiled.
struct Command {
  std::string_view name;
  std::string_view pageAlias;
  std::array<Argument, MaxArguments> arguments;
  std::size_t argumentCount;
  std::array<std::string_view, MaxResults> results;
  std::size_t resultCount;
  bool (*calculate)(const DensityCoefficients& set, std::span<std::string, MaxResults> texts,
                    std::span<const double, MaxArguments> values);

  std::span<const Argument> Arguments() const { return {arguments.data(), argumentCount}; }
  std::span<const std::string_view> Results() const { return {results.data(), resultCount}; }
};

std::span<const Command> Commands();

// The command named `word` by its name or its page alias, ASCII letters in either case; null when
// there is none.
const Command* FindCommand(std::string_view word);

// Converts every argument, then calls the calculator: a floating-point error in either step is
// reported before a text that did not convert, and that before a value out of range. The pages
// compute with the legacy set unless asked for another.
Outcome RunCalculation(const Command& command, std::span<const std::string_view> arguments,
                       const DensityCoefficients& set = LegacyCoefficients);

// words[0] names the command, the rest are its arguments. An unknown command or a wrong count of
// arguments is a usage error whose message fits on one line.
Outcome RunCommandWords(std::span<const std::string_view> words,
                        const DensityCoefficients& set = LegacyCoefficients);

// "density MASS-FRACTION[%] TEMPERATURE[°C]"
std::string CommandSynopsis(const Command& command);

// The alcoholmeter table as the calculators see it, prepared on first use.
void PrepareAlcoholTableOnce();

inline constexpr std::string_view RejectionMessage = "Chybne zadané vstupné údaje";

}  // namespace destimer::cli
