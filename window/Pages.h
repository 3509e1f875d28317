// The window described as data: the fourteen pages (what is on them and where), and the tables that
// tie their fields to the calculators, to each other and to the material lists. TForm1 builds and
// wires itself from these tables in one loop each, so a page's geometry rules live in one place.
#pragma once

#include <span>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;

namespace destimer {

class TForm1;

using Handler = void (TForm1::*)();

// A component of TForm1: its member and the name it carries as objectName. Written with NAMED()
// in the tables, so that the two can never drift apart.
template <class Widget>
struct Named {
  const char* name = nullptr;
  Widget* TForm1::*member = nullptr;
};
#define NAMED(component) \
  { #component, &TForm1::component }

enum class FieldKind { input, result, materialList };

// One labelled row of a page, left to right: label, field (or material list), pick button.
struct RowDescription {
  int labelTop = 0;
  Named<QLabel> label{};
  const char* labelText = "";
  FieldKind kind = FieldKind::input;
  Named<QLineEdit> edit{};  // input and result rows
  Named<QComboBox> list{};  // material-list rows
  int fieldTop = 0;
  const char* startText = "";  // inputs, and the one result that starts non-empty
  Handler change = nullptr;    // inputs: EditNChange; material lists: ComboBoxNChange
  Named<QToolButton> pick{};
  int pickTop = 0;
  Handler pickClick = nullptr;
};

struct HeadingLine {
  Named<QLabel> label{};
  const char* text = "";
};

struct ButtonDescription {
  Named<QPushButton> button{};
  Handler click = nullptr;
};

struct PageDescription {
  Named<QWidget> sheet{};
  const char* tab = "";
  std::vector<HeadingLine> heading;
  std::vector<RowDescription> rows;  // in screen order, top to bottom
  ButtonDescription calculate{};
  ButtonDescription back{};  // only on pages that hand a result back
};

// The pages in page-index order (the order of the tabs).
std::span<const PageDescription> PageCatalogue();

// ---- Wiring --------------------------------------------------------------------------------

using EditMember = QLineEdit* TForm1::*;

// A page's calculator with uniform arguments: the converted inputs in argument order, and as many
// result texts as it writes.
using Calculator = bool (*)(const double* values, std::string* texts);

struct CalculateBinding {
  QPushButton* TForm1::*button = nullptr;
  std::vector<EditMember> inputs;  // reading order = argument order
  Calculator calculator = nullptr;
  std::vector<EditMember> results;  // in the order of the calculator's result texts
};

// One copy made by a "Návrat" button when ReturnPage holds returnPage.
struct HandBackRow {
  QPushButton* TForm1::*button = nullptr;
  int returnPage = 0;
  EditMember source = nullptr;
  EditMember target = nullptr;
};

inline constexpr int OpenPopupMenu = -1;

// What a pick button does: an optional copy first, then ReturnPage, then a page or the pop-up menu.
struct PickRow {
  QToolButton* TForm1::*button = nullptr;
  EditMember copyFrom = nullptr;
  EditMember copyTo = nullptr;
  int returnPage = 0;
  int showPage = OpenPopupMenu;
};

// A material list kept in step with the coefficient field beside it.
struct MaterialBinding {
  QComboBox* TForm1::*list = nullptr;
  EditMember coefficient = nullptr;
  EditMember result = nullptr;
  std::span<const char* const> names;
  std::span<const char* const> coefficients;
};

std::span<const CalculateBinding> CalculateBindings();
std::span<const HandBackRow> HandBackTable();
std::span<const PickRow> PickTable();
std::span<const MaterialBinding> MaterialBindings();

}  // namespace destimer
