#include "cli/batch.h"

#include <algorithm>
#include <limits>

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

bool IsComment(std::string_view line) {
  const std::size_t first = FirstOfField(line);
  return first < line.size() && line[first] == '#';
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

std::optional<LineReader::Line> LineReader::Next() {
  if (readFailed_) return std::nullopt;
  in_.getline(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
  auto count = static_cast<std::size_t>(in_.gcount());
  if (in_.bad()) {
    readFailed_ = true;
    return std::nullopt;
  }
  if (count == 0 && in_.eof()) return std::nullopt;

  if (in_.fail() && !in_.eof()) {
    // MaxLineLength + 1 bytes and still no newline: too long, whatever the last of them is.
    in_.clear();
    in_.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    if (in_.bad()) {
      readFailed_ = true;
      return std::nullopt;
    }
    return Line{{buffer_.data(), MaxLineLength}, true};
  }

  // gcount counts the newline, which getline extracts without storing; a final line has none.
  if (!in_.eof()) --count;
  std::string_view text(buffer_.data(), count);
  if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
  if (text.size() > MaxLineLength) return Line{text.substr(0, MaxLineLength), true};
  return Line{text, false};
}

std::vector<std::string_view> SplitFields(std::string_view line) {
  // A byte loop rather than find_first_of, which searches a set of separators for every byte:
  // splitting was a fifth of a batch's work.
  std::vector<std::string_view> fields;
  fields.reserve(MaxArguments + 1);  // a command and its arguments, without regrowing
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsSeparator(line[i])) ++i;
    const std::size_t start = i;
    while (i < line.size() && !IsSeparator(line[i])) ++i;
    if (i > start) fields.push_back(line.substr(start, i - start));
  }
  return fields;
}

std::optional<Outcome> RunBatchLine(const LineReader::Line& line) {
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
  const std::vector<std::string_view> fields = SplitFields(line.text);
  return RunCommandWords(fields);
}

std::optional<Outcome> RunBatchLine(std::string_view line) {
  return RunBatchLine(LineReader::Line{line, false});
}

std::string BatchAnswer(const Outcome& outcome) {
  if (outcome.status == Status::ok) return outcome.text;
  return "error: " + outcome.text;
}

BatchSummary RunBatch(std::istream& in, std::ostream& out) {
  BatchSummary summary;
  LineReader reader(in);
  while (const std::optional<LineReader::Line> line = reader.Next()) {
    const std::optional<Outcome> outcome = RunBatchLine(*line);
    if (!outcome) continue;
    if (outcome->status != Status::ok) summary.allSucceeded = false;
    out << BatchAnswer(*outcome) << '\n';
    // Whoever feeds the lines one by one and waits for each answer gets it as soon as the input
    // runs dry; a file read in full is written in large blocks.
    if (in.rdbuf()->in_avail() <= 0) out.flush();
  }
  summary.readFailed = reader.ReadFailed();
  return summary;
}

}  // namespace destimer::cli
