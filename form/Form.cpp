#include "form/Form.h"

#include <algorithm>

#include "calc/catalogue.h"
#include "calc/oiml.h"
#include "calc/version.h"
#include "calc/vypocty.h"
#include "form/Texts.h"

namespace destimer {

int ReturnPage = 0;

namespace form {

const std::string_view AboutTitle = "O programe";
const std::string_view AboutText =
    "Destimer v " DESTIMER_VERSION " (26.9.2008) Vydáva tím vývojárov programu Destimer.";

namespace {

// One copy made by a "Návrat" button when ReturnPage holds returnPage.
struct HandBackRow {
  std::string_view button;
  int returnPage;
  std::string_view source;
  std::string_view target;
};

constexpr HandBackRow HandBacks[] = {
    {"Button16", Page1A5, "Edit26", "Edit15"}, {"Button17", Page1A3, "Edit27", "Edit4"},
    {"Button17", Page2_1, "Edit27", "Edit21"}, {"Button17", Page2_2, "Edit27", "Edit22"},
    {"Button18", Page1A1, "Edit28", "Edit2"},  {"Button21", Page1A5, "Edit31", "Edit16"},
    {"Button21", Page1A7, "Edit31", "Edit17"}, {"Button24", Page1A3, "Edit35", "Edit4"},
    {"Button24", Page2_1, "Edit35", "Edit21"}, {"Button24", Page2_2, "Edit35", "Edit22"},
    {"Button25", Page1A3, "Edit36", "Edit4"},  {"Button25", Page2_1, "Edit36", "Edit21"},
    {"Button25", Page2_2, "Edit36", "Edit22"}, {"Button15", Page2_4, "Edit38", "Edit43"},
    {"Button27", Page2_2, "Edit39", "Edit49"}, {"Button27", Page2_4, "Edit39", "Edit45"},
};

// What a pick button does: an optional copy first, then ReturnPage (always its own page), then a
// page or the pop-up menu, and the tooltip that says so. SpeedButton5 carries the spirit's
// temperature over, because page 2-3 needs it as its measuring temperature.
struct PickRow {
  std::string_view button;
  int returnPage;
  int showPage;  // NoPage: open the pop-up menu
  std::string_view toolTip;
  std::string_view copyFrom = {};
  std::string_view copyTo = {};
};

constexpr std::string_view FromAirData =
    "Vypočítať z atmosférického tlaku, teploty a vlhkosti vzduchu (strana 1A-6)";
constexpr std::string_view VolumeConcentrationWays =
    "Ponuka spôsobov, ako zistiť objemovú koncentráciu: z hmotnostného zlomku (strana 1A-2), "
    "z údaja hustomera (strana 1B-1) alebo z údaja liehomera (strana 1B-2)";

constexpr PickRow Picks[] = {
    {"SpeedButton6", Page1A1, Page1A3, "Vypočítať z objemovej koncentrácie (strana 1A-3)"},
    {"SpeedButton7", Page1A3, NoPage, VolumeConcentrationWays},
    {"SpeedButton8", Page1A5, Page1A1,
     "Vypočítať hustotu liehu z hmotnostného zlomku a teploty (strana 1A-1)"},
    {"SpeedButton4", Page1A5, Page1A6, FromAirData},
    {"SpeedButton1", Page1A7, Page1A6, FromAirData},
    {"SpeedButton9", Page2_1, NoPage, VolumeConcentrationWays},
    {"SpeedButton10", Page2_2, NoPage, VolumeConcentrationWays},
    {"SpeedButton5", Page2_2, Page2_3, "Vypočítať z materiálu meradla a teploty liehu (strana 2-3)",
     "Edit23", "Edit13"},
    {"SpeedButton2", Page2_4, Page2_3,
     "Vypočítať z materiálu meradla a teploty merania (strana 2-3)"},
    {"SpeedButton3", Page2_4, Page2_2,
     "Vypočítať z objemovej koncentrácie a teploty liehu (strana 2-2)"},
};

template <class Row, std::size_t count>
const Row* Find(const Row (&rows)[count], std::string_view Row::*column, std::string_view key) {
  const auto found = std::ranges::find_if(rows, [&](const Row& row) { return row.*column == key; });
  return found == std::end(rows) ? nullptr : &*found;
}

struct FieldPlace {
  int page;
  FieldKind kind;
};

// Where each field is, from the page table.
const std::unordered_map<std::string_view, FieldPlace>& Places() {
  static const auto places = [] {
    std::unordered_map<std::string_view, FieldPlace> map;
    const std::span<const Page> pages = WindowPages(OfficialCoefficients);
    for (int page = 0; page < static_cast<int>(pages.size()); ++page) {
      for (const Row& row : pages[page].rows) map.emplace(row.field, FieldPlace{page, row.kind});
    }
    return map;
  }();
  return places;
}

// A material list kept in step with the coefficient field beside it: the page's argument that the
// catalogue gives a list of materials, and the page's result, which a pick empties.
struct MaterialBinding {
  std::string_view list;
  std::string_view coefficient;
  std::string_view result;
  std::span<const char* const> names;
  std::span<const char* const> coefficients;
};

std::vector<MaterialBinding> BindMaterials() {
  std::vector<MaterialBinding> bindings;
  for (int page = 0; page < PageCount; ++page) {
    const CatalogueEntry& entry = PageCalculators()[static_cast<std::size_t>(page)];
    MaterialBinding binding;
    std::size_t argument = 0;
    for (const Row& row : Pages()[page].rows) {
      if (row.kind == FieldKind::materialList) binding.list = row.field;
      if (row.kind == FieldKind::result && binding.result.empty()) binding.result = row.field;
      if (row.kind != FieldKind::input) continue;
      const Argument& taken = entry.arguments[argument++];
      if (taken.materialNames.empty()) continue;
      binding.coefficient = row.field;
      binding.names = taken.materialNames;
      binding.coefficients = taken.materialCoefficients;
    }
    if (!binding.list.empty()) bindings.push_back(binding);
  }
  return bindings;
}

const MaterialBinding* FindMaterial(std::string_view MaterialBinding::*column,
                                    std::string_view key) {
  static const std::vector<MaterialBinding> bindings = BindMaterials();
  const auto found = std::ranges::find(bindings, key, column);
  return found == bindings.end() ? nullptr : &*found;
}

// ---- The OIML page -------------------------------------------------------------------------

constexpr std::string_view TableList = "OimlTable";
constexpr std::string_view TableResult = "OimlResult";
constexpr std::string_view TableArguments[] = {"OimlArgument1", "OimlArgument2"};
constexpr std::string_view TableArgumentLabels[] = {"OimlArgument1Label", "OimlArgument2Label"};
constexpr std::string_view TableGlass = "OimlGlass";

}  // namespace

Form::Form(const DensityCoefficients& set) : set_(set), pages_(form::WindowPages(set)) {
  for (const Page& page : pages_) {
    for (const Row& row : page.rows) {
      if (row.kind == FieldKind::materialList || row.kind == FieldKind::tableList)
        lists_.emplace(row.field, List{});
      else
        texts_.emplace(row.field, std::string());
    }
  }
}

std::string_view Form::Title() const {
  return &set_ == &OfficialCoefficients ? "Destimer (OIML R 22)" : "Destimer";
}

void Form::FormCreate() { ReturnPage = 0; }

// Page by page: headings and labels, the inputs' start texts, the material list, then the
// results. The inputs' change rules run on the way; writing the results last leaves the start
// state. The list is still empty when its coefficient field's rule runs, so nothing is selected.
Changes Form::InitPageTexts() {
  Changes changes;
  for (const Page& page : pages_) {
    for (const HeadingLine& line : page.heading)
      changes.texts.push_back({line.label, std::string(Translate(line.text))});
    for (const Row& row : page.rows)
      changes.texts.push_back({row.label, std::string(Translate(LabelText(row, set_)))});
    for (const Row& row : page.rows) {
      if (row.kind == FieldKind::input) write(changes, row.field, row.startText);
    }
    for (const Row& row : page.rows) {
      if (row.kind != FieldKind::tableList) continue;
      lists_[row.field] = List{static_cast<int>(OimlTableItems().size()), OimlStartTable};
      changes.lists.push_back({row.field, TranslateItems(OimlTableItems())});
      changes.selections.push_back({row.field, OimlStartTable});
      chooseTable(changes, OimlStartTable);
    }
    for (const Row& row : page.rows) {
      if (row.kind != FieldKind::materialList) continue;
      const MaterialBinding* material = FindMaterial(&MaterialBinding::list, row.field);
      lists_[material->list] = List{static_cast<int>(material->names.size()), 0};
      changes.lists.push_back({material->list, TranslateItems(material->names)});
      // Not a user's pick: the coefficient field keeps its start text.
      changes.selections.push_back({material->list, 0});
    }
    for (const Row& row : page.rows) {
      if (row.kind == FieldKind::result) write(changes, row.field, row.startText);
    }
  }
  return changes;
}

// The field's change handler ran: the widget may report a text equal to the one before (typing
// over a selection with the same character), and the rules run all the same.
Changes Form::TextChanged(std::string_view field, std::string_view text) {
  Changes changes;
  const auto found = texts_.find(field);
  if (found == texts_.end()) return changes;
  found->second = text;
  runRules(changes, found->first);
  return changes;
}

// Writes a field's text as the program does, running the field's rules when the text changes.
void Form::write(Changes& changes, std::string_view field, std::string_view text) {
  const auto found = texts_.find(field);
  if (found == texts_.end() || found->second == text) return;
  found->second = text;
  changes.texts.push_back({found->first, found->second});
  runRules(changes, found->first);
}

// An input's change handler: the page's results are emptied, and a coefficient field selects
// its material. Result fields have no handler.
void Form::runRules(Changes& changes, std::string_view field) {
  const FieldPlace place = Places().at(field);
  if (place.kind != FieldKind::input) return;
  clearResults(changes, place.page);
  followCoefficient(changes, field);
}

// The clear rule: a result on the screen always belongs to the inputs beside it.
void Form::clearResults(Changes& changes, int page) {
  for (const Row& row : pages_[page].rows) {
    if (row.kind == FieldKind::result) write(changes, row.field, "");
  }
}

// Selects the material whose coefficient text is the field's text as the core would read it
// (comma made a point), compared as text: "0.000025" and "2.5e-5" are different materials.
void Form::followCoefficient(Changes& changes, std::string_view coefficient) {
  const MaterialBinding* material = FindMaterial(&MaterialBinding::coefficient, coefficient);
  if (!material) return;
  const std::string text = CommaToPoint(texts_.at(coefficient));
  const auto found = std::ranges::find(material->coefficients, text);
  const int index = found == material->coefficients.end()
                        ? 0
                        : static_cast<int>(std::distance(material->coefficients.begin(), found));
  List& list = lists_.at(material->list);
  // At start-up the list is still empty and nothing can be selected.
  if (index < list.count && list.selected != index) {
    list.selected = index;
    changes.selections.push_back({material->list, index});
  }
}

Changes Form::Click(std::string_view component) {
  for (int page = 0; page < static_cast<int>(pages_.size()); ++page) {
    if (pages_[page].calculate == component) return recorded(calculate(page), page, nullptr);
    if (pages_[page].back && pages_[page].back == component) return handBack(component);
    for (const Action& action : pages_[page].actions)
      if (action.button == component) return recorded(runAction(action), page, &action);
  }
  if (const MenuItem* command = MenuCommand(component)) return run(*command);
  return pick(component);
}

Changes Form::run(const MenuItem& command) {
  Changes changes;
  switch (command.command) {
    case Command::dropDown:
      break;
    case Command::exit:
      changes.exitStatus = ExitStatus;
      break;
    case Command::about:
      changes.message = Message{std::string(AboutTitle), std::string(AboutText), Icon::none};
      break;
    case Command::showPage:
      changes.showPage = command.page;
      break;
  }
  return changes;
}

// Reads every input in the page's order, which is the catalogue's argument order, and writes the
// results, or reports the one box of the click.
Changes Form::calculate(int page) {
  std::vector<std::string_view> inputs;
  std::vector<std::string_view> results;
  for (const Row& row : Pages()[page].rows) {
    if (row.kind == FieldKind::input) inputs.push_back(texts_.at(row.field));
    if (row.kind == FieldKind::result) results.push_back(row.field);
  }
  const CatalogueEntry& entry = PageCalculators()[static_cast<std::size_t>(page)];
  Settings settings;
  settings.coefficients = &set_;
  return report(Evaluate(entry, inputs, settings), results);
}

// A further page's button: its mixing entry from its inputs, or the OIML page's own.
Changes Form::runAction(const Action& action) {
  if (action.entry.empty()) {
    if (action.button == std::string_view("OimlCalculate")) return calculateTable();
    return exportTable();
  }
  std::vector<std::string_view> inputs;
  for (const char* input : action.inputs) inputs.push_back(texts_.at(input));
  const std::vector<std::string_view> results(action.results.begin(), action.results.end());
  Settings settings;
  settings.coefficients = &set_;
  return report(Evaluate(*FindEntry(Family::mixing, action.entry), inputs, settings), results);
}

// The chosen table from the arguments it takes and, for an instrument's table, the glass field.
Changes Form::calculateTable() {
  const CatalogueEntry& entry = OimlTableEntry(lists_.at(TableList).selected);
  std::vector<std::string_view> inputs;
  for (std::size_t i = 0; i < entry.argumentCount; ++i)
    inputs.push_back(texts_.at(TableArguments[i]));
  Settings settings;
  settings.coefficients = &set_;
  if (entry.table->glassExpansion != 0) {
    double alpha = 0;
    const Evaluation glass = ReadValue(texts_.at(TableGlass), alpha);
    if (glass.outcome != Outcome::ok) return report(glass, {});
    settings.glassExpansion = alpha;
  }
  const std::string_view results[] = {TableResult};
  return report(Evaluate(entry, inputs, settings), results);
}

// The whole chosen table, with the glass the page shows: a glass that is no number is the
// page's box, before any dialog opens.
Changes Form::exportTable() {
  const int table = lists_.at(TableList).selected;
  ExportRequest request{table, &set_, std::nullopt};
  if (OimlTableEntry(table).table->glassExpansion != 0) {
    double alpha = 0;
    const Evaluation glass = ReadValue(texts_.at(TableGlass), alpha);
    if (glass.outcome != Outcome::ok) return report(glass, {});
    request.glassExpansion = alpha;
  }
  Changes changes;
  changes.exportTable = request;
  return changes;
}

// The argument fields and their labels, the glass and the result's label for the table at
// `index`: a field the table does not read is disabled, and the glass field shows the table's
// own instrument.
void Form::chooseTable(Changes& changes, int index) {
  const CatalogueEntry& entry = OimlTableEntry(index);
  const oiml::Table& table = *entry.table;
  for (std::size_t i = 0; i < 2; ++i) {
    const bool used = i < entry.argumentCount;
    changes.texts.push_back(
        {TableArgumentLabels[i],
         used ? std::string(Translate(OimlQuantityLabel(table.arguments[i], false, table.name)))
              : std::string()});
    changes.enabled.push_back({TableArguments[i], used});
  }
  changes.texts.push_back({"OimlResultLabel", std::string(Translate(OimlQuantityLabel(
                                                  table.result, true, table.name)))});
  write(changes, TableGlass, table.glassExpansion != 0 ? FixedText(table.glassExpansion, 6) : "");
  changes.enabled.push_back({TableGlass, table.glassExpansion != 0});
  clearResults(changes, PageOiml);
}

// The results of an evaluation written into `results`, or the one box it reports.
Changes Form::report(const Evaluation& evaluation, std::span<const std::string_view> results) {
  Changes changes;
  switch (evaluation.outcome) {
    case Outcome::floatError:
      changes.message = Message{std::string(ApplicationTitle), {}, Icon::critical};
      AppendFailureMessage(evaluation, changes.message->text);
      break;
    case Outcome::notANumber:
    case Outcome::outOfRange:
      changes.message = Message{std::string(ErrorTitle), {}, Icon::none};
      AppendFailureMessage(evaluation, changes.message->text);
      break;
    case Outcome::ok:
      for (std::size_t i = 0; i < results.size(); ++i)
        write(changes, results[i], evaluation.texts[i]);
      break;
  }
  return changes;
}

// Copies the result into the input that asked for it, chosen by ReturnPage, and goes back there.
// With no matching row nothing is copied, and page ReturnPage is shown all the same.
Changes Form::handBack(std::string_view button) {
  Changes changes;
  for (const HandBackRow& row : HandBacks) {
    if (row.button == button && row.returnPage == ReturnPage)
      write(changes, row.target, std::string(texts_.at(row.source)));
  }
  changes.showPage = ReturnPage;
  return changes;
}

std::string_view PickToolTip(std::string_view button) {
  const PickRow* row = Find(Picks, &PickRow::button, button);
  return row ? row->toolTip : std::string_view();
}

Changes Form::pick(std::string_view button) {
  Changes changes;
  const PickRow* row = Find(Picks, &PickRow::button, button);
  if (!row) return changes;
  if (!row->copyFrom.empty()) write(changes, row->copyTo, std::string(texts_.at(row->copyFrom)));
  ReturnPage = row->returnPage;
  if (row->showPage == NoPage)
    changes.popupAt = row->button;
  else
    changes.showPage = row->showPage;
  return changes;
}

Changes Form::MaterialPicked(std::string_view list, int index) {
  Changes changes;
  if (const auto table = lists_.find(list); table != lists_.end() && list == TableList) {
    if (index < 0 || index >= table->second.count) return changes;
    table->second.selected = index;
    chooseTable(changes, index);
    return changes;
  }
  const MaterialBinding* material = FindMaterial(&MaterialBinding::list, list);
  if (!material || index < 0 || static_cast<std::size_t>(index) >= material->coefficients.size())
    return changes;
  lists_.at(material->list).selected = index;
  write(changes, material->coefficient, material->coefficients[static_cast<std::size_t>(index)]);
  write(changes, material->result, "");
  return changes;
}

void Form::Selected(std::string_view list, int index) {
  if (const auto found = lists_.find(list); found != lists_.end()) found->second.selected = index;
}

const std::string& Form::Text(std::string_view field) const { return texts_.at(field); }

int Form::SelectedIndex(std::string_view list) const { return lists_.at(list).selected; }

}  // namespace form
}  // namespace destimer
