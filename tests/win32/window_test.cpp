// The Win32 window driven in-process with the messages a user's actions send (typed WM_CHAR or a
// pasted WM_SETTEXT with its EN_CHANGE, BM_CLICK, CB_SETCURSEL with CBN_SELCHANGE, TCN_SELCHANGE,
// a menu's WM_COMMAND, key presses through the window's own message handling), its boxes and its
// pop-up menu recorded instead of shown. Expected texts come from qt_results.txt, what the Qt
// window shows for the same actions (tests/window/qt_results.cpp writes and checks that file).
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "calc/catalogue.h"
#include "calc/coefficients.h"
#include "calc/extended_precision.h"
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

std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab - start));
    if (tab == std::string::npos) return fields;
    start = tab + 1;
  }
}

// qt_results.txt, copied beside this program by the build.
const std::vector<std::vector<std::string>>& QtResults() {
  static const auto lines = [] {
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring file = path;
    file = file.substr(0, file.find_last_of(L"\\/") + 1) + L"qt_results.txt";
    std::ifstream in(file.c_str(), std::ios::binary);
    std::vector<std::vector<std::string>> all;
    for (std::string line; std::getline(in, line);) {
      if (!line.empty()) all.push_back(Split(line));
    }
    return all;
  }();
  return lines;
}

std::vector<std::vector<std::string>> Lines(std::string_view kind) {
  std::vector<std::vector<std::string>> chosen;
  for (const auto& line : QtResults()) {
    if (line.at(0) == kind) chosen.push_back(line);
  }
  return chosen;
}

const DensityCoefficients& SetNamed(const std::string& name) {
  return name == "official" ? OfficialCoefficients : DefaultCoefficients(Family::page);
}

struct Box {
  std::string title;
  std::string text;
  form::Icon icon;
};

std::vector<std::string_view> Fields(int page, FieldKind kind) {
  std::vector<std::string_view> fields;
  for (const form::Row& row : form::Pages()[static_cast<std::size_t>(page)].rows) {
    if (row.kind == kind) fields.push_back(row.field);
  }
  return fields;
}

// A window as the program opens it, shown, with its boxes and pop-up menu recorded.
class Window {
 public:
  // Shown only for what needs the keyboard focus: under wine each shown window costs seconds.
  explicit Window(const DensityCoefficients& set = DefaultCoefficients(Family::page),
                  bool shown = false)
      : window(set) {
    window.showMessage = [this](const std::wstring& title, const std::wstring& text,
                                form::Icon icon) {
      boxes.push_back({Utf8(title), Utf8(text), icon});
    };
    window.openPopupMenu = [this](HMENU menu, POINT at) { popups.push_back({menu, at}); };
    if (shown) {
      window.Show(SW_SHOW);
      SetForegroundWindow(window.Handle());
    }
    Pump();
  }

  HWND control(std::string_view name) const {
    HWND hwnd = window.Control(name);
    EXPECT_NE(hwnd, nullptr) << name;
    return hwnd;
  }
  std::string text(std::string_view name) const { return Utf8(WindowText(control(name))); }

  // A click on a tab: the tab control selects it and notifies its parent.
  void clickTab(int page) {
    SendMessageW(window.TabControl(), TCM_SETCURSEL, static_cast<WPARAM>(page), 0);
    NMHDR header{window.TabControl(), static_cast<UINT_PTR>(TabControlId), TCN_SELCHANGE};
    SendMessageW(window.Handle(), WM_NOTIFY, TabControlId, reinterpret_cast<LPARAM>(&header));
  }
  void click(std::string_view name) { SendMessageW(control(name), BM_CLICK, 0, 0); }
  void menu(std::string_view name) {
    SendMessageW(window.Handle(), WM_COMMAND, MAKEWPARAM(MenuCommandId(name), 0), 0);
  }
  // Pastes a whole text over the field's (WM_SETTEXT, which sends EN_CHANGE).
  void paste(std::string_view field, const std::wstring& text) {
    SendMessageW(control(field), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }
  // Types over the field's whole text, one WM_CHAR a UTF-16 unit (Backspace for an empty text).
  void type(std::string_view field, const std::wstring& text) {
    HWND edit = control(field);
    SendMessageW(edit, EM_SETSEL, 0, -1);
    if (text.empty()) SendMessageW(edit, WM_CHAR, VK_BACK, 0);
    for (wchar_t c : text) SendMessageW(edit, WM_CHAR, c, 0);
  }
  // The user's pick of an item in a material list.
  void pick(std::string_view list, int index) {
    HWND combo = control(list);
    SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    SendMessageW(GetParent(combo), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(combo));
  }
  int selected(std::string_view list) const {
    return static_cast<int>(SendMessageW(control(list), CB_GETCURSEL, 0, 0));
  }
  // A key pressed with the focus where it is, through the window's own message handling.
  void key(WPARAM virtualKey, bool ctrl = false, bool shift = false) {
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    keys[VK_CONTROL] = ctrl ? 0x80 : 0;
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
  // Handles what is queued; returns the status of a WM_QUIT among it.
  std::optional<int> Pump() {
    std::optional<int> quit;
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT)
        quit = static_cast<int>(message.wParam);
      else
        window.Dispatch(message);
    }
    return quit;
  }

