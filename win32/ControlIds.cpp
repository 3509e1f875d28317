/*
 * Turns design names into fixed control and menu IDs. Names on the official window's further pages
 * are matched first, by their place in a list built once from the pages after form::PageCount. Any
 * other name is read as a kind prefix followed by a number from 1 to 999. Menu names get IDs from
 * their place in the menu bar's and pop-up menu's items; drop-down entries are left out.
 */
#include "win32/ControlIds.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "form/Menus.h"
#include "form/Pages.h"

namespace destimer::win32 {
namespace {

struct Kind {
  std::string_view prefix;
  int base;
};

// SpeedButton before Button: the longer prefix first.
constexpr Kind Kinds[] = {
    {"Edit", 1000}, {"SpeedButton", 5000}, {"Button", 2000}, {"ComboBox", 3000}, {"Label", 4000}};

void Collect(std::span<const form::MenuItem> items, std::vector<std::string_view>& names) {
  for (const form::MenuItem& item : items) {
    // A drop-down only holds other commands, so it takes no ID here; its items still do, through
    // the recursion.
    if (item.command != form::Command::dropDown) names.push_back(item.name);
    Collect(item.items, names);
  }
}

}  // namespace

std::span<const std::string_view> FurtherPageComponentNames() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> all;
    for (const form::Page& page :
         form::WindowPages(OfficialCoefficients).subspan(form::PageCount)) {
      for (const form::HeadingLine& line : page.heading) all.push_back(line.label);
      for (const form::Row& row : page.rows) {
        all.push_back(row.label);
        all.push_back(row.field);
      }
      for (const form::Action& action : page.actions) all.push_back(action.button);
    }
    return all;
  }();
  return names;
}

int ControlId(std::string_view name) {
  const auto further = FurtherPageComponentNames();
  // Checked before the prefixes, so a further-page name that starts like a kind still gets its
  // 8000-range ID.
  if (const auto found = std::ranges::find(further, name); found != further.end())
    return FirstFurtherPageId + static_cast<int>(found - further.begin());
  for (const Kind& kind : Kinds) {
    if (!name.starts_with(kind.prefix)) continue;
    const std::string_view digits = name.substr(kind.prefix.size());
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // "Edit26" gives 1026. "Edit", "Edit02x" and "Edit1000" give 0, and once a prefix matches, no
    // later kind is tried.
    if (error != std::errc() || end != digits.data() + digits.size() || number <= 0 ||
        number >= 1000)
      return 0;
    return kind.base + number;
  }
  return 0;
}

std::span<const std::string_view> MenuCommandNames() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> all;
    Collect(form::MenuBar().items, all);
    Collect(form::PopupMenu().items, all);
    return all;
  }();
  return names;
}

int MenuCommandId(std::string_view name) {
  const auto names = MenuCommandNames();
  const auto found = std::ranges::find(names, name);
  return found == names.end() ? 0 : FirstMenuCommandId + static_cast<int>(found - names.begin());
}

}  // namespace destimer::win32
