/*
 * Reads destimer-calc's command line into a CommandLine: the words, the help and version flags,
 * and the settings each option writes. The options table pairs each option's name, value
 * placeholder, the commands it serves and its help text with a function. That function stores the
 * value in OptionValues and returns either an empty string or an error message. ReadCommandLine
 * walks the arguments once and applies each option as it is met. Only after the whole line is read
 * does it check, through AppliesTo, that every given option belongs to the first word, so options
 * may stand before or after the command. Group words in an option's command list stand for whole
 * families of commands.
 */
#include "cli/options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <iterator>

#include "calc/fixed_decimal.h"
#include "calc/float_errors.h"
#include "calc/vypocty.h"
#include "cli/batch.h"
#include "cli/input_text.h"
#include "cli/message.h"

namespace destimer::cli {
namespace {

// On failure ParseGrid returns nothing and fills message, which is then prefixed by the option's
// name; on success the returned message is empty.
std::string GridOption(std::optional<Grid>& grid, std::string_view name, std::string_view value) {
  std::string message;
  grid = ParseGrid(value, message);
  return grid ? std::string() : Message("{} takes {}", {name, message});
}

// A finite number, read like an argument ('.' or ','); whether it suits the calculation is the
// calculation's to say.
std::string NumberOption(std::optional<double>& target, std::string_view name,
                         std::string_view unit, std::string_view value) {
  double number = 0;
  bool converted = false;
  // Any floating-point error raised while parsing, and any non-finite result, refuses the value,
  // so the option never stores an infinity or a NaN.
  const FloatError error =
      RunCheckingFloatErrors([&] { converted = ParseNumber(CommaToPoint(value), number); });
  if (error != FloatError::none || !converted || !std::isfinite(number)) {
    return Message("{} takes a number ({})", {name, unit});
  }
  // The target is set only after every check passes, so a refused value leaves any earlier setting
  // as it was.
  target = number;
  return std::string();
}

// A ttb-proof correction: a number of at most two decimals, as the instruments' certificates give.
std::string CorrectionOption(double& correction, std::string_view name, std::string_view value) {
  bool converted = false;
  const FloatError error =
      RunCheckingFloatErrors([&] { converted = ParseNumber(CommaToPoint(value), correction); });
  // A value is refused when ScaledDecimal cannot hold it at two decimals, when it lies beyond ±100
  // (100.5, for example), or when parsing raises a floating-point error.
  if (error != FloatError::none || !converted || !ScaledDecimal(correction, 2) ||
      std::fabs(correction) > 100) {
    return Message("{} takes a number from -100 to 100 with at most 2 decimals", {name});
  }
  return std::string();
}

// The third field lists the commands an option serves, as single command words or as group words
// that AppliesTo expands; an option given with any other command is refused once the whole line
// has been read.
constexpr Option options[] = {
    {"--decimal-comma", "", "COMMAND oiml MIXING ttb-proof batch table oiml-table",
     MessageText("write the results with decimal commas, as a Slovak spreadsheet reads numbers"),
     [](OptionValues& settings, std::string_view) {
       // --decimal-comma sets both the oiml-table layout and the batch sheet, since either kind of
       // command may read it.
       settings.layout.decimalComma = true;
       settings.choices.sheet.decimalComma = true;
       return std::string();
     }},
    {"--coefficients", "legacy|official", "COMMAND batch table oiml oiml-table MIXING",
     MessageText(
         "the coefficient set of the density formula (default: legacy for the pages and table, "
         "official for oiml, oiml-table and the mixing commands)"),
     [](OptionValues& settings, std::string_view value) {
       settings.choices.coefficients = CoefficientsNamed(value);
       // CoefficientsNamed gives null for an unknown set name, and that null becomes the shared
       // unknown-coefficients message.
       return settings.choices.coefficients != nullptr ? std::string()
                                                       : std::string(UnknownCoefficientsMessage);
     }},
    {"--decimals", "N", "oiml oiml-table batch",
     MessageText("decimals of the table values, 0 to 6 (default 2)"),
     [](OptionValues& settings, std::string_view value) {
       // Exactly one digit is accepted, so "03" and "10" are refused even when their value is in
       // range; this test holds only while MaxDecimals is at most 9.
       if (value.size() != 1 || value[0] < '0' || value[0] > '0' + MaxDecimals) {
         return Message("{} takes a whole number from {} to {}",
                        {"--decimals", "0", std::to_string(MaxDecimals)});
       }
       settings.choices.decimals = value[0] - '0';
       return std::string();
     }},
    {"--glass", "ALPHA", "oiml oiml-table batch",
     MessageText("the instrument's cubic expansion coefficient in 1/°C for VIII to X"),
     [](OptionValues& settings, std::string_view value) {
       return NumberOption(settings.choices.glassExpansion, "--glass", "1/°C", value);
     }},
    {"--steel", "ALPHA", "oiml oiml-table batch",
     MessageText("the steel measure's cubic expansion coefficient in 1/°C for XI (default 36e-6)"),
     [](OptionValues& settings, std::string_view value) {
       return NumberOption(settings.choices.measureExpansion, "--steel", "1/°C", value);
     }},
    {"--air", "RHO", "oiml oiml-table batch",
     MessageText("the density of the air in kg/m3 when weighing, for XII (default 1.2)"),
     [](OptionValues& settings, std::string_view value) {
       return NumberOption(settings.choices.airDensity, "--air", "kg/m3", value);
     }},
    {"--weights", "RHO", "oiml oiml-table batch",
     MessageText("the density of the balance's weights in kg/m3 for XII (default 8000)"),
     [](OptionValues& settings, std::string_view value) {
       return NumberOption(settings.choices.weightsDensity, "--weights", "kg/m3", value);
     }},
    {"--jobs", "N", "batch oiml-table",
     MessageText("threads that calculate, 1 to 256 (default: one for each core)"),
     [](OptionValues& settings, std::string_view value) {
       unsigned jobs = 0;
       const char* end = value.data() + value.size();
       // from_chars must consume the whole value, so "4x" and " 4" are refused; a sign is not read
       // into an unsigned, and a number too large for it fails instead of wrapping.
       const auto [stop, error] = std::from_chars(value.data(), end, jobs);
       if (error != std::errc() || stop != end || jobs < 1 || jobs > MaxJobs) {
         return Message("{} takes a whole number from {} to {}",
                        {"--jobs", "1", std::to_string(MaxJobs)});
       }
       // The assert ties the help's "1 to 256" to MaxJobs, so changing the limit fails the build
       // until the help text is looked at again.
       static_assert(MaxJobs == 256, "the help names the limit");
       settings.choices.jobs = jobs;
       return std::string();
     }},
    {"--hydrometer-correction", "C", "ttb-proof batch",
     MessageText("added to the hydrometer reading, in proof, as the instrument's certificate says "
                 "(default 0)"),
     [](OptionValues& settings, std::string_view value) {
       return CorrectionOption(settings.choices.hydrometerCorrection, "--hydrometer-correction",
                               value);
     }},
    {"--thermometer-correction", "C", "ttb-proof batch",
     MessageText("added to the temperature, in °F (default 0)"),
     [](OptionValues& settings, std::string_view value) {
       return CorrectionOption(settings.choices.thermometerCorrection, "--thermometer-correction",
                               value);
     }},
    {"--json", "", "CALC batch",
     MessageText(
         "write each answer as one JSON object a line: the command, its inputs, the "
         "coefficient set and the results with their names, units, texts and values, or the "
         "error"),
     [](OptionValues& settings, std::string_view) {
       settings.choices.json = true;
       return std::string();
     }},
    {"--log", "FILE", "COMMAND batch oiml MIXING TTB",
     MessageText(
         "append each calculation to FILE, a hash-chained log of JSON lines (see verify-log)"),
     [](OptionValues& settings, std::string_view value) {
       // Only the file name is kept here, and the file itself is not touched; an empty name, as
       // "--log=" gives, is refused.
       settings.log = value;
       return value.empty() ? Message("--log takes a file name") : std::string();
     }},
    {"--encoding", "utf-8|utf-16|windows-1250", "batch",
     MessageText(
         "what the input is written in (default: as its byte-order mark says, else UTF-8, or "
         "Windows-1250 when its first line beyond ASCII is not UTF-8)"),
     [](OptionValues& settings, std::string_view value) {
       const std::optional<InputEncoding> encoding = InputEncodingNamed(value);
       // InputEncodingNamed gives nothing for a name it does not know; without --encoding the
       // sheet keeps the detection the help describes.
       if (!encoding) return Message("--encoding takes utf-8, utf-16 or windows-1250");
       settings.choices.sheet.encoding = *encoding;
       return std::string();
     }},
    {"--command", "NAME", "batch",
     MessageText(
         "calculate NAME (a command, a page alias, or \"oiml TABLE\") on every line: the lines "
         "hold the arguments alone"),
     [](OptionValues& settings, std::string_view value) {
       // SetSheetCommand and SetSheetFields return a message only on failure, so value_or turns
       // success into the empty string the table expects.
       return SetSheetCommand(settings.choices.sheet, value).value_or(std::string());
     }},
    {"--fields", "N,N...", "batch",
     MessageText(
         "the cells that hold the command and its arguments (with --command: the arguments), "
         "counted from 1 at each ';' or TAB"),
     [](OptionValues& settings, std::string_view value) {
       return SetSheetFields(settings.choices.sheet, value).value_or(std::string());
     }},
    {"--output", "text|csv", "batch",
     MessageText(
         "csv: a ';'-separated row for every line, its cells and then the results (default text)"),
     [](OptionValues& settings, std::string_view value) {
       if (value != "text" && value != "csv") return Message("--output takes text or csv");
       settings.choices.sheet.csv = value == "csv";
       return std::string();
     }},
    {"--header", "", "batch",
     MessageText(
         "with --output csv, a header row of titles and units even when the input has none"),
     [](OptionValues& settings, std::string_view) {
       settings.choices.sheet.header = true;
       return std::string();
     }},
    {"--excel", "", "batch",
     MessageText(
         "start the output with a UTF-8 byte-order mark, by which Excel knows the text's encoding"),
     [](OptionValues& settings, std::string_view) {
       settings.choices.sheet.excel = true;
       return std::string();
     }},
    {"--no-header", "", "oiml-table",
     MessageText("leave out the first line, a comment naming the table, its unit and coefficients"),
     [](OptionValues& settings, std::string_view) {
       settings.layout.titleLine = false;
       return std::string();
     }},
    {"--rows", "FROM:TO:STEP", "oiml-table",
     MessageText("the row arguments (default: the table's grid)"),
     [](OptionValues& settings, std::string_view value) {
       // --rows and --columns only parse the grid here; whether a table takes a --columns grid at
       // all is checked when the table is written.
       return GridOption(settings.layout.rows, "--rows", value);
     }},
    {"--columns", "FROM:TO:STEP", "oiml-table",
     MessageText("the temperatures of a two-argument table (default -20:40:1)"),
     [](OptionValues& settings, std::string_view value) {
       return GridOption(settings.layout.columns, "--columns", value);
     }},
};

// The words an option applies to, for a message: "table and oiml-table".
std::string CommandList(std::string_view commands) {
  // Each group word becomes a readable phrase, and any other word stays as the command's name.
  std::vector<std::string> words;
  while (!commands.empty()) {
    const std::size_t end = std::min(commands.find(' '), commands.size());
    const std::string_view word = commands.substr(0, end);
    words.emplace_back(word == PageCommands          ? MessageText("the page commands")
                       : word == MixingCommands      ? MessageText("the mixing commands")
                       : word == TtbCommands         ? MessageText("the US gauging commands")
                       : word == CalculatingCommands ? MessageText("the calculating commands")
                                                     : word);
    // On the last word find gives npos and end equals the size, so min keeps remove_prefix within
    // the string.
    commands.remove_prefix(std::min(end + 1, commands.size()));
  }
  // "a, b and c": the last two joined by "{} and {}", each one before them by "{}, {}".
  std::string list = words.empty() ? std::string() : words.back();
  // The list is built from the end: for "a b c", i=2 gives "b and c" and i=1 then gives "a, b and
  // c". A single word comes back alone, and no words give an empty string.
  for (std::size_t i = words.size(); i-- > 1;) {
    list = i + 1 == words.size() ? Message("{} and {}", {words[i - 1], list})
                                 : Message("{}, {}", {words[i - 1], list});
  }
  return list;
}

constexpr std::string_view EndOfOptions = "--";

// The commands that print a whole table rather than calculate.
constexpr std::array<std::string_view, 3> TableCommands = {"table", "oiml-table", "ttb-table"};

// -h is the only short option; any other word that starts with a single dash, such as a negative
// number like "-5", is treated as a word.
bool IsOptionWord(std::string_view word) { return word.starts_with("--") || word == "-h"; }

}  // namespace

std::span<const Option> Options() { return options; }

bool AppliesTo(const Option& option, std::string_view command) {
  std::string_view rest = option.commands;
  while (!rest.empty()) {
    const std::size_t end = std::min(rest.find(' '), rest.size());
    const std::string_view word = rest.substr(0, end);
    if (word == command) return true;
    // Any other word too, so that a mistyped command's usage error is answered alike.
    if (word == CalculatingCommands &&
        std::ranges::find(TableCommands, command) == TableCommands.end()) {
      return true;
    }
    // A family word needs the command to be in the catalogue with that family; an unknown command
    // matches none of these, only the calculating group.
    if (word == PageCommands || word == MixingCommands || word == TtbCommands) {
      const CatalogueEntry* entry = FindCommand(command);
      const Family family = word == PageCommands     ? Family::page
                            : word == MixingCommands ? Family::mixing
                                                     : Family::ttb;
      if (entry != nullptr && entry->family == family) return true;
    }
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return false;
}

std::optional<std::string> ReadCommandLine(std::span<const std::string_view> arguments,
                                           CommandLine& line) {
  std::vector<const Option*> given;
  // Options may stand anywhere among the words, and each one is applied as soon as it is read, so
  // a repeated option's last value wins.
  while (!arguments.empty()) {
    std::string_view word = arguments[0];
    arguments = arguments.subspan(1);
    // "--" ends the options: every argument after it is a word, even one that starts with "--".
    if (word == EndOfOptions) {
      line.words.insert(line.words.end(), arguments.begin(), arguments.end());
      break;
    }
    if (!IsOptionWord(word)) {
      line.words.push_back(word);
      continue;
    }
    if (word == "--help" || word == "-h") {
      line.help = true;
      continue;
    }
    if (word == "--version") {
      line.version = true;
      continue;
    }
    std::optional<std::string_view> value;
    // "--name=value" splits at the first '='; "--glass=1e-5" gives the name "--glass" and the
    // value "1e-5", and an empty value after '=' still counts as given.
    if (const std::size_t equals = word.find('='); equals != std::string_view::npos) {
      value = word.substr(equals + 1);
      word = word.substr(0, equals);
    }
    const auto* option = std::ranges::find(options, word, &Option::name);
    if (option == std::end(options)) return Message("unknown option '{}'", {Shown(word)});
    if (option->value.empty() && value) {
      return Message("{} takes no value", {word});
    }
    // Without an '=', an option that takes a value takes the next argument whatever it looks like,
    // so "--log --json" logs to a file named "--json".
    if (!option->value.empty() && !value) {
      if (arguments.empty()) return Message("{} needs a value: {}", {word, option->value});
      value = arguments[0];
      arguments = arguments.subspan(1);
    }
    if (std::string error = option->apply(line.settings, value.value_or("")); !error.empty()) {
      return error;
    }
    given.push_back(option);
  }
  // Help wins over the applicability check, so "--jobs 4 --help" shows the help instead of an
  // error about --jobs.
  if (line.help || (!line.words.empty() && line.words[0] == HelpCommand)) return std::nullopt;
  // This check waits for the whole line because the command word may follow its options, and the
  // first misplaced option is the one reported; with no command word at all, every given option is
  // refused.
  for (const Option* option : given) {
    if (line.words.empty() || !AppliesTo(*option, line.words[0])) {
      return Message("{} is an option of {} only", {option->name, CommandList(option->commands)});
    }
  }
  return std::nullopt;
}

}  // namespace destimer::cli