  MainWindow window;
  std::vector<Box> boxes;
  std::vector<std::pair<HMENU, POINT>> popups;
};

// ---- Against the Qt window ------------------------------------------------------------------

TEST(QtResults, FileIsThere) {
  EXPECT_GT(Lines("calc").size(), 100u);
  std::set<int> pages;
  for (const auto& line : Lines("calc")) pages.insert(std::stoi(line.at(2)));
  EXPECT_EQ(pages.size(), static_cast<std::size_t>(form::PageCount));
  EXPECT_FALSE(Lines("start").empty());
  EXPECT_FALSE(Lines("pick").empty());
  EXPECT_EQ(Lines("about").size(), 1u);
  EXPECT_EQ(Lines("title").size(), 2u);
}

// Every page: the Qt window's inputs typed (odd cases) or pasted (even ones), then "Vypočítať":
// the same result texts, or the same box.
TEST(QtResults, EveryPageShowsWhatTheQtWindowShows) {
  int index = 0;
  for (const auto& line : Lines("calc")) {
    SCOPED_TRACE(testing::Message()
                 << "case " << index << ": page " << line.at(2) << ", " << line.at(1)
                 << " set, first input " << line.at(3).substr(0, 20));
    const int page = std::stoi(line.at(2));
    Window w(SetNamed(line.at(1)));
    w.clickTab(page);
    ASSERT_EQ(w.window.CurrentPage(), page);
    const auto inputs = Fields(page, FieldKind::input);
    const auto results = Fields(page, FieldKind::result);
    for (std::size_t i = 0; i < inputs.size(); ++i) {
      // Each typed character runs the rules over the whole text: long texts are pasted.
      if (index % 2 && line.at(3 + i).size() < 100)
        w.type(inputs[i], Wide(line.at(3 + i)));
      else
        w.paste(inputs[i], Wide(line.at(3 + i)));
      EXPECT_EQ(w.text(inputs[i]), line.at(3 + i));
    }
    for (std::string_view result : results) EXPECT_EQ(w.text(result), "") << result;
    w.click(form::Pages()[static_cast<std::size_t>(page)].calculate);
    const std::size_t mark = 3 + inputs.size();
    if (line.at(mark) == "=") {
      EXPECT_TRUE(w.boxes.empty());
      for (std::size_t i = 0; i < results.size(); ++i)
        EXPECT_EQ(w.text(results[i]), line.at(mark + 1 + i)) << results[i];
    } else {
      ASSERT_EQ(line.at(mark), "!");
      ASSERT_EQ(w.boxes.size(), 1u);
      EXPECT_EQ(w.boxes[0].title, line.at(mark + 1));
      EXPECT_EQ(w.boxes[0].text, line.at(mark + 2));
      EXPECT_EQ(w.boxes[0].icon,
                line.at(mark + 3) == "critical" ? form::Icon::critical : form::Icon::none);
      for (std::string_view result : results) EXPECT_EQ(w.text(result), "") << result;
    }
    // The inputs keep the text the user typed, comma and all.
    for (std::size_t i = 0; i < inputs.size(); ++i) EXPECT_EQ(w.text(inputs[i]), line.at(3 + i));
    ++index;
  }
}

