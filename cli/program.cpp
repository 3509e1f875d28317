#include "cli/program.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "calc/coefficients.h"
#include "calc/float_errors.h"
#include "calc/on66u.h"
#include "calc/version.h"
#include "calc/vypocty.h"
#include "cli/batch.h"
#include "cli/commands.h"
#include "cli/input_text.h"
#include "cli/materials.h"
#include "cli/oiml_commands.h"

namespace destimer::cli {
namespace {

constexpr std::string_view Synopsis =
    "usage: destimer-calc COMMAND ARG...     one calculation\n"
    "       destimer-calc batch [FILE|-]     many calculations, one a line (default: stdin)\n"
    "       destimer-calc [OPTION]... table  the prepared alcoholmeter table\n"
    "       destimer-calc [OPTION]... oiml TABLE ARG...   one value of OIML R 22\n"
    "       destimer-calc [OPTION]... oiml-table TABLE    a whole table of OIML R 22\n"
    "       destimer-calc [OPTION]... dilute|blend ARG... dilution with water, blending\n"
    "       destimer-calc --help | --version\n";

// What the options before the command word asked for.
struct OptionValues {
  Choices choices;     // for the calculations, of one command or of a whole batch
  TableLayout layout;  // for table (its decimal comma) and oiml-table
};

// An option: its word, the name of its value in the help (empty for a switch), the command words
// it applies to, and what it sets; `apply` returns an error message, or nothing when all is well.
struct Option {
  std::string_view name;
  std::string_view value;
  std::string_view commands;  // blank-separated; PageCommands stands for every page command
  std::string_view help;
  std::string (*apply)(OptionValues& settings, std::string_view value);
};

constexpr std::string_view PageCommands = "COMMAND";

std::string GridOption(std::optional<Grid>& grid, std::string_view name, std::string_view value) {
  std::string message;
  grid = ParseGrid(value, message);
  return grid ? std::string() : std::string(name) + " takes " + message;
}

constexpr Option options[] = {
    {"--decimal-comma", "", "table oiml-table", "write decimal commas in the ';'-separated table",
     [](OptionValues& settings, std::string_view) {
       settings.layout.decimalComma = true;
       return std::string();
     }},
    {"--coefficients", "legacy|official", "COMMAND batch table oiml oiml-table dilute blend",
     "the coefficient set of the density formula (default: legacy for the pages and table,\n"
     "        official for oiml, oiml-table, dilute and blend)",
     [](OptionValues& settings, std::string_view value) {
       settings.choices.coefficients = CoefficientsNamed(value);
       return settings.choices.coefficients != nullptr ? std::string()
                                                       : std::string(UnknownCoefficientsMessage);
     }},
    {"--decimals", "N", "oiml oiml-table batch", "decimals of the table values, 0 to 6 (default 2)",
     [](OptionValues& settings, std::string_view value) {
       if (value.size() != 1 || value[0] < '0' || value[0] > '0' + MaxDecimals) {
         return "--decimals takes a whole number from 0 to " + std::to_string(MaxDecimals);
       }
       settings.choices.decimals = value[0] - '0';
       return std::string();
     }},
    {"--glass", "ALPHA", "oiml oiml-table batch",
     "the instrument's cubic expansion coefficient in 1/°C for VIII to X",
     [](OptionValues& settings, std::string_view value) {
       double alpha = 0;
       bool converted = false;
       const FloatError error =
           RunCheckingFloatErrors([&] { converted = ParseNumber(CommaToPoint(value), alpha); });
       if (error != FloatError::none || !converted || !std::isfinite(alpha)) {
         return std::string("--glass takes a number (1/°C)");
       }
       settings.choices.glassExpansion = alpha;
       return std::string();
     }},
    {"--jobs", "N", "batch oiml-table",
     "threads that calculate, 1 to 256 (default: one for each core)",
     [](OptionValues& settings, std::string_view value) {
       unsigned jobs = 0;
       const char* end = value.data() + value.size();
       const auto [stop, error] = std::from_chars(value.data(), end, jobs);
       if (error != std::errc() || stop != end || jobs < 1 || jobs > MaxJobs) {
         return "--jobs takes a whole number from 1 to " + std::to_string(MaxJobs);
       }
       static_assert(MaxJobs == 256, "the help names the limit");
       settings.choices.jobs = jobs;
       return std::string();
     }},
    {"--rows", "FROM:TO:STEP", "oiml-table", "the row arguments (default: the table's grid)",
     [](OptionValues& settings, std::string_view value) {
       return GridOption(settings.layout.rows, "--rows", value);
     }},
    {"--columns", "FROM:TO:STEP", "oiml-table",
     "the temperatures of a two-argument table (default -20:40:1)",
     [](OptionValues& settings, std::string_view value) {
       return GridOption(settings.layout.columns, "--columns", value);
     }},
};

// The words an option applies to, for a message: "table and oiml-table".
std::string CommandList(std::string_view commands) {
  std::vector<std::string> words;
  while (!commands.empty()) {
    const std::size_t end = std::min(commands.find(' '), commands.size());
    const std::string_view word = commands.substr(0, end);
    words.emplace_back(word == PageCommands ? "the page commands" : word);
    commands.remove_prefix(std::min(end + 1, commands.size()));
  }
  std::string list;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0) list += i + 1 == words.size() ? " and " : ", ";
    list += words[i];
  }
  return list;
}

