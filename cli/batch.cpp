#include "cli/batch.h"

#include <algorithm>
#include <ostream>

#include "cli/input_text.h"
#include "cli/json_output.h"
#include "cli/materials.h"
#include "cli/message.h"
#include "cli/program.h"
#include "cli/sheet_output.h"
#include "cli/windows1250.h"

namespace destimer::cli {
namespace {

// Fields are separated by blanks, tabs and ';' (a spreadsheet's export).
constexpr bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == ';'; }

// The first byte that is not a separator, or the end of the line.
std::size_t FirstOfField(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size() && IsSeparator(line[i])) ++i;
  return i;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    unsigned char low = 0x80;  // the range of the second byte, which rules out the bad forms
    unsigned char high = 0xBF;
    if (lead < 0x80) {
      ++i;
      continue;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    if (text.size() - i < length) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) return false;
    }
    i += length;
  }
  return true;
}

// A comment's mark may stand in a quoted cell, as a spreadsheet quotes a note holding a ';'.
// `first`: the line from its first field on.
bool IsComment(std::string_view first) {
  return first.starts_with('#') || first.starts_with("\"#");
}

bool IsControl(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (byte < 0x20 && c != '\t') || byte == 0x7F;
}

// Only printable ASCII and tabs: the usual line, which none of the checks below can reject.
bool IsPlainText(std::string_view text) {
  return std::ranges::all_of(
      text, [](char c) { return static_cast<unsigned char>(c - 0x20) < 0x5F || c == '\t'; });
}

// What a line is before its fields are read: skipped, refused (and why), or words to run.
struct Screening {
  enum Verdict { skip, refuse, read } verdict;
  std::string_view why;  // for refuse
};

Screening Screen(const LineReader::Line& line) {
  static const std::string tooLong = "line longer than " + std::to_string(MaxLineLength) + " bytes";
  const std::string_view first = line.text.substr(FirstOfField(line.text));
  // A comment is known by its first bytes, so an over-long one is skipped like any other.
  if (IsComment(first)) return {Screening::skip, {}};
  if (line.tooLong) return {Screening::refuse, tooLong};
  if (first.empty()) return {Screening::skip, {}};  // blank
  if (IsPlainText(line.text)) return {Screening::read, {}};
  if (line.text.find('\0') != std::string_view::npos) {
    return {Screening::refuse, "line holds a NUL byte"};
  }
  // Control bytes could only reach the output inside an "unknown command" message, where a
  // terminal would act on them.
  if (std::ranges::any_of(line.text, IsControl) || HoldsC1Control(line.text)) {
    return {Screening::refuse, "line holds a control character"};
  }
  if (!IsUtf8(line.text)) return {Screening::refuse, "line is not UTF-8 text"};
  return {Screening::read, {}};
}

// The fields of `line` as SplitFields gives them, calling `take` with each.
template <typename Take>
void ForEachField(std::string_view line, std::string& unquoted, Take take) {
  // A byte loop rather than find_first_of, which searches a set of separators for every byte:
  // splitting was a fifth of a batch's work.
  unquoted.clear();
  // Undoing quotes never lengthens a text, so this never regrows and the fields kept in it stay.
  unquoted.reserve(line.size());
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsSeparator(line[i])) ++i;
    const std::size_t start = i;
    if (i < line.size() && line[i] == '"') {
      const std::size_t begin = unquoted.size();
      ++i;
      bool quoted = true;
      for (; i < line.size() && (quoted || !IsSeparator(line[i])); ++i) {
        if (quoted && line[i] == '"') {
          if (i + 1 < line.size() && line[i + 1] == '"') {
            ++i;  // a doubled quote stands for one
          } else {
            quoted = false;
            continue;
          }
        }
        unquoted += line[i];
      }
      const std::string_view field = std::string_view(unquoted).substr(begin);
      if (!field.empty()) take(field);
      continue;
    }
    while (i < line.size() && !IsSeparator(line[i])) ++i;
    if (i > start) take(line.substr(start, i - start));
  }
}

}  // namespace

LineReader::Line LineReader::Finished(std::string_view text) {
  if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
  if (text.size() > MaxLineLength) return Line{text.substr(0, MaxLineLength), true};
  return Line{text, false};
}

