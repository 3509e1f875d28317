// The options of destimer-calc as one table, and the reading of a command line into its options
// and its words. The help, the manual's test and the parse all iterate the same table.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/commands.h"
#include "cli/oiml_commands.h"

namespace destimer::cli {

// What the options asked for.
struct OptionValues {
  Choices choices;       // for the calculations, of one command or of a whole batch
  TableLayout layout;    // for table (its decimal comma) and oiml-table
  std::string_view log;  // --log: the file every calculation is logged into; empty: none
};

// An option: its word, the name of its value in the help (empty for a switch), the command words
// it applies to, and what it sets; `apply` returns an error message, or nothing when all is well.
struct Option {
  std::string_view name;
  std::string_view value;
  // Blank-separated; PageCommands stands for every page command, MixingCommands for every
  // command of dilution, blending and their quantities, TtbCommands for every command of the US
  // gauging tables, CalculatingCommands for all of them, oiml and the US commands.
  std::string_view commands;
  std::string_view help;
  std::string (*apply)(OptionValues& settings, std::string_view value);
};

inline constexpr std::string_view PageCommands = "COMMAND";
inline constexpr std::string_view MixingCommands = "MIXING";
// Every command that calculates: the pages', oiml's, the mixing and the US ones (and any word
// that is no command, whose usage error such an option then reports in its own way).
inline constexpr std::string_view CalculatingCommands = "CALC";
inline constexpr std::string_view TtbCommands = "TTB";

// The command word that asks for help: "help" alone, or "help COMMAND".
inline constexpr std::string_view HelpCommand = "help";

std::span<const Option> Options();

// Whether `option` is one of the command word `command`'s (a page command by name or alias).
bool AppliesTo(const Option& option, std::string_view command);

// A command line read: the options applied, the other words in their order, and whether --help
// (or -h) or --version was among the options.
struct CommandLine {
  OptionValues settings;
  std::vector<std::string_view> words;
  bool help = false;
  bool version = false;
};

// Reads `arguments` (without the program's name). A word that starts with "--" is an option
// wherever it stands, up to a word "--", after which every word is one of the command's: so
// "-5" is always a number, and "-- --x" passes "--x" on. An option's value is the rest of its word
// after '=' or the next word. Returns a usage message when an option is unknown, lacks its value
// or (unless help is asked for, by an option or the command word) is not one of the command
// word's.
std::optional<std::string> ReadCommandLine(std::span<const std::string_view> arguments,
                                           CommandLine& line);

}  // namespace destimer::cli
