// destimer.exe builds only the front page before its first frame and the other pages right after
// it (MainWindow::Build::frontPageOnly, RunOnce). Finished, that window must be the one built whole
// at once, control by control, and a user's input sent before the rest is built must reach a
// window that has every page.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "calc/catalogue.h"
#include "calc/coefficients.h"
#include "calc/extended_precision.h"
#include "form/Pages.h"
#include "win32/MainWindow.h"
#include "win32/WideText.h"
// After windows.h, which it needs.
#include <commctrl.h>

namespace destimer::win32::test {
namespace {

// Every child window of `parent` and theirs, in Z order (which is the Tab order): class, ID, text,
// place within its parent, styles (visibility and Tab stop among them), font, and a list's items
// and selection or a tab control's tabs and selection.
void Describe(HWND parent, int depth, std::wostringstream& out) {
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    wchar_t className[64] = {};
    GetClassNameW(child, className, 64);
    RECT place{};
    GetWindowRect(child, &place);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&place), 2);
    out << depth << L' ' << className << L" id " << GetDlgCtrlID(child) << L" \""
        << WindowText(child) << L"\" " << place.left << L',' << place.top << L',' << place.right
        << L',' << place.bottom << L" style " << std::hex << GetWindowLongW(child, GWL_STYLE)
        << L' ' << GetWindowLongW(child, GWL_EXSTYLE) << std::dec;
    LOGFONTW font{};
    if (auto handle = reinterpret_cast<HFONT>(SendMessageW(child, WM_GETFONT, 0, 0)))
      GetObjectW(handle, sizeof font, &font);
    out << L" font " << font.lfFaceName << L' ' << font.lfHeight << L' ' << font.lfWidth << L' '
        << font.lfWeight;
    if (lstrcmpiW(className, WC_COMBOBOXW) == 0) {
      const auto count = static_cast<int>(SendMessageW(child, CB_GETCOUNT, 0, 0));
      out << L" items";
      for (int i = 0; i < count; ++i) {
        std::wstring item(static_cast<std::size_t>(SendMessageW(child, CB_GETLBTEXTLEN, i, 0)) + 1,
                          L'\0');
        item.resize(static_cast<std::size_t>(
            SendMessageW(child, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(item.data()))));
        out << L" [" << item << L']';
      }
      out << L" selected " << SendMessageW(child, CB_GETCURSEL, 0, 0);
    } else if (lstrcmpiW(className, WC_TABCONTROLW) == 0) {
      out << L" tabs " << SendMessageW(child, TCM_GETITEMCOUNT, 0, 0) << L" selected "
          << SendMessageW(child, TCM_GETCURSEL, 0, 0);
    }
    out << L'\n';
    Describe(child, depth + 1, out);
  }
}

// The tool tips window that `owner` owns, or nullptr.
HWND ToolTipsOf(HWND owner) {
  for (HWND top = GetWindow(GetDesktopWindow(), GW_CHILD); top; top = GetWindow(top, GW_HWNDNEXT)) {
    wchar_t className[64] = {};
    GetClassNameW(top, className, 64);
    if (GetWindow(top, GW_OWNER) == owner && lstrcmpiW(className, TOOLTIPS_CLASSW) == 0) return top;
  }
  return nullptr;
}

// The tips of `window`'s tool tips window, in the order they were added: the ID of the control
// each belongs to and its text.
void DescribeToolTips(HWND window, std::wostringstream& out) {
  HWND tips = ToolTipsOf(window);
  const auto count = tips ? static_cast<int>(SendMessageW(tips, TTM_GETTOOLCOUNT, 0, 0)) : 0;
  out << L"tips " << count << L'\n';
  for (int i = 0; i < count; ++i) {
    wchar_t text[256] = {};
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.lpszText = text;
    SendMessageW(tips, TTM_ENUMTOOLSW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&tool));
    out << L"tip " << GetDlgCtrlID(reinterpret_cast<HWND>(tool.uId)) << L" \"" << text << L"\"\n";
  }
}

