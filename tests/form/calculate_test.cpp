// "Vypočítať" on every page and the clear rule of every input, run on the model. Expected result
// texts were checked against the formulas by hand (for example 1 - (25 - 20) * 0.000024 =
// 0.9998800 on page 1A-4).
#include <string>
#include <utility>
#include <vector>

#include "calc/catalogue.h"
#include "tests/form/form_fixture.h"

namespace destimer::form::test {
namespace {

using Entries = std::vector<std::pair<const char*, std::string>>;  // field name, text

// One calculation: the page put in front, the inputs typed in order, the button clicked, and the
// only fields whose texts may change, with what they must become.
struct CalculateCase {
  const char* name;
  int page;
  Entries inputs;
  const char* button;
  Entries results;
};

// gtest prints a parameter by its case name.
void PrintTo(const CalculateCase& row, std::ostream* os) { *os << row.name; }

class CalculatesEachPage : public Started, public ::testing::WithParamInterface<CalculateCase> {};

TEST_P(CalculatesEachPage, WritesTheResultTexts) {
  const CalculateCase& row = GetParam();
  // The fixture's page stands for the page in front; Snapshot records it, so it must be set before
  // the snapshot the click is compared against.
  page = row.page;
  for (const auto& [field, text] : row.inputs) form.TextChanged(field, text);
  // Typing empties the page's results by the clear rule, so each result is blank before the click
  // and the later comparison shows that the click wrote it.
  for (const auto& [field, text] : row.results) EXPECT_EQ(form.Text(field), "");
  const State before = Snapshot();
  const Changes changes = Click(row.button);

  EXPECT_FALSE(changes.message);
  // Every field, list, ReturnPage and the page in front must stay as before except the listed
  // results; an extra written field or a page shown by the click would fail.
  State expected = before;
  for (const auto& [field, text] : row.results) expected[field] = text;
  EXPECT_EQ(Snapshot(), expected);
}

// "DecimalComma" and "DecimalPoint" both give 937.80, so a comma is read as the decimal point;
// "CommasEverywhere" repeats "MeterEthanol" with commas and must give the same 41.20.
const CalculateCase calculateCases[] = {
    {"Density_0_At20", 0, {{"Edit2", "0"}, {"Edit1", "20"}}, "Button1", {{"Edit26", "998.20"}}},
    {"Density", 0, {{"Edit2", "40"}, {"Edit1", "15"}}, "Button1", {{"Edit26", "938.80"}}},
    {"VolumeConcentration", 1, {{"Edit3", "40"}}, "Button2", {{"Edit27", "47.39"}}},
    {"MassFraction", 2, {{"Edit4", "40"}}, "Button3", {{"Edit28", "33.30"}}},
    {"PycnometerFactor",
     3,
     {{"Edit6", "0.000024"}, {"Edit5", "25"}},
     "Button4",
     {{"Edit29", "0.9998800"}}},
    {"BuoyancyFactor",
     4,
     {{"Edit15", "998.2"}, {"Edit16", "1.2"}},
     "Button9",
     {{"Edit30", "1.0010522"}}},
    {"AirDensity",
     5,
     {{"Edit7", "1013.25"}, {"Edit8", "20"}, {"Edit9", "50"}},
     "Button5",
     {{"Edit31", "1.1993"}}},
    {"WaterVolumeBothResults",
     6,
     {{"Edit17", "1.2"}, {"Edit18", "20"}, {"Edit50", "2.5"}},
     "Button10",
     {{"Edit32", "1.002856"}, {"Edit51", "2.51"}}},
    {"WaterDensityBothResults",
     7,
     {{"Edit14", "20"}},
     "Button8",
     {{"Edit33", "998.20"}, {"Edit34", "0.00100180"}}},
    {"Hydrometer", 8, {{"Edit10", "990"}, {"Edit11", "20"}}, "Button6", {{"Edit35", "5.79"}}},
    {"Alcoholmeter", 9, {{"Edit19", "40"}, {"Edit20", "15"}}, "Button11", {{"Edit36", "42.00"}}},
    {"EthanolFromMassBothResults",
     10,
     {{"Edit47", "100"}, {"Edit21", "40"}},
     "Button12",
     {{"Edit37", "0.42239"}, {"Edit48", "42.24"}}},
    // The volume is typed in the top field but is the calculator's third argument; read as the
    // calculator's order, these inputs would give 1.00541 and 40.22.
    {"EthanolFromVolumeArgumentOrder",
     11,
     {{"Edit24", "100"}, {"Edit22", "40"}, {"Edit23", "15"}, {"Edit49", "1.0"}},
     "Button13",
     {{"Edit38", "0.40139"}, {"Edit25", "40.14"}}},
    {"MeasureFactor",
     12,
     {{"Edit12", "0.000036"}, {"Edit13", "25"}},
     "Button7",
     {{"Edit39", "1.000180"}}},
    {"MeterEthanol",
     13,
     {{"Edit40", "100"},
      {"Edit41", "2"},
      {"Edit42", "1"},
      {"Edit45", "1.0"},
      {"Edit46", "1.0"},
      {"Edit43", "0.4"}},
     "Button14",
     {{"Edit44", "41.20"}}},
    {"DecimalComma", 0, {{"Edit2", "40,5"}, {"Edit1", "15"}}, "Button1", {{"Edit26", "937.80"}}},
    {"DecimalPoint", 0, {{"Edit2", "40.5"}, {"Edit1", "15"}}, "Button1", {{"Edit26", "937.80"}}},
    {"CommasEverywhere",
     13,
     {{"Edit40", "100"},
      {"Edit41", "2"},
      {"Edit42", "1"},
      {"Edit45", "1,0"},
      {"Edit46", "1,0"},
      {"Edit43", "0,4"}},
     "Button14",
     {{"Edit44", "41.20"}}},
};
// Each test is named by its case name.
INSTANTIATE_TEST_SUITE_P(Table, CalculatesEachPage, ::testing::ValuesIn(calculateCases),
                         [](const auto& info) { return std::string(info.param.name); });

// One click that must end in a box: page, inputs, button and the expected title, text and icon.
struct BoxCase {
  const char* name;
  int page;
  Entries inputs;
  const char* button;
  Message box;
};

void PrintTo(const BoxCase& row, std::ostream* os) { *os << row.name; }

class ShowsOneBox : public Started, public ::testing::WithParamInterface<BoxCase> {};

// One box a click, and not a field changes.
TEST_P(ShowsOneBox, AndChangesNothing) {
  const BoxCase& row = GetParam();
  page = row.page;
  for (const auto& [field, text] : row.inputs) form.TextChanged(field, text);
  const State before = Snapshot();
  const Changes changes = Click(row.button);

  // The box is compared field by field; texts.empty() shows the click wrote nothing, and the equal
  // snapshot shows nothing else changed, so a two-result page is never left half written.
  ASSERT_TRUE(changes.message);
  EXPECT_EQ(changes.message->title, row.box.title);
  EXPECT_EQ(changes.message->text, row.box.text);
  EXPECT_EQ(changes.message->icon, row.box.icon);
  EXPECT_TRUE(changes.texts.empty());
  EXPECT_EQ(Snapshot(), before);
}

// The rejection box has no icon; the overflow box shows the critical icon.
const Message Rejected{"Chybne údaje", "Chybne zadané vstupné údaje", Icon::none};
const Message Overflow{"DESTIMER", "Floating point overflow.", Icon::critical};

// "Typed1e400BesideABadInputReportWins" shows the overflow box even though "abc" stands in another
// input, and "AllSixInputsBad" still gives one box; blanks, tabs, no-break spaces, the Unicode
// minus and non-ASCII digits are all rejected, and page 8's start texts are rejected too.
const BoxCase boxCases[] = {
    {"TwoBadInputsOneBox", 0, {{"Edit2", "abc"}, {"Edit1", "1..5"}}, "Button1", Rejected},
    {"EmptyInput", 1, {{"Edit3", ""}}, "Button2", Rejected},
    {"OutOfRange", 0, {{"Edit2", "101"}, {"Edit1", "20"}}, "Button1", Rejected},
    {"OneOfTwoResultsNeverHalfWritten",
     6,
     {{"Edit17", "1.2"}, {"Edit18", "41"}, {"Edit50", "1"}},
     "Button10",
     Rejected},
    {"LetterOutsideAscii", 2, {{"Edit4", "4é"}}, "Button3", Rejected},
    {"FullWidthDigits", 1, {{"Edit3", "４０"}}, "Button2", Rejected},
    {"ArabicIndicDigits", 1, {{"Edit3", "٤٠"}}, "Button2", Rejected},
    {"NoBreakSpaceBefore", 1, {{"Edit3", "\u00a040"}}, "Button2", Rejected},
    {"TabBefore", 1, {{"Edit3", "\t40"}}, "Button2", Rejected},
    {"BlankAfter", 1, {{"Edit3", "40 "}}, "Button2", Rejected},
    {"MinusSign", 1, {{"Edit3", "\u22124"}}, "Button2", Rejected},
    {"AllSixInputsBad",
     13,
     {{"Edit40", "x"},
      {"Edit41", "x"},
      {"Edit42", "x"},
      {"Edit45", "x"},
      {"Edit46", "x"},
      {"Edit43", "x"}},
     "Button14",
     Rejected},
    {"StartInputsOf1B1KeepTheStartResult", 8, {}, "Button6", Rejected},
    {"Typed1e400", 1, {{"Edit3", "1e400"}}, "Button2", Overflow},
    {"Typed1e400BesideABadInputReportWins",
     0,
     {{"Edit2", "abc"}, {"Edit1", "1e400"}},
     "Button1",
     Overflow},
    {"Typed1e400WithAComma", 12, {{"Edit12", "1,5e400"}}, "Button7", Overflow},
    {"OverflowInsideTheCalculation",
     13,
     {{"Edit40", "1e300"}, {"Edit43", "1e300"}},
     "Button14",
     Overflow},
};
INSTANTIATE_TEST_SUITE_P(Table, ShowsOneBox, ::testing::ValuesIn(boxCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A shown overflow box leaves nothing behind: the next click with a valid input calculates as
// usual.
TEST_F(Started, CalculatesAfterReport) {
  form.TextChanged("Edit3", "1e400");
  EXPECT_TRUE(Click("Button2").message);
  form.TextChanged("Edit3", "40");
  EXPECT_FALSE(Click("Button2").message);
  EXPECT_EQ(form.Text("Edit27"), "47.39");
}

// Page 0's start texts give 999.84; the second click computes the same text, and its texts list
// stays empty, so Changes names only texts that differ from what the field already holds.
TEST_F(Started, SecondClickChangesNothing) {
  const Changes first = Click("Button1");
  ASSERT_EQ(first.texts.size(), 1u);
  EXPECT_EQ(first.texts[0].text, "999.84");
  const Changes second = Click("Button1");
  EXPECT_TRUE(second.texts.empty());
  EXPECT_FALSE(second.message);
  EXPECT_EQ(form.Text("Edit26"), "999.84");
}

// One input and every result that a change of it must empty.
struct ClearCase {
  const char* input;
  int page;
  std::vector<const char*> results;
};

void PrintTo(const ClearCase& row, std::ostream* os) { *os << row.input; }

class ClearRule : public Started, public ::testing::WithParamInterface<ClearCase> {};

// Typing one character and deleting it again leaves the page's results empty, and only those.
TEST_P(ClearRule, EmptiesThePageResultsOnly) {
  const ClearCase& row = GetParam();
  page = row.page;
  // Results are filled first so that an emptied result differs from its snapshot text.
  FillResults();
  const std::string startText = form.Text(row.input);
  const State before = Snapshot();
  // Adding and then removing a character leaves the input at its start text, so only the results
  // differ from the snapshot.
  form.TextChanged(row.input, startText + "7");
  form.TextChanged(row.input, startText);

  State expected = before;
  for (const char* result : row.results) expected[result] = "";
  EXPECT_EQ(Snapshot(), expected);
}

// The field reports a change with the text it had (the user typed the same character over a
// selection): the handler ran, and the page's results are emptied all the same.
TEST_P(ClearRule, ReportedChangeToAnEqualTextStillEmpties) {
  const ClearCase& row = GetParam();
  // The page in front stays at Page1A1 here, so the results emptied are those of the input's own
  // page, whichever page is in front.
  FillResults();
  const State before = Snapshot();
  form.TextChanged(row.input, form.Text(row.input));
  State expected = before;
  for (const char* result : row.results) expected[result] = "";
  EXPECT_EQ(Snapshot(), expected);
}

// Every input of the fourteen pages with its page's results; pages 6, 7, 10 and 11 have two
// results, and both must be emptied.
const ClearCase clearCases[] = {
    {"Edit2", 0, {"Edit26"}},
    {"Edit1", 0, {"Edit26"}},
    {"Edit3", 1, {"Edit27"}},
    {"Edit4", 2, {"Edit28"}},
    {"Edit6", 3, {"Edit29"}},
    {"Edit5", 3, {"Edit29"}},
    {"Edit15", 4, {"Edit30"}},
    {"Edit16", 4, {"Edit30"}},
    {"Edit7", 5, {"Edit31"}},
    {"Edit8", 5, {"Edit31"}},
    {"Edit9", 5, {"Edit31"}},
    {"Edit17", 6, {"Edit32", "Edit51"}},
    {"Edit18", 6, {"Edit32", "Edit51"}},
    {"Edit50", 6, {"Edit32", "Edit51"}},
    {"Edit14", 7, {"Edit33", "Edit34"}},
    {"Edit10", 8, {"Edit35"}},
    {"Edit11", 8, {"Edit35"}},
    {"Edit19", 9, {"Edit36"}},
    {"Edit20", 9, {"Edit36"}},
    {"Edit47", 10, {"Edit37", "Edit48"}},
    {"Edit21", 10, {"Edit37", "Edit48"}},
    {"Edit24", 11, {"Edit38", "Edit25"}},
    {"Edit22", 11, {"Edit38", "Edit25"}},
    {"Edit23", 11, {"Edit38", "Edit25"}},
    {"Edit49", 11, {"Edit38", "Edit25"}},
    {"Edit12", 12, {"Edit39"}},
    {"Edit13", 12, {"Edit39"}},
    {"Edit40", 13, {"Edit44"}},
    {"Edit41", 13, {"Edit44"}},
    {"Edit42", 13, {"Edit44"}},
    {"Edit45", 13, {"Edit44"}},
    {"Edit46", 13, {"Edit44"}},
    {"Edit43", 13, {"Edit44"}},
};
// Named by the input field, which appears once in the table.
INSTANTIATE_TEST_SUITE_P(Table, ClearRule, ::testing::ValuesIn(clearCases),
                         [](const auto& info) { return std::string(info.param.input); });

// The catalogue's page alias is the tab caption, and its arguments are the page's inputs top to
// bottom: one of each per input row.
TEST(Pages, InputsMatchTheirCalculator) {
  // Pages() and PageCalculators() are paired by index, so their sizes must match first.
  ASSERT_EQ(Pages().size(), PageCalculators().size());
  for (std::size_t i = 0; i < Pages().size(); ++i) {
    std::size_t inputs = 0;
    std::size_t results = 0;
    // A bool adds as 0 or 1, so each row raises at most one count; rows of other kinds, such as
    // lists, count in neither.
    for (const Row& row : Pages()[i].rows) {
      inputs += row.kind == FieldKind::input;
      results += row.kind == FieldKind::result;
    }
    // The page alias is streamed so a failure names its page.
    EXPECT_EQ(inputs, PageCalculators()[i].argumentCount) << PageCalculators()[i].pageAlias;
    EXPECT_EQ(results, PageCalculators()[i].resultCount) << PageCalculators()[i].pageAlias;
  }
}

}  // namespace
}  // namespace destimer::form::test