// The official window's button named on each "action" line: its page and its description.
std::pair<int, const form::Action*> FurtherAction(std::string_view button) {
  const auto pages = form::WindowPages(OfficialCoefficients);
  for (int page = form::PageCount; page < static_cast<int>(pages.size()); ++page) {
    for (const form::Action& action : pages[static_cast<std::size_t>(page)].actions)
      if (action.button == button) return {page, &action};
  }
  return {form::NoPage, nullptr};
}

// The further pages' buttons as the Qt window pressed them: the inputs the button reads typed
// (odd cases) or pasted (even ones), then the button: the same result texts, or the same box.
TEST(QtResults, FurtherPageButtonsShowWhatTheQtWindowShows) {
  EXPECT_FALSE(Lines("action").empty());
  int index = 0;
  for (const auto& line : Lines("action")) {
    SCOPED_TRACE(testing::Message() << "case " << index << ": " << line.at(1));
    const auto [page, action] = FurtherAction(line.at(1));
    ASSERT_NE(action, nullptr);
    Window w(OfficialCoefficients);
    w.clickTab(page);
    ASSERT_EQ(w.window.CurrentPage(), page);
    for (std::size_t i = 0; i < action->inputs.size(); ++i) {
      if (index % 2)
        w.type(action->inputs[i], Wide(line.at(2 + i)));
      else
        w.paste(action->inputs[i], Wide(line.at(2 + i)));
    }
    w.click(action->button);
    const std::size_t mark = 2 + action->inputs.size();
    if (line.at(mark) == "=") {
      EXPECT_TRUE(w.boxes.empty());
      for (std::size_t i = 0; i < action->results.size(); ++i)
        EXPECT_EQ(w.text(action->results[i]), line.at(mark + 1 + i)) << action->results[i];
    } else {
      ASSERT_EQ(line.at(mark), "!");
      ASSERT_EQ(w.boxes.size(), 1u);
      EXPECT_EQ(w.boxes[0].title, line.at(mark + 1));
      EXPECT_EQ(w.boxes[0].text, line.at(mark + 2));
      EXPECT_EQ(w.boxes[0].icon,
                line.at(mark + 3) == "critical" ? form::Icon::critical : form::Icon::none);
      for (const char* result : action->results) EXPECT_EQ(w.text(result), "") << result;
    }
    ++index;
  }
}

TEST(QtResults, StartTexts) {
  Window w;
  for (const auto& line : Lines("start")) {
    const std::string& name = line.at(1);
    if (name.starts_with("ComboBox"))
      EXPECT_EQ(std::to_string(w.selected(name)), line.at(2)) << name;
    else
      EXPECT_EQ(w.text(name), line.size() > 2 ? line.at(2) : "") << name;
  }
}

TEST(QtResults, MaterialPicks) {
  for (const auto& line : Lines("pick")) {
    const std::string& list = line.at(1);
    const int index = std::stoi(line.at(2));
    SCOPED_TRACE(list + " item " + line.at(2));
    Window w;
    const std::string coefficient = list == "ComboBox1" ? "Edit6" : "Edit12";
    w.pick(list, index);
    EXPECT_EQ(w.text(coefficient), line.at(4));
    EXPECT_EQ(std::to_string(w.selected(list)), line.at(5));
  }
}

// The program's selection follows a typed coefficient, which keeps its text: no pick.
TEST(QtResults, TypedCoefficientSelectsItsMaterial) {
  for (const auto& line : Lines("pick")) {
    const std::string& list = line.at(1);
    const std::string coefficient = list == "ComboBox1" ? "Edit6" : "Edit12";
    SCOPED_TRACE(list + " " + line.at(4));
    Window w;
    w.clickTab(list == "ComboBox1" ? form::Page1A4 : form::Page2_3);
    w.type(coefficient, Wide(line.at(4)));
    EXPECT_EQ(std::to_string(w.selected(list)), line.at(5));
    EXPECT_EQ(w.text(coefficient), line.at(4));
  }
}

TEST(QtResults, AboutBox) {
  const auto about = Lines("about").at(0);
  Window w;
  w.menu("Oprograme1");
  ASSERT_EQ(w.boxes.size(), 1u);
  EXPECT_EQ(w.boxes[0].title, about.at(1));
  EXPECT_EQ(w.boxes[0].text, about.at(2));
  EXPECT_EQ(w.boxes[0].icon, form::Icon::none);
}

