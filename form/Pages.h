// The fourteen pages as data: heading, labelled rows and buttons, in page-index order, with every
// component by its design name and every position in pixels of the design (96 dpi). The window
// builds its widgets from this table; the rules of form/Form.h read the same rows.
//
// The window computing with the official set has five pages more, after the fourteen: the
// International Alcoholometric Tables, dilution, making up, blending and the conversion of
// quantities (a volume at a temperature or a mass to the volume at 20 °C, and back). They are
// further tabs of the same page control, because every front end builds its pages in one loop
// over this table and the menus, navigation and rules then serve them unchanged; the window
// without the option builds the fourteen only, so nothing of it changes.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "calc/catalogue.h"
#include "calc/oiml.h"
#include "form/Geometry.h"

namespace destimer::form {

// Page indices: the positions of the tabs, which the navigation uses. The numbers in the sheets'
// names (TabSheet8 is the fifth page) do not follow them.
enum PageIndex : int {
  Page1A1,
  Page1A2,
  Page1A3,
  Page1A4,
  Page1A5,
  Page1A6,
  Page1A7,
  Page1A8,
  Page1B1,
  Page1B2,
  Page2_1,
  Page2_2,
  Page2_3,
  Page2_4,
  // The official window's further pages.
  PageOiml,
  PageDilute,
  PageMakeUp,
  PageBlend,
  PageQuantity,
};
inline constexpr int PageCount = Page2_4 + 1;
inline constexpr int OfficialPageCount = PageQuantity + 1;
// Page i computes with the catalogue's page calculator i.
static_assert(static_cast<std::size_t>(PageCount) == PageCalculatorCount);

// tableList: the list of the International Alcoholometric Tables, which chooses what the page's
// argument fields mean.
enum class FieldKind { input, result, materialList, tableList };

// One labelled row of a page, left to right: label, field (or material list), pick button.
struct Row {
  int labelTop = 0;
  const char* label = "";
  const char* labelText = "";
  FieldKind kind = FieldKind::input;
  const char* field = "";  // EditN, or ComboBoxN for a material list
  int fieldTop = 0;
  const char* startText = "";  // inputs, and the one result that starts non-empty
  const char* pick = nullptr;  // the pick button beside the field, if any
  int pickTop = 0;
  bool wide = false;  // the field starts at WideFieldLeft (form/Geometry.h), for long item names
};

struct HeadingLine {
  const char* label = "";
  const char* text = "";
};

// A button of the further pages and what it does: computes the catalogue's mixing entry `entry`
// from the texts of `inputs` (in the entry's argument order) into `results`; with no entry, the
// OIML page's own calculation or its export.
struct Action {
  const char* button = "";
  const char* caption = "";
  Area area;
  std::string_view entry;
  std::vector<const char*> inputs;
  std::vector<const char*> results;
};

struct Page {
  const char* sheet = "";
  std::vector<HeadingLine> heading;
  std::vector<Row> rows;       // in screen order, top to bottom
  const char* calculate = "";  // "Vypočítať" of the fourteen pages; empty on the further pages
  const char* back = nullptr;  // "Návrat", only on pages that hand a result back
  const char* caption = nullptr;  // the tab caption of a further page
  std::vector<Action> actions;    // the buttons of a further page, in focus order
};

// The fourteen pages in page-index order (the order of the tabs).
std::span<const Page> Pages();

// A row's label in a window computing with `set`: the page table's text, except on pages 1B-1
// and 1B-2 with the official set, which answer as Tables IXb and VIIIb over those tables' domain
// (-20 to 40 °C, any density from ethanol's to water's) and say so.
const char* LabelText(const Row& row, const DensityCoefficients& set);

// The pages of a window computing with `set`: the fourteen, and with the official set the further
// pages after them.
std::span<const Page> WindowPages(const DensityCoefficients& set);

// A page's tab caption: its calculator's page alias ("1A-1"), or a further page's caption.
std::string_view TabCaption(int page);

// The OIML page's list: the tables in the standard's order, each "VIIIb – ..." (UTF-8), and the
// one shown at start.
std::span<const char* const> OimlTableItems();
inline constexpr int OimlStartTable = 11;  // VIIIb, the alcoholmeter read in % vol

// The catalogue's entry of the table at `index` of that list.
const CatalogueEntry& OimlTableEntry(int index);

// A table's argument or result as a label: what it is, its domain in brackets, its unit (UTF-8).
std::string_view OimlQuantityLabel(const oiml::Quantity& quantity, bool isResult,
                                   std::string_view table);

}  // namespace destimer::form
