// Random use of the Win32 window under wine: a few thousand of a user's actions, each sent as the
// messages the action sends (typed WM_CHAR or a pasted WM_SETTEXT, BM_CLICK, a list's pick with
// CBN_SELCHANGE, a tab's TCN_SELCHANGE, Ctrl+Tab through the window's own message handling, a
// menu's WM_COMMAND), with boxes and the pop-up menu recorded instead of shown. After every action
// the rules are read off the window's controls, found by their control IDs, not asked of the
// model: what the window shows is what is checked. The seed and the count come from
// DESTIMER_RANDOM_USE_SEED and DESTIMER_RANDOM_USE_ACTIONS, as for the other random-use tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "calc/catalogue.h"
#include "calc/coefficients.h"
#include "calc/extended_precision.h"
#include "calc/vypocty.h"
#include "form/Menus.h"
#include "form/Pages.h"
#include "win32/ControlIds.h"
#include "win32/MainWindow.h"
#include "win32/WideText.h"
// After windows.h, which it needs.
#include <commctrl.h>

namespace destimer::win32::test {
namespace {

using form::FieldKind;

unsigned long Setting(const char* name, unsigned long fallback) {
  const char* value = std::getenv(name);
  return value ? std::strtoul(value, nullptr, 10) : fallback;
}

// Shown in a failure: short, and with what cannot be printed spelled out.
std::string Shown(std::wstring_view text) {
  std::string shown;
  for (wchar_t c : text.substr(0, 40)) {
    if (c >= 0x20 && c < 0x7F)
      shown += static_cast<char>(c);
    else
      shown += "\\u" + std::to_string(static_cast<unsigned>(c));
  }
  if (text.size() > 40) shown += "... (" + std::to_string(text.size()) + " units)";
  return "\"" + shown + "\"";
}

// Texts a user types or pastes: numbers with a point or a comma, in range and out of it,
// exponents, overflow and underflow, empty, letters, very long, a character beyond the BMP (a
// surrogate pair) and lone halves of one.
std::vector<std::wstring> UserTexts() {
  std::vector<std::wstring> texts = {
      L"0",      L"1",           L"20",      L"15",       L"40",        L"40,5",   L"40.5",
      L"100",    L"101",         L"-5",      L"990",      L"810",       L"780,25", L"1.2",
      L"1,2",    L"1013.25",     L"50",      L"0.4",      L"2,5",       L"1e400",  L"1e300",
      L"",       L"abc",         L"4\u00e9", L"0.000024", L"0,000036",  L" 7",     L"1..5",
      L"-0",     L"1e-320",      L"96,5",    L"0,5",      L"12,345678", L"x1",     L"1,2,3",
      L"\u00bd", L"\u0661\u0662"};
  texts.push_back(std::wstring(300, L'9'));
  texts.push_back(L"1," + std::wstring(500, L'5'));
  texts.push_back(L"2\U0001F37A0");
  texts.push_back(std::wstring{L'2', static_cast<wchar_t>(0xD800), L'5'});
  texts.push_back(std::wstring{static_cast<wchar_t>(0xDC00)});
  // The materials' coefficients, so that typed coefficients meet the lists.
  for (const char* coefficient : PycnometerCoefficients) {
    texts.push_back(Wide(coefficient));
    std::wstring withComma = Wide(coefficient);
    std::ranges::replace(withComma, L'.', L',');
    texts.push_back(withComma);
  }
  for (const char* coefficient : MeasureCoefficients) texts.push_back(Wide(coefficient));
  return texts;
}

struct Material {
  const char* list;
  const char* coefficient;
  std::span<const char* const> coefficients;
};
const Material Materials[] = {{"ComboBox1", "Edit6", PycnometerCoefficients},
                              {"ComboBox2", "Edit12", MeasureCoefficients}};

std::vector<const char*> Fields(int page, FieldKind kind) {
  std::vector<const char*> fields;
  for (const form::Row& row : form::Pages()[static_cast<std::size_t>(page)].rows) {
    if (row.kind == kind) fields.push_back(row.field);
  }
  return fields;
}

BOOL CALLBACK Collect(HWND hwnd, LPARAM found) {
  reinterpret_cast<std::map<int, HWND>*>(found)->emplace(GetDlgCtrlID(hwnd), hwnd);
  return TRUE;
}

enum class Kind { type, calculate, back, pick, popupItem, material, tab, pageKey, about };

class RandomUse : public ::testing::Test {
 protected:
  RandomUse() : window(DefaultCoefficients(Family::page)) {
    window.showMessage = [this](const std::wstring& title, const std::wstring& text, form::Icon) {
      boxes.push_back(Utf8(title) + ": " + Utf8(text));
    };
    window.openPopupMenu = [this](HMENU, POINT) { ++popupsOpened; };
    EnumChildWindows(window.Handle(), Collect, reinterpret_cast<LPARAM>(&byId));
    Pump();
    // A result that starts non-empty stands, unchecked, until its page's inputs change.
    for (int page = 0; page < form::PageCount; ++page) {
      for (const form::Row& row : form::Pages()[static_cast<std::size_t>(page)].rows) {
        if (row.kind == FieldKind::result && *row.startText) startResultStands[page] = true;
      }
      lastInputs[page] = InputTexts(page);
    }
  }

