// UTF-16 <-> UTF-8 at the front ends' boundaries and the ASCII-only case fold of names. Every
// expected byte sequence is written out by hand from the UTF-8 encoding rules (and, for the lone
// surrogates, the same three-byte pattern applied to the surrogate's own code point).
#include "calc/text.h"

#include <gtest/gtest.h>

#include <string>

namespace destimer {
namespace {

// Converts `utf16` to UTF-8, checks the bytes, and converts them back.
void ExpectRoundTrip(const std::u16string& utf16, const std::string& utf8) {
  const std::string bytes = Utf8FromUtf16(utf16);
  EXPECT_EQ(bytes, utf8);
  EXPECT_EQ(Utf16FromUtf8(bytes), utf16);
}

TEST(Utf8FromUtf16, RoundTripsAscii) {
  ExpectRoundTrip(u"", "");
  ExpectRoundTrip(u"density 1A-1, 40.5 %", "density 1A-1, 40.5 %");
}

TEST(Utf8FromUtf16, RoundTripsSlovakLetters) {
  // U+010D c with caron: 110 00100, 10 001101.
  ExpectRoundTrip(u"\u010D", "\xC4\x8D");
  // U+00F4 o with circumflex: 110 00011, 10 110100.
  ExpectRoundTrip(u"\u00F4", "\xC3\xB4");
  // U+010C capital C with caron.
  ExpectRoundTrip(u"\u010C", "\xC4\x8C");
  // "Oceľ": U+013E l with caron is C4 BE.
  ExpectRoundTrip(u"Oce\u013E", "Oce\xC4\xBE");
  // "°C": U+00B0 is C2 B0.
  ExpectRoundTrip(u"\u00B0C",
                  "\xC2\xB0"
                  "C");
}

TEST(Utf8FromUtf16, RoundTripsACharacterBeyondTheBasicPlane) {
  // U+1F600 is the pair D83D DE00 in UTF-16 and 11110 000, 10 011111, 10 011000, 10 000000.
  const std::u16string pair = {char16_t{0xD83D}, char16_t{0xDE00}};
  ExpectRoundTrip(pair, "\xF0\x9F\x98\x80");
  // U+10FFFF, the last code point: DBFF DFFF; F4 8F BF BF.
  ExpectRoundTrip(std::u16string{char16_t{0xDBFF}, char16_t{0xDFFF}}, "\xF4\x8F\xBF\xBF");
  // U+10000, the first beyond the plane: D800 DC00; F0 90 80 80.
  ExpectRoundTrip(std::u16string{char16_t{0xD800}, char16_t{0xDC00}}, "\xF0\x90\x80\x80");
  // Between other characters.
  ExpectRoundTrip(std::u16string{u'a', char16_t{0xD83D}, char16_t{0xDE00}, u'b'},
                  "a\xF0\x9F\x98\x80"
                  "b");
}

TEST(Utf8FromUtf16, KeepsALoneHighSurrogate) {
  // U+D800: 1110 1101, 10 100000, 10 000000.
  ExpectRoundTrip(std::u16string{char16_t{0xD800}}, "\xED\xA0\x80");
  // Followed by something that is not a low half, and at the very end.
  ExpectRoundTrip(std::u16string{char16_t{0xD83D}, u'x'},
                  "\xED\xA0\xBD"
                  "x");
  ExpectRoundTrip(std::u16string{u'x', char16_t{0xDBFF}}, "x\xED\xAF\xBF");
}

TEST(Utf8FromUtf16, KeepsALoneLowSurrogate) {
  // U+DC00: ED B0 80.
  ExpectRoundTrip(std::u16string{char16_t{0xDC00}}, "\xED\xB0\x80");
  // A low half before a high half is no pair: two lone halves.
  ExpectRoundTrip(std::u16string{char16_t{0xDE00}, char16_t{0xD83D}}, "\xED\xB8\x80\xED\xA0\xBD");
}

// The ends of each UTF-8 length and of the surrogate ranges, written out from the encoding rules:
// U+07FF 110 11111, 10 111111; U+0800 1110 0000, 10 100000, 10 000000; a high half D800..DBFF
// and a low half DC00..DFFF make 0x10000 + (high - D800) * 0x400 + (low - DC00).
struct BoundaryCase {
  const char* name;
  std::u16string utf16;
  std::string utf8;
};

TEST(Utf8FromUtf16, RoundTripsTheEndsOfEachLengthAndOfTheSurrogateRanges) {
  const BoundaryCase cases[] = {
      {"last one-byte", u"\u007F", "\x7F"},
      {"first two-byte", u"\u0080", "\xC2\x80"},
      {"last two-byte", u"\u07FF", "\xDF\xBF"},
      {"first three-byte", u"\u0800", "\xE0\xA0\x80"},
      {"last before the surrogates", u"\uD7FF", "\xED\x9F\xBF"},
      {"first after the surrogates", u"\uE000", "\xEE\x80\x80"},
      {"last three-byte", u"\uFFFF", "\xEF\xBF\xBF"},
      // U+103FF and U+10FC00: the first high half with the last low half and the other way.
      {"first high, last low", {char16_t{0xD800}, char16_t{0xDFFF}}, "\xF0\x90\x8F\xBF"},
      {"last high, first low", {char16_t{0xDBFF}, char16_t{0xDC00}}, "\xF4\x8F\xB0\x80"},
      // Just outside the ranges no pair forms: two characters, or a lone half and a character.
      {"before the high halves", {char16_t{0xD7FF}, char16_t{0xDC00}}, "\xED\x9F\xBF\xED\xB0\x80"},
      {"after the low halves", {char16_t{0xDBFF}, char16_t{0xE000}}, "\xED\xAF\xBF\xEE\x80\x80"},
      {"two high halves", {char16_t{0xDBFF}, char16_t{0xD800}}, "\xED\xAF\xBF\xED\xA0\x80"},
      {"a low half first", {char16_t{0xDFFF}, char16_t{0xDC00}}, "\xED\xBF\xBF\xED\xB0\x80"},
  };
  for (const BoundaryCase& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectRoundTrip(c.utf16, c.utf8);
  }
}

TEST(EqualIgnoringAsciiCase, FoldsAsciiLetters) {
  EXPECT_TRUE(EqualIgnoringAsciiCase("VIIIb", "viiib"));
  EXPECT_TRUE(EqualIgnoringAsciiCase("Water-Density", "wATER-dENSITY"));
  EXPECT_TRUE(EqualIgnoringAsciiCase("", ""));
  EXPECT_FALSE(EqualIgnoringAsciiCase("density", "densitz"));
  // '@' and '`' sit next to 'A' and 'a'; '[' and '{' next to 'Z' and 'z': no letters, no fold.
  EXPECT_FALSE(EqualIgnoringAsciiCase("@", "`"));
  EXPECT_FALSE(EqualIgnoringAsciiCase("[", "{"));
}

TEST(EqualIgnoringAsciiCase, DoesNotFoldLettersBeyondAscii) {
  // "Č" (C4 8C) and "č" (C4 8D) are different names.
  EXPECT_FALSE(EqualIgnoringAsciiCase("\xC4\x8C", "\xC4\x8D"));
  EXPECT_TRUE(EqualIgnoringAsciiCase("\xC4\x8D", "\xC4\x8D"));
  EXPECT_FALSE(EqualIgnoringAsciiCase("O\xC4\xBD", "o\xC4\xBE"));  // "OĽ" and "oľ"
}

TEST(EqualIgnoringAsciiCase, NeedsTheSameLength) {
  EXPECT_FALSE(EqualIgnoringAsciiCase("density", "densit"));
  EXPECT_FALSE(EqualIgnoringAsciiCase("densit", "DENSITY"));
  EXPECT_FALSE(EqualIgnoringAsciiCase("", "a"));
}

TEST(AsciiLower, LowersOnlyAsciiCapitals) {
  EXPECT_EQ(AsciiLower('A'), 'a');
  EXPECT_EQ(AsciiLower('Z'), 'z');
  EXPECT_EQ(AsciiLower('a'), 'a');
  EXPECT_EQ(AsciiLower('@'), '@');
  EXPECT_EQ(AsciiLower('['), '[');
  EXPECT_EQ(AsciiLower('\xC4'), '\xC4');
}

}  // namespace
}  // namespace destimer
