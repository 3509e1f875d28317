// The window's rules without a toolkit: the texts of every field, the selection of the two
// material lists, ReturnPage, and what each event of the design does to them.
//
// Each event returns what changed; the Qt window (window/Unit1.h) applies that to its widgets and
// tells the model back every text and selection its widgets come to show, so the two agree. A
// text written equal to the one there is no change and runs no rule.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "calc/coefficients.h"
#include "form/Menus.h"
#include "form/Pages.h"

namespace destimer {

// The page that "Návrat" returns to, which also selects the field that receives the result. Set
// by the pick buttons only; FormCreate starts it at 0.
extern int ReturnPage;

namespace form {

// The name the platform lists the program under; the floating-point report carries it as title.
inline constexpr std::string_view ApplicationTitle = "DESTIMER";

// The title of the box of bad input.
inline constexpr std::string_view ErrorTitle = "Chybne údaje";

// The About box.
extern const std::string_view AboutTitle;
extern const std::string_view AboutText;

enum class Icon { none, critical, warning };

struct Message {
  std::string title;
  std::string text;
  Icon icon = Icon::none;
};

struct TextChange {
  std::string_view component;  // a field, a label or a heading line
  std::string text;
};

struct Selection {
  std::string_view list;
  int index = 0;
};

struct ListItems {
  std::string_view list;
  std::span<const char* const> items;  // UTF-8
};

// A component that the program makes usable or not (the OIML page's fields that the chosen
// table does not read).
struct Enabled {
  std::string_view component;
  bool enabled = true;
};

inline constexpr int NoPage = -1;

// The OIML page's "Export…" asks its window for a whole table (form/TableExport.h): the list's
// table, computed with the window's set and, for an instrument's table, the page's glass.
struct ExportRequest {
  int table = 0;
  const DensityCoefficients* coefficients = nullptr;
  std::optional<double> glassExpansion;
};

// A pick button's tooltip (UTF-8): the page or the choice it opens; empty for any other name.
std::string_view PickToolTip(std::string_view button);

// One field of a calculation: the label beside it and the field, by their design names (the view
// reads what they show), and the text the calculation read or wrote.
struct RecordedField {
  std::string_view label;
  std::string_view field;
  std::string text;
};

// A calculation the window carried out ("Vypočítať" of a page), for the log and the protocol.
struct Calculated {
  int page = NoPage;
  std::string_view coefficients;  // the set's name
  std::vector<RecordedField> inputs;
  std::vector<RecordedField> results;  // empty when it failed
  std::string_view outcome;            // "ok", "rejected" or "float-error"
  std::string message;                 // the box's text when it failed
};

// The boxes of the log of --log (UTF-8 path and the system's reason): a log that cannot be opened
// (the window computes on without one), and a line that could not be appended (no further line
// is logged).
Message LogUnwritableMessage(std::string_view path, std::string_view reason);
Message LogFailedMessage(std::string_view path, std::string_view reason);

// What an event changed, in the order it happened.
struct Changes {
  std::vector<TextChange> texts;
  std::vector<ListItems> lists;       // lists emptied and filled with these items
  std::vector<Selection> selections;  // made by the program: no user's pick
  std::vector<Enabled> enabled;
  int showPage = NoPage;                     // the page to bring to the front
  std::string_view popupAt;                  // the pick button at which the pop-up menu opens
  std::optional<Message> message;            // a modal box
  std::optional<int> exitStatus;             // the program ends at once with this status
  std::optional<ExportRequest> exportTable;  // the window asks how and where, then exports
  std::optional<Calculated> calculated;      // a calculation ran (form/Record.cpp)
};

class Form {
 public:
  // The pages compute with `set` (calc/coefficients.h), a constant that outlives the model; the
  // pages' own choice is DefaultCoefficients(Family::page) (calc/catalogue.h).
  explicit Form(const DensityCoefficients& set);

  // The window's title: the program's name, with the name of the tables when the pages compute
  // with the official set.
  std::string_view Title() const;

  // Start-up: ReturnPage := 0, then (after the alcoholmeter table) InitPageTexts.
  void FormCreate();
  Changes InitPageTexts();

  // A field's widget reports its text `text` (UTF-8). For an input field this is its change
  // handler: the page's results are emptied, and a coefficient field selects its material. The
  // program's own writes (results, copies, coefficients) are no change when the text is equal.
  Changes TextChanged(std::string_view field, std::string_view text);

  // A click on a named button or menu command: "Vypočítať", "Návrat", a pick button, an item of
  // the pop-up menu, or a command of the menu bar (form/Menus.h).
  Changes Click(std::string_view component);

  // The user picked item `index` of a material list, or of the OIML page's list of tables.
  Changes MaterialPicked(std::string_view list, int index);

  // The set the pages compute with.
  const DensityCoefficients& Set() const { return set_; }

  // The pages of this window: the fourteen, and the further pages of the official window.
  std::span<const Page> WindowPages() const { return pages_; }

  // The list shows item `index` now, whoever selected it.
  void Selected(std::string_view list, int index);

  const std::string& Text(std::string_view field) const;
  int SelectedIndex(std::string_view list) const;

 private:
  struct List {
    int count = 0;
    int selected = -1;
  };

  void write(Changes& changes, std::string_view field, std::string_view text);
  void runRules(Changes& changes, std::string_view field);
  void clearResults(Changes& changes, int page);
  void followCoefficient(Changes& changes, std::string_view coefficient);
  Changes calculate(int page);
  Changes runAction(const Action& action);
  Changes calculateTable();
  Changes exportTable();
  Changes report(const Evaluation& evaluation, std::span<const std::string_view> results);
  void chooseTable(Changes& changes, int index);
  Changes handBack(std::string_view button);
  Changes pick(std::string_view button);
  Changes run(const MenuItem& command);
  Changes recorded(Changes changes, int page, const Action* action) const;

  const DensityCoefficients& set_;
  std::span<const Page> pages_;
  std::unordered_map<std::string_view, std::string> texts_;
  std::unordered_map<std::string_view, List> lists_;
};

}  // namespace form
}  // namespace destimer
