// Random use of the model: many thousands of events a second, each followed by the rules that
// hold after every event. The seed and the count come from DESTIMER_RANDOM_USE_SEED and
// DESTIMER_RANDOM_USE_ACTIONS, as for the window's own random-use test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "calc/catalogue.h"
#include "calc/on66u.h"
#include "calc/vypocty.h"
#include "form/Form.h"

namespace destimer::form::test {
namespace {

unsigned long Setting(const char* name, unsigned long fallback) {
  const char* value = std::getenv(name);
  return value ? std::strtoul(value, nullptr, 10) : fallback;
}

// Texts a user types: numbers in range and out of it, commas, exponents, overflow, junk.
const std::vector<std::string> Typed = {
    "0",        "1",        "1.0",       "20",      "15",    "40",   "40,5", "100",
    "101",      "-5",       "990",       "810",     "780",   "1.2",  "1,2",  "1013.25",
    "50",       "0.4",      "2.5",       "1e400",   "1e300", "",     "abc",  "4é",
    "0.000024", "0,000036", "0.0000088", "8.8e-06", " 7",    "1..5", "-0",   "1e-320"};

// Every button and each of the three pop-up items. They are clicked whatever page is shown and
// whether or not a menu is open.
const std::vector<std::string_view> Clickable = {
    "Button1",         "Button2",        "Button3",
    "Button4",         "Button5",        "Button6",
    "Button7",         "Button8",        "Button9",
    "Button10",        "Button11",       "Button12",
    "Button13",        "Button14",       "Button15",
    "Button16",        "Button17",       "Button18",
    "Button21",        "Button24",       "Button25",
    "Button27",        "SpeedButton1",   "SpeedButton2",
    "SpeedButton3",    "SpeedButton4",   "SpeedButton5",
    "SpeedButton6",    "SpeedButton7",   "SpeedButton8",
    "SpeedButton9",    "SpeedButton10",  "zhmotnostnhozlomku1",
    "zdajahustomera1", "zdajaliehomera1"};

// A material list, the field holding its coefficient, and the coefficient texts in item order.
struct Material {
  const char* list;
  const char* coefficient;
  std::span<const char* const> coefficients;
};
const Material Materials[] = {{"ComboBox1", "Edit6", PycnometerCoefficients},
                              {"ComboBox2", "Edit12", MeasureCoefficients}};

class RandomUse : public ::testing::Test {
 protected:
  // Prepares the alcohol table and creates the form with its page texts. It then collects the
  // input fields of every page as the targets of typing events.
  RandomUse() {
    PrepareAlcoholTable();
    form.FormCreate();
    form.InitPageTexts();
    for (const Page& page : Pages()) {
      for (const Row& row : page.rows) {
        if (row.kind == FieldKind::input) inputs.push_back(row.field);
      }
    }
  }

  // A result on the screen belongs to the inputs beside it: it is what they calculate to. The one
  // exception is page 1B-1's start text "0", which stands until an input there changes.
  std::string ResultsBelongToTheirInputs() {
    // For each page, collects the input texts and the result field names. A page with a shown
    // result is evaluated with its calculator and default Settings, and the first result whose
    // text differs is reported.
    for (int p = 0; p < PageCount; ++p) {
      std::vector<std::string_view> texts;
      std::vector<std::string_view> results;
      for (const Row& row : Pages()[p].rows) {
        if (row.kind == FieldKind::input) texts.push_back(form.Text(row.field));
        if (row.kind == FieldKind::result) results.push_back(row.field);
      }
      const bool anyShown = std::any_of(results.begin(), results.end(),
                                        [&](std::string_view r) { return !form.Text(r).empty(); });
      // A page whose results are all empty passes, since inputs may change without a new
      // calculation. Page 1B-1 is skipped while its start text stands.
      if (!anyShown || (p == Page1B1 && startResultStands)) continue;
      const Evaluation evaluation = Evaluate(PageCalculators()[p], texts, Settings{});
      for (std::size_t i = 0; i < results.size(); ++i) {
        // A failed evaluation fails here too. Every result beside a shown one must match,
        // including empty ones.
        if (evaluation.outcome != Outcome::ok || form.Text(results[i]) != evaluation.texts[i])
          return std::string(results[i]) + " holds " + form.Text(results[i]);
      }
    }
    return {};
  }

