#include "cli/batch.h"

#include <algorithm>

#include "cli/input_text.h"
#include "cli/json_output.h"
#include "cli/materials.h"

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

std::optional<LineReader::Line> LineReader::Next() {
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

std::optional<Answer> RunBatchLine(const LineReader::Line& line, const Choices& choices) {
  const Screening screening = Screen(line);
  if (screening.verdict == Screening::skip) return std::nullopt;
  if (screening.verdict == Screening::refuse) {
    return Answer{Status::rejected, std::string(screening.why)};
  }
  std::string unquoted;
  const std::vector<std::string_view> fields = SplitFields(line.text, unquoted);
  if (fields.empty()) return std::nullopt;  // nothing but empty quoted cells
  return RunWords(fields, choices);
}

std::optional<Answer> RunBatchLine(std::string_view line, const Choices& choices) {
  return RunBatchLine(LineReader::Line{line, false}, choices);
}

std::string BatchAnswer(const Answer& outcome) {
  if (outcome.status == Status::ok) return outcome.text;
  return "error: " + outcome.text;
}

std::optional<Status> LineAnswerer::Answer(const LineReader::Line& line, std::string& answers) {
  const Screening screening = Screen(line);
  if (screening.verdict == Screening::skip) return std::nullopt;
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
  if (choices_.json) {
    // Every field, for the answer lists the inputs as given.
    const std::vector<std::string_view> fields = SplitFields(line.text, unquoted_);
    if (fields.empty()) return std::nullopt;
    const Status status = AppendJsonCommand(fields, choices_, answers);
    answers += '\n';
    return status;
  }
  std::size_t count = 0;
  ForEachField(line.text, unquoted_, [&](std::string_view field) {
    // Beyond the longest command the count alone matters: every command refuses it alike.
    words_[std::min(count, MaxWords - 1)] = field;
    ++count;
  });
  if (count == 0) return std::nullopt;  // nothing but empty quoted cells
  const Status status = AnswerWords(std::span(words_.data(), std::min(count, MaxWords)), answers);
  answers += '\n';
  return status;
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
