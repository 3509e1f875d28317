// Pick buttons, the pop-up menu, "Návrat" and the material lists, run on the model.
#include <string>
#include <vector>

#include "calc/vypocty.h"
#include "tests/form/form_fixture.h"

namespace destimer::form::test {
namespace {

// The text that FillResults leaves in result fields. EqualCopyKeepsResults checks for it after a
// copy to tell a kept result from an emptied one.
const std::string Filled = "1.00";
// A text different from Filled, so a hand-back copy shows up in the snapshot as a change of its
// own.
const std::string Marker = "12.34";

// One pick button: the page shown before the click, the ReturnPage expected afterwards, and the
// page shown after, or NoPage when the button opens the pop-up menu instead.
struct PickCase {
  const char* name;
  const char* button;
  int page;
  int returnPage;
  int shows;  // NoPage: opens the pop-up menu at the button
};

// Runs each PickCase row on the Started fixture, with its own model.
class PickButtons : public Started, public ::testing::WithParamInterface<PickCase> {};

// Each pick button remembers its own page and shows another, or opens the pop-up menu at its
// place; it moves no text (SpeedButton5 copies a text equal to the one there) and calculates
// nothing.
TEST_P(PickButtons, RememberThePageAndShowAnother) {
  const PickCase& row = GetParam();
  FillResults();
  // 99 matches no row's returnPage, so the comparison fails if a click leaves ReturnPage
  // untouched.
  ReturnPage = 99;
  page = row.page;
  const State before = Snapshot();
  const Changes changes = Click(row.button);

  // The expected state starts as a copy of the whole snapshot. Any field besides ReturnPage and
  // page that the click changes therefore fails the test.
  State expected = before;
  expected["ReturnPage"] = std::to_string(row.returnPage);
  // A menu button keeps the current page and reports only where the pop-up menu opens. Its items
  // are covered by PopupItems.
  if (row.shows == NoPage) {
    EXPECT_EQ(changes.popupAt, row.button);
  } else {
    EXPECT_TRUE(changes.popupAt.empty());
    expected["page"] = std::to_string(row.shows);
  }
  EXPECT_EQ(Snapshot(), expected);
  EXPECT_FALSE(changes.message);
}

// In every row returnPage equals page: a button stores the page it sits on. For example,
// SpeedButton8 on page 4 stores 4 and shows page 0.
const PickCase pickCases[] = {
    {"SpeedButton6_1A1_MassFraction", "SpeedButton6", 0, 0, 2},
    {"SpeedButton7_1A3_VolumeConcentration", "SpeedButton7", 2, 2, NoPage},
    {"SpeedButton8_1A5_Density", "SpeedButton8", 4, 4, 0},
    {"SpeedButton4_1A5_AirDensity", "SpeedButton4", 4, 4, 5},
    {"SpeedButton1_1A7_AirDensity", "SpeedButton1", 6, 6, 5},
    {"SpeedButton9_2_1_VolumeConcentration", "SpeedButton9", 10, 10, NoPage},
    {"SpeedButton10_2_2_VolumeConcentration", "SpeedButton10", 11, 11, NoPage},
    {"SpeedButton5_2_2_FactorFb_EqualTemperatures", "SpeedButton5", 11, 11, 12},
    {"SpeedButton2_2_4_FactorFb", "SpeedButton2", 13, 13, 12},
    {"SpeedButton3_2_4_CoefficientKv", "SpeedButton3", 13, 13, 11},
};
// The row's name becomes the test's suffix, e.g.
// RememberThePageAndShowAnother/SpeedButton8_1A5_Density.
INSTANTIATE_TEST_SUITE_P(Table, PickButtons, ::testing::ValuesIn(pickCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Here Edit23 differs from Edit13, so the copy is visible. Edit13 takes "18,5" as typed, page
// 2-3's result Edit39 empties, ReturnPage becomes 11, and page 12 is shown.
TEST_F(Started, SpeedButton5CopiesTemperature) {
  FillResults();
  page = Page2_2;
  form.TextChanged("Edit23", "18,5");
  const State before = Snapshot();
  Click("SpeedButton5");

  State expected = before;
  expected["Edit13"] = "18,5";
  expected["Edit39"] = "";  // the copy is an edit of page 2-3
  expected["ReturnPage"] = "11";
  expected["page"] = "12";
  EXPECT_EQ(Snapshot(), expected);
}

// SpeedButton2 also shows page 2-3, but Edit13 keeps "25" although Edit23 holds "18". Of these two
// buttons, only SpeedButton5 copies the temperature.
TEST_F(Started, SpeedButton2CopiesNoTemperature) {
  form.TextChanged("Edit23", "18");
  form.TextChanged("Edit13", "25");
  page = Page2_4;
  Click("SpeedButton2");
  EXPECT_EQ(form.Text("Edit13"), "25");
  EXPECT_EQ(page, Page2_3);
}

// A menu button on its page, the pop-up item clicked next, and the page that item should show.
struct PopupCase {
  const char* name;
  const char* button;
  int page;
  const char* item;
  int shows;
};

class PopupItems : public Started, public ::testing::WithParamInterface<PopupCase> {};

// Two events make one choice. The button sets ReturnPage and opens the menu, then the item shows
// its page. For example, SpeedButton9 on page 10 and then zdajahustomera1 show page 8 with
// ReturnPage 10.
TEST_P(PopupItems, ShowTheirPage) {
  const PopupCase& row = GetParam();
  page = row.page;
  const State before = Snapshot();
  EXPECT_EQ(Click(row.button).popupAt, row.button);
  Click(row.item);

  State expected = before;
  expected["ReturnPage"] = std::to_string(row.page);
  expected["page"] = std::to_string(row.shows);
  EXPECT_EQ(Snapshot(), expected);
}

const PopupCase popupCases[] = {
    {"FromAMassFraction_1A3", "SpeedButton7", 2, "zhmotnostnhozlomku1", 1},
    {"FromAHydrometerReading_2_1", "SpeedButton9", 10, "zdajahustomera1", 8},
    {"FromAnAlcoholmeterReading_2_2", "SpeedButton10", 11, "zdajaliehomera1", 9},
};
INSTANTIATE_TEST_SUITE_P(Table, PopupItems, ::testing::ValuesIn(popupCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The menu dismissed: nothing shown, but ReturnPage already holds the new value.
TEST_F(Started, DismissedPopupKeepsThePageButNotReturnPage) {
  // Only the button is clicked and no item follows, as when the user closes the menu.
  page = Page2_1;
  Click("SpeedButton9");
  EXPECT_EQ(page, Page2_1);
  EXPECT_EQ(ReturnPage, Page2_1);
}

// One "Návrat" button: the page it sits on, the ReturnPage set beforehand, the field whose text it
// hands back, the field on page ReturnPage that receives it, and the results there that empty.
struct HandBackCase {
  const char* button;
  int page;
  int returnPage;
  const char* source;
  const char* target;  // empty: no row matches, nothing is copied
  std::vector<const char*> cleared;
};

// Makes gtest print a row in failure messages as its button and ReturnPage instead of raw bytes.
void PrintTo(const HandBackCase& row, std::ostream* os) {
  *os << row.button << " ReturnPage " << row.returnPage;
}

class HandBack : public Started, public ::testing::WithParamInterface<HandBackCase> {};

// Every button sends the user to page ReturnPage, and ReturnPage itself stays as it was. For
// example, Button24 on page 8 with ReturnPage 10 copies Edit35 to Edit21, empties Edit37 and
// Edit48, and shows page 10.
TEST_P(HandBack, CopiesByReturnPageAndGoesBack) {
  const HandBackCase& row = GetParam();
  FillResults();
  // Marker goes into the source after FillResults, so the expected target text differs from
  // anything filled.
  form.TextChanged(row.source, Marker);
  ReturnPage = row.returnPage;
  page = row.page;
  const State before = Snapshot();
  Click(row.button);

  State expected = before;
  // An empty target means that no copy is expected, only the page change.
  if (*row.target) expected[row.target] = Marker;
  for (const char* result : row.cleared) expected[result] = "";
  expected["page"] = std::to_string(row.returnPage);
  EXPECT_EQ(Snapshot(), expected);
}

// Which field receives the copy depends on ReturnPage, not on the button alone. For example,
// Button17 on page 1 copies Edit27 to Edit4, Edit21 or Edit22 for ReturnPage 2, 10 or 11, and each
// target empties the results on its own page.
const HandBackCase handBackCases[] = {
    {"Button16", 0, 4, "Edit26", "Edit15", {"Edit30"}},
    {"Button17", 1, 2, "Edit27", "Edit4", {"Edit28"}},
    {"Button17", 1, 10, "Edit27", "Edit21", {"Edit37", "Edit48"}},
    {"Button17", 1, 11, "Edit27", "Edit22", {"Edit38", "Edit25"}},
    {"Button18", 2, 0, "Edit28", "Edit2", {"Edit26"}},
    {"Button21", 5, 4, "Edit31", "Edit16", {"Edit30"}},
    {"Button21", 5, 6, "Edit31", "Edit17", {"Edit32", "Edit51"}},
    {"Button24", 8, 2, "Edit35", "Edit4", {"Edit28"}},
    {"Button24", 8, 10, "Edit35", "Edit21", {"Edit37", "Edit48"}},
    {"Button24", 8, 11, "Edit35", "Edit22", {"Edit38", "Edit25"}},
    {"Button25", 9, 2, "Edit36", "Edit4", {"Edit28"}},
    {"Button25", 9, 10, "Edit36", "Edit21", {"Edit37", "Edit48"}},
    {"Button25", 9, 11, "Edit36", "Edit22", {"Edit38", "Edit25"}},
    {"Button15", 11, 13, "Edit38", "Edit43", {"Edit44"}},
    {"Button27", 12, 11, "Edit39", "Edit49", {"Edit38", "Edit25"}},
    {"Button27", 12, 13, "Edit39", "Edit45", {"Edit44"}},
    // No matching row: nothing copied, page ReturnPage shown all the same.
    {"Button16", 0, 0, "Edit26", "", {}},
    {"Button17", 1, 4, "Edit27", "", {}},
    {"Button18", 2, 13, "Edit28", "", {}},
    {"Button21", 5, 0, "Edit31", "", {}},
    {"Button24", 8, 6, "Edit35", "", {}},
    {"Button25", 9, 0, "Edit36", "", {}},
    {"Button15", 11, 2, "Edit38", "", {}},
    {"Button27", 12, 10, "Edit39", "", {}},
};
// Each button and ReturnPage pair occurs once in the table, so names such as Button17_ReturnPage10
// are unique, as gtest requires.
INSTANTIATE_TEST_SUITE_P(Table, HandBack, ::testing::ValuesIn(handBackCases), [](const auto& info) {
  return std::string(info.param.button) + "_ReturnPage" + std::to_string(info.param.returnPage);
});

// ReturnPage is 0 from start-up: every "Návrat" shows page 1A-1, and the one on page 1A-3 hands
// its empty result to Edit2 although the user never came from there.
TEST_F(Started, BackRightAfterStartUp) {
  const std::pair<const char*, int> backs[] = {{"Button16", 0},  {"Button17", 1}, {"Button18", 2},
                                               {"Button21", 5},  {"Button24", 8}, {"Button25", 9},
                                               {"Button15", 11}, {"Button27", 12}};
  for (const auto& [button, from] : backs) {
    // Each button is clicked on a newly created form with its page texts set, so no earlier click
    // in this loop affects it.
    Form fresh{DefaultCoefficients(Family::page)};
    fresh.FormCreate();
    fresh.InitPageTexts();
    const Changes changes = fresh.Click(button);
    EXPECT_EQ(changes.showPage, Page1A1) << button;
    // Edit2 keeps its "0" for every button except Button18. At ReturnPage 0, page 1A-3's result
    // goes to Edit2, as the HandBack row "Button18, 0, Edit28, Edit2" shows, and that result is
    // still empty.
    EXPECT_EQ(fresh.Text("Edit2"), std::string(button) == "Button18" ? "" : "0") << button;
    static_cast<void>(from);
  }
}

// The whole way from page 2-1 to 1B-1 and back, with a calculation there.
TEST_F(Started, VolumeConcentrationFromHydrometer) {
  // Button12 calculates page 2-1 first, so that the hand-back later has results there to empty.
  page = Page2_1;
  form.TextChanged("Edit47", "100");
  // No message box means the calculation went through and wrote its result.
  EXPECT_FALSE(Click("Button12").message);
  EXPECT_EQ(form.Text("Edit37"), "0.00000");
  // This sets ReturnPage to page 2-1 before the menu item shows page 1B-1.
  Click("SpeedButton9");
  Click("zdajahustomera1");
  EXPECT_EQ(page, Page1B1);
  form.TextChanged("Edit10", "990");
  form.TextChanged("Edit11", "20");
  EXPECT_FALSE(Click("Button6").message);
  EXPECT_EQ(form.Text("Edit35"), "5.79");
  // ReturnPage is still page 2-1, so Button24 copies Edit35 into Edit21 there. That new input
  // empties both of page 2-1's results.
  Click("Button24");

  EXPECT_EQ(page, Page2_1);
  EXPECT_EQ(form.Text("Edit21"), "5.79");
  EXPECT_EQ(form.Text("Edit37"), "");
  EXPECT_EQ(form.Text("Edit48"), "");
}

// A copy that writes the text already there is no change: the target page keeps its results.
// So does 1B-1's start text "0" handed to a field that holds "0".
TEST_F(Started, EqualCopyKeepsResults) {
  // For each page that 1B-1 can hand back to: its ReturnPage, the field that takes the copy, and
  // the results on that page that must stay filled.
  const struct {
    int returnPage;
    const char* target;
    std::vector<const char*> results;
  } rows[] = {{2, "Edit4", {"Edit28"}},
              {10, "Edit21", {"Edit37", "Edit48"}},
              {11, "Edit22", {"Edit38", "Edit25"}}};
  for (const auto& row : rows) {
    FillResults();
    // "0" is also the target's text, so the copy writes an equal text.
    form.TextChanged("Edit35", "0");
    ReturnPage = row.returnPage;
    page = Page1B1;
    const Changes changes = Click("Button24");
    // No text change is reported when the written text equals the one already there.
    EXPECT_TRUE(changes.texts.empty()) << row.target;
    EXPECT_EQ(form.Text(row.target), "0");
    for (const char* result : row.results) EXPECT_EQ(form.Text(result), Filled) << result;
    // Back on page 1B-1 for a second hand-back of the same text. It must also leave the filled
    // results alone and show page ReturnPage again.
    page = Page1B1;
    Click("Button24");
    for (const char* result : row.results) EXPECT_EQ(form.Text(result), Filled) << result;
    EXPECT_EQ(page, row.returnPage);
  }
}

// SpeedButton3 on page 2-4 sets ReturnPage to 2-4 and shows 2-2. The two assignments that follow
// stand for tab moves, which do not touch ReturnPage. So after calculating with Button13, Button15
// still hands Edit38 back to Edit43 on page 2-4.
TEST_F(Started, TabsLeaveReturnPage) {
  page = Page2_4;
  Click("SpeedButton3");
  EXPECT_EQ(page, Page2_2);
  page = Page1A4;  // by the tabs, which the model never hears of
  page = Page2_2;
  EXPECT_EQ(ReturnPage, Page2_4);
  form.TextChanged("Edit24", "100");
  form.TextChanged("Edit22", "40");
  Click("Button13");
  Click("Button15");
  EXPECT_EQ(page, Page2_4);
  // Equal and not empty: the calculation produced a result, and the copy carried it.
  EXPECT_EQ(form.Text("Edit43"), form.Text("Edit38"));
  EXPECT_NE(form.Text("Edit43"), "");
}

// One material pick: the list, the item index, the coefficient field it writes, the text expected
// there, and the result that empties.
struct MaterialCase {
  const char* name;
  const char* list;
  int index;
  const char* field;
  const char* coefficient;
  const char* result;
};

class PickMaterial : public Started, public ::testing::WithParamInterface<MaterialCase> {};

// The user's pick writes the paired coefficient text, empties the result and keeps the pick.
TEST_P(PickMaterial, WritesTheCoefficientAndEmptiesTheResult) {
  const MaterialCase& row = GetParam();
  FillResults();
  const State before = Snapshot();
  // Selected sets the list index the way the list itself would, and MaterialPicked then handles
  // the user's pick.
  form.Selected(row.list, row.index);
  const Changes changes = form.MaterialPicked(row.list, row.index);

  State expected = before;
  expected[row.list] = std::to_string(row.index);
  expected[row.field] = row.coefficient;
  expected[row.result] = "";
  EXPECT_EQ(Snapshot(), expected);
  // The pick does not select a list item again; the index comes from Selected alone.
  EXPECT_TRUE(changes.selections.empty());
}

// Item i of ComboBox1 pairs with PycnometerCoefficients[i], and item i of ComboBox2 with
// MeasureCoefficients[i]. The rows cover first, middle and last items.
const MaterialCase materialCases[] = {
    {"SecondPycnometerMaterial", "ComboBox1", 1, "Edit6", PycnometerCoefficients[1], "Edit29"},
    {"LastPycnometerMaterial", "ComboBox1", 6, "Edit6", PycnometerCoefficients[6], "Edit29"},
    {"ThirdMeasureMaterial", "ComboBox2", 2, "Edit12", MeasureCoefficients[2], "Edit39"},
    {"FirstMeasureMaterial", "ComboBox2", 0, "Edit12", MeasureCoefficients[0], "Edit39"},
};
INSTANTIATE_TEST_SUITE_P(Table, PickMaterial, ::testing::ValuesIn(materialCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Picking the item already selected writes an equal text, and still empties the result.
TEST_F(Started, RepickEmptiesResult) {
  // The first pick writes PycnometerCoefficients[0]. The second pick, of the same item, writes an
  // equal text and still empties Edit29, unlike the equal copies in EqualCopyKeepsResults.
  form.TextChanged("Edit29", Filled);
  form.MaterialPicked("ComboBox1", 0);
  EXPECT_EQ(form.Text("Edit6"), PycnometerCoefficients[0]);
  form.TextChanged("Edit29", Filled);
  form.MaterialPicked("ComboBox1", 0);
  EXPECT_EQ(form.Text("Edit29"), "");
  EXPECT_EQ(form.SelectedIndex("ComboBox1"), 0);
}

// Selected alone stands for the program setting the index. Both coefficient fields keep their
// start text "0".
TEST_F(Started, SelectionByProgramWritesNothing) {
  form.Selected("ComboBox1", 3);
  form.Selected("ComboBox2", 2);
  EXPECT_EQ(form.Text("Edit6"), "0");
  EXPECT_EQ(form.Text("Edit12"), "0");
}

TEST_F(Started, StartUpSelectsTheFirstMaterialWithoutWritingItsCoefficient) {
  EXPECT_EQ(form.SelectedIndex("ComboBox1"), 0);
  EXPECT_EQ(form.SelectedIndex("ComboBox2"), 0);
  EXPECT_EQ(form.Text("Edit6"), "0");
  EXPECT_EQ(form.Text("Edit12"), "0");
}

// Turns every '.' into ',', e.g. "0.5" into "0,5", so a coefficient can be typed the way a
// decimal-comma user would type it.
std::string WithComma(std::string text) {
  for (char& c : text) c = c == '.' ? ',' : c;
  return text;
}

// A text typed into a coefficient field, and the list item it must select afterwards.
struct CoefficientCase {
  const char* name;
  const char* list;
  const char* field;
  const char* result;
  std::string typed;
  int index;
};

// Failure messages show the row's name only.
void PrintTo(const CoefficientCase& row, std::ostream* os) { *os << row.name; }

class CoefficientSelectsMaterial : public Started,
                                   public ::testing::WithParamInterface<CoefficientCase> {};

// An edited coefficient selects the material whose text it is, else the first; the selection is
// the program's, so the typed text stays as typed.
TEST_P(CoefficientSelectsMaterial, ByItsTextAsTyped) {
  const CoefficientCase& row = GetParam();
  // Item 1 is picked first, so that an expected index of 0 proves the typed text moved the
  // selection back.
  form.Selected(row.list, 1);  // a material other than the first, picked by the user
  form.MaterialPicked(row.list, 1);
  // The result is filled after the pick has emptied it, so typing the coefficient must empty it
  // again.
  form.TextChanged(row.result, Filled);
  form.TextChanged(row.field, row.typed);

  EXPECT_EQ(form.SelectedIndex(row.list), row.index);
  EXPECT_EQ(form.Text(row.field), row.typed);
  EXPECT_EQ(form.Text(row.result), "");
}

// Matching is done on the text with comma read as point, not on the number. So a trailing zero or
// the exponent form of the same value selects the first item, and so do an empty field and a
// number matching no material.
const CoefficientCase coefficientCases[] = {
    {"ThirdPycnometerMaterialDecimalPoint", "ComboBox1", "Edit6", "Edit29",
     PycnometerCoefficients[2], 2},
    {"ThirdPycnometerMaterialDecimalComma", "ComboBox1", "Edit6", "Edit29",
     WithComma(PycnometerCoefficients[2]), 2},
    {"SameNumberWithATrailingZeroIsNoMaterial", "ComboBox1", "Edit6", "Edit29",
     std::string(PycnometerCoefficients[2]) + "0", 0},
    {"SameNumberWithAnExponentIsNoMaterial", "ComboBox1", "Edit6", "Edit29", "8.8e-06", 0},
    {"SomeOtherNumber", "ComboBox1", "Edit6", "Edit29", "0.5", 0},
    {"LastMeasureMaterialDecimalComma", "ComboBox2", "Edit12", "Edit39",
     WithComma(MeasureCoefficients[3]), 3},
    {"FirstMeasureMaterialByItsText", "ComboBox2", "Edit12", "Edit39", MeasureCoefficients[0], 0},
    {"MeasureEmptyField", "ComboBox2", "Edit12", "Edit39", "", 0},
};
INSTANTIATE_TEST_SUITE_P(Table, CoefficientSelectsMaterial, ::testing::ValuesIn(coefficientCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace destimer::form::test
