#include "cli/json_output.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "calc/text.h"

namespace destimer::cli {
namespace {

// The length of the well-formed UTF-8 sequence at the start of `text` (1 to 4) with its code point
// in `c`, or 0 when the first byte starts none: no overlong forms, no surrogates, nothing above
// U+10FFFF.
std::size_t Utf8Sequence(std::string_view text, char32_t& c) {
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) {
    c = lead;
    return 1;
  }
  std::size_t length = 0;
  char32_t least = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    c = lead & 0x1F;
    least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    c = lead & 0x0F;
    least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    c = lead & 0x07;
    least = 0x10000;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[k]);
    if ((next & 0xC0) != 0x80) return 0;
    c = (c << 6) | (next & 0x3F);
  }
  if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  return length;
}

void AppendUnicodeEscape(char32_t c, std::string& json) {
  constexpr std::string_view digits = "0123456789abcdef";
  json += "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) json += digits[(c >> shift) & 0xF];
}

// Characters that JSON allows raw but a terminal acts on (DEL, C1) or that end a line in
// JavaScript (U+2028, U+2029).
bool EscapedThoughAllowed(char32_t c) {
  return c == 0x7F || (c >= 0x80 && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

constexpr std::string_view KindOf(Status status) {
  switch (status) {
    case Status::ok:
      return "ok";
    case Status::rejected:
      return "rejected";
    case Status::usage:
      return "usage";
    case Status::floatError:
      return "float";
  }
  return "";
}

void AppendJsonStrings(std::span<const std::string_view> texts, std::string& json) {
  json += '[';
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) json += ',';
    AppendJsonString(texts[i], json);
  }
  json += ']';
}

void AppendError(Status status, std::string_view message, std::string& json) {
  json += "\"error\":{\"kind\":\"";
  json += KindOf(status);
  json += "\",\"message\":";
  AppendJsonString(message, json);
  json += '}';
}

// The number a result text shows: the text itself when JSON reads it as it is ("935.14", to the
// digit the procedure prescribes); else the shortest form of the number it reads as (" 9.8E+0306",
// the window's form of a huge value, is 9.8e+306); null for a text that is no finite number ("-").
void AppendJsonValue(std::string_view text, std::string& json) {
  if (IsJsonNumber(text)) {
    json += text;
    return;
  }
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  std::array<char, 32> shortest{};
  if (error == std::errc() && end == text.data() + text.size() && std::isfinite(value)) {
    const auto written = std::to_chars(shortest.data(), shortest.data() + shortest.size(), value);
    json.append(shortest.data(), written.ptr);
    return;
  }
  json += "null";
}

// The answer's texts, one for each of the entry's results: "name", "unit", "text", "value".
void AppendResults(const CatalogueEntry& entry, std::string_view texts, std::string& json) {
  json += "\"results\":[";
  for (std::size_t i = 0; i < entry.resultCount; ++i) {
    const std::size_t tab = std::min(texts.find('\t'), texts.size());
    const std::string_view text = texts.substr(0, tab);
    texts.remove_prefix(std::min(tab + 1, texts.size()));
    if (i > 0) json += ',';
    json += "{\"name\":";
    AppendJsonString(entry.results[i].name, json);
    json += ",\"unit\":";
    AppendJsonString(entry.results[i].unit, json);
    json += ",\"text\":";
    AppendJsonString(text, json);
    json += ",\"value\":";
    AppendJsonValue(text, json);
    json += '}';
  }
  json += ']';
}

// What the words name: the entry (null when none), and where its arguments start.
struct Named {
  const CatalogueEntry* entry = nullptr;
  std::size_t firstArgument = 1;
};

Named NamedCommand(std::span<const std::string_view> words) {
  if (words.size() >= 2 && EqualIgnoringAsciiCase(words[0], "oiml")) {
    const CatalogueEntry* table = FindEntry(Family::oimlTable, words[1]);
    return {table, table != nullptr ? 2U : 1U};
  }
  return {FindCommand(words[0]), 1};
}

}  // namespace

void AppendJsonString(std::string_view text, std::string& json) {
  json += '"';
  while (!text.empty()) {
    char32_t c = 0;
    const std::size_t length = Utf8Sequence(text, c);
    if (length == 0) {
      AppendUnicodeEscape(0xFFFD, json);
      text.remove_prefix(1);
      continue;
    }
    if (c == '"' || c == '\\') {
      json += '\\';
      json += static_cast<char>(c);
    } else if (c == '\n') {
      json += "\\n";
    } else if (c == '\t') {
      json += "\\t";
    } else if (c == '\r') {
      json += "\\r";
    } else if (c < 0x20 || EscapedThoughAllowed(c)) {
      AppendUnicodeEscape(c, json);
    } else {
      json.append(text.substr(0, length));
    }
    text.remove_prefix(length);
  }
  json += '"';
}

bool IsJsonNumber(std::string_view text) {
  std::size_t i = 0;
  auto digits = [&] {
    const std::size_t start = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return i - start;
  };
  if (i < text.size() && text[i] == '-') ++i;
  const std::size_t start = i;
  const std::size_t whole = digits();
  if (whole == 0 || (whole > 1 && text[start] == '0')) return false;
  if (i < text.size() && text[i] == '.') {
    ++i;
    if (digits() == 0) return false;
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (digits() == 0) return false;
  }
  return i == text.size();
}

Status AppendJsonCommand(std::span<const std::string_view> words, const Choices& choices,
                         std::string& json) {
  const Answer answer = RunWords(words, choices);
  const Named named = words.empty() ? Named{} : NamedCommand(words);
  json += "{\"command\":";
  if (words.empty()) {
    json += "null";
  } else if (named.entry == nullptr) {
    AppendJsonString(words[0], json);
  } else if (named.entry->family == Family::oimlTable) {
    json += "\"oiml\",\"table\":";
    AppendJsonString(named.entry->name, json);
  } else {
    AppendJsonString(named.entry->name, json);
  }
  json += ",\"inputs\":";
  AppendJsonStrings(words.subspan(std::min(named.firstArgument, words.size())), json);
  json += ",\"coefficients\":";
  if (named.entry == nullptr || named.entry->family == Family::ttb) {
    json += "null";
  } else {
    AppendJsonString(CoefficientsFor(*named.entry, choices).name, json);
  }
  json += ',';
  if (answer.status == Status::ok) {
    AppendResults(*named.entry, answer.text, json);
  } else {
    AppendError(answer.status, answer.text, json);
  }
  json += '}';
  return answer.status;
}

void AppendJsonRefusal(std::span<const std::string_view> fields, std::string_view why,
                       std::string& json) {
  json += "{\"command\":null,\"inputs\":";
  AppendJsonStrings(fields, json);
  json += ",\"coefficients\":null,";
  AppendError(Status::rejected, why, json);
  json += '}';
}

}  // namespace destimer::cli
