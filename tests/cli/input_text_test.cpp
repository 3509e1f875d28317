// Decoding the input: byte-order marks, UTF-16 of either order, and parts cut anywhere.
#include "cli/input_text.h"

#include <gtest/gtest.h>

#include <string>

namespace destimer::cli {
namespace {

using namespace std::string_literals;

// One decoding row; bytes are built with the s literal where they hold \0, so embedded NUL bytes
// count toward the length.
struct DecodeCase {
  const char* name;
  std::string bytes;
  // This is the full expected output after Finish, including any bytes the decoder held back.
  std::string text;  // UTF-8
};

// gtest prints the row's name instead of dumping raw bytes.
void PrintTo(const DecodeCase& row, std::ostream* os) { *os << row.name; }

// A single Decode then Finish. Finish must release held bytes, as the cut-mark and odd-byte rows
// show: "\xEF\xBB" comes out unchanged.
std::string DecodeWhole(const std::string& bytes) {
  TextDecoder decoder;
  std::string text;
  decoder.Decode(bytes, text);
  decoder.Finish(text);
  return text;
}

// Feeding one byte at a time cuts every mark, UTF-16 unit and surrogate pair at each possible
// place. Each Decode appends to text, and the result must equal the whole-input decoding.
std::string DecodeByteByByte(const std::string& bytes) {
  TextDecoder decoder;
  std::string text;
  for (char byte : bytes) decoder.Decode(std::string_view(&byte, 1), text);
  decoder.Finish(text);
  return text;
}

// Every DecodeCase runs through both InOnePart and OneByteAtATime.
class Decoding : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Decoding, InOnePart) { EXPECT_EQ(DecodeWhole(GetParam().bytes), GetParam().text); }

TEST_P(Decoding, OneByteAtATime) { EXPECT_EQ(DecodeByteByByte(GetParam().bytes), GetParam().text); }

// UTF-16 units written out by hand: "Oceľ" is O c e U+013E, "°" is U+00B0, U+1F600 is the pair
// D83D DE00, whose UTF-8 is F0 9F 98 80.
const DecodeCase decodeCases[] = {
    {"EmptyStaysEmpty", "", ""},
    {"PlainBytesPassAsTheyAre", "density 0 20\n", "density 0 20\n"},
    {"Utf8MarkGoes", "\xEF\xBB\xBF#a\n", "#a\n"},
    {"Utf8MarkAloneGivesNothing", "\xEF\xBB\xBF", ""},
    {"OnlyTheFirstUtf8MarkGoes", "\xEF\xBB\xBF\xEF\xBB\xBFx", "\xEF\xBB\xBFx"},
    {"MarkLaterInTheInputStays", "x\xEF\xBB\xBF", "x\xEF\xBB\xBF"},
    {"StartOfAMarkThatIsNotOneStays", "\xEF\xBBx", "\xEF\xBBx"},
    {"CutMarkAtTheEndStays", "\xEF\xBB", "\xEF\xBB"},
    {"LoneFfStays", "\xFF", "\xFF"},
    {"Utf16LittleEndian",
     "\xFF\xFE"
     "a\0;\0"
     "1\0\r\0\n\0"s,
     "a;1\r\n"},
    {"Utf16BigEndian",
     "\xFE\xFF"
     "\0a\0;\0"
     "1\0\r\0\n"s,
     "a;1\r\n"},
    {"Utf16LittleEndianTwoByteCharacters", "\xFF\xFEO\0c\0e\0\x3E\x01\xB0\0"s,
     "Oce\xC4\xBE\xC2\xB0"},
    {"Utf16BigEndianThreeByteCharacter", "\xFE\xFF\x20\xAC"s, "\xE2\x82\xAC"},
    {"Utf16SurrogatePair", "\xFF\xFE\x3D\xD8\x00\xDE"s, "\xF0\x9F\x98\x80"},
    {"Utf16NulStaysANul",
     "\xFF\xFE"
     "a\0\0\0"s,
     "a\0"s},
    {"Utf16LoneHighSurrogateThenText",
     "\xFF\xFE\x3D\xD8"
     "a\0"s,
     "\xED\xA0\xBD"
     "a"},
    {"Utf16LoneHighSurrogateAtTheEnd", "\xFF\xFE\x3D\xD8"s, "\xED\xA0\xBD"},
    {"Utf16LoneLowSurrogate", "\xFF\xFE\x00\xDE"s, "\xED\xB8\x80"},
    {"Utf16OddByteAtTheEnd",
     "\xFF\xFE"
     "a\0b"s,
     "a\xFF"},
    {"Utf16MarkLaterStaysAsACharacter", "\xFF\xFE\xFF\xFE"s, "\xEF\xBB\xBF"},
    // The ends of the lengths and of the surrogate ranges (see text_test.cpp for the bytes).
    {"Utf16LastTwoByteCharacter", "\xFF\xFE\xFF\x07"s, "\xDF\xBF"},
    {"Utf16FirstThreeByteCharacter", "\xFE\xFF\x08\x00"s, "\xE0\xA0\x80"},
    {"Utf16LastBeforeTheSurrogates", "\xFF\xFE\xFF\xD7\x00\xDC"s, "\xED\x9F\xBF\xED\xB0\x80"},
    {"Utf16FirstHighLastLow", "\xFF\xFE\x00\xD8\xFF\xDF"s, "\xF0\x90\x8F\xBF"},
    {"Utf16LastHighFirstLow", "\xFE\xFF\xDB\xFF\xDC\x00"s, "\xF4\x8F\xB0\x80"},
    {"Utf16HighThenFirstAfterTheLows", "\xFF\xFE\xFF\xDB\x00\xE0"s, "\xED\xAF\xBF\xEE\x80\x80"},
    {"Utf16HighThenHigh", "\xFF\xFE\xFF\xDB\x00\xD8"s, "\xED\xAF\xBF\xED\xA0\x80"},
};
// Test names come from the row names, so each must be unique and made only of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Input, Decoding, ::testing::ValuesIn(decodeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Echoed texts: what a terminal would act on comes out as an escape, written out by hand here.
struct ShownCase {
  // The name is used as the test name.
  const char* name;
  std::string text;
  std::string shown;
};

// Prints the row name rather than terminal-acting text.
void PrintTo(const ShownCase& row, std::ostream* os) { *os << row.name; }

class ShownText : public ::testing::TestWithParam<ShownCase> {};

// Shown takes UTF-8 and returns it with only the acting characters escaped.
TEST_P(ShownText, EscapesWhatWouldAct) { EXPECT_EQ(Shown(GetParam().text), GetParam().shown); }

const ShownCase shownCases[] = {
    {"PlainStays", "densty", "densty"},
    {"SlovakLettersStay", "Oce\xC4\xBE \xC4\x8D", "Oce\xC4\xBE \xC4\x8D"},
    {"NonBmpStays", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
    {"Escape", "\x1B[2J", "\\x1B[2J"},
    {"TabAndDelete", "a\tb\x7F", "a\\x09b\\x7F"},
    {"FirstC1", "\xC2\x80", "\\u0080"},
    {"ControlSequenceIntroducer",
     "\xC2\x9B"
     "2J",
     "\\u009B2J"},
    {"LastC1", "\xC2\x9F", "\\u009F"},
    {"FirstPrintableAfterC1", "\xC2\xA0", "\xC2\xA0"},
    {"RightToLeftOverride",
     "\xE2\x80\xAE"
     "abc",
     "\\u202Eabc"},
    {"LeftToRightEmbedding", "\xE2\x80\xAA", "\\u202A"},
    {"IsolateMarks", "\xE2\x81\xA6\xE2\x81\xA9", "\\u2066\\u2069"},
    {"ArabicLetterMark", "\xD8\x9C", "\\u061C"},
    {"DirectionMarks", "\xE2\x80\x8E\xE2\x80\x8F", "\\u200E\\u200F"},
    {"NextToTheMarksStays", "\xE2\x80\x8D\xE2\x80\xAF", "\xE2\x80\x8D\xE2\x80\xAF"},
    {"BytesThatAreNotUtf8", "a\xFF\xC3", "a\\xFF\\xC3"},
    {"OverlongSlash", "\xC0\xAF", "\\xC0\\xAF"},
    {"Surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
};
// Names come from the row names, like the Input suite.
INSTANTIATE_TEST_SUITE_P(Echo, ShownText, ::testing::ValuesIn(shownCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace destimer::cli
