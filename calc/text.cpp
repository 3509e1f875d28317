/*
 * Converts between UTF-8 and UTF-16 by hand, and compares ASCII text without regard to case.
 * Utf8FromUtf16 joins each surrogate pair into one code point and hands it to AppendUtf8;
 * Utf16FromUtf8 takes a byte count from each lead byte, gathers six bits from each following byte,
 * and splits code points above 0xFFFF back into pairs.
 */
#include "calc/text.h"

#include <algorithm>

namespace destimer {
namespace {

constexpr bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
constexpr bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

void AppendUtf8(char32_t c, std::string& text) {
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += static_cast<char>(0xC0 | (c >> 6));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    text += static_cast<char>(0xE0 | (c >> 12));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (c >> 18));
    text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string Utf8FromUtf16(std::u16string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    // A surrogate without its partner is encoded on its own as three bytes.
    if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      // D83D DE00: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    }
    AppendUtf8(c, bytes);
  }
  return bytes;
}

std::u16string Utf16FromUtf8(std::string_view bytes) {
  std::u16string text;
  text.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    // Any byte from 0x80 to 0xDF counts as a two-byte lead.
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // Keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    // A sequence cut short by the end of the text keeps only the bits it has.
    for (std::size_t k = 1; k < length && i + k < bytes.size(); ++k)
      c = (c << 6) | (static_cast<unsigned char>(bytes[i + k]) & 0x3F);
    i += length;
    if (c >= 0x10000) {
      // 0xD7C0 is 0xD800 - (0x10000 >> 10): the high half without subtracting 0x10000 first.
      text += static_cast<char16_t>((c >> 10) + 0xD7C0);
      text += static_cast<char16_t>((c & 0x3FF) + 0xDC00);
    } else {
      text += static_cast<char16_t>(c);
    }
  }
  return text;
}

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
  // Both sides are lowered byte by byte; texts of different lengths compare unequal.
  return std::ranges::equal(a, b, {}, AsciiLower, AsciiLower);
}

}  // namespace destimer