bool AppliesTo(const Option& option, std::string_view command) {
  std::string_view rest = option.commands;
  while (!rest.empty()) {
    const std::size_t end = std::min(rest.find(' '), rest.size());
    const std::string_view word = rest.substr(0, end);
    if (word == command) return true;
    if (word == PageCommands) {
      const CatalogueEntry* entry = FindCommand(command);
      if (entry != nullptr && entry->family == Family::page) return true;
    }
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return false;
}

void PrintHelp(std::ostream& out) {
  out << Synopsis
      << "\nCommands, by page alias and name, with their arguments [unit] and result texts:\n";
  for (const CatalogueEntry& page : PageCalculators()) {
    out << "  " << page.pageAlias << std::string(6 - page.pageAlias.size(), ' ')
        << CommandSynopsis(page) << '\n'
        << ResultLine(page);
  }
  out << "\nOptions, before the command word:\n";
  for (const Option& option : options) {
    std::string word(option.name);
    if (!option.value.empty()) word += ' ' + std::string(option.value);
    out << "  " << word << "  " << option.commands << ": " << option.help << '\n';
  }
  out << "  (" << PageCommands << " is any page command.)\n";
  out << OimlHelp();
  out << "\npycnometer and measure take a material of the window's lists in place of the\n"
         "coefficient: its name in any case, with or without diacritics, or a start that\n"
         "names one material only (measure nerez 20, pycnometer sim 25).\n";
  for (const CatalogueEntry& entry : Catalogue()) {
    for (const Argument& argument : entry.Arguments()) {
      if (argument.materialNames.empty()) continue;
      out << "  " << entry.name << ':';
      for (std::size_t i = 0; i < argument.materialNames.size(); ++i) {
        out << (i == 0 ? " " : ", ") << argument.materialNames[i] << ' '
            << argument.materialCoefficients[i];
      }
      out << '\n';
    }
  }
  out << "\nAn argument is read like a field of the window: '.' or ',' as the decimal point,\n"
         "an exponent allowed (1,5e3); after the command word \"-5\" is a number, never\n"
         "an option. Success prints the result texts separated by a TAB; hydrometer answers\n"
         "\"-\" with status 0 when no mixture of 0 to 100 % matches the reading.\n"
         "Exit status: 0 success, 1 rejected input (\""
      << RejectionMessage
      << "\" on standard error),\n"
         "2 usage error, unreadable batch file or output that cannot be written,\n"
         "3 floating-point error (\"Floating point overflow.\" and the like on standard error).\n"
         "\nIn a batch each line holds COMMAND ARG... separated by blanks, tabs or ';'; ','\n"
         "is the decimal comma, never a separator. A cell in double quotes may hold\n"
         "separators, \"\" in it stands for a quote, and an empty cell is skipped. Blank lines\n"
         "and lines whose first cell starts with '#' are skipped. The input is UTF-8, with or\n"
         "without a byte-order mark, or UTF-16 with one; CR LF line ends are fine. Each other\n"
         "line is answered by one line: the result texts, or \"error: \" and the message.\n"
         "A line longer than "
      << MaxLineLength
      << " bytes, or holding control characters (TAB apart) or text that is\n"
         "not UTF-8, is answered by an error. The status is 0 when every line succeeded, 1\n"
         "otherwise, 2 when the input could not be read to its end.\n";
}

int UsageError(std::ostream& err, std::string_view message) {
  err << ProgramName << ": " << message << "\nTry '" << ProgramName << " --help'.\n";
  return static_cast<int>(Status::usage);
}

// Reading axis with one decimal, cells with two: the forms the printed tables use.
// A Slovak spreadsheet reads "1.06" as a date; --decimal-comma writes "1,06".
// --coefficients official prints the table made from the official set.
void PrintTable(std::ostream& out, const OptionValues& settings) {
  PrepareAlcoholTableOnce();
  const AlcoholTableData& table = AlcoholTableFor(CoefficientsFor(Family::page, settings.choices));
  auto cell = [&](double value, int decimals) {
    std::string text = FixedText(value, decimals);
    if (settings.layout.decimalComma) std::ranges::replace(text, '.', ',');
    return text;
  };
  out << 't';
  for (double reading : table[0]) out << ';' << cell(reading, 1);
  out << '\n';
  for (int row = 1; row < AlcoholTableRows; ++row) {
    out << row - 1;
    for (double value : table[row]) out << ';' << cell(value, 2);
    out << '\n';
  }
}

// Streams keep no reason for a failure; the system call that failed under them leaves it in errno.
std::string Reason() {
  return errno == 0 ? std::string() : std::string(": ") + std::strerror(errno);
}

int RunBatchOf(std::string_view source, const Choices& choices, std::istream& standardInput,
               std::ostream& out, std::ostream& err) {
  const bool fromStandardInput = source == "-";
  std::ifstream file;
  if (!fromStandardInput) {
    errno = 0;
    file.open(std::string(source), std::ios::binary);
    if (!file.is_open()) {
      err << ProgramName << ": cannot open '" << Shown(source) << "'" << Reason() << '\n';
      return static_cast<int>(Status::usage);
    }
  }
  std::istream& in = fromStandardInput ? standardInput : file;
  errno = 0;
  const BatchSummary summary = RunBatch(in, out, choices);
  if (summary.readFailed) {
    const std::string_view name = fromStandardInput ? "standard input" : source;
    err << ProgramName << ": cannot read '" << Shown(name) << "'" << Reason() << '\n';
    return static_cast<int>(Status::usage);
  }
  return summary.allSucceeded ? 0 : 1;
}

bool IsOptionWord(std::string_view word) {
  return word.starts_with("--") && word != "--help" && word != "--version";
}

// Takes the options off the front of `arguments`; a usage message when one is unknown, lacks its
// value or does not apply to the command word that follows.
std::optional<std::string> TakeOptions(std::span<const std::string_view>& arguments,
                                       OptionValues& settings) {
  std::vector<const Option*> given;
  while (!arguments.empty() && IsOptionWord(arguments[0])) {
    std::string_view word = arguments[0];
    arguments = arguments.subspan(1);
    std::optional<std::string_view> value;
    if (const std::size_t equals = word.find('='); equals != std::string_view::npos) {
      value = word.substr(equals + 1);
      word = word.substr(0, equals);
    }
    const auto* option = std::ranges::find(options, word, &Option::name);
    if (option == std::end(options)) return "unknown option '" + Shown(word) + "'";
    if (option->value.empty() && value) {
      return std::string(word) + " takes no value";
    }
    if (!option->value.empty() && !value) {
      if (arguments.empty())
        return std::string(word) + " needs a value: " + std::string(option->value);
      value = arguments[0];
      arguments = arguments.subspan(1);
    }
    if (std::string error = option->apply(settings, value.value_or("")); !error.empty()) {
      return error;
    }
    given.push_back(option);
  }
  for (const Option* option : given) {
    if (arguments.empty() || !AppliesTo(*option, arguments[0])) {
      return std::string(option->name) + " is an option of " + CommandList(option->commands) +
             " only";
    }
  }
  return std::nullopt;
}

// Prints an outcome's text where it belongs; its status.
int Report(const Answer& outcome, std::ostream& out, std::ostream& err) {
  switch (outcome.status) {
    case Status::ok:
      if (!outcome.text.empty()) out << outcome.text << '\n';
      break;
    case Status::usage:
      return UsageError(err, outcome.text);
    case Status::rejected:
    case Status::floatError:
      err << outcome.text << '\n';
      break;
  }
  return static_cast<int>(outcome.status);
}

int Dispatch(std::span<const std::string_view> arguments, std::istream& in, std::ostream& out,
             std::ostream& err) {
  OptionValues settings;
  if (const std::optional<std::string> error = TakeOptions(arguments, settings)) {
    return UsageError(err, *error);
  }
  if (arguments.empty()) {
    err << Synopsis << "Try '" << ProgramName << " --help'.\n";
    return static_cast<int>(Status::usage);
  }
  const std::string_view first = arguments[0];
  const auto rest = arguments.subspan(1);

  if (first == "--help" || first == "-h" || first == "--version" || first == "table") {
    if (!rest.empty()) return UsageError(err, std::string(first) + " takes no arguments");
    if (first == "--version") {
      out << ProgramName << ' ' << DESTIMER_VERSION << '\n';
    } else if (first == "table") {
      PrintTable(out, settings);
    } else {
      PrintHelp(out);
    }
    return 0;
  }
  if (first == "batch") {
    if (rest.size() > 1) return UsageError(err, "batch takes at most one file");
    return RunBatchOf(rest.empty() ? "-" : rest[0], settings.choices, in, out, err);
  }

  if (first == "oiml-table") {
    if (rest.size() != 1) return UsageError(err, "oiml-table takes one table");
    return Report(WriteOimlTable(rest[0], settings.choices, settings.layout, out), out, err);
  }
  return Report(RunWords(arguments, settings.choices), out, err);
}

}  // namespace

std::vector<std::string_view> OptionNames() {
  std::vector<std::string_view> names;
  for (const Option& option : options) names.push_back(option.name);
  return names;
}

int RunProgram(std::span<const std::string_view> arguments, std::istream& in, std::ostream& out,
               std::ostream& err) {
  const int status = Dispatch(arguments, in, out, err);
  // A full disk or a closed pipe must not pass for a complete answer.
  if (!out.flush()) {
    err << ProgramName << ": cannot write the output\n";
    return static_cast<int>(Status::usage);
  }
  return status;
}

}  // namespace destimer::cli