  // Each list shows the material whose coefficient text is the field's (comma read as point).
  std::string ListsFollowTheirCoefficients() {
    for (const Material& material : Materials) {
      const std::string text = CommaToPoint(form.Text(material.coefficient));
      // With no matching text, the first item is expected. If texts were equal, the later match
      // would win, since the loop keeps the last one.
      int expected = 0;
      for (std::size_t i = 0; i < material.coefficients.size(); ++i) {
        if (text == material.coefficients[i]) expected = static_cast<int>(i);
      }
      if (form.SelectedIndex(material.list) != expected)
        return std::string(material.list) + " shows item " +
               std::to_string(form.SelectedIndex(material.list));
    }
    return {};
  }

  // What an event reports is what the model holds afterwards.
  std::string ChangesAreTheState(const Changes& changes) {
    // A reported text must be in the field afterwards, unless a later change in the same report
    // writes that component again. A message box must come without any text changes.
    for (const TextChange& change : changes.texts) {
      if (form.Text(change.component) != change.text && !IsOverwrittenLater(changes, change))
        return "reported " + std::string(change.component) + " as " + change.text;
    }
    if (changes.message && !changes.texts.empty()) return "a box came with changes";
    return {};
  }

  static bool IsOverwrittenLater(const Changes& changes, const TextChange& change) {
    // The change is found in the list by address, and only entries after it count. A change that
    // is not an element of changes.texts never sets after and gives false.
    bool after = false;
    for (const TextChange& other : changes.texts) {
      if (&other == &change) {
        after = true;
      } else if (after && other.component == change.component) {
        return true;
      }
    }
    return false;
  }

  // The form starts with the page family's default coefficients.
  Form form{DefaultCoefficients(Family::page)};
  std::vector<const char*> inputs;
  // Becomes false once any field of page 1B-1 is typed into or Button6 calculates without a
  // message. Either event replaces 1B-1's start text "0".
  bool startResultStands = true;
};

TEST_F(RandomUse, EveryRuleHoldsAfterEveryEvent) {
  // These defaults apply when the environment variables are not set. The failure message prints
  // the seed, so a failing run can be repeated.
  const unsigned long seed = Setting("DESTIMER_RANDOM_USE_SEED", 20080926);
  const unsigned long actions = Setting("DESTIMER_RANDOM_USE_ACTIONS", 200000);
  std::mt19937_64 random(seed);
  // Draws an index from 0 to count - 1. Count must not be zero.
  auto pick = [&](std::size_t count) {
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
  };
  // The pages that hold pick buttons; ReturnPage must name one of them after every event.
  const std::set<int> pickPages = {Page1A1, Page1A3, Page1A5, Page1A7, Page2_1, Page2_2, Page2_4};

  for (unsigned long action = 0; action < actions; ++action) {
    std::string what;
    Changes changes;
    // Typing, clicking and picking a material are equally likely.
    switch (pick(3)) {
      case 0: {
        const char* field = inputs[pick(inputs.size())];
        const std::string& text = Typed[pick(Typed.size())];
        what = "type \"" + text + "\" over " + field;
        changes = form.TextChanged(field, text);
        // This compares against every row of page 1B-1, results included, but the field is always
        // an input.
        for (const Row& row : Pages()[Page1B1].rows) {
          if (row.field == std::string_view(field)) startResultStands = false;
        }
        break;
      }
      case 1: {
        const std::string_view component = Clickable[pick(Clickable.size())];
        what = "click " + std::string(component);
        changes = form.Click(component);
        // A message means Button6's calculation failed, and then the start text "0" stands.
        if (component == "Button6" && !changes.message) startResultStands = false;
        break;
      }
      default: {
        const Material& material = Materials[pick(2)];
        const int index = static_cast<int>(pick(material.coefficients.size()));
        what = "pick item " + std::to_string(index) + " of " + material.list;
        // Selected comes first, as in PickMaterial, so the list index is set before the pick is
        // handled.
        form.Selected(material.list, index);
        changes = form.MaterialPicked(material.list, index);
        break;
      }
    }
    // All four checks run after every event. The first non-empty text fails the test with the
    // seed, the action number and the event, which is enough to replay it.
    for (const std::string& broken :
         {ResultsBelongToTheirInputs(), ListsFollowTheirCoefficients(), ChangesAreTheState(changes),
          pickPages.contains(ReturnPage) ? std::string()
                                         : "ReturnPage holds " + std::to_string(ReturnPage)}) {
      ASSERT_EQ(broken, "") << "seed " << seed << ", action " << action << ": " << what;
    }
  }
}

}  // namespace
}  // namespace destimer::form::test
