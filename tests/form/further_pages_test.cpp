// The official window's further pages on the model: what they start with, what each button
// computes, the clear rule, the choice of a table, and the boxes of bad input; and that the
// window without the option has none of it.
//
// Expected texts: the 60-digit decimal model (tests/calc/oracle/mixing.py, official_pages.py)
// and the examples printed in OIML R 22 (IVb 50 -> 42.43, IXb 900 0 -> 70.53).
//
// The quantity page's expected texts are the model's values (mixing.py) rounded by hand: volumes
// to 2 decimals, masses to 3.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "calc/catalogue.h"
#include "form/Form.h"

namespace destimer::form {
namespace {

using Entries = std::vector<std::pair<const char*, std::string>>;  // field name, text

// Each test starts from a model built with the official coefficients; start keeps what
// InitPageTexts reported, so labels and enabled states written at start can be read back.
class Official : public ::testing::Test {
 protected:
  Official() {
    form.FormCreate();
    start = form.InitPageTexts();
  }

  // The text of a label or heading as the last change wrote it.
  static std::string Written(const Changes& changes, std::string_view component) {
    std::string text = "<none>";
    for (const TextChange& change : changes.texts)
      if (change.component == component) text = change.text;
    return text;
  }

  // -1 means no change named the component, 0 disabled, 1 enabled; the last change wins.
  static int EnabledState(const Changes& changes, std::string_view component) {
    int state = -1;
    for (const Enabled& e : changes.enabled)
      if (e.component == component) state = e.enabled ? 1 : 0;
    return state;
  }

