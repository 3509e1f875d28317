#include "cli/program.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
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
#include "cli/json_output.h"
#include "cli/language.h"
#include "cli/log.h"
#include "cli/materials.h"
#include "cli/message.h"
#include "cli/oiml_commands.h"
#include "cli/options.h"
#include "cli/ttb_commands.h"
#include "form/Texts.h"

namespace destimer::cli {
namespace {

int UsageError(std::ostream& err, std::string_view message) {
  err << ProgramMessage(message) << '\n' << TryHelp << '\n';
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
// "cannot open 'FILE': No such file or directory", or without the reason when there is none.
std::string FileMessage(std::string_view withReason, std::string_view withoutReason,
                        std::string_view file) {
  return errno == 0 ? Message(withoutReason, {file})
                    : Message(withReason, {file, std::strerror(errno)});
}

int RunBatchOf(std::string_view source, const Choices& choices, std::istream& standardInput,
               std::ostream& out, std::ostream& err, CalculationLog* log) {
  const bool fromStandardInput = source == "-";
  std::ifstream file;
  if (!fromStandardInput) {
    errno = 0;
    file.open(FilePath(source), std::ios::binary);
    if (!file.is_open()) {
      err << ProgramMessage(FileMessage(MessageText("cannot open '{}': {}"),
                                        MessageText("cannot open '{}'"), Shown(source)))
          << '\n';
      return static_cast<int>(Status::usage);
    }
  }
  std::istream& in = fromStandardInput ? standardInput : file;
  errno = 0;
  LoggedBatch logged;
  if (log != nullptr) logged = RunLoggedBatch(in, out, choices, *log, err);
  const BatchSummary summary = log != nullptr ? logged.summary : RunBatch(in, out, err, choices);
  if (logged.logFailed) return static_cast<int>(Status::usage);
  if (summary.outOfMemory) {
    const std::string message =
        BatchJobs(choices) > 1
            ? Message(
                  "out of memory; the answers stop before the line that ran out (fewer --jobs "
                  "need less)")
            : Message("out of memory; the answers stop before the line that ran out");
    err << ProgramMessage(message) << '\n';
    return static_cast<int>(Status::usage);
  }
  if (summary.readFailed) {
    const std::string_view name = fromStandardInput ? MessageText("standard input") : source;
    err << ProgramMessage(FileMessage(MessageText("cannot read '{}': {}"),
                                      MessageText("cannot read '{}'"), Shown(name)))
        << '\n';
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
  if (!help) return UsageError(err, Message("unknown command '{}'", {Shown(words[0])}));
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
    if (!line.words.empty())
      return UsageError(err, Message("{} takes no arguments", {"--version"}));
    out << ProgramName << ' ' << DESTIMER_VERSION << '\n';
    return 0;
  }
  if (line.words.empty()) {
    err << Synopsis() << TryHelp << '\n';
    return static_cast<int>(Status::usage);
  }
  const std::span<const std::string_view> words = line.words;
  const std::string_view first = words[0];
  const auto rest = words.subspan(1);
  if (first == "verify-log") {
    if (rest.size() != 1) return UsageError(err, Message("{} takes one file", {"verify-log"}));
    return VerifyLogFile(rest[0], out, err);
  }
  // Before any calculation: a log that cannot be written stops the program first.
  std::unique_ptr<CalculationLog> log;
  if (!settings.log.empty() && !(log = CalculationLog::Open(settings.log, err)))
    return static_cast<int>(Status::usage);

  if (first == "table") {
    if (!rest.empty()) return UsageError(err, Message("{} takes no arguments", {"table"}));
    PrintTable(out, settings);
    return 0;
  }
  if (first == "batch") {
    if (rest.size() > 1) return UsageError(err, Message("{} takes at most one file", {"batch"}));
    return RunBatchOf(rest.empty() ? "-" : rest[0], settings.choices, in, out, err, log.get());
  }

  if (first == "ttb-table") {
    if (rest.size() != 1)
      return UsageError(err, Message("{} takes one table number", {"ttb-table"}));
    return Report(WriteTtbTable(rest[0], out), out, err);
  }
  if (first == "oiml-table") {
    if (rest.size() != 1) return UsageError(err, Message("{} takes one table", {"oiml-table"}));
    return Report(WriteOimlTable(rest[0], settings.choices, settings.layout, out), out, err);
  }
  if (settings.choices.json) {
    // The answer, error or not, goes to standard output for the program that reads it.
    std::string json;
    const Status status = AppendJsonCommand(words, settings.choices, json);
    out << json << '\n';
    if (log) {
      out.flush();
      if (!log->Record(words, RunWords(words, settings.choices), settings.choices, err))
        return static_cast<int>(Status::usage);
    }
    return static_cast<int>(status);
  }
  Answer answer = RunWords(words, settings.choices);
  if (answer.status == Status::ok && settings.choices.sheet.decimalComma) {
    UseDecimalComma(answer.text);
  }
  const int status = Report(answer, out, err);
  // The answer is shown first; a line that cannot be logged then ends the program as a usage error.
  if (log) {
    out.flush();
    if (!log->Record(words, answer, settings.choices, err)) return static_cast<int>(Status::usage);
  }
  return status;
}

}  // namespace

std::filesystem::path FilePath(std::string_view name) {
#ifdef _WIN32
  const std::u16string wide = Utf16FromUtf8(name);
  return std::filesystem::path(std::wstring(wide.begin(), wide.end()));
#else
  return std::filesystem::path(std::string(name));
#endif
}

std::vector<std::string_view> OptionNames() {
  std::vector<std::string_view> names;
  for (const Option& option : Options()) names.push_back(option.name);
  // Read before the table's options, by every command alike (cli/language.h).
  names.push_back(form::LanguageOption);
  return names;
}

int RunProgram(std::span<const std::string_view> arguments, std::istream& in, std::ostream& out,
               std::ostream& standardError) {
  // --language before anything else: it chooses the language of every message that follows.
  std::string languageError;
  const std::vector<std::string_view> rest = TakeLanguage(arguments, languageError);
  const std::unique_ptr<std::ostream> translated =
      LanguageChosen() ? TranslatingStream(standardError) : nullptr;
  std::ostream& err = translated ? *translated : standardError;
  if (!languageError.empty()) return UsageError(err, languageError);
  const int status = Dispatch(rest, in, out, err);
  // A full disk or a closed pipe must not pass for a complete answer.
  if (!out.flush()) {
    err << ProgramMessage(MessageText("cannot write the output")) << '\n';
    return static_cast<int>(Status::usage);
  }
  return status;
}

}  // namespace destimer::cli