TEST(QtResults, Titles) {
  for (const auto& line : Lines("title")) {
    Window w(SetNamed(line.at(1)));
    EXPECT_EQ(Utf8(WindowText(w.window.Handle())), line.at(2));
  }
}

// ---- Rules seen through the controls --------------------------------------------------------

// The first case of each page that gives results, from the Qt window's file.
std::map<int, std::vector<std::string>> ResultCases() {
  std::map<int, std::vector<std::string>> cases;
  for (const auto& line : Lines("calc")) {
    const int page = std::stoi(line.at(2));
    if (line.at(1) == "default" && line.at(3 + Fields(page, FieldKind::input).size()) == "=")
      cases.emplace(page, line);
  }
  return cases;
}

// Any change of any input empties every result of its page, and only those.
TEST(Rules, ClearRuleOfEveryInput) {
  const auto cases = ResultCases();
  ASSERT_EQ(cases.size(), static_cast<std::size_t>(form::PageCount));
  for (const auto& [page, line] : cases) {
    const auto inputs = Fields(page, FieldKind::input);
    for (std::size_t changed = 0; changed < inputs.size(); ++changed) {
      SCOPED_TRACE(std::string(inputs[changed]));
      Window w;
      w.clickTab(page);
      for (std::size_t i = 0; i < inputs.size(); ++i) w.paste(inputs[i], Wide(line.at(3 + i)));
      w.click(form::Pages()[static_cast<std::size_t>(page)].calculate);
      const auto results = Fields(page, FieldKind::result);
      std::size_t shown = 0;
      for (std::string_view result : results) shown += !w.text(result).empty();
      EXPECT_GT(shown, 0u);
      w.type(inputs[changed], L"7");
      for (std::string_view result : results) EXPECT_EQ(w.text(result), "") << result;
    }
  }
}

TEST(Rules, ResultFieldsAreReadOnlyAndOutOfTheTabOrder) {
  Window w;
  for (int page = 0; page < form::PageCount; ++page) {
    for (std::string_view result : Fields(page, FieldKind::result)) {
      const LONG style = GetWindowLongW(w.control(result), GWL_STYLE);
      EXPECT_TRUE(style & ES_READONLY) << result;
      EXPECT_FALSE(style & WS_TABSTOP) << result;
    }
  }
  const std::string before = w.text("Edit26");
  w.type("Edit26", L"123");
  EXPECT_EQ(w.text("Edit26"), before);
}

// 1A-1's pick button leads to 1A-3; its result comes back with "Návrat" into the field that asked.
TEST(Navigation, PickAndBackRoundTrip) {
  const auto cases = ResultCases();
  const auto& massFraction = cases.at(form::Page1A3);
  Window w;
  w.click("SpeedButton6");
  EXPECT_EQ(w.window.CurrentPage(), form::Page1A3);
  w.type("Edit4", Wide(massFraction.at(3)));
  w.click("Button3");
  EXPECT_EQ(w.text("Edit28"), massFraction.at(5));
  w.click("Button18");
  EXPECT_EQ(w.window.CurrentPage(), form::Page1A1);
  EXPECT_EQ(w.text("Edit2"), massFraction.at(5));
  EXPECT_EQ(w.text("Edit26"), "");  // the copy is a change of 1A-1's input
}