  // The control of a design name, by its control ID among the window's descendants.
  HWND control(std::string_view name) const {
    const auto found = byId.find(ControlId(name));
    return found == byId.end() ? nullptr : found->second;
  }
  std::wstring text(std::string_view name) const { return WindowText(control(name)); }
  int page() const {
    return static_cast<int>(SendMessageW(byId.at(TabControlId), TCM_GETCURSEL, 0, 0));
  }

  void Pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message != WM_QUIT) window.Dispatch(message);
    }
  }

  void type(HWND edit, const std::wstring& text) {
    SendMessageW(edit, EM_SETSEL, 0, -1);
    if (text.empty()) SendMessageW(edit, WM_CHAR, VK_BACK, 0);
    for (wchar_t c : text) SendMessageW(edit, WM_CHAR, c, 0);
  }
  void paste(HWND edit, const std::wstring& text) {
    SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }
  void click(std::string_view name) { SendMessageW(control(name), BM_CLICK, 0, 0); }
  void menu(std::string_view name) {
    SendMessageW(window.Handle(), WM_COMMAND, MAKEWPARAM(MenuCommandId(name), 0), 0);
  }
  void key(WPARAM virtualKey, bool shift) {
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    keys[VK_CONTROL] = 0x80;
    keys[VK_SHIFT] = shift ? 0x80 : 0;
    SetKeyboardState(keys);
    MSG message{};
    message.hwnd = GetFocus() ? GetFocus() : window.Handle();
    message.message = WM_KEYDOWN;
    message.wParam = virtualKey;
    message.lParam = 1;
    window.Dispatch(message);
    keys[VK_CONTROL] = keys[VK_SHIFT] = 0;
    SetKeyboardState(keys);
  }

  std::vector<std::wstring> InputTexts(int page) const {
    std::vector<std::wstring> texts;
    for (const char* input : Fields(page, FieldKind::input)) texts.push_back(text(input));
    return texts;
  }

  // Every result shown is what the page's input texts, as shown, calculate to.
  std::string ResultsBelongToTheirInputs() {
    for (int p = 0; p < form::PageCount; ++p) {
      const std::vector<std::wstring> inputs = InputTexts(p);
      if (inputs != lastInputs[p]) startResultStands[p] = false;
      lastInputs[p] = inputs;
      const auto results = Fields(p, FieldKind::result);
      bool anyShown = false;
      for (const char* result : results) anyShown = anyShown || !text(result).empty();
      if (!anyShown || startResultStands[p]) continue;
      std::vector<std::string> utf8;
      for (const std::wstring& input : inputs) utf8.push_back(Utf8(input));
      const std::vector<std::string_view> views(utf8.begin(), utf8.end());
      const Evaluation evaluation =
          Evaluate(PageCalculators()[static_cast<std::size_t>(p)], views, Settings{});
      ++pagesOfResultsChecked;
      for (std::size_t i = 0; i < results.size(); ++i) {
        const std::wstring shown = text(results[i]);
        if (evaluation.outcome != Outcome::ok)
          return std::string(results[i]) + " holds " + Shown(shown) +
                 ", yet its inputs calculate to no result";
        if (Utf8(shown) != evaluation.texts[i])
          return std::string(results[i]) + " holds " + Shown(shown) + ", its inputs give \"" +
                 evaluation.texts[i] + "\"";
      }
    }
    return {};
  }

  // Each list shows the material whose coefficient text is the field's (comma read as point).
  std::string ListsFollowTheirCoefficients() const {
    for (const Material& material : Materials) {
      const std::string coefficient = CommaToPoint(Utf8(text(material.coefficient)));
      int expected = 0;
      for (std::size_t i = 0; i < material.coefficients.size(); ++i) {
        if (coefficient == material.coefficients[i]) expected = static_cast<int>(i);
      }
      const int shown = static_cast<int>(SendMessageW(control(material.list), CB_GETCURSEL, 0, 0));
      if (shown != expected)
        return std::string(material.list) + " shows item " + std::to_string(shown) + " beside " +
               Shown(text(material.coefficient)) + ", not item " + std::to_string(expected);
    }
    return {};
  }

  // Only the front page's panel is visible, the one of the selected tab.
  std::string OnlyTheFrontPageShows() const {
    const int front = page();
    for (int p = 0; p < form::PageCount; ++p) {
      const bool visible = (GetWindowLongW(window.PagePanel(p), GWL_STYLE) & WS_VISIBLE) != 0;
      if (visible != (p == front))
        return "page " + std::to_string(p) + (visible ? " shows" : " is hidden") + " with tab " +
               std::to_string(front) + " selected";
    }
    return {};
  }

  // A box answers "Vypočítať" (an error or the floating-point report) or "O programe" alone,
  // one box an action.
  std::string BoxesAnswerTheirActions(Kind kind) const {
    if (boxes.empty()) return {};
    if (boxes.size() > 1) return std::to_string(boxes.size()) + " boxes for one action";
    const bool about = boxes[0].starts_with("O programe");
    if ((kind == Kind::about) != about || (kind != Kind::about && kind != Kind::calculate))
      return "a box " + boxes[0];
    return {};
  }

  MainWindow window;
  std::map<int, HWND> byId;
  std::vector<std::string> boxes;
  int popupsOpened = 0;
  long pagesOfResultsChecked = 0;
  bool startResultStands[form::PageCount] = {};
  std::vector<std::wstring> lastInputs[form::PageCount];
};

