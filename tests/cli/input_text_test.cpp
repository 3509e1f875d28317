// Decoding the input: byte-order marks, UTF-16 of either order, and parts cut anywhere.
#include <gtest/gtest.h>

#include <string>

#include "cli/input_text.h"

namespace destimer::cli {
namespace {

using namespace std::string_literals;

struct DecodeCase {
  const char* name;
  std::string bytes;
  std::string text;  // UTF-8
};

void PrintTo(const DecodeCase& row, std::ostream* os) { *os << row.name; }

std::string DecodeWhole(const std::string& bytes) {
  TextDecoder decoder;
  std::string text;
  decoder.Decode(bytes, text);
  decoder.Finish(text);
  return text;
}

std::string DecodeByteByByte(const std::string& bytes) {
  TextDecoder decoder;
  std::string text;
  for (char byte : bytes) decoder.Decode(std::string_view(&byte, 1), text);
  decoder.Finish(text);
  return text;
}

class Decoding : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Decoding, InOnePart) { EXPECT_EQ(DecodeWhole(GetParam().bytes), GetParam().text); }

TEST_P(Decoding, OneByteAtATime) {
  EXPECT_EQ(DecodeByteByByte(GetParam().bytes), GetParam().text);
}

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
    {"Utf16LittleEndian", "\xFF\xFE" "a\0;\0""1\0\r\0\n\0"s, "a;1\r\n"},
    {"Utf16BigEndian", "\xFE\xFF" "\0a\0;\0""1\0\r\0\n"s, "a;1\r\n"},
    {"Utf16LittleEndianTwoByteCharacters", "\xFF\xFEO\0c\0e\0\x3E\x01\xB0\0"s,
     "Oce\xC4\xBE\xC2\xB0"},
    {"Utf16BigEndianThreeByteCharacter", "\xFE\xFF\x20\xAC"s, "\xE2\x82\xAC"},
    {"Utf16SurrogatePair", "\xFF\xFE\x3D\xD8\x00\xDE"s, "\xF0\x9F\x98\x80"},
    {"Utf16NulStaysANul", "\xFF\xFE" "a\0\0\0"s, "a\0"s},
    {"Utf16LoneHighSurrogateThenText", "\xFF\xFE\x3D\xD8" "a\0"s, "\xED\xA0\xBD" "a"},
    {"Utf16LoneHighSurrogateAtTheEnd", "\xFF\xFE\x3D\xD8"s, "\xED\xA0\xBD"},
    {"Utf16LoneLowSurrogate", "\xFF\xFE\x00\xDE"s, "\xED\xB8\x80"},
    {"Utf16OddByteAtTheEnd", "\xFF\xFE" "a\0b"s, "a\xFF"},
    {"Utf16MarkLaterStaysAsACharacter", "\xFF\xFE\xFF\xFE"s, "\xEF\xBB\xBF"},
};
INSTANTIATE_TEST_SUITE_P(Input, Decoding, ::testing::ValuesIn(decodeCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace destimer::cli
