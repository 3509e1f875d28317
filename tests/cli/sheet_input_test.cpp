// A spreadsheet's bytes and cells as the batch reader takes them: Windows-1250, an encoding asked
// for, cells padded or grouped by thousands, a spreadsheet's columns, the header row.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/batch.h"
#include "cli/input_text.h"
#include "cli/sheet.h"
#include "cli/windows1250.h"

namespace destimer::cli {
namespace {

using namespace std::string_literals;

// The bytes 0x80..0xFF in Microsoft's table of code page 1250 (as Python's cp1250 codec gives
// them), the five undefined ones as U+FFFD.
const std::string HighHalfInUtf8 =
    "€\uFFFD‚\uFFFD„…†‡\uFFFD‰Š‹ŚŤŽŹ\uFFFD‘’“”•–—\uFFFD™š›śťžź\u00A0ˇ˘Ł¤Ą¦§¨©Ş«¬\u00AD®Ż°±˛ł´µ¶·¸ąş"
    "»Ľ˝ľż"
    "ŔÁÂĂÄĹĆÇČÉĘËĚÍÎĎĐŃŇÓÔŐÖ×ŘŮÚŰÜÝŢßŕáâăäĺćçčéęëěíîďđńňóôőö÷řůúűüýţ˙";

// The input is the 13 ASCII bytes of "Teplota 20 C;" followed by every byte from 0x80 to 0xFF in
// order. AppendWindows1250 returns the offset of the first byte it cannot map, which here is 13 +
// 1, since offset 13 holds 0x80. The text still gets every byte converted, so one call both
// appends the whole line and reports where it first went wrong.
TEST(Windows1250, ConvertsEveryByteAsTheCodePageSays) {
  std::string bytes = "Teplota 20 C;";
  for (int byte = 0x80; byte <= 0xFF; ++byte) bytes += static_cast<char>(byte);
  std::string text;
  EXPECT_EQ(AppendWindows1250(bytes, text), 13u + 1);  // 0x81, the first undefined byte
  EXPECT_EQ(text, "Teplota 20 C;" + HighHalfInUtf8);
}

// When every byte maps, the returned offset is std::string::npos, so a caller tells a fully
// defined line by comparing the result with npos.
TEST(Windows1250, SlovakTextHasNoUndefinedByte) {
  std::string text;
  EXPECT_EQ(AppendWindows1250("\xC8\xED\x74\x61nie %;Teplota \xB0\x43;Oce\xBE", text),
            std::string::npos);
  EXPECT_EQ(text, "Čítanie %;Teplota °C;Oceľ");
}

// One row of the parameterised decoder test: the encoding asked for, the raw input bytes, and the
// UTF-8 text expected once Decode and Finish have both run.
struct DecoderCase {
  const char* name;
  InputEncoding encoding;
  std::string bytes;
  std::string text;
};

// gtest calls this PrintTo to show a failing parameter, so a failure names the row instead of
// dumping its raw bytes.
void PrintTo(const DecoderCase& row, std::ostream* os) { *os << row.name; }

class AskedEncoding : public ::testing::TestWithParam<DecoderCase> {};

// The text is compared only after Finish, so the check covers output from both calls, including
// whatever the decoder emits for input that ends mid-character.
TEST_P(AskedEncoding, DecodesAsAsked) {
  TextDecoder decoder(GetParam().encoding);
  std::string text;
  decoder.Decode(GetParam().bytes, text);
  decoder.Finish(text);
  EXPECT_EQ(text, GetParam().text);
}

// The s suffix makes std::string literals that keep embedded NUL bytes, which a plain char pointer
// would cut at the first zero; the UTF-16 rows depend on this. Without a mark, "4\0" reads low
// byte first as '4'. With the "\xFE\xFF" mark, "\0a" reads high byte first as 'a'. Windows-1250
// input comes back byte for byte, with a UTF-8 mark kept, so the line reader does the conversion.
const DecoderCase decoderCases[] = {
    {"Utf16WithoutAMarkIsLittleEndian", InputEncoding::utf16, "4\0\t\0\x0C\x01\n\0"s, "4\tČ\n"},
    {"Utf16MarkGivesTheByteOrder", InputEncoding::utf16, "\xFE\xFF\0a\x01\x0C"s, "aČ"},
    {"Utf16OddByteAtTheEnd", InputEncoding::utf16, "a\0b"s, "a\xFF"},
    {"Utf8DropsItsMark", InputEncoding::utf8, "\xEF\xBB\xBFx", "x"},
    {"Utf8TakesNoUtf16Mark", InputEncoding::utf8, "\xFF\xFEx", "\xFF\xFEx"},
    {"Windows1250KeepsEveryByteForTheReader", InputEncoding::windows1250, "\xEF\xBB\xBF\xE8",
     "\xEF\xBB\xBF\xE8"},
};
// The lambda names each instance after its row, so a test reads as, for example,
// Decoder/AskedEncoding.DecodesAsAsked/Utf8DropsItsMark.
INSTANTIATE_TEST_SUITE_P(Decoder, AskedEncoding, ::testing::ValuesIn(decoderCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Only the hyphenated spellings are accepted, and they are matched here in lower, upper and mixed
// case. Aliases such as "cp1250" or "utf8" give std::nullopt.
TEST(AskedEncoding, NamesAreThoseOfTheOption) {
  EXPECT_EQ(InputEncodingNamed("utf-8"), InputEncoding::utf8);
  EXPECT_EQ(InputEncodingNamed("UTF-16"), InputEncoding::utf16);
  EXPECT_EQ(InputEncodingNamed("Windows-1250"), InputEncoding::windows1250);
  EXPECT_EQ(InputEncodingNamed("cp1250"), std::nullopt);
  EXPECT_EQ(InputEncodingNamed("utf8"), std::nullopt);
}

struct CellCase {
  const char* name;
  std::string cell;
  std::string cleaned;
};

void PrintTo(const CellCase& row, std::ostream* os) { *os << row.name; }

class Cleaning : public ::testing::TestWithParam<CellCase> {};

// store is reserved to the cell's size and checked not to exceed it afterwards. This shows
// cleaning only drops padding and group separators and never lengthens the text.
TEST_P(Cleaning, GivesTheCellsText) {
  std::string store;
  store.reserve(GetParam().cell.size());
  EXPECT_EQ(CleanCell(GetParam().cell, store), GetParam().cleaned);
  EXPECT_LE(store.size(), GetParam().cell.size());
}

// Traced rules: blanks, tabs, no-break and narrow no-break spaces are trimmed at both ends, and a
// cell of padding alone becomes empty. Inside a number, a no-break, narrow no-break or thin space
// is removed only with a digit before it and exactly three digits after it, so "1 250,0" with a
// no-break space becomes "1250,0". Two or four digits after, a letter before, or an ordinary blank
// leave the cell as it is.
const CellCase cellCases[] = {
    {"Plain", "45,55", "45,55"},
    {"TrailingBlank", "45,55 ", "45,55"},
    {"BlanksAndTabsAround", " \t45,55\t ", "45,55"},
    {"NoBreakSpacesAround",
     "\xC2\xA0"
     "45,55\xC2\xA0\xC2\xA0",
     "45,55"},
    {"NarrowNoBreakSpaceAround",
     "\xE2\x80\xAF"
     "45,55",
     "45,55"},
    {"OnlyPadding", " \xC2\xA0 ", ""},
    {"NoBreakSpaceGroupsThousands",
     "1\xC2\xA0"
     "250,0",
     "1250,0"},
    {"NarrowNoBreakSpaceGroupsThousands",
     "1\xE2\x80\xAF"
     "250\xE2\x80\xAF"
     "000",
     "1250000"},
    {"ThinSpaceGroupsThousands",
     "-12\xE2\x80\x89"
     "345.5",
     "-12345.5"},
    {"GroupBeforeAnExponent",
     "1\xC2\xA0"
     "000e3",
     "1000e3"},
    {"PlainBlankIsNoGrouping", "1 250,0", "1 250,0"},
    {"TwoDigitsAreNoGroup",
     "12\xC2\xA0"
     "34",
     "12\xC2\xA0"
     "34"},
    {"FourDigitsAreNoGroup",
     "1\xC2\xA0"
     "2500",
     "1\xC2\xA0"
     "2500"},
    {"NoDigitBefore",
     "a\xC2\xA0"
     "250",
     "a\xC2\xA0"
     "250"},
    {"BetweenWords", "Kontrolný\xC2\xA0vzorok", "Kontrolný\xC2\xA0vzorok"},
};
INSTANTIATE_TEST_SUITE_P(Cells, Cleaning, ::testing::ValuesIn(cellCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct RowCase {
  const char* name;
  std::string line;
  std::vector<std::string> cells;
};

void PrintTo(const RowCase& row, std::ostream* os) { *os << row.name; }

class SpreadsheetRow : public ::testing::TestWithParam<RowCase> {};

// SheetCells splits one line into cells. Each case compares the whole vector, so the number of
// cells matters as much as their text.
TEST_P(SpreadsheetRow, GivesItsCells) { EXPECT_EQ(SheetCells(GetParam().line), GetParam().cells); }

// Traced rules: ';' and tab separate cells, and blanks around a cell are trimmed. Empty cells
// inside the line are kept, while trailing empty cells are dropped. Quotes protect separators, and
// a doubled quote inside them stands for one quote. Only in a line like "density  40 20", with no
// semicolon, do blanks separate, and a run of them counts once. An empty line gives no cells.
const RowCase rowCases[] = {
    {"Semicolons", "Hruškovica;45,55;17,5", {"Hruškovica", "45,55", "17,5"}},
    {"EmptyCellsCount", ";45,55;;17,5", {"", "45,55", "", "17,5"}},
    {"BlanksBelongToTheirCell", "Kontrolný vzorok ;50;30", {"Kontrolný vzorok", "50", "30"}},
    {"Tabs", "50\t30", {"50", "30"}},
    {"PaddingEmptiesAreDropped", "50;30;;;", {"50", "30"}},
    {"QuotedSeparator", R"("a;b";"say ""x""";1)", {"a;b", "say \"x\"", "1"}},
    {"QuotedAndPadded", R"(  "45,55 " ;17,5)", {"45,55", "17,5"}},
    {"BlanksAloneSeparate", "density  40 20", {"density", "40", "20"}},
    {"Blank", "", {}},
};
INSTANTIATE_TEST_SUITE_P(Rows, SpreadsheetRow, ::testing::ValuesIn(rowCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct HeaderCase {
  const char* name;
  std::string line;
  // command and fields hold the option texts; an empty string means the option was not given.
  std::string command;  // --command, or empty
  std::string fields;   // --fields, or empty
  bool header;
};

void PrintTo(const HeaderCase& row, std::ostream* os) { *os << row.name; }

class HeaderRow : public ::testing::TestWithParam<HeaderCase> {};

// The options are set before the guess because they change it: with --fields, only the picked
// cells are examined.
TEST_P(HeaderRow, IsKnown) {
  const HeaderCase& row = GetParam();
  SheetChoices sheet;
  if (!row.command.empty()) {
    ASSERT_EQ(SetSheetCommand(sheet, row.command), std::nullopt);
  }
  if (!row.fields.empty()) {
    ASSERT_EQ(SetSheetFields(sheet, row.fields), std::nullopt);
  }
  EXPECT_EQ(LooksLikeHeader(row.line, sheet), row.header);
}

// Traced: with no options, a first cell that is a command, a page alias or "oiml" marks a data
// row, and so does a mistyped command followed by numbers. A reading with a no-break space
// grouping thousands still counts as a number. In NumberOutsideThePickedCells, the "7" of "Vzorka
// 7" sits in cell 1 while fields 2,3 pick only titles, so the row is a header. ";;" has no word
// and is not a header.
const HeaderCase headerCases[] = {
    {"SlovakHeader", "Príkaz;Čítanie %;Teplota °C", "", "", true},
    {"CommandRow", "alcoholmeter;45,55;17,5", "", "", false},
    {"PageAliasRow", "1b-2;45,55;17,5", "", "", false},
    {"OimlRow", "oiml;VIIIa;40;20", "", "", false},
    {"MistypedCommandWithNumbers", "alkoholmeter;45,55;17,5", "", "", false},
    {"OneTitle", "Merania", "", "", true},
    {"TitlesOverReadings", "Čítanie %;Teplota °C", "alcoholmeter", "", true},
    {"ReadingsAlone", "45,55;17,5", "alcoholmeter", "", false},
    {"AReadingWithAGroupedThousand",
     "1\xC2\xA0"
     "000;17,5",
     "1A-1", "", false},
    {"PickedTitles", "Vzorka;Čítanie %;Teplota °C", "alcoholmeter", "2,3", true},
    {"PickedReadings", "Hruškovica;45,55;17,5", "alcoholmeter", "2,3", false},
    {"NumberOutsideThePickedCells", "Vzorka 7;Čítanie;Teplota", "alcoholmeter", "2,3", true},
    {"NoWords", ";;", "", "", false},
};
INSTANTIATE_TEST_SUITE_P(Headers, HeaderRow, ::testing::ValuesIn(headerCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Both setters return std::nullopt on success and a message otherwise. "oiml" alone, or with class
// "XIII", is refused, while "OIML viiib" is stored as its two words, as typed. For fields: "0" is
// refused, so cells are counted from 1. An empty list, dangling commas, ';' and letters are
// refused. 999 is accepted and 1000 refused; seven numbers in any order are accepted and eight
// refused.
TEST(SheetOptions, RefuseWhatNamesNoCommandOrCell) {
  SheetChoices sheet;
  EXPECT_NE(SetSheetCommand(sheet, "alkoholmeter"), std::nullopt);
  EXPECT_NE(SetSheetCommand(sheet, "oiml"), std::nullopt);
  EXPECT_NE(SetSheetCommand(sheet, "oiml XIII"), std::nullopt);
  EXPECT_EQ(SetSheetCommand(sheet, "OIML viiib"), std::nullopt);
  EXPECT_EQ(sheet.command, (std::vector<std::string>{"OIML", "viiib"}));
  for (const char* bad : {"", "0", "2,", ",2", "2;3", "x", "1000", "1,2,3,4,5,6,7,8"}) {
    EXPECT_NE(SetSheetFields(sheet, bad), std::nullopt) << bad;
  }
  EXPECT_EQ(SetSheetFields(sheet, "3,1,2,4,5,6,999"), std::nullopt);
  EXPECT_EQ(sheet.fields, (std::vector<std::size_t>{3, 1, 2, 4, 5, 6, 999}));
}

// The reader's places: the first non-blank line that is no comment looked at as a header, and
// the encoding guessed from the first line beyond ASCII.
TEST(SheetReader, FindsTheHeaderAndGuessesTheEncoding) {
  // The input has a comment line with a byte that is not UTF-8, a blank line, a header and a data
  // row, all ending in "\r\n". The texts come back without the "\r". The comment line itself comes
  // back converted, so the switch to Windows-1250 covers the line that caused it.
  std::istringstream in("# Mera\xE8ky\r\n\r\nVzorka;\xC8\xEDtanie;Teplota\r\nA;45,55;17,5\r\n");
  std::ostringstream notes;
  Choices choices;
  LineReader reader(in, choices, &notes);
  std::vector<std::string> texts;
  std::vector<LinePlace> places;
  // Place is read right after each Next because it describes the line just returned; number counts
  // from 1, so the header on the third line is 3.
  while (const auto line = reader.Next()) {
    texts.emplace_back(line->text);
    places.push_back(reader.Place());
  }
  EXPECT_EQ(texts,
            (std::vector<std::string>{"# Meračky", "", "Vzorka;Čítanie;Teplota", "A;45,55;17,5"}));
  ASSERT_EQ(places.size(), 4u);
  EXPECT_EQ(places[2].number, 3u);
  EXPECT_TRUE(places[2].header);
  EXPECT_FALSE(places[3].header);
  EXPECT_FALSE(places[3].firstData);
  // Both notes go to the stream given to LineReader, each prefixed with the program name. The
  // header note also says which encoding the header was read in.
  EXPECT_EQ(notes.str(),
            "destimer-calc: line 1 is not UTF-8 text: the input is read as Windows-1250 from "
            "there on (--encoding chooses)\n"
            "destimer-calc: line 3 taken for a header, not calculated (read as Windows-1250)\n");
}

}  // namespace
}  // namespace destimer::cli
