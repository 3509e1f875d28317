// The command-line tool's batch reader on arbitrary bytes: every answer line is a result line or
// an error line, there is never more than one answer for each line read, and two threads answer
// exactly as one does.
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "cli/batch.h"
#include "fuzz/fuzz_support.h"

namespace destimer::fuzz {
namespace {

// TAB-separated result texts; the hydrometer may answer "-" on success.
bool IsResultLine(std::string_view line) {
  std::size_t begin = 0;
  while (true) {
    const std::size_t end = line.find('\t', begin);
    const std::string_view text =
        line.substr(begin, end == std::string_view::npos ? end : end - begin);
    if (!IsResultText(text) && text != "-") return false;
    if (end == std::string_view::npos) return true;
    begin = end + 1;
  }
}

}  // namespace
}  // namespace destimer::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace destimer::fuzz;
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::istringstream in(input);
  std::ostringstream out;
  destimer::cli::Choices oneThread, twoThreads;
  oneThread.jobs = 1;
  twoThreads.jobs = 2;
  const auto summary = destimer::cli::RunBatch(in, out, oneThread);
  // Several threads answer alike, in the same order.
  std::istringstream inAgain(input);
  std::ostringstream outAgain;
  const auto summaryAgain = destimer::cli::RunBatch(inAgain, outAgain, twoThreads);
  Require(outAgain.str() == out.str() && summaryAgain.allSucceeded == summary.allSucceeded,
          "two threads answer as one does");
  // So do they in rows for a spreadsheet, with the input's own command and arguments.
  destimer::cli::Choices rowsOnOne = oneThread, rowsOnTwo = twoThreads;
  rowsOnOne.sheet.csv = rowsOnTwo.sheet.csv = true;
  rowsOnOne.sheet.header = rowsOnTwo.sheet.header = true;
  std::istringstream rowsIn(input), rowsInAgain(input);
  std::ostringstream rowsOut, rowsOutAgain;
  destimer::cli::RunBatch(rowsIn, rowsOut, rowsOnOne);
  destimer::cli::RunBatch(rowsInAgain, rowsOutAgain, rowsOnTwo);
  Require(rowsOut.str() == rowsOutAgain.str(), "two threads write the rows one does");

  const std::string answers = out.str();
  std::size_t lines = 0;
  bool anyError = false;
  std::istringstream reader(answers);
  for (std::string line; std::getline(reader, line); ++lines) {
    const bool error = line.rfind("error: ", 0) == 0;
    anyError = anyError || error;
    Require(error || IsResultLine(line), "an answer is a result line or an error line");
  }
  Require(answers.empty() || answers.back() == '\n', "every answer ends its line");
  std::size_t inputLines = 0;
  for (char c : input) inputLines += c == '\n';
  Require(lines <= inputLines + 1, "at most one answer for each line");
  Require(summary.allSucceeded == !anyError, "the batch fails exactly when a line failed");
  return 0;
}