bool LineReader::Refill() {
  block_.clear();
  next_ = 0;
  // A block may decode to nothing (a byte-order mark, half a UTF-16 unit): read on.
  while (block_.empty() && !ended_) {
    std::streamsize count = 0;
    try {
      // sgetc waits only while the stream's buffer is empty; what the buffer then holds is taken
      // without waiting again.
      if (source_.sgetc() != std::streambuf::traits_type::eof()) {
        const std::streamsize waiting = source_.in_avail();
        count = source_.sgetn(bytes_.data(),
                              std::clamp<std::streamsize>(waiting, 1, std::ssize(bytes_)));
      }
    } catch (...) {
      // What an istream would turn into its badbit.
      readFailed_ = true;
      return false;
    }
    if (count <= 0) {
      ended_ = true;
      decoder_.Finish(block_);
    } else {
      decoder_.Decode({bytes_.data(), static_cast<std::size_t>(count)}, block_);
    }
  }
  return !block_.empty();
}

std::optional<LineReader::Line> LineReader::NextDecoded() {
  if (heldHandedOut_) {
    held_.clear();
    heldTooLong_ = false;
    heldHandedOut_ = false;
  }
  for (;;) {
    if (next_ == block_.size() && !Refill()) {
      if (readFailed_ || (held_.empty() && !heldTooLong_)) return std::nullopt;
      heldHandedOut_ = true;  // the final line, without a newline
      return heldTooLong_ ? Line{std::string_view(held_).substr(0, MaxLineLength), true}
                          : Finished(held_);
    }
    const std::string_view rest = std::string_view(block_).substr(next_);
    const std::size_t newline = rest.find('\n');
    const std::string_view piece = rest.substr(0, newline);
    next_ += piece.size() + (newline == std::string_view::npos ? 0 : 1);
    if (newline != std::string_view::npos && held_.empty() && !heldTooLong_) {
      return Finished(piece);  // the whole line lies in this block
    }
    // One byte beyond the longest line leaves room for a CR that goes; more makes it too long.
    const std::size_t room = MaxLineLength + 1 - held_.size();
    if (piece.size() > room) heldTooLong_ = true;
    held_.append(piece.substr(0, room));
    if (newline != std::string_view::npos) {
      heldHandedOut_ = true;
      return heldTooLong_ ? Line{std::string_view(held_).substr(0, MaxLineLength), true}
                          : Finished(held_);
    }
  }
}

namespace {

const Choices NoChoices;

// Every byte looked at, without an early exit, so that the loop runs on vectors: the reader asks
// this of every line.
bool BeyondAscii(std::string_view text) {
  unsigned char any = 0;
  for (const char c : text) any |= static_cast<unsigned char>(c);
  return (any & 0x80) != 0;
}

// The column of the byte at `at`: the characters before it (UTF-8 where they are) and one.
std::size_t ColumnOf(std::string_view text, std::size_t at) {
  return 1 + static_cast<std::size_t>(std::ranges::count_if(text.substr(0, at), [](char c) {
           return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
         }));
}

// The first byte of `text` that is not part of UTF-8 text: a byte that leads no sequence, or the
// lead of a sequence that is cut short or ill-formed.
std::size_t FirstNonUtf8Byte(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size()) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (!IsUtf8(text.substr(at, length))) return at;
    at += length;
  }
  return at;
}

}  // namespace

LineReader::LineReader(std::istream& in) : LineReader(in, NoChoices, nullptr) {}

LineReader::LineReader(std::istream& in, const Choices& choices, std::ostream* notes)
    : source_(*in.rdbuf()), choices_(choices), notes_(notes), decoder_(choices.sheet.encoding) {
  switch (choices.sheet.encoding) {
    case InputEncoding::automatic:
      break;
    case InputEncoding::utf8:
      reading_ = Reading::utf8;
      break;
    case InputEncoding::utf16:
      reading_ = Reading::utf16;
      break;
    case InputEncoding::windows1250:
      reading_ = Reading::windows1250;
      break;
  }
  if (reading_ != Reading::guessing) readingReason_ = MessageText("as --encoding says");
}

std::optional<LineReader::Line> LineReader::Next() {
  std::optional<Line> line = NextDecoded();
  if (!line) return line;
  ++place_.number;
  place_.header = false;
  place_.firstData = false;
  line->text = Transcoded(*line);
  if (!headerLookedFor_) LookForHeader(*line);
  return line;
}

void LineReader::NoteByteWithoutCharacter(std::string_view text, std::size_t at,
                                          std::string_view why) {
  if (badByteNoted_ || notes_ == nullptr) return;
  badByteNoted_ = true;
  static constexpr char Hex[] = "0123456789ABCDEF";
  const auto byte = static_cast<unsigned char>(text[at]);
  const char hex[] = {Hex[byte >> 4], Hex[byte & 0xF]};
  *notes_ << ProgramMessage(
                 Message("line {}, column {}: byte 0x{} {}",
                         {std::to_string(place_.number), std::to_string(ColumnOf(text, at)),
                          std::string_view(hex, sizeof hex), why}))
          << '\n';
}

