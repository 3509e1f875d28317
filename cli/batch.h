// Batches: one calculation a line, read as a stream so that memory stays the same however long the
// input runs, and any bytes at all give an answer line rather than a crash.
#pragma once

#include <array>
#include <cstddef>
#include <istream>
#include <optional>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "cli/commands.h"
#include "cli/input_text.h"
#include "cli/oiml_commands.h"

namespace destimer::cli {

// A line longer than this (its trailing CR not counted) is skipped unread and answered by an error
// line. The longest honest line, six numbers written out in full, is a small fraction of it; an
// argument with thousands of digits is no measurement, so refusing it costs nothing and keeps the
// reader's memory fixed.
inline constexpr std::size_t MaxLineLength = 4096;

// Reads lines from the stream's buffer a block at a time, never waiting for more than the first
// byte of a block, so a line typed or piped in is answered at once. The input is decoded first
// (see TextDecoder: a byte-order mark, UTF-16). A final line without a newline counts; one
// trailing CR goes. Memory stays at a block and a line, however long the input or its lines.
class LineReader {
 public:
  struct Line {
    std::string_view text;  // for a line that is too long, its first MaxLineLength bytes
    bool tooLong = false;
  };

  explicit LineReader(std::istream& in) : source_(*in.rdbuf()) {}

  // The next line, or nothing at the end of the input or when reading failed. The text stays
  // valid until the next call.
  std::optional<Line> Next();
  bool ReadFailed() const { return readFailed_; }

  // Whether more input is at hand without waiting: decoded text not yet handed out, or bytes the
  // stream can give at once.
  bool MoreAtHand();

 private:
  // Replaces the block by the next decoded one; false at the end of the input or on a failure.
  bool Refill();
  static Line Finished(std::string_view text);

  std::streambuf& source_;
  TextDecoder decoder_;
  bool ended_ = false;
  bool readFailed_ = false;
  std::array<char, 16384> bytes_{};
  std::string block_;      // decoded text of the latest block
  std::size_t next_ = 0;   // the first byte of block_ not handed out yet
  std::string held_;       // a line begun in an earlier block, at most MaxLineLength + 1 bytes
  bool heldTooLong_ = false;
  bool heldHandedOut_ = false;
};

// The fields of a line: runs of anything but blanks, tabs and ';'. A run of separators counts as
// one, so padding and the trailing empty cells of a spreadsheet export do no harm; an empty cell
// between arguments leaves one too few, which the count of arguments then rejects. A field that
// starts with '"' is quoted as in CSV: up to the next lone '"' separators belong to the field and
// "" stands for one '"'; what follows the closing quote, up to a separator, belongs to it too. An
// unclosed quote runs to the end of the line; an empty quoted field is an empty cell, no field.
// ',' never separates: it is the decimal comma. Quoted fields are copied into `unquoted`, which
// must outlive the fields; the others are views of `line`.
std::vector<std::string_view> SplitFields(std::string_view line, std::string& unquoted);

// The outcome of one line; nothing for a line that asks for nothing (blank, only empty quoted
// cells, or whose first field starts with '#' or '"#', whatever else it holds). A line with a NUL
// byte, another control character (tab apart) or bytes that are not UTF-8 is rejected before it is
// read as a command, so no message ever echoes such bytes. `choices` are the run's options.
std::optional<Outcome> RunBatchLine(const LineReader::Line& line, const Choices& choices = {});
std::optional<Outcome> RunBatchLine(std::string_view line, const Choices& choices = {});

// The output line for an outcome, without its newline: the result texts, or "error: " and the
// message.
std::string BatchAnswer(const Outcome& outcome);

struct BatchSummary {
  bool allSucceeded = true;  // no line was answered by an error line
  bool readFailed = false;   // the input broke off; what was read has been answered
};

// Answers every line of `in` on `out`, one line for each line that asks for a calculation.
BatchSummary RunBatch(std::istream& in, std::ostream& out, const Choices& choices = {});

}  // namespace destimer::cli