// 1A-3's pick button opens the pop-up menu at the button; its items lead to their pages, and
// "Návrat" there brings the volume concentration back to 1A-3.
TEST(Navigation, PopupMenu) {
  const auto cases = ResultCases();
  const auto& hydrometer = cases.at(form::Page1B1);
  Window w;
  w.clickTab(form::Page1A3);
  w.click("SpeedButton7");
  ASSERT_EQ(w.popups.size(), 1u);
  EXPECT_EQ(w.popups[0].first, w.window.PopupMenu());
  RECT button{};
  GetWindowRect(w.control("SpeedButton7"), &button);
  EXPECT_EQ(w.popups[0].second.x, button.left);
  EXPECT_EQ(w.popups[0].second.y, button.bottom);
  EXPECT_EQ(w.window.CurrentPage(), form::Page1A3);

  const auto& items = form::PopupMenu().items;
  ASSERT_EQ(GetMenuItemCount(w.window.PopupMenu()), static_cast<int>(items.size()));
  for (std::size_t i = 0; i < items.size(); ++i) {
    wchar_t caption[64] = {};
    GetMenuStringW(w.window.PopupMenu(), static_cast<UINT>(i), caption, 64, MF_BYPOSITION);
    EXPECT_EQ(Utf8(caption), items[i].caption);
    EXPECT_EQ(GetMenuItemID(w.window.PopupMenu(), static_cast<int>(i)),
              static_cast<UINT>(MenuCommandId(items[i].name)));
  }

  w.menu("zdajahustomera1");
  EXPECT_EQ(w.window.CurrentPage(), form::Page1B1);
  w.type("Edit10", Wide(hydrometer.at(3)));
  w.type("Edit11", Wide(hydrometer.at(4)));
  w.click("Button6");
  EXPECT_EQ(w.text("Edit35"), hydrometer.at(6));
  w.click("Button24");
  EXPECT_EQ(w.window.CurrentPage(), form::Page1A3);
  EXPECT_EQ(w.text("Edit4"), hydrometer.at(6));
}

TEST(Navigation, TabsShowOnlyTheirPage) {
  Window w;
  for (int page : {0, 5, 13, 8}) {
    w.clickTab(page);
    for (int other = 0; other < form::PageCount; ++other) {
      // The window itself is hidden here: the panels' own visibility counts.
      const auto visible = [](HWND hwnd) {
        return (GetWindowLongW(hwnd, GWL_STYLE) & WS_VISIBLE) != 0;
      };
      EXPECT_EQ(visible(w.window.PagePanel(other)), other == page);
      EXPECT_EQ(IsChild(w.window.PagePanel(other),
                        w.control(form::Pages()[static_cast<std::size_t>(other)].calculate)) != 0,
                true);
    }
  }
}

// Tab and Shift+Tab go through the front page's fields and buttons in the page's order, round.
TEST(Navigation, TabOrder) {
  Window w(DefaultCoefficients(Family::page), true);
  for (int page = 0; page < form::PageCount; ++page) {
    SCOPED_TRACE(page);
    w.clickTab(page);
    const form::Page& description = form::Pages()[static_cast<std::size_t>(page)];
    std::vector<std::string_view> chain;
    for (const form::Row& row : description.rows) {
      if (row.kind != FieldKind::result) chain.push_back(row.field);
    }
    chain.push_back(description.calculate);
    if (description.back) chain.push_back(description.back);
    SetFocus(w.control(chain[0]));
    for (std::size_t i = 1; i <= chain.size(); ++i) {
      w.key(VK_TAB);
      EXPECT_EQ(GetFocus(), w.control(chain[i % chain.size()])) << chain[i % chain.size()];
    }
    w.key(VK_TAB, false, true);
    EXPECT_EQ(GetFocus(), w.control(chain.back()));
  }
}

TEST(Navigation, PageKeys) {
  Window w(DefaultCoefficients(Family::page), true);
  SetFocus(w.control("Edit2"));
  w.key(VK_TAB, true);
  EXPECT_EQ(w.window.CurrentPage(), 1);
  w.key(VK_NEXT, true);
  EXPECT_EQ(w.window.CurrentPage(), 2);
  w.key(VK_PRIOR, true);
  w.key(VK_PRIOR, true);
  EXPECT_EQ(w.window.CurrentPage(), 0);
  w.key(VK_TAB, true, true);
  EXPECT_EQ(w.window.CurrentPage(), form::PageCount - 1);
  w.key(VK_NEXT, true);
  EXPECT_EQ(w.window.CurrentPage(), 0);
  // The focus is on the page in front.
  EXPECT_TRUE(IsChild(w.window.PagePanel(0), GetFocus()));
}

// ---- Control IDs ----------------------------------------------------------------------------

int Expected(std::string_view name) {
  const std::pair<std::string_view, int> kinds[] = {
      {"SpeedButton", 5000}, {"ComboBox", 3000}, {"Button", 2000}, {"Label", 4000}, {"Edit", 1000}};
  for (const auto& [prefix, base] : kinds) {
    if (name.starts_with(prefix)) return base + std::stoi(std::string(name.substr(prefix.size())));
  }
  return -1;
}

