// Batches: one calculation a line, read as a stream so that memory stays the same however long the
// input runs, and any bytes at all give an answer line rather than a crash.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <span>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "cli/commands.h"
#include "cli/input_text.h"
#include "cli/oiml_commands.h"
#include "cli/sheet.h"

namespace destimer::cli {

// A line longer than this (its trailing CR not counted) is skipped unread and answered by an error
// line. The longest honest line, six numbers written out in full, is a small fraction of it; an
// argument with thousands of digits is no measurement, so refusing it costs nothing and keeps the
// reader's memory fixed.
inline constexpr std::size_t MaxLineLength = 4096;

// Where a line stands in its input, as the reader saw it: what a spreadsheet's rows need beyond
// the line's text.
struct LinePlace {
  std::uint64_t number = 0;  // from 1; 0 for a line not read from an input
  bool header = false;       // the input's header row: answered by none, or by a header row
  bool firstData = false;    // the first line to calculate, and no header came before it
};

// Reads lines from the stream's buffer a block at a time, never waiting for more than the first
// byte of a block, so a line typed or piped in is answered at once. The input is decoded first
// (see TextDecoder: a byte-order mark, UTF-16). A final line without a newline counts; one
// trailing CR goes. Memory stays at a block and a line, however long the input or its lines.
//
// Without a byte-order mark (and without --encoding) the first line holding a byte beyond ASCII
// decides: UTF-8 if it is UTF-8 text, else Windows-1250 from then on, each line converted to UTF-8
// (the lines before it were ASCII, the same in both). The first non-blank line that is no comment
// is looked at as a header (LooksLikeHeader). A note goes to `notes` when a line is taken for a
// header, when Windows-1250 is assumed, and at the first byte the encoding has no character for
// (its line and column).
class LineReader {
 public:
  struct Line {
    std::string_view text;  // for a line that is too long, its first MaxLineLength bytes
    bool tooLong = false;
  };

  explicit LineReader(std::istream& in);
  LineReader(std::istream& in, const Choices& choices, std::ostream* notes);

  // The next line, or nothing at the end of the input or when reading failed. The text stays
  // valid until the next call.
  std::optional<Line> Next();
  bool ReadFailed() const { return readFailed_; }
  // Where the line Next gave last stands.
  const LinePlace& Place() const { return place_; }

  // Whether more input is at hand without waiting: decoded text not yet handed out, or bytes the
  // stream can give at once.
  bool MoreAtHand();

 private:
  // Replaces the block by the next decoded one; false at the end of the input or on a failure.
  bool Refill();
  static Line Finished(std::string_view text);
  // The next line's bytes as decoded, before the line's own encoding is settled.
  std::optional<Line> NextDecoded();
  // The line as UTF-8 text (converted from Windows-1250 when that was assumed or asked for).
  std::string_view Transcoded(const Line& line);
  void NoteByteWithoutCharacter(std::string_view text, std::size_t at, std::string_view why);
  void LookForHeader(const Line& line);

  enum class Reading { guessing, utf8, utf16, windows1250 };

  std::streambuf& source_;
  const Choices& choices_;
  std::ostream* notes_ = nullptr;
  TextDecoder decoder_;
  Reading reading_ = Reading::guessing;
  bool markChecked_ = false;
  std::string readingReason_;  // why reading_: a note's words
  bool badByteNoted_ = false;
  bool headerLookedFor_ = false;
  LinePlace place_;
  std::string transcoded_;
  bool ended_ = false;
  bool readFailed_ = false;
  std::array<char, 16384> bytes_{};
  std::string block_;     // decoded text of the latest block
  std::size_t next_ = 0;  // the first byte of block_ not handed out yet
  std::string held_;      // a line begun in an earlier block, at most MaxLineLength + 1 bytes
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

// What a line is before its fields are read: nothing to calculate (blank, a comment), refused
// (`why`: a NUL byte, control characters, not UTF-8, too long) or one to calculate.
struct LineScreening {
  enum Kind { nothing, refused, calculation } kind;
  std::string_view why;
};
LineScreening ScreenLine(const LineReader::Line& line);

// The outcome of one line; nothing for a line that asks for nothing (blank, only empty quoted
// cells, or whose first field starts with '#' or '"#', whatever else it holds). A line with a NUL
// byte, another control character (tab apart) or bytes that are not UTF-8 is rejected before it is
// read as a command, so no message ever echoes such bytes. `choices` are the run's options.
std::optional<Answer> RunBatchLine(const LineReader::Line& line, const Choices& choices = {});
std::optional<Answer> RunBatchLine(std::string_view line, const Choices& choices = {});

// The output line for an outcome, without its newline: the result texts, or "error: " and the
// message.
std::string BatchAnswer(const Answer& outcome);

// A command and the most arguments any command takes, and one field more, which stands for any
// number more: every command rejects that count by the same message.
inline constexpr std::size_t MaxWords = MaxArguments + 2;

// Answers line after line as RunBatchLine and BatchAnswer do, byte for byte, into a text that
// collects the answers of many lines. The buffers stay from line to line, a page command's results
// go straight into the text, and the fields are views in a fixed array, so a line that succeeds
// allocates nothing. One answerer for each thread.
class LineAnswerer {
 public:
  explicit LineAnswerer(const Choices& choices) : choices_(choices) {}

  // Appends the line's answer and a newline to `answers` and returns its status; nothing for a
  // line that asks for nothing. With --output csv every line gets its row (sheet_output.h).
  std::optional<Status> Answer(const LineReader::Line& line, std::string& answers);
  std::optional<Status> Answer(const LineReader::Line& line, const LinePlace& place,
                               std::string& answers);

 private:
  Status AnswerWords(std::span<const std::string_view> words, std::string& answers);
  // The words of a line to calculate into words_; their count, or nothing when --fields names a
  // cell the line lacks (answered by an error line then).
  std::optional<std::size_t> Words(std::string_view line, std::string& answers);

  const Choices& choices_;
  std::string unquoted_;
  std::string cleaned_;
  std::vector<std::string> picked_;
  std::array<std::string_view, MaxWords> words_{};
};

struct BatchSummary {
  bool allSucceeded = true;  // no line was answered by an error line
  bool readFailed = false;   // the input broke off; what was read has been answered
  bool outOfMemory = false;  // an allocation failed: the output holds the answers up to some line
};

// Answers every line of `in` on `out`, one line for each line that asks for a calculation, in the
// order of the lines. choices.jobs threads calculate (0: one for each core); the answers read so
// far are written out whenever the input pauses, so whoever feeds a line and waits gets its answer.
// Memory stays bounded however long the input runs.
// Notes on how the input was read (LineReader) go to `notes`; with --excel the output starts with
// a UTF-8 byte-order mark.
BatchSummary RunBatch(std::istream& in, std::ostream& out, const Choices& choices = {});
BatchSummary RunBatch(std::istream& in, std::ostream& out, std::ostream& notes,
                      const Choices& choices);

// The threads a batch calculates with for choices.jobs: the count itself, or for 0 the machine's
// cores (1 when they are unknown), at most MaxJobs.
inline constexpr unsigned MaxJobs = 256;
unsigned BatchJobs(const Choices& choices);

}  // namespace destimer::cli
