// Text helpers every front end shares: UTF-16 <-> UTF-8 at the platforms' boundaries (Qt's QString,
// Win32's wide strings, UTF-16 input files) and ASCII-only case folding for command and table
// names. Standard C++ only.
#pragma once

#include <string>
#include <string_view>

namespace destimer {

// Appends the UTF-8 form of the code point `c` (below 0x110000). A surrogate gets the three-byte
// form UTF-8 forbids (WTF-8), so that a lone half of a pair survives the trip and back.
void AppendUtf8(char32_t c, std::string& text);

// UTF-16 to UTF-8; a lone surrogate becomes its three-byte form (see AppendUtf8).
std::string Utf8FromUtf16(std::u16string_view text);

// UTF-8 (and WTF-8) to UTF-16, the reverse of Utf8FromUtf16. Bytes that are not UTF-8 are read
// as the lead and continuation bits say, without checking; a sequence cut short at the end takes
// what there is. Never reads past the end.
std::u16string Utf16FromUtf8(std::string_view text);

// 'A'..'Z' to 'a'..'z'; every other byte as it is (UTF-8's bytes beyond ASCII included).
constexpr char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether `a` and `b` are equal with ASCII letters in either case.
bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b);

}  // namespace destimer
