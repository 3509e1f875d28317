#include "cli/program.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>

#include "calc/on66u.h"
#include "calc/version.h"
#include "calc/vypocty.h"
#include "cli/batch.h"
#include "cli/commands.h"

namespace destimer::cli {
namespace {

constexpr std::string_view Synopsis =
    "usage: destimer-calc COMMAND ARG...     one calculation\n"
    "       destimer-calc batch [FILE|-]     many calculations, one a line (default: stdin)\n"
    "       destimer-calc table              the prepared alcoholmeter table\n"
    "       destimer-calc --help | --version\n";

void PrintHelp(std::ostream& out) {
  out << Synopsis
      << "\nCommands, by page alias and name, with their arguments [unit] and result texts:\n";
  for (const Command& command : Commands()) {
    out << "  " << command.pageAlias << std::string(6 - command.pageAlias.size(), ' ')
        << CommandSynopsis(command) << "\n        ->";
    for (std::size_t i = 0; i < command.resultCount; ++i) {
      out << (i == 0 ? " " : "; ") << command.results[i];
    }
    out << '\n';
  }
  out << "\nAn argument is read like a field of the window: '.' or ',' as the decimal point,\n"
         "an exponent allowed (1,5e3); \"-5\" is a number, never an option.\n"
         "Success prints the result texts separated by a TAB. Exit status: 0 success,\n"
         "1 rejected input (\""
      << RejectionMessage
      << "\" on standard error),\n"
         "2 usage error or unreadable batch file, 3 floating-point error (\"Floating point\n"
         "overflow.\" and the like on standard error).\n"
         "\nIn a batch each line holds COMMAND ARG... separated by blanks, tabs or ';';\n"
         "blank lines and lines starting with '#' are skipped. Each other line is answered by\n"
         "one line: the result texts, or \"error: \" and the message. A line longer than "
      << MaxLineLength
      << " bytes,\nor holding control characters or bytes that are not UTF-8, is answered by an "
         "error.\n"
         "The status is 0 when every line succeeded, 1 otherwise.\n";
}

int UsageError(std::ostream& err, std::string_view message) {
  err << ProgramName << ": " << message << "\nTry '" << ProgramName << " --help'.\n";
  return static_cast<int>(Status::usage);
}

// Reading axis with one decimal, cells with two: the forms the printed tables use.
void PrintTable(std::ostream& out) {
  PrepareAlcoholTableOnce();
  out << 't';
  for (double reading : AlcoholTable[0]) out << ';' << FixedText(reading, 1);
  out << '\n';
  for (int row = 1; row < AlcoholTableRows; ++row) {
    out << row - 1;
    for (double cell : AlcoholTable[row]) out << ';' << FixedText(cell, 2);
    out << '\n';
  }
}

// Streams keep no reason for a failure; the system call that failed under them leaves it in errno.
std::string Reason() {
  return errno == 0 ? std::string() : std::string(": ") + std::strerror(errno);
}

int RunBatchOf(std::string_view source, std::istream& standardInput, std::ostream& out,
               std::ostream& err) {
  const bool fromStandardInput = source == "-";
  std::ifstream file;
  if (!fromStandardInput) {
    errno = 0;
    file.open(std::string(source), std::ios::binary);
    if (!file.is_open()) {
      err << ProgramName << ": cannot open '" << source << "'" << Reason() << '\n';
      return static_cast<int>(Status::usage);
    }
  }
  std::istream& in = fromStandardInput ? standardInput : file;
  errno = 0;
  const BatchSummary summary = RunBatch(in, out);
  if (summary.readFailed) {
    const std::string_view name = fromStandardInput ? "standard input" : source;
    err << ProgramName << ": cannot read '" << name << "'" << Reason() << '\n';
    return static_cast<int>(Status::usage);
  }
  return summary.allSucceeded ? 0 : 1;
}

int Dispatch(std::span<const std::string_view> arguments, std::istream& in, std::ostream& out,
             std::ostream& err) {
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
      PrintTable(out);
    } else {
      PrintHelp(out);
    }
    return 0;
  }
  if (first == "batch") {
    if (rest.size() > 1) return UsageError(err, "batch takes at most one file");
    return RunBatchOf(rest.empty() ? "-" : rest[0], in, out, err);
  }

  const Outcome outcome = RunCommandWords(arguments);
  switch (outcome.status) {
    case Status::ok:
      out << outcome.text << '\n';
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

}  // namespace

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
