#include "record/log_line.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "record/sha256.h"

namespace destimer::record {
namespace {

// The length of the UTF-8 sequence that starts `text` (RFC 3629: no overlong forms, no
// surrogates, nothing above U+10FFFF), or 0 when it is no such sequence.
std::size_t Utf8Length(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  // The second byte's range narrows for four leads. E0 needs A0 and up and F0 needs 90 and up,
  // since shorter forms are overlong. ED stops at 9F to exclude surrogates, and F4 stops at 8F to
  // stay within U+10FFFF. For example ED A0 80 would be U+D800 and gives 0.
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) {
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
    return 0;
  }
  // A sequence cut off by the end of the text is not UTF-8. The caller must pass a non-empty text,
  // because byte 0 is read before any size check.
  if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i)
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  return length;
}

void AppendStrings(std::string& line, std::string_view name,
                   const std::vector<std::string>& texts) {
  line += ",\"";
  line += name;
  line += "\":[";
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) line += ',';
    line += JsonString(texts[i]);
  }
  line += ']';
}

void AppendMember(std::string& line, std::string_view name, std::string_view value) {
  line += ",\"";
  line += name;
  line += "\":";
  line += value;
}

}  // namespace

std::string JsonString(std::string_view text) {
  std::string json = "\"";
  while (!text.empty()) {
    const unsigned char c = static_cast<unsigned char>(text[0]);
    const std::size_t length = Utf8Length(text);
    if (length == 0) {
      json += "\\ufffd";  // a byte that is not UTF-8
      text.remove_prefix(1);
      continue;
    }
    if (c == '"' || c == '\\') {
      json += '\\';
      json += static_cast<char>(c);
    } else if (c == '\n') {
      json += "\\n";
    } else if (c == '\r') {
      json += "\\r";
    } else if (c == '\t') {
      json += "\\t";
    } else if (c < 0x20 || c == 0x7F) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", c);
      json += escape;
    } else {
      json.append(text.substr(0, length));
    }
    text.remove_prefix(length);
  }
  return json + '"';
}

std::string UtcTimeNow() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  // Seconds and milliseconds both come from the one reading of the clock, so they cannot disagree
  // across a second boundary.
  const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm utc{};
#ifdef _WIN32
  gmtime_s(&utc, &seconds);
#else
  gmtime_r(&seconds, &utc);
#endif
  char text[80];  // room for any int the fields could hold
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                static_cast<int>(millis));
  return text;
}

std::string LineBody(const Calculation& calculation, std::string_view time,
                     std::string_view version) {
  std::string line = "{\"time\":" + JsonString(time);
  AppendMember(line, "program", JsonString(calculation.program));
  AppendMember(line, "version", JsonString(version));
  // Without a coefficient set the member is the JSON literal null, not a string.
  AppendMember(line, "coefficients",
               calculation.coefficients.empty() ? std::string("null")
                                                : JsonString(calculation.coefficients));
  AppendMember(line, calculation.page ? "page" : "command", JsonString(calculation.name));
  AppendStrings(line, "inputs", calculation.inputs);
  AppendStrings(line, "results", calculation.results);
  AppendMember(line, "outcome", JsonString(calculation.outcome));
  // A message is written only for outcomes other than "ok", and it follows "outcome".
  if (calculation.outcome != "ok") AppendMember(line, "message", JsonString(calculation.message));
  return line;
}

std::string LineHash(std::string_view prev, std::string_view chained) {
  std::string hashed;
  hashed.reserve(prev.size() + chained.size());
  // The prev hash is hashed once ahead of the line text, which also holds it in its prev member.
  hashed.append(prev).append(chained);
  return HexText(Sha256(hashed));
}

std::string ChainedLine(std::string_view body, std::string_view prev) {
  std::string line(body);
  // The prev member, closing quote included, is part of the hashed text, so a changed prev breaks
  // this line's own hash as well.
  line.append(PrevMember).append(prev) += '"';
  const std::string hash = LineHash(prev, line);
  // The tail added here is exactly LineTail bytes: the hash member, 64 digits, the quote, the
  // brace and the newline.
  line.append(HashMember).append(hash).append("\"}\n");
  return line;
}

bool IsHashText(std::string_view text) {
  // Uppercase digits fail, matching the lowercase digits that HexText writes.
  return text.size() == HashDigits && std::ranges::all_of(text, [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

}  // namespace destimer::record