std::string_view LineReader::Transcoded(const Line& line) {
  if (!markChecked_) {
    // The decoder has seen the start of the input by the time it gives a line.
    markChecked_ = true;
    if (reading_ == Reading::guessing && decoder_.MarkFound()) {
      reading_ = decoder_.MarkedUtf16() ? Reading::utf16 : Reading::utf8;
      readingReason_ = MessageText("as its byte-order mark says");
    }
  }
  // An over-long line is cut, maybe inside a character: it tells nothing of the encoding.
  if (reading_ == Reading::guessing && !line.tooLong && BeyondAscii(line.text)) {
    if (IsUtf8(line.text)) {
      reading_ = Reading::utf8;
      readingReason_ =
          Message("as line {}, its first beyond ASCII, is", {std::to_string(place_.number)});
    } else {
      reading_ = Reading::windows1250;
      if (notes_ != nullptr) {
        *notes_ << ProgramMessage(Message("line {} is not UTF-8 text: the input is read as "
                                          "Windows-1250 from there on (--encoding chooses)",
                                          {std::to_string(place_.number)}))
                << '\n';
      }
    }
  }
  if (reading_ == Reading::windows1250) {
    transcoded_.clear();
    const std::size_t undefined = AppendWindows1250(line.text, transcoded_);
    if (undefined != std::string_view::npos) {
      NoteByteWithoutCharacter(line.text, undefined,
                               MessageText("is no character of Windows-1250"));
    }
    return transcoded_;
  }
  if (reading_ != Reading::guessing && !line.tooLong && BeyondAscii(line.text) &&
      !IsUtf8(line.text)) {
    const std::string_view read = reading_ == Reading::utf16 ? "UTF-16" : "UTF-8";
    const std::string why =
        choices_.sheet.encoding == InputEncoding::automatic
            ? Message("is not {} (the input is read as {} {}; --encoding chooses)",
                      {read, read, readingReason_})
            : Message("is not {} (the input is read as {} {})", {read, read, readingReason_});
    NoteByteWithoutCharacter(line.text, FirstNonUtf8Byte(line.text), why);
  }
  return line.text;
}

void LineReader::LookForHeader(const Line& line) {
  const LineScreening screening = ScreenLine(line);
  if (screening.kind == LineScreening::nothing) return;
  headerLookedFor_ = true;
  if (screening.kind == LineScreening::calculation && LooksLikeHeader(line.text, choices_.sheet)) {
    place_.header = true;
    if (notes_ != nullptr) {
      const std::string_view read = reading_ == Reading::utf16         ? "UTF-16"
                                    : reading_ == Reading::windows1250 ? "Windows-1250"
                                                                       : "UTF-8";
      *notes_ << ProgramMessage(Message("line {} taken for a header, not calculated (read as {})",
                                        {std::to_string(place_.number), read}))
              << '\n';
    }
    return;
  }
  place_.firstData = true;
}

bool LineReader::MoreAtHand() {
  if (next_ < block_.size()) return true;
  try {
    return !ended_ && source_.in_avail() > 0;
  } catch (...) {
    return false;  // the next read reports it
  }
}

std::vector<std::string_view> SplitFields(std::string_view line, std::string& unquoted) {
  std::vector<std::string_view> fields;
  fields.reserve(MaxArguments + 1);  // a command and its arguments, without regrowing
  ForEachField(line, unquoted, [&](std::string_view field) { fields.push_back(field); });
  return fields;
}

LineScreening ScreenLine(const LineReader::Line& line) {
  const Screening screening = Screen(line);
  switch (screening.verdict) {
    case Screening::skip:
      return {LineScreening::nothing, {}};
    case Screening::refuse:
      return {LineScreening::refused, screening.why};
    case Screening::read:
      break;
  }
  return {LineScreening::calculation, {}};
}

