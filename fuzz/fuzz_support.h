// Shared checks of the fuzz targets; a failed check aborts, which libFuzzer reports as a crash.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace destimer::fuzz {

inline void Require(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "property violated: %s\n", what);
    std::abort();
  }
}

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// What a calculator may write on success: an optional "-", digits, optionally "." and digits; or
// the ten-character exponent form (" 1.0E+0040", "-4.2E+0039").
inline bool IsResultText(std::string_view text) {
  if (text.size() == 10 && (text[0] == ' ' || text[0] == '-') && IsDigit(text[1]) &&
      text[2] == '.' && IsDigit(text[3]) && text.substr(4, 2) == "E+" && IsDigit(text[6]) &&
      IsDigit(text[7]) && IsDigit(text[8]) && IsDigit(text[9])) {
    return true;
  }
  std::size_t i = 0;
  if (i < text.size() && text[i] == '-') ++i;
  const std::size_t integerBegin = i;
  while (i < text.size() && IsDigit(text[i])) ++i;
  if (i == integerBegin) return false;
  if (i < text.size() && text[i] == '.') {
    const std::size_t fractionBegin = ++i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    if (i == fractionBegin) return false;
  }
  return i == text.size();
}

}  // namespace destimer::fuzz
