#include "cli/program.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "calc/coefficients.h"
#include "calc/float_errors.h"
#include "calc/on66u.h"
#include "calc/text.h"
#include "calc/version.h"
#include "calc/vypocty.h"
#include "cli/batch.h"
#include "cli/commands.h"
#include "cli/help.h"
#include "cli/input_text.h"
#include "cli/materials.h"
#include "cli/oiml_commands.h"
#include "cli/options.h"
#include "cli/ttb_commands.h"

namespace destimer::cli {
namespace {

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

// A file's name as the system takes it: Windows opens a name by its UTF-16 form, which holds every
// character ("ž€ř.csv"), where its byte form would pass through the ANSI code page.
std::filesystem::path FilePath(std::string_view name) {
#ifdef _WIN32
  const std::u16string wide = Utf16FromUtf8(name);
  return std::filesystem::path(std::wstring(wide.begin(), wide.end()));
#else
  return std::filesystem::path(std::string(name));
#endif
}

int RunBatchOf(std::string_view source, const Choices& choices, std::istream& standardInput,
               std::ostream& out, std::ostream& err) {
  const bool fromStandardInput = source == "-";
  std::ifstream file;
  if (!fromStandardInput) {
    errno = 0;
    file.open(FilePath(source), std::ios::binary);
    if (!file.is_open()) {
      err << ProgramName << ": cannot open '" << Shown(source) << "'" << Reason() << '\n';
      return static_cast<int>(Status::usage);
    }
  }
  std::istream& in = fromStandardInput ? standardInput : file;
  errno = 0;
  const BatchSummary summary = RunBatch(in, out, err, choices);
  if (summary.readFailed) {
    const std::string_view name = fromStandardInput ? "standard input" : source;
    err << ProgramName << ": cannot read '" << Shown(name) << "'" << Reason() << '\n';
    return static_cast<int>(Status::usage);
  }
  return summary.allSucceeded ? 0 : 1;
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

// The help that `line` asks for: --help alone or with a command word, or the command word help
// alone or with the word of a command.
int PrintHelpAskedFor(const CommandLine& line, std::ostream& out, std::ostream& err) {
  std::span<const std::string_view> words = line.words;
  if (!words.empty() && words[0] == HelpCommand) {
    if (words.size() > 2) return UsageError(err, "help takes at most one command");
    words = words.subspan(1);
  }
  if (words.empty()) {
    out << Help();
    return 0;
  }
  // A command's further words (oiml's table, a page's arguments) do not change its help.
  const std::optional<std::string> help = CommandHelp(words[0]);
  if (!help) return UsageError(err, "unknown command '" + Shown(words[0]) + "'");
  out << *help;
  return 0;
}

int Dispatch(std::span<const std::string_view> arguments, std::istream& in, std::ostream& out,
             std::ostream& err) {
  CommandLine line;
  if (const std::optional<std::string> error = ReadCommandLine(arguments, line)) {
    return UsageError(err, *error);
  }
  if (line.help || (!line.words.empty() && line.words[0] == HelpCommand)) {
    return PrintHelpAskedFor(line, out, err);
  }
  const OptionValues& settings = line.settings;
  if (line.version) {
    if (!line.words.empty()) return UsageError(err, "--version takes no arguments");
    out << ProgramName << ' ' << DESTIMER_VERSION << '\n';
    return 0;
  }
  if (line.words.empty()) {
    err << Synopsis() << "Try '" << ProgramName << " --help'.\n";
    return static_cast<int>(Status::usage);
  }
  const std::span<const std::string_view> words = line.words;
  const std::string_view first = words[0];
  const auto rest = words.subspan(1);

  if (first == "table") {
    if (!rest.empty()) return UsageError(err, "table takes no arguments");
    PrintTable(out, settings);
    return 0;
  }
  if (first == "batch") {
    if (rest.size() > 1) return UsageError(err, "batch takes at most one file");
    return RunBatchOf(rest.empty() ? "-" : rest[0], settings.choices, in, out, err);
  }

  if (first == "ttb-table") {
    if (rest.size() != 1) return UsageError(err, "ttb-table takes one table number");
    return Report(WriteTtbTable(rest[0], out), out, err);
  }
  if (first == "oiml-table") {
    if (rest.size() != 1) return UsageError(err, "oiml-table takes one table");
    return Report(WriteOimlTable(rest[0], settings.choices, settings.layout, out), out, err);
  }
  Answer outcome = RunWords(words, settings.choices);
  if (outcome.status == Status::ok && settings.choices.sheet.decimalComma) {
    UseDecimalComma(outcome.text);
  }
  return Report(outcome, out, err);
}

}  // namespace

std::vector<std::string_view> OptionNames() {
  std::vector<std::string_view> names;
  for (const Option& option : Options()) names.push_back(option.name);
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