BOOL CALLBACK Collect(HWND hwnd, LPARAM found) {
  reinterpret_cast<std::map<int, HWND>*>(found)->emplace(GetDlgCtrlID(hwnd), hwnd);
  return TRUE;
}

TEST(ControlIds, EveryComponentFromTheTopWindow) {
  Window w;
  std::map<int, HWND> found;
  EnumChildWindows(w.window.Handle(), Collect, reinterpret_cast<LPARAM>(&found));
  ASSERT_TRUE(found.contains(6000));
  EXPECT_EQ(found.at(6000), w.window.TabControl());
  std::size_t components = 0;
  const auto check = [&](std::string_view name) {
    ++components;
    ASSERT_TRUE(found.contains(Expected(name))) << name;
    EXPECT_EQ(found.at(Expected(name)), w.control(name)) << name;
  };
  for (const form::Page& page : form::Pages()) {
    for (const form::HeadingLine& line : page.heading) check(line.label);
    for (const form::Row& row : page.rows) {
      check(row.label);
      check(row.field);
      if (row.pick) check(row.pick);
    }
    check(page.calculate);
    if (page.back) check(page.back);
  }
  EXPECT_GT(components, 150u);
}

// ---- Texts a user can paste -----------------------------------------------------------------

// A lone half of a surrogate pair survives the model: SpeedButton5 copies 2-2's temperature into
// 2-3 unit for unit.
TEST(Texts, LoneSurrogate) {
  Window w;
  w.clickTab(form::Page2_2);
  const std::wstring lone = {L'2', static_cast<wchar_t>(0xD800), L'x'};
  w.paste("Edit23", lone);
  EXPECT_EQ(WindowText(w.control("Edit23")), lone);
  w.click("SpeedButton5");
  EXPECT_EQ(w.window.CurrentPage(), form::Page2_3);
  EXPECT_EQ(WindowText(w.control("Edit13")), lone);
  w.click("Button7");
  ASSERT_EQ(w.boxes.size(), 1u);
  EXPECT_EQ(w.boxes[0].icon, form::Icon::none);
}

TEST(Texts, LongTextIsKeptWhole) {
  Window w;
  w.clickTab(form::Page1A2);
  const std::wstring text(10000, L'1');
  w.paste("Edit3", text);
  EXPECT_EQ(WindowText(w.control("Edit3")), text);
  // One more character typed at the end.
  SendMessageW(w.control("Edit3"), EM_SETSEL, 10000, 10000);
  SendMessageW(w.control("Edit3"), WM_CHAR, L'2', 0);
  EXPECT_EQ(WindowText(w.control("Edit3")), text + L"2");
}

// ---- Ending ---------------------------------------------------------------------------------

TEST(Ending, ExitEndsWithStatusOne) {
  Window w;
  w.Pump();
  w.menu("Exit1");
  EXPECT_FALSE(IsWindow(w.window.Handle()));
  EXPECT_EQ(w.Pump(), std::optional<int>(form::ExitStatus));
}

TEST(Ending, ClosingEndsWithStatusZero) {
  Window w;
  w.Pump();
  SendMessageW(w.window.Handle(), WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(w.window.Handle()));
  EXPECT_EQ(w.Pump(), std::optional<int>(0));
}

TEST(Layout, MenuBarFromTheForm) {
  Window w;
  HMENU bar = GetMenu(w.window.Handle());
  const auto& entries = form::MenuBar().items;
  ASSERT_EQ(GetMenuItemCount(bar), static_cast<int>(entries.size()));
  for (std::size_t i = 0; i < entries.size(); ++i) {
    wchar_t caption[64] = {};
    GetMenuStringW(bar, static_cast<UINT>(i), caption, 64, MF_BYPOSITION);
    EXPECT_EQ(Utf8(caption), entries[i].caption);
  }
}

