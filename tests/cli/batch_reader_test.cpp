// The batch reader called directly: line splitting, fields, which lines are answered and how.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <vector>

#include "cli/batch.h"
#include "cli/input_text.h"

namespace destimer::cli {
namespace {

using namespace std::string_literals;

// One line as the reader gives it, reduced to comparable values: the text copied into a string of
// its own and whether it was cut at MaxLineLength. The defaulted == lets EXPECT_EQ compare whole
// vectors of them.
struct ReadLine {
  std::string text;
  bool tooLong;
  bool operator==(const ReadLine&) const = default;
};

// GoogleTest calls this to show a line in a failure message; PrintToString escapes the text, so
// NUL bytes, CRs and marks stay visible, and a cut line is flagged in front.
void PrintTo(const ReadLine& line, std::ostream* os) {
  *os << (line.tooLong ? "too long: " : "") << ::testing::PrintToString(line.text);
}

// A source that hands out one byte per read, as a slow pipe or a terminal may: every line, mark
// and UTF-16 unit then arrives in pieces.
class TrickleSource : public std::streambuf {
 public:
  // The source owns its bytes, so the get area that underflow points into stays valid for as long
  // as the stream reads.
  explicit TrickleSource(std::string data) : data_(std::move(data)) {}

 protected:
  // Runs each time the get area is used up. While a byte is still unread it returns that byte;
  // otherwise it exposes just the next byte of data_, so every read the reader makes is answered
  // with one byte. It gives eof once next_ reaches the end.
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (next_ == data_.size()) return traits_type::eof();
    // A window of exactly one byte: "a\r\n" takes three underflows, and a CR, a mark or half a
    // UTF-16 unit arrives apart from its neighbour.
    setg(&data_[next_], &data_[next_], &data_[next_] + 1);
    ++next_;
    return traits_type::to_int_type(*gptr());
  }