TEST_F(RandomUse, EveryRuleHoldsAfterEveryAction) {
  const unsigned long seed = Setting("DESTIMER_RANDOM_USE_SEED", 20080926);
  const unsigned long actions = Setting("DESTIMER_RANDOM_USE_ACTIONS", 8000);
  std::mt19937_64 random(seed);
  const auto pick = [&](std::size_t count) {
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
  };
  const std::vector<std::wstring> texts = UserTexts();
  ASSERT_TRUE(byId.contains(TabControlId));
  bool popupOpen = false;
  std::map<Kind, int> done;
  // Kinds by weight: most of what a user does is typing and calculating.
  const Kind weighted[] = {
      Kind::type,      Kind::type,      Kind::type, Kind::type, Kind::type,    Kind::calculate,
      Kind::calculate, Kind::calculate, Kind::back, Kind::pick, Kind::pick,    Kind::popupItem,
      Kind::material,  Kind::material,  Kind::tab,  Kind::tab,  Kind::pageKey, Kind::about};

  for (unsigned long action = 0; action < actions; ++action) {
    const int front = page();
    const form::Page& description = form::Pages()[static_cast<std::size_t>(front)];
    // An open pop-up menu takes the next action: an item chosen, or the menu dismissed.
    Kind kind = popupOpen ? Kind::popupItem : weighted[pick(std::size(weighted))];
    std::string what;
    boxes.clear();
    const int popupsBefore = popupsOpened;
    switch (kind) {
      case Kind::type: {
        // Mostly the front page's inputs; now and then a read-only result field, where typing
        // (a paste there is not the user's to make) leaves the text alone.
        const bool result = pick(10) == 0;
        const auto fields = Fields(front, result ? FieldKind::result : FieldKind::input);
        const char* field = fields[pick(fields.size())];
        const std::wstring& typed = texts[pick(texts.size())];
        // Each typed character runs the rules over the whole text: long texts are pasted.
        const bool typing = result || (typed.size() < 40 && pick(2));
        what = (typing ? "type " : "paste ") + Shown(typed) + " over " + field;
        if (typing)
          type(control(field), typed);
        else
          paste(control(field), typed);
        break;
      }
      case Kind::calculate:
        what = std::string("click ") + description.calculate;
        click(description.calculate);
        break;
      case Kind::back:
        if (!description.back) {
          kind = Kind::calculate;
          what = std::string("click ") + description.calculate;
          click(description.calculate);
        } else {
          what = std::string("click ") + description.back;
          click(description.back);
        }
        break;
      case Kind::pick: {
        std::vector<const char*> picks;
        for (const form::Row& row : description.rows) {
          if (row.pick) picks.push_back(row.pick);
        }
        if (picks.empty()) {
          what = "press Ctrl+Tab (no pick button on the page)";
          key(VK_TAB, false);
        } else {
          what = std::string("click ") + picks[pick(picks.size())];
          click(what.substr(6));
        }
        break;
      }
      case Kind::popupItem: {
        const auto& items = form::PopupMenu().items;
        const std::size_t chosen = pick(items.size() + 1);
        if (chosen == items.size()) {
          what = "dismiss the pop-up menu";
        } else {
          what = "choose " + std::string(items[chosen].name);
          menu(items[chosen].name);
        }
        popupOpen = false;
        break;
      }
      case Kind::material: {
        const Material& material = Materials[pick(2)];
        const int count = static_cast<int>(SendMessageW(control(material.list), CB_GETCOUNT, 0, 0));
        const int index = static_cast<int>(pick(static_cast<std::size_t>(count)));
        what = "pick item " + std::to_string(index) + " of " + material.list;
        HWND combo = control(material.list);
        SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
        SendMessageW(GetParent(combo), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo), CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(combo));
        break;
      }
      case Kind::tab: {
        const int target = static_cast<int>(pick(form::PageCount));
        what = "click tab " + std::to_string(target);
        SendMessageW(byId.at(TabControlId), TCM_SETCURSEL, static_cast<WPARAM>(target), 0);
        NMHDR header{byId.at(TabControlId), static_cast<UINT_PTR>(TabControlId), TCN_SELCHANGE};
        SendMessageW(window.Handle(), WM_NOTIFY, TabControlId, reinterpret_cast<LPARAM>(&header));
        if (page() != target) what += " (tab " + std::to_string(page()) + " in front)";
        break;
      }
      case Kind::pageKey: {
        const WPARAM keys[] = {VK_TAB, VK_NEXT, VK_PRIOR};
        const WPARAM pressed = keys[pick(3)];
        const bool shift = pressed == VK_TAB && pick(2);
        what = std::string("press Ctrl+") + (shift ? "Shift+" : "") +
               (pressed == VK_TAB    ? "Tab"
                : pressed == VK_NEXT ? "PgDn"
                                     : "PgUp");
        key(pressed, shift);
        const int step = pressed == VK_PRIOR || shift ? -1 : 1;
        if (page() != (front + step + form::PageCount) % form::PageCount)
          what += " went to page " + std::to_string(page());
        break;
      }
      case Kind::about:
        what = "O programe";
        menu("Oprograme1");
        break;
    }
    Pump();
    ++done[kind];
    if (popupsOpened > popupsBefore) popupOpen = true;
    const std::string where = "seed " + std::to_string(seed) + ", action " +
                              std::to_string(action) + " on page " + std::to_string(front) + ": " +
                              what;
    ASSERT_TRUE(IsWindow(window.Handle())) << where;
    ASSERT_LE(popupsOpened - popupsBefore, 1) << where;
    for (const std::string& broken : {ResultsBelongToTheirInputs(), ListsFollowTheirCoefficients(),
                                      OnlyTheFrontPageShows(), BoxesAnswerTheirActions(kind)}) {
      ASSERT_EQ(broken, "") << where;
    }
  }
  // The run reached every kind of action.
  for (Kind kind : weighted) EXPECT_GT(done[kind], 0);
  // Results were shown, and checked, often enough for the rule to mean something.
  EXPECT_GT(pagesOfResultsChecked, static_cast<long>(actions));
  std::cout << actions << " actions, seed " << seed << "; " << pagesOfResultsChecked
            << " times a page's shown results checked against its inputs\n";
}

}  // namespace
}  // namespace destimer::win32::test

int main(int argc, char** argv) {
  destimer::SetExtendedPrecision();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
