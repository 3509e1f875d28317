#include "cli/batch.h"

#include <algorithm>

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
bool IsComment(std::string_view line) {
  const std::string_view first = line.substr(FirstOfField(line));
  return first.starts_with('#') || first.starts_with("\"#");
}

bool IsControl(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (byte < 0x20 && c != '\t') || byte == 0x7F;
}

bool IsBlank(std::string_view line) {
  return FirstOfField(line) == line.size();
}

Outcome InvalidLine(std::string_view why) { return {Status::rejected, std::string(why)}; }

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
        count = source_.sgetn(bytes_.data(), std::clamp<std::streamsize>(
                                                 waiting, 1, std::ssize(bytes_)));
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
  // A byte loop rather than find_first_of, which searches a set of separators for every byte:
  // splitting was a fifth of a batch's work.
  std::vector<std::string_view> fields;
  fields.reserve(MaxArguments + 1);  // a command and its arguments, without regrowing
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
      if (!field.empty()) fields.push_back(field);
      continue;
    }
    while (i < line.size() && !IsSeparator(line[i])) ++i;
    if (i > start) fields.push_back(line.substr(start, i - start));
  }
  return fields;
}

std::optional<Outcome> RunBatchLine(const LineReader::Line& line, const Choices& choices) {
  // A comment is known by its first bytes, so an over-long one is skipped like any other.
  if (IsComment(line.text)) return std::nullopt;
  if (line.tooLong) {
    return InvalidLine("line longer than " + std::to_string(MaxLineLength) + " bytes");
  }
  if (IsBlank(line.text)) return std::nullopt;
  if (line.text.find('\0') != std::string_view::npos) return InvalidLine("line holds a NUL byte");
  // Control bytes could only reach the output inside an "unknown command" message, where a
  // terminal would act on them.
  if (std::ranges::any_of(line.text, IsControl))
    return InvalidLine("line holds a control character");
  if (!IsUtf8(line.text)) return InvalidLine("line is not UTF-8 text");
  std::string unquoted;
  const std::vector<std::string_view> fields = SplitFields(line.text, unquoted);
  if (fields.empty()) return std::nullopt;  // nothing but empty quoted cells
  return RunWords(fields, choices);
}

std::optional<Outcome> RunBatchLine(std::string_view line, const Choices& choices) {
  return RunBatchLine(LineReader::Line{line, false}, choices);
}

std::string BatchAnswer(const Outcome& outcome) {
  if (outcome.status == Status::ok) return outcome.text;
  return "error: " + outcome.text;
}

BatchSummary RunBatch(std::istream& in, std::ostream& out, const Choices& choices) {
  BatchSummary summary;
  LineReader reader(in);
  while (const std::optional<LineReader::Line> line = reader.Next()) {
    const std::optional<Outcome> outcome = RunBatchLine(*line, choices);
    if (!outcome) continue;
    if (outcome->status != Status::ok) summary.allSucceeded = false;
    out << BatchAnswer(*outcome) << '\n';
    // Whoever feeds the lines one by one and waits for each answer gets it as soon as the input
    // runs dry; a file read in full is written in large blocks.
    if (!reader.MoreAtHand()) out.flush();
  }
  summary.readFailed = reader.ReadFailed();
  return summary;
}

}  // namespace destimer::cli