std::optional<Answer> RunBatchLine(const LineReader::Line& line, const Choices& choices) {
  const Screening screening = Screen(line);
  if (screening.verdict == Screening::skip) return std::nullopt;
  if (screening.verdict == Screening::refuse) {
    return Answer{Status::rejected, std::string(screening.why)};
  }
  std::vector<std::string> cells;
  const PickedWords picked = PickWords(line.text, choices.sheet, cells);
  if (picked.missingCell != 0) {
    return Answer{Status::rejected, MissingCellMessage(picked.missingCell)};
  }
  if (picked.words.empty()) return std::nullopt;  // nothing but empty cells
  Answer answer = RunWords(picked.words, choices);
  if (answer.status == Status::ok && choices.sheet.decimalComma) UseDecimalComma(answer.text);
  return answer;
}

std::optional<Answer> RunBatchLine(std::string_view line, const Choices& choices) {
  return RunBatchLine(LineReader::Line{line, false}, choices);
}

std::string BatchAnswer(const Answer& outcome) {
  if (outcome.status == Status::ok) return outcome.text;
  return "error: " + outcome.text;
}

std::optional<Status> LineAnswerer::Answer(const LineReader::Line& line, std::string& answers) {
  return Answer(line, LinePlace{}, answers);
}

std::optional<Status> LineAnswerer::Answer(const LineReader::Line& line, const LinePlace& place,
                                           std::string& answers) {
  if (choices_.sheet.csv) return AppendCsvRow(line, place, choices_, answers);
  const Screening screening = Screen(line);
  if (screening.verdict == Screening::skip || place.header) return std::nullopt;
  if (screening.verdict == Screening::refuse) {
    if (choices_.json) {
      AppendJsonRefusal(SplitFields(line.text, unquoted_), screening.why, answers);
    } else {
      answers += "error: ";
      answers += screening.why;
    }
    answers += '\n';
    return Status::rejected;
  }
  if (choices_.json && choices_.sheet.command.empty() && choices_.sheet.fields.empty()) {
    // Every field, for the answer lists the inputs as given.
    const std::vector<std::string_view> fields = SplitFields(line.text, unquoted_);
    if (fields.empty()) return std::nullopt;
    const Status status = AppendJsonCommand(fields, choices_, answers);
    answers += '\n';
    return status;
  }
  const std::optional<std::size_t> count = Words(line.text, answers);
  if (!count) return Status::rejected;
  if (*count == 0) return std::nullopt;  // nothing but empty cells
  const std::span<const std::string_view> words(words_.data(), std::min(*count, MaxWords));
  if (choices_.json) {
    // The command of --command and the cells of --fields, as they were calculated.
    const Status status = AppendJsonCommand(words, choices_, answers);
    answers += '\n';
    return status;
  }
  const std::size_t start = answers.size();
  const Status status = AnswerWords(words, answers);
  if (status == Status::ok && choices_.sheet.decimalComma) UseDecimalComma(answers, start);
  answers += '\n';
  return status;
}

std::optional<std::size_t> LineAnswerer::Words(std::string_view line, std::string& answers) {
  const SheetChoices& sheet = choices_.sheet;
  std::size_t count = 0;
  if (!sheet.command.empty() || !sheet.fields.empty()) {
    const PickedWords picked = PickWords(line, sheet, picked_);
    if (picked.missingCell != 0) {
      answers += "error: " + MissingCellMessage(picked.missingCell) + '\n';
      return std::nullopt;
    }
    for (std::string_view word : picked.words) words_[std::min(count++, MaxWords - 1)] = word;
    return count;
  }
  // Cleaning never lengthens a cell, so this never regrows and the words kept in it stay.
  cleaned_.clear();
  cleaned_.reserve(line.size());
  ForEachField(line, unquoted_, [&](std::string_view field) {
    const std::string_view word = CleanCell(field, cleaned_);
    if (word.empty()) return;  // padding alone: an empty cell
    // Beyond the longest command the count alone matters: every command refuses it alike.
    words_[std::min(count, MaxWords - 1)] = word;
    ++count;
  });
  return count;
}

Status LineAnswerer::AnswerWords(std::span<const std::string_view> words, std::string& answers) {
  const std::size_t start = answers.size();
  Status status;
  const CatalogueEntry* command = FindCommand(words[0]);
  const auto arguments = words.subspan(1);
  if (command != nullptr && arguments.size() == command->argumentCount &&
      !AmbiguousMaterial(*command, arguments)) {
    // A command as RunWords would run it, without a string for the outcome.
    status = AppendCalculation(*command, arguments, choices_, answers);
  } else {
    const cli::Answer outcome = RunWords(words, choices_);
    status = outcome.status;
    answers += outcome.text;
  }
  if (status != Status::ok) answers.insert(start, "error: ");
  return status;
}

}  // namespace destimer::cli