  Form form{OfficialCoefficients};
  Changes start;
};

// Without the option no field or label of a further page is written at start, nothing is enabled
// or disabled, and a further page's button gives neither a box nor a text.
TEST(FurtherPages, AreNotInTheWindowWithoutTheOption) {
  Form legacy{DefaultCoefficients(Family::page)};
  legacy.FormCreate();
  const Changes start = legacy.InitPageTexts();
  EXPECT_EQ(legacy.WindowPages().size(), static_cast<std::size_t>(PageCount));
  for (const TextChange& change : start.texts) {
    // The official window's pages past the first PageCount are the further pages whose fields must
    // not appear.
    for (const Page& page : WindowPages(OfficialCoefficients).subspan(PageCount))
      for (const Row& row : page.rows)
        EXPECT_TRUE(change.component != row.field && change.component != row.label)
            << change.component;
  }
  EXPECT_TRUE(start.enabled.empty());
  // Each click is checked on its own; both must come back empty.
  EXPECT_FALSE(legacy.Click("DiluteCalculate").message);
  EXPECT_TRUE(legacy.Click("DiluteCalculate").texts.empty());
}

TEST_F(Official, HasItsPagesAfterTheFourteen) {
  ASSERT_EQ(form.WindowPages().size(), static_cast<std::size_t>(OfficialPageCount));
  std::vector<std::string_view> captions;
  // Five captions are expected, so the official window has exactly five pages after PageCount.
  for (int page = PageCount; page < OfficialPageCount; ++page) captions.push_back(TabCaption(page));
  EXPECT_EQ(captions, (std::vector<std::string_view>{"OIML", "Riedenie", "Príprava", "Miešanie",
                                                     "Množstvo"}));
  // Addresses are compared: the first pages of the official window are the same objects as
  // Pages(), not copies.
  for (int page = 0; page < PageCount; ++page)
    EXPECT_EQ(&form.WindowPages()[page], &Pages()[page]) << page;
}

TEST_F(Official, StartsWithTheAlcoholmeterTable) {
  // At start the list shows a VIIIb item out of twenty; both arguments and the glass are enabled,
  // every input reads "0" and every result is empty.
  EXPECT_EQ(form.SelectedIndex("OimlTable"), OimlStartTable);
  EXPECT_EQ(std::string(OimlTableItems()[OimlStartTable]).substr(0, 6), "VIIIb ");
  EXPECT_EQ(OimlTableItems().size(), 20u);
  EXPECT_EQ(Written(start, "OimlArgument1Label"), "Údaj liehomera v % obj. (0 až 100)");
  EXPECT_EQ(Written(start, "OimlArgument2Label"), "Teplota (-20 až 40)°C");
  EXPECT_EQ(Written(start, "OimlResultLabel"), "Objemová koncentrácia q pri 20°C v %");
  EXPECT_EQ(form.Text("OimlGlass"), "0.000025");
  EXPECT_EQ(EnabledState(start, "OimlArgument2"), 1);
  EXPECT_EQ(EnabledState(start, "OimlGlass"), 1);
  for (const char* field :
       {"OimlArgument1", "OimlArgument2", "DiluteVolume", "MakeUpTarget", "BlendVolume1",
        "BlendTarget", "QuantityStrength", "QuantityTemperature", "QuantityVolume",
        "QuantityVolume20", "QuantityMass"})
    EXPECT_EQ(form.Text(field), "0") << field;
  for (const char* field :
       {"OimlResult", "DiluteWaterMass", "MakeUpContraction", "BlendSecondVolume",
        "QuantityVolumeAt20", "QuantityVolumeAt", "QuantityVolumeOfMass", "QuantityMassOfVolume"})
    EXPECT_EQ(form.Text(field), "") << field;
  EXPECT_EQ(Written(start, "QuantityTemperatureLabel"), "Teplota liehu t (-20 až 40)°C");
}

// Each button of a further page names a catalogue entry, as many of its page's inputs as the
// entry takes arguments and as many of its page's results as it gives, each field once.
TEST_F(Official, ButtonsReadAndWriteTheirOwnPagesFields) {
  // For each further page, every action that names a catalogue entry is checked against the mixing
  // family.
  for (int page = PageCount; page < OfficialPageCount; ++page) {
    const Page& description = form.WindowPages()[page];
    const auto fieldsOf = [&](FieldKind kind) {
      std::vector<std::string_view> fields;
      for (const Row& row : description.rows)
        if (row.kind == kind) fields.push_back(row.field);
      return fields;
    };
    // A count of exactly one checks both that a field is among the page's rows of that kind and
    // that the action lists it only once.
    const auto isOneOf = [](const std::vector<std::string_view>& fields, std::string_view name) {
      return std::ranges::count(fields, name) == 1;
    };
    for (const Action& action : description.actions) {
      // Actions with no entry name no calculator and are not checked here.
      if (action.entry.empty()) continue;
      const CatalogueEntry* entry = FindEntry(Family::mixing, action.entry);
      // A missing entry stops the test, since entry is read just below.
      ASSERT_NE(entry, nullptr) << action.button;
      EXPECT_EQ(action.inputs.size(), entry->argumentCount) << action.button;
      EXPECT_EQ(action.results.size(), entry->resultCount) << action.button;
      std::vector<std::string_view> read(action.inputs.begin(), action.inputs.end());
      std::vector<std::string_view> written(action.results.begin(), action.results.end());
      for (std::string_view input : read)
        EXPECT_TRUE(isOneOf(fieldsOf(FieldKind::input), input) && isOneOf(read, input))
            << action.button << " " << input;
      for (std::string_view result : written)
        EXPECT_TRUE(isOneOf(fieldsOf(FieldKind::result), result) && isOneOf(written, result))
            << action.button << " " << result;
    }
  }
}

// One button: the OIML table to pick first, the inputs typed, and the texts the click must write,
// in order.
struct ButtonCase {
  const char* name;
  int table;  // the OIML list's item, or -1
  Entries inputs;
  const char* button;
  Entries results;
};

void PrintTo(const ButtonCase& row, std::ostream* os) { *os << row.name; }

class Buttons : public Official, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(Buttons, WriteTheResultTextsOnly) {
  const ButtonCase& row = GetParam();
  // The table is picked before typing because a pick rewrites fields such as the glass, which
  // would overwrite a typed glass like the "0" of "OimlIXbWithoutGlass".
  if (row.table >= 0) form.MaterialPicked("OimlTable", row.table);
  for (const auto& [field, text] : row.inputs) form.TextChanged(field, text);
  const Changes changes = form.Click(row.button);
  EXPECT_FALSE(changes.message);
  std::vector<std::pair<std::string, std::string>> written;
  // The written texts are compared as an ordered list, so the click must write exactly these
  // results in this order and nothing else.
  for (const TextChange& change : changes.texts)
    written.emplace_back(std::string(change.component), change.text);
  std::vector<std::pair<std::string, std::string>> expected;
  for (const auto& [field, text] : row.results) expected.emplace_back(field, text);
  EXPECT_EQ(written, expected);
  // The texts must also stand in the fields afterwards, not only in the reported changes.
  for (const auto& [field, text] : row.results) EXPECT_EQ(form.Text(field), text) << field;
}

// The results can be traced: diluting 100 of 96 to 40 gives 100 × 96 / 40 = 240.00 and a
// contraction of 100 + 147.05 − 240.00 = 7.05; making up 500 of 40 takes 500 × 40 / 96 = 208.33 of
// spirit and contracts by 208.33 + 306.36 − 500 = 14.69; the blend contracts by 200 − 197.59 =
// 2.41, and 13600 / 197.59 = 68.83. Fields holding "junk" are ones the button does not read.
INSTANTIATE_TEST_SUITE_P(
    Official, Buttons,
    ::testing::Values(
        ButtonCase{"Dilute96To40",
                   -1,
                   {{"DiluteVolume", "100"}, {"DiluteStrength", "96"}, {"DiluteTarget", "40"}},
                   "DiluteCalculate",
                   {{"DiluteWaterMass", "146.789"},
                    {"DiluteWaterVolume", "147.05"},
                    {"DiluteFinalVolume", "240.00"},
                    {"DiluteContraction", "7.05"}}},
        ButtonCase{"MakeUp500Of40",
                   -1,
                   {{"MakeUpVolume", "500"}, {"MakeUpStrength", "96"}, {"MakeUpTarget", "40"}},
                   "MakeUpCalculate",
                   {{"MakeUpSpiritVolume", "208.33"},
                    {"MakeUpWaterVolume", "306.36"},
                    {"MakeUpWaterMass", "305.810"},
                    {"MakeUpContraction", "14.69"}}},
        ButtonCase{
            "Blend96With40",
            -1,
            {{"BlendVolume1", "100"},
             {"BlendStrength1", "96"},
             {"BlendVolume2", "100"},
             {"BlendStrength2", "40"}},
            "BlendCalculate",
            {{"BlendStrength", "68.83"}, {"BlendVolume", "197.59"}, {"BlendContraction", "2.41"}}},
        // The second component's volume field is not read by the target.
        ButtonCase{"BlendTarget60",
                   -1,
                   {{"BlendVolume1", "100"},
                    {"BlendStrength1", "96"},
                    {"BlendVolume2", "junk"},
                    {"BlendStrength2", "40"},
                    {"BlendTarget", "60"}},
                   "BlendTargetCalculate",
                   {{"BlendSecondVolume", "189.25"}}},
        ButtonCase{"OimlVIIIb96At17_5",
                   11,
                   {{"OimlArgument1", "96"}, {"OimlArgument2", "17,5"}},
                   "OimlCalculate",
                   {{"OimlResult", "96.51"}}},
        // One argument: the second field is not read.
        ButtonCase{"OimlIVb50",
                   5,
                   {{"OimlArgument1", "50"}, {"OimlArgument2", "junk"}},
                   "OimlCalculate",
                   {{"OimlResult", "42.43"}}},
        ButtonCase{"OimlIXb900At0",
                   13,
                   {{"OimlArgument1", "900"}, {"OimlArgument2", "0"}},
                   "OimlCalculate",
                   {{"OimlResult", "70.53"}}},
        // A glass the user gives: IXb at 900 kg/m3 and 0 °C with no correction for the glass is
        // Table VII at 900 kg/m3 and 0 °C, 70.7183 by the decimal model.
        ButtonCase{"OimlIXbWithoutGlass",
                   13,
                   {{"OimlArgument1", "900"}, {"OimlArgument2", "0"}, {"OimlGlass", "0"}},
                   "OimlCalculate",
                   {{"OimlResult", "70.72"}}},
        // The quantity page: each button reads its own quantity, the strength and (for a volume
        // at t) the temperature, and writes its one result; the fields it does not read hold
        // junk. Model: 1003.46337, 256.57990, 1007.28334, 100.60347, 105.48022, 15.83804,
        // 80.74192, 948.04508.
        ButtonCase{"Volume1000At15To20",
                   -1,
                   {{"QuantityStrength", "40"},
                    {"QuantityTemperature", "15"},
                    {"QuantityVolume", "1000"},
                    {"QuantityVolume20", "junk"},
                    {"QuantityMass", "junk"}},
                   "QuantityVolumeAt20Calculate",
                   {{"QuantityVolumeAt20", "1003.46"}}},
        ButtonCase{
            "Volume250AtMinus5To20",
            -1,
            {{"QuantityStrength", "96"}, {"QuantityTemperature", "-5"}, {"QuantityVolume", "250"}},
            "QuantityVolumeAt20Calculate",
            {{"QuantityVolumeAt20", "256.58"}}},
        ButtonCase{"Volume20To30",
                   -1,
                   {{"QuantityStrength", "40"},
                    {"QuantityTemperature", "30"},
                    {"QuantityVolume", "junk"},
                    {"QuantityVolume20", "1000"},
                    {"QuantityMass", "junk"}},
                   "QuantityVolumeAtCalculate",
                   {{"QuantityVolumeAt", "1007.28"}}},
        ButtonCase{
            "WaterVolume20To40",
            -1,
            {{"QuantityStrength", "0"}, {"QuantityTemperature", "40"}, {"QuantityVolume20", "100"}},
            "QuantityVolumeAtCalculate",
            {{"QuantityVolumeAt", "100.60"}}},
        ButtonCase{"VolumeOfMass100Of40",
                   -1,
                   {{"QuantityStrength", "40"},
                    {"QuantityTemperature", "junk"},
                    {"QuantityVolume", "junk"},
                    {"QuantityVolume20", "junk"},
                    {"QuantityMass", "100"}},
                   "QuantityVolumeOfMassCalculate",
                   {{"QuantityVolumeOfMass", "105.48"}}},
        ButtonCase{"VolumeOfMassOfEthanol",
                   -1,
                   {{"QuantityStrength", "100"}, {"QuantityMass", "12,5"}},
                   "QuantityVolumeOfMassCalculate",
                   {{"QuantityVolumeOfMass", "15.84"}}},
        ButtonCase{"MassOfVolume100Of96",
                   -1,
                   {{"QuantityStrength", "96"},
                    {"QuantityTemperature", "junk"},
                    {"QuantityVolume", "junk"},
                    {"QuantityVolume20", "100"},
                    {"QuantityMass", "junk"}},
                   "QuantityMassOfVolumeCalculate",
                   {{"QuantityMassOfVolume", "80.742"}}},
        ButtonCase{"MassOfVolume1000Of40",
                   -1,
                   {{"QuantityStrength", "40"}, {"QuantityVolume20", "1000"}},
                   "QuantityMassOfVolumeCalculate",
                   {{"QuantityMassOfVolume", "948.045"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Every input of a further page empties every result of its page, and nothing else.
TEST_F(Official, AnInputEmptiesItsPagesResults) {
  // For every input of a further page, every result of every window page is set to "1.00" first,
  // so each input is checked from the same state.
  for (int page = PageCount; page < OfficialPageCount; ++page) {
    const Page& description = form.WindowPages()[page];
    for (const Row& input : description.rows) {
      if (input.kind != FieldKind::input) continue;
      for (const Page& other : form.WindowPages())
        for (const Row& row : other.rows)
          if (row.kind == FieldKind::result) form.TextChanged(row.field, "1.00");
      // Typing "5" into one input must empty only that page's results; the results of every other
      // page, the first fourteen included, stay "1.00".
      form.TextChanged(input.field, "5");
      for (const Page& other : form.WindowPages()) {
        for (const Row& row : other.rows) {
          if (row.kind != FieldKind::result) continue;
          // description and other both refer into the same WindowPages() list, so pages are told
          // apart by address.
          EXPECT_EQ(form.Text(row.field), &other == &description ? "" : "1.00")
              << input.field << " " << row.field;
        }
      }
    }
  }
}

// "Export…" asks the window for the chosen table, with the window's set and the page's glass; a
// glass that is no number is the page's box, and nothing is asked.
TEST_F(Official, ExportAsksForTheChosenTableWithThePagesGlass) {
  // Export from the start state: no box and no text, the start table, the form's own coefficient
  // object compared by address, and the glass 0.000025 read from its start text.
  Changes changes = form.Click("OimlExport");
  ASSERT_TRUE(changes.exportTable);
  EXPECT_FALSE(changes.message);
  EXPECT_TRUE(changes.texts.empty());
  EXPECT_EQ(changes.exportTable->table, OimlStartTable);
  EXPECT_EQ(changes.exportTable->coefficients, &OfficialCoefficients);
  EXPECT_EQ(changes.exportTable->glassExpansion, 25e-6);
  // A glass typed with a comma, "0,00001", is read as 1e-5; the check compares the two doubles
  // exactly.
  form.TextChanged("OimlGlass", "0,00001");
  EXPECT_EQ(form.Click("OimlExport").exportTable->glassExpansion, 1e-5);
  // A glass that is no number gives the rejection box and no export request.
  form.TextChanged("OimlGlass", "sklo");
  changes = form.Click("OimlExport");
  EXPECT_FALSE(changes.exportTable);
  ASSERT_TRUE(changes.message);
  EXPECT_EQ(changes.message->text, "Chybne zadané vstupné údaje");
  // Once IVb is picked the glass is not read, so the export goes ahead and carries no glass at
  // all.
  form.MaterialPicked("OimlTable", 5);  // IVb reads no glass
  changes = form.Click("OimlExport");
  ASSERT_TRUE(changes.exportTable);
  EXPECT_EQ(changes.exportTable->table, 5);
  EXPECT_FALSE(changes.exportTable->glassExpansion);
}

// Pages 1B-1 and 1B-2 answer as Tables IXb and VIIIb with the official set, from -20 to 40 °C
// and for any density from ethanol's to water's, and their labels say so; without the option
// they keep the prepared table's limits.
TEST_F(Official, PagesOneBSayTheTablesLimits) {
  // With the official set the 1B labels name densities from ethanol's to water's and −20 to 40 °C;
  // a separate legacy form shows the narrower ranges instead.
  EXPECT_EQ(Written(start, "Label27"), "Údaj hustomera (hustota etanolu až vody) kg/m3");
  EXPECT_EQ(Written(start, "Label28"), "Teplota merania (-20 až 40)°C");
  EXPECT_EQ(Written(start, "Label55"), "Údaj liehomera (0 až 100) %");
  EXPECT_EQ(Written(start, "Label56"), "Údaj teplomera (-20 až 40)°C");
  Form legacy{DefaultCoefficients(Family::page)};
  legacy.FormCreate();
  const Changes legacyStart = legacy.InitPageTexts();
  EXPECT_EQ(Written(legacyStart, "Label27"),
            "Údaj hustomera (780 až 830) kg/m3 a (980 až 1000) kg/m3");
  EXPECT_EQ(Written(legacyStart, "Label28"), "Teplota merania (0 až 30)°C");
  EXPECT_EQ(Written(legacyStart, "Label56"), "Údaj teplomera (0 až 30)°C");
}

TEST_F(Official, ATableChoiceSetsItsFieldsAndEmptiesTheResult) {
  // VIIIa reads the same glass as VIIIb: the result is emptied all the same.
  form.TextChanged("OimlResult", "1.00");
  // The result was filled just before, so the emptying shows even though the new table reads the
  // same glass.
  form.MaterialPicked("OimlTable", 10);
  EXPECT_EQ(form.Text("OimlResult"), "");
  form.TextChanged("OimlResult", "1.00");
  // IVb takes one argument: its second argument's label is written empty, the second argument and
  // the glass are disabled, and the glass text is emptied.
  const Changes iv = form.MaterialPicked("OimlTable", 5);  // IVb: p from q
  EXPECT_EQ(form.SelectedIndex("OimlTable"), 5);
  EXPECT_EQ(form.Text("OimlResult"), "");
  EXPECT_EQ(Written(iv, "OimlArgument1Label"), "Objemová koncentrácia q (0 až 100) %");
  EXPECT_EQ(Written(iv, "OimlArgument2Label"), "");
  EXPECT_EQ(Written(iv, "OimlResultLabel"), "Hmotnostný zlomok etanolu p v %");
  EXPECT_EQ(EnabledState(iv, "OimlArgument2"), 0);
  EXPECT_EQ(EnabledState(iv, "OimlGlass"), 0);
  EXPECT_EQ(form.Text("OimlGlass"), "");
  // Xb puts in its own glass, 0.000010, and enables both fields again.
  const Changes x = form.MaterialPicked("OimlTable", 15);  // Xb: borosilicate glass
  EXPECT_EQ(form.Text("OimlGlass"), "0.000010");
  EXPECT_EQ(EnabledState(x, "OimlArgument2"), 1);
  EXPECT_EQ(EnabledState(x, "OimlGlass"), 1);
  EXPECT_EQ(Written(x, "OimlArgument1Label"), "Údaj hustomera v kg/m3");
  const Changes xii = form.MaterialPicked("OimlTable", 19);
  EXPECT_EQ(Written(xii, "OimlResultLabel"), "Objem etanolu pri 20°C v 100 kg liehu, dm3");
  // Item 20 lies past the twenty items numbered 0 to 19: the pick writes nothing and the selection
  // stays on 19.
  EXPECT_TRUE(form.MaterialPicked("OimlTable", 20).texts.empty());
  EXPECT_EQ(form.SelectedIndex("OimlTable"), 19);
}

// A click that must show a box: its inputs, button, and the expected title and text; text is a
// std::string because Because builds it.
struct BadCase {
  const char* name;
  Entries inputs;
  const char* button;
  const char* title;
  std::string text;
};

void PrintTo(const BadCase& row, std::ostream* os) { *os << row.name; }

class BadInput : public Official, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadInput, ShowsTheBoxAndKeepsTheResultsEmpty) {
  const BadCase& row = GetParam();
  // Fields not typed keep their start texts, so "MakeUpStartTexts" runs on the start "0" values
  // alone.
  for (const auto& [field, text] : row.inputs) form.TextChanged(field, text);
  const Changes changes = form.Click(row.button);
  // The box must appear and the click must write no text, so the page's results stay as they
  // started, empty.
  ASSERT_TRUE(changes.message);
  EXPECT_EQ(changes.message->title, row.title);
  EXPECT_EQ(changes.message->text, row.text);
  EXPECT_TRUE(changes.texts.empty());
}

// The plain rejection text, shown alone where no argument is named, as for a glass that is no
// number.
constexpr const char* Rejected = "Chybne zadané vstupné údaje";
// The box of a rejection beyond the pages names the argument and its domain.
std::string Because(std::string_view reason) {
  // For example, Because("q2 musí byť menšie ako q1 (96)") gives the rejection text, a colon and a
  // space, then the reason.
  return std::string(Rejected) + ": " + std::string(reason);
}

// Each reason names an argument, the rule it broke and, in parentheses, the value read: "-20,5"
// comes back as (-20.5), and the start texts' 0 as (0). Overflows show the "DESTIMER" title with
// no reason.
INSTANTIATE_TEST_SUITE_P(
    Official, BadInput,
    ::testing::Values(
        BadCase{"DiluteNotANumber",
                {{"DiluteVolume", "sto"}, {"DiluteStrength", "96"}, {"DiluteTarget", "40"}},
                "DiluteCalculate",
                "Chybne údaje",
                Because("volume musí byť číslo")},
        BadCase{"DiluteUpwards",
                {{"DiluteVolume", "100"}, {"DiluteStrength", "40"}, {"DiluteTarget", "96"}},
                "DiluteCalculate",
                "Chybne údaje",
                Because("q2 musí byť menšie ako q1 (96)")},
        BadCase{"MakeUpStartTexts",
                {},
                "MakeUpCalculate",
                "Chybne údaje",
                Because("q2 musí byť väčšie ako 0 (0)")},
        BadCase{"BlendOverflow",
                {{"BlendVolume1", "1e400"}},
                "BlendCalculate",
                "DESTIMER",
                "Floating point overflow."},
        BadCase{"BlendTargetOutside",
                {{"BlendVolume1", "100"},
                 {"BlendStrength1", "96"},
                 {"BlendStrength2", "40"},
                 {"BlendTarget", "30"}},
                "BlendTargetCalculate",
                "Chybne údaje",
                Because("q musí byť od q1 po q2, bez q2 (30)")},
        BadCase{"OimlBeyondTheTable",
                {{"OimlArgument1", "96"}, {"OimlArgument2", "41"}},
                "OimlCalculate",
                "Chybne údaje",
                Because("t musí byť od -20 do 40 (41)")},
        BadCase{"OimlGlassNotANumber",
                {{"OimlArgument1", "96"}, {"OimlArgument2", "20"}, {"OimlGlass", "sklo"}},
                "OimlCalculate",
                "Chybne údaje",
                Rejected},
        BadCase{"OimlGlassOverflow",
                {{"OimlArgument1", "96"}, {"OimlArgument2", "20"}, {"OimlGlass", "1e400"}},
                "OimlCalculate",
                "DESTIMER",
                "Floating point overflow."},
        // The quantity page's box names the argument as destimer-calc does, and its domain.
        BadCase{
            "QuantityBeyondTheTables",
            {{"QuantityStrength", "40"}, {"QuantityTemperature", "45"}, {"QuantityVolume", "1000"}},
            "QuantityVolumeAt20Calculate",
            "Chybne údaje",
            Because("temperature musí byť od -20 do 40 (45)")},
        BadCase{"QuantityBelowTheTables",
                {{"QuantityStrength", "40"},
                 {"QuantityTemperature", "-20,5"},
                 {"QuantityVolume20", "1000"}},
                "QuantityVolumeAtCalculate",
                "Chybne údaje",
                Because("temperature musí byť od -20 do 40 (-20.5)")},
        BadCase{"QuantityNegativeMass",
                {{"QuantityStrength", "40"}, {"QuantityMass", "-5"}},
                "QuantityVolumeOfMassCalculate",
                "Chybne údaje",
                Because("mass musí byť aspoň 0 (-5)")},
        BadCase{"QuantityStrengthBeyond100",
                {{"QuantityStrength", "101"}, {"QuantityVolume20", "10"}},
                "QuantityMassOfVolumeCalculate",
                "Chybne údaje",
                Because("q musí byť od 0 do 100 (101)")},
        BadCase{"QuantityNotANumber",
                {{"QuantityStrength", "40"}, {"QuantityVolume20", "sto"}},
                "QuantityMassOfVolumeCalculate",
                "Chybne údaje",
                Because("volume20 musí byť číslo")},
        BadCase{"QuantityOverflow",
                {{"QuantityStrength", "40"}, {"QuantityVolume", "1e400"}},
                "QuantityVolumeAt20Calculate",
                "DESTIMER",
                "Floating point overflow."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace destimer::form