 private:
  std::string data_;
  std::size_t next_ = 0;
};

// Drains the reader, copying each line's text out before the next call to Next. Every source used
// with it ends cleanly, so ReadFailed must stay false.
std::vector<ReadLine> ReadAll(std::istream& in) {
  LineReader reader(in);
  std::vector<ReadLine> lines;
  while (const auto line = reader.Next()) lines.push_back({std::string(line->text), line->tooLong});
  EXPECT_FALSE(reader.ReadFailed());
  return lines;
}

// Reads all of the input at once from an in-memory stream.
std::vector<ReadLine> ReadAll(const std::string& input) {
  std::istringstream in(input);
  return ReadAll(in);
}

// Reads the same input one byte at a time. Both parameterised tests expect the same lines from it,
// so no result may depend on where the input pauses.
std::vector<ReadLine> ReadTrickled(const std::string& input) {
  TrickleSource source(input);
  std::istream in(&source);
  return ReadAll(in);
}

// Exactly MaxLineLength bytes: the longest line that is still given whole, without tooLong.
const std::string longest(MaxLineLength, 'x');

// One reader case: its input bytes and every line the reader must give for them, in order.
struct ReaderCase {
  const char* name;
  std::string input;
  std::vector<ReadLine> lines;
};

void PrintTo(const ReaderCase& row, std::ostream* os) { *os << row.name; }

// Each case runs through both tests below: once read whole, once read byte by byte.
class LineReading : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(LineReading, GivesTheLines) { EXPECT_EQ(ReadAll(GetParam().input), GetParam().lines); }

TEST_P(LineReading, GivesTheSameLinesReadByteByByte) {
  EXPECT_EQ(ReadTrickled(GetParam().input), GetParam().lines);
}

// Rules the cases pin down. Only one CR before a line end goes, and a CR inside a line stays. A
// UTF-8 mark at the start goes and does not count toward the length. UTF-16 input with its mark is
// given as plain text. A line past the limit is cut to MaxLineLength, marked tooLong, and the rest
// of it up to its newline is dropped. For example, 5 * MaxLineLength + 7 bytes of 'q' give one cut
// line of MaxLineLength 'q's, then "z".
const ReaderCase readerCases[] = {
    {"EmptyInputHasNoLines", "", {}},
    {"LoneNewlineIsOneEmptyLine", "\n", {{"", false}}},
    {"FinalLineWithoutNewlineCounts", "a\nb", {{"a", false}, {"b", false}}},
    {"TrailingCrGoes", "a\r\nb\r", {{"a", false}, {"b", false}}},
    {"OnlyOneTrailingCrGoes", "a\r\r\n", {{"a\r", false}}},
    {"InnerCrStays", "a\rb\n", {{"a\rb", false}}},
    {"NulBytesAreKept", "a\0b\n"s, {{"a\0b"s, false}}},
    {"LongestLine", longest + "\n", {{longest, false}}},
    {"LongestLineWithCr", longest + "\r\nz", {{longest, false}, {"z", false}}},
    {"LongestLineAtTheEnd", longest, {{longest, false}}},
    {"OneByteTooLong", longest + "y\nz\n", {{longest, true}, {"z", false}}},
    {"OneByteTooLongAtTheEnd", longest + "y", {{longest, true}}},
    {"OneByteTooLongWithCr", longest + "y\r\n", {{longest, true}}},
    {"ManyTimesTooLong",
     std::string(5 * MaxLineLength + 7, 'q') + "\nz",
     {{std::string(MaxLineLength, 'q'), true}, {"z", false}}},
    {"LinesAcrossManyBlocks",
     [] {
       // Ten thousand short lines and then a longest line with no newline: together they span many
       // reads, so lines cross block bounds.
       std::string lines;
       for (int i = 0; i < 10'000; ++i) lines += "density 0 20\n";
       return lines + longest;
     }(),
     [] {
       // The expected lines: the same ten thousand texts, then the longest line whole.
       std::vector<ReadLine> lines(10'000, {"density 0 20", false});
       lines.push_back({longest, false});
       return lines;
     }()},
    {"Utf8MarkGoes", "\xEF\xBB\xBF#a\r\nb", {{"#a", false}, {"b", false}}},
    {"Utf8MarkCountsNotTowardsTheLength", "\xEF\xBB\xBF" + longest, {{longest, false}}},
    {"Utf16LittleEndianWithCrLf",
     "\xFF\xFE"
     "a\0\t\0"
     "1\0\r\0\n\0"
     "b\0"s,
     {{"a\t1", false}, {"b", false}}},
    {"Utf16BigEndian",
     "\xFE\xFF"
     "\0a\0\n\0b"s,
     {{"a", false}, {"b", false}}},
};
// Names each instance after its case's name field, so a failure names the rule it broke.
INSTANTIATE_TEST_SUITE_P(Reader, LineReading, ::testing::ValuesIn(readerCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A source that breaks off after some data, as a failing disk or a vanished network file does.
class BrokenSource : public std::streambuf {
 public:
  // The whole data is put in the get area up front, so reads succeed until it is used up, and only
  // then does underflow run.
  explicit BrokenSource(std::string data) : data_(std::move(data)) {
    setg(data_.data(), data_.data(), data_.data() + data_.size());
  }

 protected:
  // The stream catches this exception and sets badbit (it would rethrow only if badbit were in its
  // exceptions mask), so the reader sees a failed read rather than a plain end of file.
  int_type underflow() override { throw std::runtime_error("the disk went away"); }

 private:
  std::string data_;
};

// The whole first line is given. The piece "water-de" that was cut off by the failure is not given
// as a line, and ReadFailed then tells the failure apart from an ordinary end.
TEST(LineReader, ReportsAReadFailureAfterTheLinesItGot) {
  BrokenSource source("density 0 20\nwater-de");
  std::istream in(&source);
  LineReader reader(in);
  const auto first = reader.Next();
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->text, "density 0 20");
  EXPECT_FALSE(reader.Next().has_value());
  EXPECT_TRUE(reader.ReadFailed());
}

// Only the complete line is answered ("998.20"). readFailed is reported on its own, while
// allSucceeded stays true because every line that was answered succeeded.
TEST(RunBatch, AnswersWhatItReadBeforeAReadFailure) {
  BrokenSource source("density 0 20\nwater-de");
  std::istream in(&source);
  std::ostringstream out;
  const BatchSummary summary = RunBatch(in, out);
  EXPECT_EQ(out.str(), "998.20\n");
  EXPECT_TRUE(summary.readFailed);
  EXPECT_TRUE(summary.allSucceeded);
}

// Each answered line writes one line of output, and the comment writes nothing. The single
// rejection makes allSucceeded false, though the reading itself went well.
TEST(RunBatch, OneFailedLineMakesTheBatchFail) {
  std::istringstream in("density 0 20\ndensity 0 99\n# done\n");
  std::ostringstream out;
  const BatchSummary summary = RunBatch(in, out);
  EXPECT_EQ(out.str(), "998.20\nerror: Chybne zadané vstupné údaje\n");
  EXPECT_FALSE(summary.allSucceeded);
  EXPECT_FALSE(summary.readFailed);
}

// One split case: a line and the fields it must give, in order.
struct SplitCase {
  const char* name;
  std::string line;
  std::vector<std::string> fields;
};

void PrintTo(const SplitCase& row, std::ostream* os) { *os << row.name; }

class Splitting : public ::testing::TestWithParam<SplitCase> {};

// The fields come back as views. A field with doubled quotes differs from every substring of the
// line, so the views may point into unquoted; it is kept outside the loop so it outlives them, and
// each field is copied into a string before comparing.
TEST_P(Splitting, GivesTheFields) {
  std::vector<std::string> fields;
  std::string unquoted;
  for (std::string_view field : SplitFields(GetParam().line, unquoted)) fields.emplace_back(field);
  EXPECT_EQ(fields, GetParam().fields);
}

// Any run of blanks, tabs and semicolons counts as one separator, while \v, \f and commas do not
// separate. Quotes group separators into a field and a doubled quote gives one quote. Text after a
// closing quote joins the field, and an empty quoted cell gives no field at all.
const SplitCase splitCases[] = {
    {"Empty", "", {}},
    {"SeparatorsOnly", " \t; ;", {}},
    {"Blanks", "density 0 20", {"density", "0", "20"}},
    {"Tabs", "density\t0\t20", {"density", "0", "20"}},
    {"SemicolonsWithDecimalCommas", "density;0,5;20", {"density", "0,5", "20"}},
    {"MixedRunsCountAsOne", "  density ;\t0,5 ;; 20;;;", {"density", "0,5", "20"}},
    {"OtherWhiteSpaceIsPartOfAField", "density\v0\f20", {"density\v0\f20"}},
    {"QuotedCells", R"("density";"40,5";"20")", {"density", "40,5", "20"}},
    {"QuotedAndPlainCells", R"(density;"40,5";20)", {"density", "40,5", "20"}},
    {"SeparatorsInsideQuotesBelongToTheField", R"("a; b	c" d)", {"a; b\tc", "d"}},
    {"DoubledQuoteIsAQuote", R"("say ""40""";"""";x)", {"say \"40\"", "\"", "x"}},
    {"CommaAfterQuotesIsNoSeparator", R"("1,5","2")", {"1,5,\"2\""}},
    {"EmptyQuotedCellIsNoField", R"("density";"";"40";"";"20";"")", {"density", "40", "20"}},
    {"TextAfterTheClosingQuoteBelongsToTheField", R"("40"5;6)", {"405", "6"}},
    {"QuoteInsideAPlainFieldIsKept", R"(a"b "c)", {"a\"b", "c"}},
    {"UnclosedQuoteRunsToTheEnd", R"("a;b)", {"a;b"}},
    {"LoneQuote", R"(x ")", {"x"}},
};
INSTANTIATE_TEST_SUITE_P(Fields, Splitting, ::testing::ValuesIn(splitCases),
                         [](const auto& info) { return std::string(info.param.name); });

// One answering case: the line, whether the reader cut it, and the exact answer text expected.
struct LineCase {
  const char* name;
  std::string line;
  bool tooLong;
  std::optional<std::string> answer;  // nothing: the line is skipped
};

void PrintTo(const LineCase& row, std::ostream* os) { *os << row.name; }

class Answering : public ::testing::TestWithParam<LineCase> {};

// The line is answered with the default choices. A nullopt outcome means the line was skipped;
// otherwise BatchAnswer gives the text written for it.
TEST_P(Answering, AnswersOrSkips) {
  const LineCase& row = GetParam();
  const std::optional<Answer> outcome = RunBatchLine(LineReader::Line{row.line, row.tooLong});
  std::optional<std::string> answer;
  if (outcome) answer = BatchAnswer(*outcome);
  EXPECT_EQ(answer, row.answer);
}

const LineCase lineCases[] = {
    {"EmptyIsSkipped", "", false, std::nullopt},
    {"BlankIsSkipped", " \t ; ", false, std::nullopt},
    {"CommentIsSkipped", "# density 0 20", false, std::nullopt},
    {"IndentedCommentIsSkipped", " ;\t# note", false, std::nullopt},
    {"CommentInAnotherEncodingIsSkipped", "# Teplota \xe8 \xbe", false, std::nullopt},
    {"OverlongCommentIsSkipped", "#" + std::string(MaxLineLength - 1, 'x'), true, std::nullopt},
    {"OverlongLine", "density 0 " + std::string(MaxLineLength - 10, '0'), true,
     "error: line longer than 4096 bytes"},
    {"Success", "density 0 20", false, "998.20"},
    {"TwoResultsAreTabSeparated", "water-density;20", false, "998.20\t0.00100180"},
    {"HydrometerDashIsASuccess", "hydrometer 780 20", false, "-"},
    {"Rejection", "density 0 99", false, "error: Chybne zadané vstupné údaje"},
    {"Overflow", "density 1e400 20", false, "error: Floating point overflow."},
    {"UnknownCommand", "dnesity 0 20", false, "error: unknown command 'dnesity'"},
    {"WrongCount", "density 0", false,
     "error: density takes 2 arguments: mass-fraction[%] temperature[°C]"},
    {"TableIsNoBatchCommand", "table", false, "error: unknown command 'table'"},
    {"NulByte", "density 0 2\0"s, false, "error: line holds a NUL byte"},
    {"NulByteAlone", "\0"s, false, "error: line holds a NUL byte"},
    {"InnerCarriageReturn", "density 0\r20", false, "error: line holds a control character"},
    {"EscapeSequence", "\x1b[2Jdensity 0 20", false, "error: line holds a control character"},
    {"Delete", "density 0 20\x7f", false, "error: line holds a control character"},
    {"C1ControlSequenceIntroducer",
     "oiml \xC2\x9B"
     "2J",
     false, "error: line holds a control character"},
    // Between letters: a no-break space that pads a cell or groups digits goes (CleanCell).
    {"NoBreakSpaceIsNoControl", "oiml I\xC2\xA0V", false,
     "error: unknown table 'I\xC2\xA0V' (I, II, IIIa, IIIb, IVa, IVb, Va, Vb, VI, VII, VIIIa, "
     "VIIIb, IXa, IXb, Xa, Xb, XIa, XIb, XIIa, XIIb)"},
    {"RightToLeftOverrideEchoedEscaped",
     "\xE2\x80\xAE"
     "density 0 20",
     false, "error: unknown command '\\u202Edensity'"},
    {"LoneContinuationByte", "density \x80 20", false, "error: line is not UTF-8 text"},
    {"TruncatedSequence", "density 0 20\xc3", false, "error: line is not UTF-8 text"},
    {"OverlongEncoding", "density \xc0\xaf 20", false, "error: line is not UTF-8 text"},
    {"Surrogate", "density \xed\xa0\x80 20", false, "error: line is not UTF-8 text"},
    {"BeyondUnicode", "density \xf4\x90\x80\x80 20", false, "error: line is not UTF-8 text"},
    {"OverlongThreeByteForm", "density 0 20\xe0\x9f\xbf", false, "error: line is not UTF-8 text"},
    {"SequenceCutBeforeItsLastByte", "density \xe2\x82 20", false, "error: line is not UTF-8 text"},
    {"FirstThreeByteForm", "density 0 20\xe0\xa0\x80", false, "error: Chybne zadané vstupné údaje"},
    {"LastCodePoint", "density 0 20\xf4\x8f\xbf\xbf", false, "error: Chybne zadané vstupné údaje"},
    {"ValidUtf8ThatIsNoNumber", "density 0 20\xc2\xb0", false,
     "error: Chybne zadané vstupné údaje"},
    {"ValidUtf8CommandIsEchoed", "hustôta 0 20", false, "error: unknown command 'hustôta'"},
    {"QuotedCells", R"("density";"0,5";"20")", false, "997.25"},
    {"QuotedCommentIsSkipped", R"("# reading; temperature";"x")", false, std::nullopt},
    {"EmptyQuotedCellsAreSkipped", R"("";"";"")", false, std::nullopt},
    {"UnquotedCommandIsEchoed", R"("den""sity";40;20)", false,
     "error: unknown command 'den\"sity'"},
};
// Names each instance after its case's name field.
INSTANTIATE_TEST_SUITE_P(Lines, Answering, ::testing::ValuesIn(lineCases),
                         [](const auto& info) { return std::string(info.param.name); });

// UTF-8 at the bounds of each lead byte and of the second byte that rules out overlong forms,
// surrogates and values beyond U+10FFFF (RFC 3629's table of well-formed sequences). A line that
// holds well-formed UTF-8 is read, and its unknown command word echoed as it is; one that does
// not is refused as a whole. The echo's own check agrees.
struct Utf8Case {
  // Names the bound that the bytes test.
  const char* name;
  // The bytes that follow "x"; together they form the command word, which no command has.
  std::string bytes;  // after the "x" that starts the command word
  // Whether the bytes are well-formed UTF-8, which decides both whether the line is read and
  // whether Shown keeps the word as it is.
  bool wellFormed;
};

void PrintTo(const Utf8Case& row, std::ostream* os) { *os << row.name; }

class Utf8Bounds : public ::testing::TestWithParam<Utf8Case> {};

// The word plus " 1" makes a whole line. Well-formed bytes reach the command lookup, whose error
// quotes the word unchanged, and Shown leaves the word untouched. Malformed bytes refuse the line
// as a whole, and Shown must change the word.
TEST_P(Utf8Bounds, DecideWhetherTheLineIsRead) {
  const Utf8Case& row = GetParam();
  const std::string word = "x" + row.bytes;
  const std::optional<Answer> outcome = RunBatchLine(LineReader::Line{word + " 1", false});
  ASSERT_TRUE(outcome.has_value());
  const std::string answer = BatchAnswer(*outcome);
  if (row.wellFormed) {
    EXPECT_NE(answer.find("'" + word + "'"), std::string::npos) << answer;
    EXPECT_EQ(Shown(word), word);
  } else {
    EXPECT_EQ(answer, "error: line is not UTF-8 text");
    EXPECT_NE(Shown(word), word);
  }
}

// The bounds tested: C0, C1 and F5 to FF never lead. After E0 the second byte must be at least A0,
// after ED at most 9F, after F0 at least 90, and after F4 at most 8F. Every continuation byte lies
// between 80 and BF, and a sequence cut short is malformed.
const Utf8Case utf8Cases[] = {
    {"LeadC0", "\xC0\x80", false},
    {"LeadC1", "\xC1\xBF", false},
    {"LeadC2", "\xC2\xA1", true},  // not A0: a no-break space at a cell's end goes
    {"LeadDF", "\xDF\xBF", true},
    {"LeadE0SecondBelowA0", "\xE0\x9F\xBF", false},
    {"LeadE0SecondA0", "\xE0\xA0\x80", true},
    {"LeadE1", "\xE1\x80\x80", true},
    {"LeadEC", "\xEC\xBF\xBF", true},
    {"LeadEDSecond9F", "\xED\x9F\xBF", true},
    {"LeadEDSecondA0", "\xED\xA0\x80", false},
    {"LeadEE", "\xEE\x80\x80", true},
    {"LeadEF", "\xEF\xBF\xBF", true},
    {"LeadF0Second8F", "\xF0\x8F\xBF\xBF", false},
    {"LeadF0Second90", "\xF0\x90\x80\x80", true},
    {"LeadF3", "\xF3\xBF\xBF\xBF", true},
    {"LeadF4Second8F", "\xF4\x8F\xBF\xBF", true},
    {"LeadF4Second90", "\xF4\x90\x80\x80", false},
    {"LeadF5", "\xF5\x80\x80\x80", false},
    {"LeadF8", "\xF8\x88\x80\x80\x80", false},
    {"LeadFF", "\xFF", false},
    {"ContinuationBelow80", "\xC3\x41", false},
    {"ContinuationBF", "\xC3\xBF", true},
    {"ContinuationC0", "\xC3\xC0", false},
    {"ThirdByteBelow80", "\xE1\x80\x41", false},
    {"FourthByteAboveBF", "\xF1\x80\x80\xC0", false},
    {"TwoByteFormCutShort", "\xDF", false},
    {"FourByteFormCutShort", "\xF0\x90\x80", false},
};
// Names each instance after its case's name field.
INSTANTIATE_TEST_SUITE_P(Lines, Utf8Bounds, ::testing::ValuesIn(utf8Cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace destimer::cli