std::wstring Describe(const MainWindow& window) {
  std::wostringstream out;
  RECT frame{};
  GetWindowRect(window.Handle(), &frame);
  out << L"window " << frame.right - frame.left << L'x' << frame.bottom - frame.top << L'\n';
  Describe(window.Handle(), 0, out);
  DescribeToolTips(window.Handle(), out);
  return out.str();
}

// How many pick buttons the pages have: each is to have its tip.
int PickButtons(const MainWindow& window) {
  int count = 0;
  for (const form::Page& page : form::Pages()) {
    for (const form::Row& row : page.rows) count += row.pick && window.Control(row.pick) ? 1 : 0;
  }
  return count;
}

// The front page's first field a user types into.
std::string_view FirstInput() {
  for (const form::Row& row : form::Pages()[0].rows) {
    if (row.kind == form::FieldKind::input) return row.field;
  }
  return {};
}

// Runs `window`'s loop until its pages are finished and its queue is empty.
void RunUntilIdle(MainWindow& window) {
  MSG message{};
  while (!window.PagesFinished() || PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE)) {
    ASSERT_TRUE(RunOnce(window, message));
  }
}

TEST(DeferredPages, StartsWithTheFrontPageOnly) {
  MainWindow window(DefaultCoefficients(Family::page), MainWindow::Build::frontPageOnly);
  EXPECT_FALSE(window.PagesFinished());
  EXPECT_NE(window.Control(FirstInput()), nullptr);
  EXPECT_EQ(window.Control(form::Pages()[1].calculate), nullptr);
  window.FinishPages();
  EXPECT_TRUE(window.PagesFinished());
  EXPECT_NE(window.Control(form::Pages()[1].calculate), nullptr);
}

TEST(DeferredPages, FinishedAfterTheFirstFrameItIsTheWholeWindow) {
  MainWindow whole(DefaultCoefficients(Family::page));
  EXPECT_TRUE(whole.PagesFinished());
  MainWindow deferred(DefaultCoefficients(Family::page), MainWindow::Build::frontPageOnly);
  deferred.Show(SW_SHOW);
  RunUntilIdle(deferred);
  const std::wstring expected = Describe(whole);
  // Every page's controls are there, not only the front page's.
  EXPECT_GT(std::count(expected.begin(), expected.end(), L'\n'), 150);
  // Every pick button has its tip in the window built whole (the deferred one is compared below).
  const int picks = PickButtons(whole);
  EXPECT_GT(picks, 0);
  EXPECT_NE(expected.find(L"tips " + std::to_wstring(picks) + L'\n'), std::wstring::npos);
  // The deferred window is shown and the whole one is not: alike but for the top window's style.
  EXPECT_EQ(Describe(deferred), expected);
}

// Whether the pages were finished when the field got its typed character.
bool finishedAtInput = false;
const MainWindow* typedInto = nullptr;
WNDPROC editProc = nullptr;

LRESULT CALLBACK Watch(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CHAR) finishedAtInput = typedInto->PagesFinished();
  return CallWindowProcW(editProc, hwnd, message, wParam, lParam);
}

TEST(DeferredPages, InputBeforeTheRestIsBuiltIsNotLost) {
  MainWindow whole(DefaultCoefficients(Family::page));
  SendMessageW(whole.Control(FirstInput()), WM_CHAR, L'7', 1);

  MainWindow deferred(DefaultCoefficients(Family::page), MainWindow::Build::frontPageOnly);
  deferred.Show(SW_SHOW);
  HWND edit = deferred.Control(FirstInput());
  typedInto = &deferred;
  editProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Watch)));
  // Queued before the first frame is painted, as a key pressed at once would be.
  PostMessageW(edit, WM_CHAR, L'7', 1);
  RunUntilIdle(deferred);
  SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(editProc));
  EXPECT_TRUE(finishedAtInput);
  EXPECT_EQ(WindowText(edit), WindowText(whole.Control(FirstInput())));
  EXPECT_EQ(Describe(deferred), Describe(whole));
}

}  // namespace
}  // namespace destimer::win32::test

int main(int argc, char** argv) {
  destimer::SetExtendedPrecision();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
