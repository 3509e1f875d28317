/*
 * Writes each calculation as a line of a log file, and checks such a file. CalculationLog::Open
 * must succeed before Record is called. Record turns the command words, the answer and the choices
 * into a record::Calculation and appends it, reporting a failure on the error stream.
 * RunLoggedBatch answers a batch line by line as any batch does and logs each answered line after
 * writing it. VerifyLogFile reads a log back and turns the verdict into an exit status.
 */
#include "cli/log.h"

#include <fstream>

#include "calc/version.h"
#include "cli/input_text.h"
#include "cli/message.h"
#include "cli/program.h"
#include "record/log_line.h"
#include "record/verify_log.h"

namespace destimer::cli {
namespace {

// The log names a float error "float-error"; a value outside the enum is logged as usage.
std::string_view OutcomeName(Status status) {
  switch (status) {
    case Status::ok:
      return "ok";
    case Status::rejected:
      return "rejected";
    case Status::usage:
      return "usage";
    case Status::floatError:
      return "float-error";
  }
  return "usage";
}

// The name of the coefficient set the command `word` computes with; empty for a command without
// the density formula or no command at all.
std::string_view CoefficientsOf(std::string_view word, const Choices& choices) {
  const CatalogueEntry* entry = FindCommand(word);
  // Only the exact lower-case word "oiml" is taken for the table command; unknown words and the
  // ttb family have no set.
  const bool table = word == "oiml";
  if ((entry == nullptr && !table) || (entry != nullptr && entry->family == Family::ttb)) return {};
  // A set given in the choices wins over the family's default.
  if (choices.coefficients != nullptr) return choices.coefficients->name;
  return DefaultCoefficients(table ? Family::oimlTable : entry->family).name;
}

// "a\tb" as {"a", "b"}: the result texts as the answer shows them.
std::vector<std::string> ResultTexts(const Answer& answer) {
  std::vector<std::string> texts;
  // A failed or empty answer has no results, and a failure's text goes to the message instead.
  // Example: "935.14\t12.5" gives two texts, and "a\t\tb" gives three, the middle one empty.
  if (answer.status != Status::ok || answer.text.empty()) return texts;
  std::string_view rest = answer.text;
  for (;;) {
    const std::size_t tab = rest.find('\t');
    texts.emplace_back(rest.substr(0, tab));
    if (tab == std::string_view::npos) break;
    rest.remove_prefix(tab + 1);
  }
  return texts;
}

}  // namespace

std::unique_ptr<CalculationLog> CalculationLog::Open(std::string_view path, std::ostream& err) {
  std::string error;
  std::unique_ptr<record::LogFile> file = record::LogFile::Open(path, error);
  if (!file) {
    err << ProgramMessage(Message("cannot log into '{}': {}", {Shown(path), error})) << '\n';
    return nullptr;
  }
  return std::unique_ptr<CalculationLog>(new CalculationLog(path, std::move(file)));
}

bool CalculationLog::Record(std::span<const std::string_view> words, const Answer& answer,
                            const Choices& choices, std::ostream& err) {
  record::Calculation calculation;
  calculation.program = ProgramName;
  // An empty word list, as for a line refused for its length, leaves name, inputs and coefficients
  // empty.
  if (!words.empty()) {
    calculation.coefficients = CoefficientsOf(words[0], choices);
    calculation.name = words[0];
    calculation.inputs.assign(words.begin() + 1, words.end());
  }
  calculation.results = ResultTexts(answer);
  calculation.outcome = OutcomeName(answer.status);
  if (answer.status != Status::ok) calculation.message = answer.text;
  std::string error;
  // Each line carries the current UTC time and the program's version beside the calculation.
  if (file_->Append(record::LineBody(calculation, record::UtcTimeNow(), DESTIMER_VERSION), error))
    return true;
  err << ProgramMessage(Message("cannot log into '{}': {}", {Shown(path_), error})) << '\n';
  return false;
}

LoggedBatch RunLoggedBatch(std::istream& in, std::ostream& out, const Choices& choices,
                           CalculationLog& log, std::ostream& err) {
  LoggedBatch batch;
  LineReader reader(in);
  std::string unquoted;
  // The answer line is written as any batch writes it (as text or JSON); the log reads the same
  // calculation as an Answer.
  LineAnswerer answerer(choices);
  std::string shown;
  while (const std::optional<LineReader::Line> line = reader.Next()) {
    const std::optional<Answer> answer = RunBatchLine(*line, choices);
    // A line with no answer is neither written nor logged.
    if (!answer) continue;
    if (answer->status != Status::ok) batch.summary.allSucceeded = false;
    shown.clear();
    answerer.Answer(*line, shown);
    out << shown;
    // Output is flushed whenever no further input is already at hand, so a reader on a pipe sees
    // each answer without waiting for more lines.
    if (!reader.MoreAtHand()) out.flush();
    // A failed output ends the batch before that line is logged.
    if (!out) break;
    // A line refused for its length is logged without its words: only its start was read.
    const std::vector<std::string_view> words =
        line->tooLong ? std::vector<std::string_view>() : SplitFields(line->text, unquoted);
    // The first failed append sets logFailed and ends the batch, so no further lines are answered
    // once the log cannot hold them.
    if (!log.Record(words, *answer, choices, err)) {
      batch.logFailed = true;
      break;
    }
  }
  batch.summary.readFailed = reader.ReadFailed();
  return batch;
}

int VerifyLogFile(std::string_view path, std::ostream& out, std::ostream& err) {
  std::ifstream file(FilePath(path), std::ios::binary);
  if (!file.is_open()) {
    err << ProgramMessage(Message("cannot open '{}'", {Shown(path)})) << '\n';
    return static_cast<int>(Status::usage);
  }
  const record::Verdict verdict = record::VerifyLog(file);
  // A read failure outranks the verdict and gives the usage status, like a file that cannot be
  // opened.
  if (file.bad()) {
    err << ProgramMessage(Message("cannot read '{}'", {Shown(path)})) << '\n';
    return static_cast<int>(Status::usage);
  }
  // A broken chain prints its problem on standard output and exits with the rejected status.
  if (verdict.broken != 0) {
    out << Shown(path) << ": " << verdict.problem << '\n';
    return static_cast<int>(Status::rejected);
  }
  // The count is followed by "line" or "lines": 1 line, 3 lines.
  out << Shown(path) << ": " << verdict.lines << (verdict.lines == 1 ? " line" : " lines")
      << ", the chain holds\n";
  return 0;
}

}  // namespace destimer::cli
