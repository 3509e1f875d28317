// destimer-calc's log of calculations (--log FILE) and its check (verify-log FILE): every command
// and every answered line of a batch appended as a chained line (record/log_line.h).
#pragma once

#include <istream>
#include <memory>
#include <ostream>
#include <span>
#include <string_view>

#include "cli/batch.h"
#include "cli/commands.h"
#include "record/log_file.h"

namespace destimer::cli {

class CalculationLog {
 public:
  // The log at `path`, or nothing after a message on `err` when it cannot be written.
  static std::unique_ptr<CalculationLog> Open(std::string_view path, std::ostream& err);

  // Appends the calculation of `words` (a command word and its arguments as typed) that gave
  // `answer`; false after a message on `err` when the line could not be written.
  bool Record(std::span<const std::string_view> words, const Answer& answer, const Choices& choices,
              std::ostream& err);

 private:
  CalculationLog(std::string_view path, std::unique_ptr<record::LogFile> file)
      : path_(path), file_(std::move(file)) {}
  std::string_view path_;
  std::unique_ptr<record::LogFile> file_;
};

struct LoggedBatch {
  BatchSummary summary;
  bool logFailed = false;  // a line could not be logged; the batch stopped after its answer
};

// A batch as RunBatch answers it, on one thread, each answered line logged after its answer is
// written.
LoggedBatch RunLoggedBatch(std::istream& in, std::ostream& out, const Choices& choices,
                           CalculationLog& log, std::ostream& err);

// verify-log FILE: "FILE: N lines, the chain holds" and 0, or the first line that breaks it and
// 1; 2 when the file cannot be read.
int VerifyLogFile(std::string_view path, std::ostream& out, std::ostream& err);

}  // namespace destimer::cli
