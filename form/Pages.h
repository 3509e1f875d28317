// The fourteen pages as data: heading, labelled rows and buttons, in page-index order, with every
// component by its design name and every position in pixels of the design (96 dpi). The window
// builds its widgets from this table; the rules of form/Form.h read the same rows.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "calc/catalogue.h"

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
};
inline constexpr int PageCount = Page2_4 + 1;
// Page i computes with the catalogue's page calculator i.
static_assert(static_cast<std::size_t>(PageCount) == PageCalculatorCount);

enum class FieldKind { input, result, materialList };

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
};

struct HeadingLine {
  const char* label = "";
  const char* text = "";
};

struct Page {
  const char* sheet = "";
  std::vector<HeadingLine> heading;
  std::vector<Row> rows;       // in screen order, top to bottom
  const char* calculate = "";  // "Vypočítať"
  const char* back = nullptr;  // "Návrat", only on pages that hand a result back
};

// The pages in page-index order (the order of the tabs).
std::span<const Page> Pages();

// A page's tab caption: its calculator's page alias ("1A-1").
std::string_view TabCaption(int page);

}  // namespace destimer::form
