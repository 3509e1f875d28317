#include "cli/batch.h"

#include <algorithm>
#include <limits>

namespace destimer::cli {
namespace {

constexpr std::string_view Separators = " \t;";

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
  const std::size_t first = line.find_first_not_of(Separators);
  return first != std::string_view::npos && line[first] == '#';
}

bool IsControl(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (byte < 0x20 && c != '\t') || byte == 0x7F;
}

bool IsBlank(std::string_view line) {
  return line.find_first_not_of(Separators) == std::string_view::npos;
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
  std::vector<std::string_view> fields;
  std::size_t start = line.find_first_not_of(Separators);
  while (start != std::string_view::npos) {
    const std::size_t end = line.find_first_of(Separators, start);
    fields.push_back(line.substr(start, end == std::string_view::npos ? end : end - start));
    start = line.find_first_not_of(Separators, end);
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
