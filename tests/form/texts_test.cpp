// Every text the window's model holds has its translation in English and in Czech: the pages'
// headings, labels, captions and tooltips, the menus, the lists, the titles and the boxes the
// model and the export can bring. The texts are found by walking the model, so a page, a row or a
// box added later without its translations fails here. Slovak is the source and needs none.
#include "form/Texts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "calc/catalogue.h"
#include "calc/float_errors.h"
#include "form/Form.h"
#include "form/Menus.h"
#include "form/TableExport.h"

namespace destimer::form {
namespace {

// Texts that must have an entry of their own, in the order they were found.
struct Texts {
  std::vector<std::string> whole;     // shown as they are: labels, captions, items
  std::vector<std::string> messages;  // put together from parts (TranslateMessage)
  // Empty texts are skipped, since an empty label or caption has no entry to look up.
  void add(std::string_view text) {
    if (!text.empty()) whole.emplace_back(text);
  }
  // The title is looked up whole. The text may hold paths, numbers and reasons, so it goes to
  // `messages` and is checked part by part.
  void message(const Message& box) {
    add(box.title);
    messages.push_back(box.text);
  }
};

// Submenus are reached by recursion through item.items; an item with no items ends the descent.
void AddMenu(Texts& texts, std::span<const MenuItem> items) {
  for (const MenuItem& item : items) {
    texts.add(item.caption);
    AddMenu(texts, item.items);
  }
}

// The pages of both windows with everything on them.
void AddPages(Texts& texts) {
  // Both coefficient sets are walked because LabelText and the window title take the set, so the
  // same row can have a different label in each window.
  for (const DensityCoefficients* set : {&LegacyCoefficients, &OfficialCoefficients}) {
    const std::span<const Page> pages = WindowPages(*set);
    for (int index = 0; index < static_cast<int>(pages.size()); ++index) {
      const Page& page = pages[static_cast<std::size_t>(index)];
      // Tab captions are added per page of each set, so duplicates occur; the test's std::set
      // merges them in the report.
      texts.add(TabCaption(index));
      for (const HeadingLine& line : page.heading) texts.add(line.text);
      for (const Row& row : page.rows) {
        texts.add(LabelText(row, *set));
        // Only rows with a pick have a tooltip.
        if (row.pick) texts.add(PickToolTip(row.pick));
      }
      // A non-empty calculate name means the page has a Calculate button; the same test picks the
      // buttons to click in AddBoxes.
      if (*page.calculate) texts.add(CalculateCaption);
      if (page.back) texts.add(BackCaption);
      for (const Action& action : page.actions) texts.add(action.caption);
    }
    texts.add(Form(*set).Title());
  }
  AddMenu(texts, MenuBar().items);
  AddMenu(texts, PopupMenu().items);
  // The OIML list's items, then each table's argument labels and its result label, told apart by
  // the boolean passed.
  for (const char* item : OimlTableItems()) texts.add(item);
  for (std::size_t table = 0; table < OimlTableItems().size(); ++table) {
    const oiml::Table& shown = *OimlTableEntry(static_cast<int>(table)).table;
    for (int i = 0; i < shown.argumentCount; ++i)
      texts.add(OimlQuantityLabel(shown.arguments[i], false, shown.name));
    texts.add(OimlQuantityLabel(shown.result, true, shown.name));
  }
  // Material names come from every argument of every page calculator, not from the pages
  // themselves.
  for (const CatalogueEntry& entry : PageCalculators())
    for (const Argument& argument : entry.Arguments())
      for (const char* material : argument.materialNames) texts.add(material);
}

// The boxes: bad input on every page and button of the official window, the About box, the
// floating-point report, the log's boxes.
void AddBoxes(Texts& texts) {
  // Each input is typed into every input field of every page before that page's buttons are
  // clicked. Only clicks that return a box add anything.
  for (const char* input : {"x", "1e9", "-1e9", "50"}) {
    // A fresh form for each input, so nothing typed with an earlier input is still in its fields.
    Form form(OfficialCoefficients);
    form.FormCreate();
    form.InitPageTexts();
    for (const Page& page : form.WindowPages()) {
      for (const Row& row : page.rows)
        if (row.kind == FieldKind::input) form.TextChanged(row.field, input);
      std::vector<std::string_view> buttons;
      if (*page.calculate) buttons.push_back(page.calculate);
      for (const Action& action : page.actions) buttons.push_back(action.button);
      for (const std::string_view button : buttons)
        if (const Changes changes = form.Click(button); changes.message)
          texts.message(*changes.message);
    }
    // Each OIML table is chosen in turn and both argument fields are set, even for a table with
    // one argument.
    for (int table = 0; table < static_cast<int>(OimlTableItems().size()); ++table) {
      form.MaterialPicked("OimlTable", table);
      form.TextChanged("OimlArgument1", input);
      form.TextChanged("OimlArgument2", input);
      if (const Changes changes = form.Click("OimlCalculate"); changes.message)
        texts.message(*changes.message);
    }
  }
  Form form(LegacyCoefficients);
  // The About button must return a message; the dereference assumes it does.
  texts.message(*form.Click("Oprograme1").message);
  texts.add(ApplicationTitle);
  texts.add(ErrorTitle);
  // These texts are checked with a full stop appended, as a message text.
  for (const FloatError error :
       {FloatError::overflow, FloatError::divisionByZero, FloatError::invalidOperation})
    texts.messages.push_back(std::string(FloatErrorMessage(error)) + ".");
  // A sample path and codes stand in the parts these messages are built from, so only the fixed
  // wording needs an entry.
  texts.message(LogUnwritableMessage("/tmp/log.jsonl", "2"));
  texts.message(LogFailedMessage("/tmp/log.jsonl", "28"));
}

// The export's dialog, save dialog, progress and boxes for every table.
void AddExport(Texts& texts) {
  texts.add(ExportDecimalsLabel);
  texts.add(ExportDecimalMarkLabel);
  for (const std::string_view mark : ExportDecimalMarks) texts.add(mark);
  texts.add(ExportSaveCaption);
  texts.add(ExportCancelCaption);
  for (const FileType& type : ExportFileTypes) texts.add(type.name);
  // The dialog texts hold each table's name and range, so they are checked as messages.
  for (int table = 0; table < static_cast<int>(OimlTableItems().size()); ++table) {
    const ExportRequest request{table, &OfficialCoefficients, std::nullopt};
    const ExportDialog dialog = ExportDialogFor(request);
    texts.messages.push_back(dialog.title);
    texts.messages.push_back(dialog.rowsLabel);
    if (dialog.hasColumns) texts.messages.push_back(dialog.columnsLabel);
    texts.messages.push_back(ExportFileTitle(request));
    texts.messages.push_back(ExportProgressText(request));
  }
  const ExportRequest request{OimlStartTable, &OfficialCoefficients, std::nullopt};
  ExportFields fields = ExportDialogFor(request).start;
  // Each set breaks one rule: rows, columns, decimals above 6, and 0 to 100 by 0.0001, which is
  // 1000001 rows, over the limit.
  for (const auto& [rows, columns, decimals] : {std::tuple{"x", "0:1:1", "2"},
                                                {"0:1:1", "x", "2"},
                                                {"0:1:1", "0:1:1", "9"},
                                                {"0:100:0.0001", "-20:40:0.001", "2"}}) {
    fields.rows = rows;
    fields.columns = columns;
    fields.decimals = decimals;
    const auto planned = PlanExport(request, fields);
    // Each set must be refused, or there is no box to collect.
    ASSERT_TRUE(std::holds_alternative<Message>(planned)) << rows << ' ' << columns;
    texts.message(std::get<Message>(planned));
  }
  // The start fields plan without error, so the file exports.
  fields = ExportDialogFor(request).start;
  const ExportPlan plan = std::get<ExportPlan>(PlanExport(request, fields));
  const std::filesystem::path folder = std::filesystem::temp_directory_path();
  const std::filesystem::path file = folder / "destimer-texts-test.csv";
  // Saving into the temp folder gives the saved box; the file is then removed. The missing folder
  // gives the failure box.
  texts.message(*ExportTable(plan, file));
  std::filesystem::remove(file);
  texts.message(*ExportTable(plan, folder / "no-such-folder" / "table.csv"));
}

TEST(Texts, EveryTextOfTheWindowHasItsTranslation) {
  Texts texts;
  AddPages(texts);
  AddBoxes(texts);
  AddExport(texts);
  // Lower bounds, so a walk that finds almost nothing cannot pass trivially.
  ASSERT_GT(texts.whole.size(), 150u);
  ASSERT_GT(texts.messages.size(), 60u);
  // Slovak is not checked here; it is the source.
  for (const Language language : {Language::en, Language::cs}) {
    // A sorted set, so each missing text is reported once, in a stable order.
    std::set<std::string> missing;
    for (const std::string& text : texts.whole)
      if (!CatalogueText(language, text)) missing.insert(text);
    for (const std::string& text : texts.messages)
      if (!MessageCovered(language, text)) missing.insert(text);
    std::string list;
    // The report lists each missing text as a gettext msgid line.
    for (const std::string& text : missing) list += "msgid \"" + text + "\"\n";
    EXPECT_TRUE(missing.empty()) << LanguageName(language) << ": " << missing.size()
                                 << " texts without a translation:\n"
                                 << list;
  }
}

TEST(Texts, SlovakIsTheSourceAndTheDefault) {
  // This holds only if no earlier test left another language set; the test below restores Slovak
  // at its end.
  EXPECT_EQ(CurrentLanguage(), Language::sk);
  EXPECT_EQ(Translate("Vypočítať"), "Vypočítať");
  EXPECT_EQ(TranslateMessage("Chybne zadané vstupné údaje"), "Chybne zadané vstupné údaje");
}

// The lookup and the parts of a message, on entries the catalogues must have.
TEST(Texts, TranslateFindsWholeTextsAndTheParts) {
  struct Case {
    Language language;
    std::string_view source;
    std::string_view expected;
  };
  // The cases cover a whole entry, a message whose path is kept around the translated words, a
  // number that comes back unchanged, and a prefix and a reason joined by ": " and translated
  // separately.
  const Case cases[] = {
      {Language::en, "Vypočítať", "Calculate"},
      {Language::cs, "Vypočítať", "Vypočítat"},
      {Language::en, "Tabuľka VIIIb je uložená:\n/tmp/a b.csv",
       "Table VIIIb is saved:\n/tmp/a b.csv"},
      {Language::en, "12,5", "12,5"},
      {Language::en, "Chybne zadané vstupné údaje: t musí byť číslo",
       "Incorrect input data: t must be a number"},
  };
  for (const Case& c : cases) {
    SetLanguage(c.language);
    EXPECT_EQ(TranslateMessage(c.source), c.expected) << c.source;
  }
  SetLanguage(Language::en);
  // A text with no entry comes back as it is.
  EXPECT_EQ(Translate("a text of no catalogue"), "a text of no catalogue");
  // Restores the default so later tests see Slovak.
  SetLanguage(Language::sk);
}

TEST(Texts, LanguageFromArguments) {
  struct Case {
    std::vector<std::string> arguments;
    Language expected;
    bool reported;
  };
  // The last --language wins. An unknown or missing value is reported and leaves Slovak. Other
  // options are skipped, and both "--language x" and "--language=x" are read.
  const Case cases[] = {
      {{}, Language::sk, false},
      {{"--language", "en"}, Language::en, false},
      {{"--language=cs"}, Language::cs, false},
      {{"--language", "en", "--language", "sk"}, Language::sk, false},
      {{"--language", "de"}, Language::sk, true},
      {{"--language"}, Language::sk, true},
      {{"--coefficients", "official", "--language=en"}, Language::en, false},
  };
  for (const Case& c : cases) {
    // The function takes char*, so the strings are copied into buffers that can be written. The
    // pointers stay valid because `copies` is not resized afterwards.
    std::vector<std::string> copies = c.arguments;
    std::vector<char*> pointers;
    for (std::string& argument : copies) pointers.push_back(argument.data());
    std::string errors;
    EXPECT_EQ(LanguageFromArguments(pointers, errors), c.expected)
        << testing::PrintToString(c.arguments);
    // Only the rejected cases write to `errors`.
    EXPECT_EQ(!errors.empty(), c.reported) << errors;
  }
}

}  // namespace
}  // namespace destimer::form
