// The design's names bound to TForm1's members and handlers, one table a kind of component.
#pragma once

#include <cstdlib>
#include <span>
#include <string_view>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;

namespace destimer {

class TForm1;

using Handler = void (TForm1::*)();

template <class Widget>
struct Member {
  const char* name = nullptr;
  Widget* TForm1::*member = nullptr;
};

template <class Widget>
struct Bound {
  Member<Widget> component;
  Handler handler = nullptr;  // none for a result field
};

std::span<const Member<QWidget>> Sheets();
std::span<const Member<QLabel>> Labels();
std::span<const Bound<QLineEdit>> Edits();
std::span<const Bound<QComboBox>> Lists();
std::span<const Bound<QPushButton>> Buttons();
std::span<const Bound<QToolButton>> PickButtons();

// The entry of `table` named `name`; the tables hold every component the pages name.
template <class Entry>
const Entry& Named(std::span<const Entry> table, std::string_view name) {
  for (const Entry& entry : table) {
    if constexpr (requires { entry.component; }) {
      if (entry.component.name == name) return entry;
    } else {
      if (entry.name == name) return entry;
    }
  }
  // The pages name a component the window does not declare: every start-up would fail here.
  std::abort();
}

}  // namespace destimer