// The official window's further pages: found by their fixed IDs from 8000, absent from the window
// without the option, and computing as the Qt window does (expected texts from the 60-digit
// decimal model, tests/calc/oracle/mixing.py, and OIML R 22's printed IVb 50 -> 42.43).
TEST(FurtherPages, AreOnlyInTheOfficialWindowWithTheirIds) {
  Window legacy;
  EXPECT_EQ(SendMessageW(legacy.window.TabControl(), TCM_GETITEMCOUNT, 0, 0), form::PageCount);
  EXPECT_EQ(legacy.window.Control("DiluteVolume"), nullptr);
  Window official(OfficialCoefficients);
  EXPECT_EQ(SendMessageW(official.window.TabControl(), TCM_GETITEMCOUNT, 0, 0),
            form::OfficialPageCount);
  for (const char* name : {"OimlTable",
                           "OimlArgument1",
                           "OimlArgument2",
                           "OimlGlass",
                           "OimlCalculate",
                           "OimlResult",
                           "OimlExport",
                           "DiluteVolume",
                           "DiluteStrength",
                           "DiluteTarget",
                           "DiluteCalculate",
                           "DiluteWaterMass",
                           "DiluteWaterVolume",
                           "DiluteFinalVolume",
                           "DiluteContraction",
                           "MakeUpVolume",
                           "MakeUpStrength",
                           "MakeUpTarget",
                           "MakeUpCalculate",
                           "MakeUpSpiritVolume",
                           "MakeUpWaterVolume",
                           "MakeUpWaterMass",
                           "MakeUpContraction",
                           "BlendVolume1",
                           "BlendStrength1",
                           "BlendVolume2",
                           "BlendStrength2",
                           "BlendCalculate",
                           "BlendStrength",
                           "BlendVolume",
                           "BlendContraction",
                           "BlendTarget",
                           "BlendTargetCalculate",
                           "BlendSecondVolume",
                           "QuantityStrength",
                           "QuantityTemperature",
                           "QuantityVolume",
                           "QuantityVolume20",
                           "QuantityMass",
                           "QuantityVolumeAt20",
                           "QuantityVolumeAt",
                           "QuantityVolumeOfMass",
                           "QuantityMassOfVolume",
                           "QuantityVolumeAt20Calculate",
                           "QuantityVolumeAtCalculate",
                           "QuantityVolumeOfMassCalculate",
                           "QuantityMassOfVolumeCalculate"}) {
    const int id = GetDlgCtrlID(official.control(name));
    EXPECT_EQ(id, ControlId(name)) << name;
    EXPECT_GE(id, FirstFurtherPageId) << name;
  }
  EXPECT_EQ(ControlId("OimlHeading"), FirstFurtherPageId);
  EXPECT_EQ(ControlId("OimlTable"), FirstFurtherPageId + 2);
  // The quantity page's first ID, as README.md gives it: after 66 components of the four pages
  // before it.
  EXPECT_EQ(ControlId("QuantityHeading"), 8066);
  EXPECT_EQ(ControlId("QuantityMassOfVolumeCalculate"), 8066 + 1 + 2 * 9 + 3);
}

TEST(FurtherPages, Calculate) {
  Window w(OfficialCoefficients);
  w.clickTab(form::PageMakeUp);
  w.type("MakeUpVolume", L"500");
  w.type("MakeUpStrength", L"96");
  w.type("MakeUpTarget", L"40");
  w.click("MakeUpCalculate");
  EXPECT_EQ(w.text("MakeUpSpiritVolume"), "208.33");
  EXPECT_EQ(w.text("MakeUpWaterVolume"), "306.36");
  EXPECT_EQ(w.text("MakeUpWaterMass"), "305.810");
  EXPECT_EQ(w.text("MakeUpContraction"), "14.69");
  w.clickTab(form::PageBlend);
  w.type("BlendVolume1", L"100");
  w.type("BlendStrength1", L"96");
  w.type("BlendStrength2", L"40");
  w.type("BlendTarget", L"60");
  w.click("BlendTargetCalculate");
  EXPECT_EQ(w.text("BlendSecondVolume"), "189.25");
  w.clickTab(form::PageOiml);
  EXPECT_TRUE(IsWindowEnabled(w.control("OimlArgument2")));
  w.pick("OimlTable", 5);  // IVb: one argument, no glass
  EXPECT_FALSE(IsWindowEnabled(w.control("OimlArgument2")));
  EXPECT_FALSE(IsWindowEnabled(w.control("OimlGlass")));
  w.type("OimlArgument1", L"50");
  w.click("OimlCalculate");
  EXPECT_EQ(w.text("OimlResult"), "42.43");
  EXPECT_TRUE(w.boxes.empty());
}

}  // namespace
}  // namespace destimer::win32::test

int main(int argc, char** argv) {
  destimer::SetExtendedPrecision();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
