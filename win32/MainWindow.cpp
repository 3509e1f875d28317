#include "win32/MainWindow.h"

#include <commctrl.h>
#include <uxtheme.h>
#include <vsstyle.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <utility>
#include <variant>

#include "calc/on66u.h"
#include "form/Geometry.h"
#include "form/Menus.h"
#include "form/Pages.h"
#include "win32/ControlIds.h"
#include "win32/TableExport.h"
#include "win32/WideText.h"

namespace destimer::win32 {
namespace {

constexpr wchar_t WindowClass[] = L"DestimerWindow";
constexpr wchar_t PanelClass[] = L"DestimerPage";
constexpr DWORD WindowStyle =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
// Room for the open list of materials below a closed list, in design pixels.
constexpr int DroppedListHeight = 160;
// The pick buttons' glyph: three strokes through the centre, 60 degrees apart, in dark blue.
constexpr double GlyphArm = 6.0;
constexpr int GlyphPen = 2;
constexpr COLORREF GlyphColour = RGB(0, 0, 128);

HINSTANCE Instance() { return GetModuleHandleW(nullptr); }

std::string Utf8(HWND control) { return win32::Utf8(WindowText(control)); }

UINT WindowDpi(HWND hwnd) {
  const UINT dpi = GetDpiForWindow(hwnd);
  return dpi ? dpi : USER_DEFAULT_SCREEN_DPI;
}

RECT Rect(int left, int top, int width, int height) {
  return {left, top, left + width, top + height};
}

RECT Rect(const form::Area& area) { return Rect(area.left, area.top, area.width, area.height); }

}  // namespace

MainWindow::MainWindow(const DensityCoefficients& set, Build build) : model_(set) {
  static const bool registered = [] {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_TAB_CLASSES | ICC_STANDARD_CLASSES |
                                                       ICC_WIN95_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    WNDCLASSEXW window{};
    window.cbSize = sizeof window;
    window.lpfnWndProc = WindowProc;
    window.hInstance = Instance();
    window.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    window.hIcon = LoadIconW(Instance(), MAKEINTRESOURCEW(1));
    window.lpszClassName = WindowClass;
    RegisterClassExW(&window);
    WNDCLASSEXW panel{};
    panel.cbSize = sizeof panel;
    panel.lpfnWndProc = PanelProc;
    panel.hInstance = Instance();
    panel.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    panel.lpszClassName = PanelClass;
    RegisterClassExW(&panel);
    return true;
  }();
  (void)registered;

  const std::wstring title = Shown(model_.Title());
  CreateWindowExW(0, WindowClass, title.c_str(), WindowStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                  CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, Instance(), this);
  dpi_ = WindowDpi(hwnd_);

  showMessage = [this](const std::wstring& title, const std::wstring& text, form::Icon icon) {
    MessageBoxW(hwnd_, text.c_str(), title.c_str(),
                MB_OK | (icon == form::Icon::critical  ? MB_ICONERROR
                         : icon == form::Icon::warning ? MB_ICONWARNING
                                                       : 0));
  };
  openPopupMenu = [this](HMENU menu, POINT at) {
    TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON, at.x, at.y, 0, hwnd_,
                   nullptr);
  };
  askExportFields = [this](const form::ExportDialog& dialog, form::ExportFields& fields) {
    return AskExportFields(hwnd_, labelFont_, dpi_, dialog, fields);
  };
  askSaveFileName = [this](const std::wstring& title, const std::wstring& suggestedFile) {
    return AskSaveFileName(hwnd_, title, suggestedFile);
  };

  createMenus();
  tab_ = CreateWindowExW(
      0, WC_TABCONTROLW, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | TCS_MULTILINE, 0, 0, 0, 0,
      hwnd_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(TabControlId)), Instance(), nullptr);
  for (int page = 0; page < PageCount(); ++page) {
    std::wstring caption = Shown(form::TabCaption(page));
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = caption.data();
    SendMessageW(tab_, TCM_INSERTITEMW, static_cast<WPARAM>(page), reinterpret_cast<LPARAM>(&item));
  }
  const int pages = build == Build::allPages ? PageCount() : 1;
  createPanels(pages);
  while (builtPages_ < pages) createPage(builtPages_);
  if (build == Build::allPages) createToolTips();
  createFonts();

  model_.FormCreate();
  PrepareAlcoholTable();
  apply(model_.InitPageTexts());
  // Labels are fitted to their texts, which InitPageTexts wrote.
  layOut();
  showPage(0);
}

MainWindow::~MainWindow() {
  quitOnDestroy_ = false;
  if (IsWindow(hwnd_)) DestroyWindow(hwnd_);
  if (popup_) DestroyMenu(popup_);
  for (HFONT font : condensedFonts_) DeleteObject(font);
  if (labelFont_) DeleteObject(labelFont_);
  if (boldFont_) DeleteObject(boldFont_);
}

void MainWindow::Show(int showCommand) {
  RECT frame{};
  GetWindowRect(hwnd_, &frame);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  if (GetMonitorInfoW(MonitorFromWindow(hwnd_, MONITOR_DEFAULTTOPRIMARY), &monitor)) {
    const RECT& work = monitor.rcWork;
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    SetWindowPos(hwnd_, nullptr, work.left + (work.right - work.left - width) / 2,
                 work.top + (work.bottom - work.top - height) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  ShowWindow(hwnd_, showCommand);
  UpdateWindow(hwnd_);
}

HWND MainWindow::Control(std::string_view name) const {
  const auto found = byName_.find(name);
  return found == byName_.end() ? nullptr : controls_[found->second].hwnd;
}

int MainWindow::CurrentPage() const {
  return static_cast<int>(SendMessageW(tab_, TCM_GETCURSEL, 0, 0));
}

int MainWindow::scale(int designPixels) const {
  return MulDiv(designPixels, static_cast<int>(dpi_), USER_DEFAULT_SCREEN_DPI);
}

// The menu bar and the pop-up menu from form/Menus.h; a command's ID is its place in
// MenuCommandNames().
void MainWindow::createMenus() {
  const auto append = [](HMENU menu, const form::MenuItem& item) {
    const std::wstring caption = Shown(item.caption);
    AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(MenuCommandId(item.name)), caption.c_str());
  };
  menuBar_ = CreateMenu();
  for (const form::MenuItem& entry : form::MenuBar().items) {
    if (entry.command == form::Command::dropDown) {
      HMENU dropDown = CreatePopupMenu();
      for (const form::MenuItem& item : entry.items) append(dropDown, item);
      const std::wstring caption = Shown(entry.caption);
      AppendMenuW(menuBar_, MF_POPUP, reinterpret_cast<UINT_PTR>(dropDown), caption.c_str());
    } else {
      append(menuBar_, entry);
    }
  }
  SetMenu(hwnd_, menuBar_);
  popup_ = CreatePopupMenu();
  for (const form::MenuItem& item : form::PopupMenu().items) append(popup_, item);
}

// The pages' panels up to page `count` - 1, empty, hidden, over the tab control's display area as
// layOut() placed it last. A panel made after the tab control lies below it, so the tab control
// goes back to the bottom, where the pages lie over it, in the order of their pages.
void MainWindow::createPanels(int count) {
  while (static_cast<int>(panels_.size()) < count) {
    panels_.push_back(
        CreateWindowExW(WS_EX_CONTROLPARENT, PanelClass, L"", WS_CHILD, panelArea_.left,
                        panelArea_.top, panelArea_.right - panelArea_.left,
                        panelArea_.bottom - panelArea_.top, hwnd_, nullptr, Instance(), this));
  }
  SetWindowPos(tab_, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// The tool tips of the pick buttons built so far; createPage adds those of later pages. A tip
// shows only when the mouse rests on a button, so the window's first frame does without it: it
// comes with the pages built after that frame (a top-level window of its own costs wine as much
// to create as a page's controls).
void MainWindow::createToolTips() {
  toolTips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                              CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hwnd_,
                              nullptr, Instance(), nullptr);
  addToolTips(0);
}

// The tips of the pick buttons controls_[first] onwards.
void MainWindow::addToolTips(std::size_t first) {
  for (std::size_t index = first; index < controls_.size(); ++index) {
    const Part& control = controls_[index];
    if (control.role != Role::pick) continue;
    std::wstring text = Shown(form::PickToolTip(control.name));
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = GetParent(control.hwnd);
    tool.uId = reinterpret_cast<UINT_PTR>(control.hwnd);
    tool.lpszText = text.data();
    SendMessageW(toolTips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  }
}

// The next page's controls, in the order of the Qt window's focus chain: the fields top to
// bottom, then "Vypočítať", then "Návrat". Positions and fonts come from placeControl().
void MainWindow::createPage(int page) {
  const std::size_t first = controls_.size();
  const auto add = [this](int page, std::string_view name, Role role, const wchar_t* windowClass,
                          DWORD style, DWORD extendedStyle, const RECT& design,
                          const wchar_t* text = L"") {
    const int id = ControlId(name);
    // Made in its place for the window's DPI, which placeControl() then leaves alone: under wine
    // every move of a window is a round trip to the server.
    const RECT place = placement(role, design);
    HWND control = CreateWindowExW(
        extendedStyle, windowClass, text, WS_CHILD | WS_VISIBLE | style, place.left, place.top,
        place.right - place.left, place.bottom - place.top, panels_[static_cast<std::size_t>(page)],
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), Instance(), nullptr);
    byName_.emplace(name, controls_.size());
    byId_.emplace(id, controls_.size());
    controls_.push_back({name, control, page, role, design, {}, dpi_});
    return control;
  };

  {
    const form::Page& description = model_.WindowPages()[static_cast<std::size_t>(page)];
    int headingTop = form::HeadingTop;
    for (const form::HeadingLine& line : description.heading) {
      add(page, line.label, Role::heading, L"STATIC", SS_LEFT | SS_NOPREFIX, 0,
          Rect(form::HeadingLeft, headingTop, form::PageControlArea.width - 2 * form::HeadingLeft,
               form::TextLineHeight));
      headingTop += form::HeadingLineStep;
    }
    for (const form::Row& row : description.rows) {
      // A wide field (the list of tables) starts further left and ends where the others end.
      const int fieldLeft = row.wide ? form::WideFieldLeft : form::FieldLeft;
      add(page, row.label, Role::label, L"STATIC", SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0,
          Rect(form::LabelLeft, row.labelTop, fieldLeft - form::LabelGap - form::LabelLeft,
               form::TextLineHeight));
      const RECT field =
          Rect(fieldLeft, row.fieldTop, form::FieldLeft + form::FieldSize.width - fieldLeft,
               form::FieldSize.height);
      switch (row.kind) {
        case form::FieldKind::materialList:
        case form::FieldKind::tableList:
          add(page, row.field, Role::list, WC_COMBOBOXW, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP,
              0, field);
          break;
        case form::FieldKind::input: {
          HWND edit = add(page, row.field, Role::input, WC_EDITW, ES_AUTOHSCROLL | WS_TABSTOP,
                          WS_EX_CLIENTEDGE, field);
          // A field takes whatever is typed or pasted, however long.
          SendMessageW(edit, EM_SETLIMITTEXT, 0, 0);
          break;
        }
        case form::FieldKind::result: {
          // Out of the Tab order, yet a click still puts the cursor there to copy the result.
          HWND edit = add(page, row.field, Role::result, WC_EDITW, ES_AUTOHSCROLL | ES_READONLY,
                          WS_EX_CLIENTEDGE, field);
          SendMessageW(edit, EM_SETLIMITTEXT, 0, 0);
          break;
        }
      }
      if (row.pick) {
        add(page, row.pick, Role::pick, WC_BUTTONW, BS_OWNERDRAW, 0,
            Rect(form::PickLeft, row.pickTop, form::PickSize.width, form::PickSize.height));
      }
    }
    if (*description.calculate) {
      const std::wstring calculate = Shown(form::CalculateCaption);
      add(page, description.calculate, Role::button, WC_BUTTONW, BS_PUSHBUTTON | WS_TABSTOP, 0,
          Rect(form::CalculateArea), calculate.c_str());
    }
    if (description.back) {
      const std::wstring back = Shown(form::BackCaption);
      add(page, description.back, Role::button, WC_BUTTONW, BS_PUSHBUTTON | WS_TABSTOP, 0,
          Rect(form::BackArea), back.c_str());
    }
    for (const form::Action& action : description.actions) {
      const std::wstring caption = Shown(action.caption);
      add(page, action.button, Role::button, WC_BUTTONW, BS_PUSHBUTTON | WS_TABSTOP, 0,
          Rect(action.area), caption.c_str());
    }
  }

  if (toolTips_) addToolTips(first);
  ++builtPages_;
}

void MainWindow::FinishPages() {
  if (PagesFinished()) return;
  const std::size_t first = controls_.size();
  createPanels(PageCount());
  while (!PagesFinished()) createPage(builtPages_);
  createToolTips();
  // What apply() kept for these controls, written as apply() would have, in its order.
  const bool nested = std::exchange(applying_, true);
  for (std::size_t index = first; index < controls_.size(); ++index) {
    const Part& control = controls_[index];
    const std::string name(control.name);
    if (const auto text = unbuiltTexts_.find(name); text != unbuiltTexts_.end()) {
      const std::wstring wide = Wide(text->second);
      SetWindowTextW(control.hwnd, wide.c_str());
    }
    if (const auto list = unbuiltLists_.find(name); list != unbuiltLists_.end()) {
      for (const char* item : list->second) {
        const std::wstring wide = Wide(item);
        SendMessageW(control.hwnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide.c_str()));
      }
    }
    if (const auto selection = unbuiltSelections_.find(name);
        selection != unbuiltSelections_.end()) {
      SendMessageW(control.hwnd, CB_SETCURSEL, static_cast<WPARAM>(selection->second), 0);
    }
    if (const auto enabled = unbuiltEnabled_.find(name); enabled != unbuiltEnabled_.end())
      EnableWindow(control.hwnd, enabled->second ? TRUE : FALSE);
  }
  applying_ = nested;
  unbuiltTexts_.clear();
  unbuiltLists_.clear();
  unbuiltSelections_.clear();
  unbuiltEnabled_.clear();
  // Labels are fitted to their texts, just written.
  for (std::size_t index = first; index < controls_.size(); ++index) placeControl(index);
}

// The system's message face at the design's pixel height for the window's DPI: regular for the
// labels, bold for the tabs, headings, fields and buttons, as the design has them.
void MainWindow::createFonts() {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  if (!SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi_))
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  LOGFONTW face = metrics.lfMessageFont;
  face.lfHeight = -scale(form::TextPixels);
  face.lfWidth = 0;
  face.lfWeight = FW_NORMAL;
  if (labelFont_) DeleteObject(labelFont_);
  labelFont_ = CreateFontIndirectW(&face);
  face.lfHeight = -scale(form::TabPixels);
  face.lfWeight = FW_BOLD;
  if (boldFont_) DeleteObject(boldFont_);
  boldFont_ = CreateFontIndirectW(&face);
}

// Places the tab control, the pages and every control built for the current DPI, and sizes the
// window to them.
void MainWindow::layOut() {
  for (HFONT font : condensedFonts_) DeleteObject(font);
  condensedFonts_.clear();

  SendMessageW(tab_, WM_SETFONT, reinterpret_cast<WPARAM>(boldFont_), FALSE);
  RECT tabArea = Rect(scale(form::PageControlArea.left), scale(form::PageControlArea.top),
                      scale(form::PageControlArea.width), scale(form::PageControlArea.height));
  SetWindowPos(tab_, nullptr, tabArea.left, tabArea.top, tabArea.right - tabArea.left,
               tabArea.bottom - tabArea.top, SWP_NOZORDER | SWP_NOACTIVATE);
  RECT display{0, 0, tabArea.right - tabArea.left, tabArea.bottom - tabArea.top};
  SendMessageW(tab_, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
  // Should the tabs take more rows than the design's, the page control grows to keep the buttons.
  const int needed = scale(form::CalculateArea.top + form::CalculateArea.height + form::HeadingTop);
  if (display.bottom - display.top < needed) {
    tabArea.bottom += needed - (display.bottom - display.top);
    SetWindowPos(tab_, nullptr, 0, 0, tabArea.right - tabArea.left, tabArea.bottom - tabArea.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    display = {0, 0, tabArea.right - tabArea.left, tabArea.bottom - tabArea.top};
    SendMessageW(tab_, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
  }
  panelArea_ = Rect(tabArea.left + display.left, tabArea.top + display.top,
                    display.right - display.left, display.bottom - display.top);
  for (HWND panel : panels_) {
    SetWindowPos(panel, nullptr, panelArea_.left, panelArea_.top,
                 panelArea_.right - panelArea_.left, panelArea_.bottom - panelArea_.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }

  for (std::size_t index = 0; index < controls_.size(); ++index) placeControl(index);

  const int clientWidth = std::max(scale(form::ClientArea.width), static_cast<int>(tabArea.right));
  const int clientHeight =
      std::max(scale(form::ClientArea.height), static_cast<int>(tabArea.bottom));
  RECT outer{0, 0, clientWidth, clientHeight};
  AdjustWindowRectExForDpi(&outer, WindowStyle, TRUE, 0, dpi_);
  SetWindowPos(hwnd_, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // The menu bar may take another height than AdjustWindowRectEx assumed: the client area gets
  // its size all the same.
  RECT client{};
  GetClientRect(hwnd_, &client);
  if (client.bottom < clientHeight || client.right < clientWidth) {
    SetWindowPos(hwnd_, nullptr, 0, 0, outer.right - outer.left + clientWidth - client.right,
                 outer.bottom - outer.top + clientHeight - client.bottom,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  InvalidateRect(hwnd_, nullptr, TRUE);
}

// Where a control of `role` with the design's place `design` goes at the current DPI, within its
// page: a closed list is given the room of its open list below it.
RECT MainWindow::placement(Role role, const RECT& design) const {
  int height = scale(design.bottom - design.top);
  if (role == Role::list) height += scale(DroppedListHeight);
  return Rect(scale(design.left), scale(design.top), scale(design.right - design.left), height);
}

// Places a control for the current DPI. A label whose text would run into its field gets the
// same face drawn narrower, as far as it needs.
void MainWindow::placeControl(std::size_t index) {
  Part& control = controls_[index];
  {
    const RECT& d = control.design;
    HFONT font = control.role == Role::label ? labelFont_ : boldFont_;
    if (control.placedDpi != dpi_) {
      const RECT place = placement(control.role, d);
      SetWindowPos(control.hwnd, nullptr, place.left, place.top, place.right - place.left,
                   place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
      control.placedDpi = dpi_;
    }
    if (control.role == Role::label) {
      const std::wstring text = Wide(Utf8(control.hwnd));
      HDC dc = GetDC(control.hwnd);
      const auto width = [&](HFONT face) {
        HGDIOBJ old = SelectObject(dc, face);
        SIZE size{};
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        SelectObject(dc, old);
        return std::pair(static_cast<int>(size.cx), static_cast<int>(metrics.tmAveCharWidth));
      };
      const int room = scale(d.right - d.left);
      auto [textWidth, average] = width(font);
      if (textWidth > room && average > 0) {
        LOGFONTW face{};
        GetObjectW(labelFont_, sizeof face, &face);
        face.lfWidth = std::max(1, average * room / textWidth);
        HFONT narrow = CreateFontIndirectW(&face);
        while (width(narrow).first > room && face.lfWidth > 1) {
          DeleteObject(narrow);
          --face.lfWidth;
          narrow = CreateFontIndirectW(&face);
        }
        condensedFonts_.push_back(narrow);
        font = narrow;
      }
      ReleaseDC(control.hwnd, dc);
    }
    // A window not shown yet is painted whole when it is shown: no need to repaint each control.
    SendMessageW(control.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font),
                 IsWindowVisible(hwnd_) ? TRUE : FALSE);
    if (control.role == Role::list) {
      // The closed list as tall as a field: its selection box is the item height and a frame.
      constexpr int ListFrame = 6;
      SendMessageW(control.hwnd, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1),
                   std::max(1, scale(d.bottom - d.top) - ListFrame));
    }
  }
}

LRESULT CALLBACK MainWindow::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<MainWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (!self) return DefWindowProcW(hwnd, message, wParam, lParam);
  return self->handle(message, wParam, lParam);
}

// A page: its controls' notifications go to the main window; its background is the tab control's.
LRESULT CALLBACK MainWindow::PanelProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    SetWindowLongPtrW(
        hwnd, GWLP_USERDATA,
        reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
  }
  auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  switch (message) {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_DRAWITEM:
      if (self) return self->handle(message, wParam, lParam);
      break;
    case WM_ERASEBKGND:
    case WM_PRINTCLIENT: {
      HDC dc = reinterpret_cast<HDC>(wParam);
      RECT area{};
      GetClientRect(hwnd, &area);
      HTHEME theme = IsAppThemed() ? OpenThemeData(hwnd, L"TAB") : nullptr;
      if (theme) {
        DrawThemeBackground(theme, dc, TABP_BODY, 0, &area, nullptr);
        CloseThemeData(theme);
      } else {
        FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE));
      }
      return 1;
    }
    case WM_CTLCOLORSTATIC: {
      // Labels show the page's background through; read-only fields keep their own.
      HWND control = reinterpret_cast<HWND>(lParam);
      wchar_t className[16] = {};
      GetClassNameW(control, className, 16);
      if (lstrcmpiW(className, L"Static") == 0 && IsAppThemed()) {
        HDC dc = reinterpret_cast<HDC>(wParam);
        DrawThemeParentBackground(control, dc, nullptr);
        SetBkMode(dc, TRANSPARENT);
        return reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
      }
      break;
    }
    default:
      break;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT MainWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      command(LOWORD(wParam), HIWORD(wParam));
      return 0;
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lParam);
      if (header->hwndFrom == tab_ && header->code == TCN_SELCHANGE) showPage(CurrentPage());
      return 0;
    }
    case WM_DRAWITEM:
      drawPick(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_DPICHANGED: {
      dpi_ = HIWORD(wParam);
      createFonts();
      layOut();
      const auto* suggested = reinterpret_cast<const RECT*>(lParam);
      SetWindowPos(hwnd_, nullptr, suggested->left, suggested->top, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    }
    case WM_SETFOCUS: {
      // The window's focus goes to the front page's first field.
      HWND panel = panels_.empty() ? nullptr : PagePanel(CurrentPage());
      if (HWND first = panel ? GetNextDlgTabItem(panel, nullptr, FALSE) : nullptr) SetFocus(first);
      return 0;
    }
    case WM_DESTROY:
      if (quitOnDestroy_) PostQuitMessage(exitStatus_);
      return 0;
    default:
      return DefWindowProcW(hwnd_, message, wParam, lParam);
  }
}

void MainWindow::command(int id, int code) {
  if (const auto found = byId_.find(id); found != byId_.end()) {
    const Part& control = controls_[found->second];
    switch (control.role) {
      case Role::input:
      case Role::result:
        // A text apply() writes is the model's own: its rules have run already.
        if (code == EN_CHANGE && !applying_)
          apply(model_.TextChanged(control.name, Utf8(control.hwnd)));
        break;
      case Role::list:
        // Only the user's pick notifies: a selection by the program (CB_SETCURSEL) does not.
        if (code == CBN_SELCHANGE) {
          const int index = static_cast<int>(SendMessageW(control.hwnd, CB_GETCURSEL, 0, 0));
          apply(model_.MaterialPicked(control.name, index));
        }
        break;
      case Role::pick:
      case Role::button:
        if (code == BN_CLICKED) apply(model_.Click(control.name));
        break;
      default:
        break;
    }
    return;
  }
  const auto commands = MenuCommandNames();
  if (id >= FirstMenuCommandId && id < FirstMenuCommandId + static_cast<int>(commands.size()))
    apply(model_.Click(commands[static_cast<std::size_t>(id - FirstMenuCommandId)]));
}

// Brings a page to the front with its tab selected, as a click on the tab does; the focus, if it
// was on the page that goes, moves to the new page's first field.
void MainWindow::showPage(int page) {
  if (page < 0 || page >= PageCount()) return;
  if (page >= builtPages_) FinishPages();
  HWND focus = GetFocus();
  const bool hadFocus = focus && (focus == hwnd_ || IsChild(hwnd_, focus));
  SendMessageW(tab_, TCM_SETCURSEL, static_cast<WPARAM>(page), 0);
  HWND front = PagePanel(page);
  ShowWindow(front, SW_SHOW);
  for (HWND panel : panels_) {
    if (panel != front) ShowWindow(panel, SW_HIDE);
  }
  if (hadFocus && !IsChild(front, GetFocus())) {
    if (HWND first = GetNextDlgTabItem(front, nullptr, FALSE)) SetFocus(first);
  }
}

void MainWindow::stepPage(int step) {
  showPage(((CurrentPage() + step) % PageCount() + PageCount()) % PageCount());
}

bool MainWindow::PreTranslate(const MSG& message) {
  if (message.message != WM_KEYDOWN) return false;
  if (message.hwnd != hwnd_ && !IsChild(hwnd_, message.hwnd)) return false;
  if (GetKeyState(VK_CONTROL) >= 0) return false;
  switch (message.wParam) {
    case VK_TAB:
      stepPage(GetKeyState(VK_SHIFT) < 0 ? -1 : +1);
      return true;
    case VK_NEXT:
      stepPage(+1);
      return true;
    case VK_PRIOR:
      stepPage(-1);
      return true;
    default:
      return false;
  }
}

void MainWindow::Dispatch(MSG& message) {
  if (PreTranslate(message)) return;
  if (IsWindow(hwnd_) && IsDialogMessageW(hwnd_, &message)) return;
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

// Writing a field's text sends its EN_CHANGE, which leaves the model alone meanwhile.
void MainWindow::apply(const form::Changes& changes) {
  const bool nested = std::exchange(applying_, true);
  for (const form::TextChange& change : changes.texts) {
    if (HWND control = Control(change.component)) {
      const std::wstring text = Wide(change.text);
      SetWindowTextW(control, text.c_str());
    } else if (!PagesFinished()) {
      unbuiltTexts_[std::string(change.component)] = change.text;
    }
  }
  for (const form::ListItems& items : changes.lists) {
    HWND list = Control(items.list);
    if (!list && !PagesFinished()) {
      unbuiltLists_[std::string(items.list)].assign(items.items.begin(), items.items.end());
      unbuiltSelections_.erase(std::string(items.list));
      continue;
    }
    SendMessageW(list, CB_RESETCONTENT, 0, 0);
    for (const char* item : items.items) {
      const std::wstring text = Wide(item);
      SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
  }
  for (const form::Selection& selection : changes.selections) {
    if (!Control(selection.list) && !PagesFinished())
      unbuiltSelections_[std::string(selection.list)] = selection.index;
    SendMessageW(Control(selection.list), CB_SETCURSEL, static_cast<WPARAM>(selection.index), 0);
    model_.Selected(selection.list, selection.index);
  }
  for (const form::Enabled& enabled : changes.enabled) {
    if (HWND control = Control(enabled.component))
      EnableWindow(control, enabled.enabled ? TRUE : FALSE);
    else if (!PagesFinished())
      unbuiltEnabled_[std::string(enabled.component)] = enabled.enabled;
  }
  applying_ = nested;
  if (changes.showPage != form::NoPage) showPage(changes.showPage);
  if (!changes.popupAt.empty()) {
    RECT button{};
    GetWindowRect(Control(changes.popupAt), &button);
    openPopupMenu(popup_, POINT{button.left, button.bottom});
  }
  // Logged once the fields show the results, before the box a failed calculation brings.
  if (changes.calculated) recordCalculation(*changes.calculated);
  if (const auto& message = changes.message)
    showMessage(Shown(message->title), Shown(message->text), message->icon);
  if (changes.exportTable) exportTable(*changes.exportTable);
  if (changes.exitStatus) {
    exitStatus_ = *changes.exitStatus;
    DestroyWindow(hwnd_);
  }
}

// The dialog until its fields make a table (a box for each try that does not), the file, then
// the table with a progress window once it has taken half a second, and the box of how it went.
void MainWindow::exportTable(const form::ExportRequest& request) {
  const form::ExportDialog description = form::ExportDialogFor(request);
  form::ExportFields fields = description.start;
  form::ExportPlan plan;
  for (;;) {
    if (!askExportFields(description, fields)) return;
    auto planned = form::PlanExport(request, fields);
    if (auto* ready = std::get_if<form::ExportPlan>(&planned)) {
      plan = *ready;
      break;
    }
    const form::Message& refusal = std::get<form::Message>(planned);
    showMessage(Shown(refusal.title), Shown(refusal.text), refusal.icon);
  }
  const std::wstring file = askSaveFileName(Shown(form::ExportFileTitle(request)),
                                            exportFolder_ + Wide(form::ExportFileName(request)));
  if (file.empty()) return;
  exportFolder_ = file.substr(0, file.find_last_of(L"\\/") + 1);
  std::optional<form::Message> outcome;
  {
    ExportProgress progress(hwnd_, labelFont_, dpi_, Shown(form::ExportProgressText(request)));
    outcome = form::ExportTable(plan, std::filesystem::path(file), std::ref(progress));
  }
  if (outcome) showMessage(Shown(outcome->title), Shown(outcome->text), outcome->icon);
}

void MainWindow::drawPick(const DRAWITEMSTRUCT& item) const {
  RECT area = item.rcItem;
  const bool pressed = (item.itemState & ODS_SELECTED) != 0;
  HTHEME theme = IsAppThemed() ? OpenThemeData(item.hwndItem, L"BUTTON") : nullptr;
  if (theme) {
    DrawThemeBackground(theme, item.hDC, BP_PUSHBUTTON, pressed ? PBS_PRESSED : PBS_NORMAL, &area,
                        nullptr);
    CloseThemeData(theme);
  } else {
    DrawFrameControl(item.hDC, &area, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));
  }
  HPEN pen = CreatePen(PS_SOLID, scale(GlyphPen), GlyphColour);
  HGDIOBJ old = SelectObject(item.hDC, pen);
  const double centreX = (area.left + area.right) / 2.0;
  const double centreY = (area.top + area.bottom) / 2.0;
  const double arm = GlyphArm * dpi_ / USER_DEFAULT_SCREEN_DPI;
  for (int stroke = 0; stroke < 3; ++stroke) {
    const double angle = std::numbers::pi / 2 + stroke * std::numbers::pi / 3;
    const double dx = arm * std::cos(angle);
    const double dy = -arm * std::sin(angle);
    MoveToEx(item.hDC, static_cast<int>(std::lround(centreX - dx)),
             static_cast<int>(std::lround(centreY - dy)), nullptr);
    LineTo(item.hDC, static_cast<int>(std::lround(centreX + dx)),
           static_cast<int>(std::lround(centreY + dy)));
  }
  SelectObject(item.hDC, old);
  DeleteObject(pen);
}

namespace {

// What a user's hand sends: keys and clicks, on a control or on the window's frame and menu bar.
bool IsInput(UINT message) {
  return (message >= WM_KEYFIRST && message <= WM_KEYLAST) ||
         (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
         (message >= WM_NCMOUSEMOVE && message <= WM_NCXBUTTONDBLCLK) || message == WM_INPUT;
}

}  // namespace

bool RunOnce(MainWindow& window, MSG& message) {
  if (window.PagesFinished()) {
    if (GetMessageW(&message, nullptr, 0, 0) <= 0) return false;
  } else if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    // Nothing left to paint: the first frame is complete, the rest is built before anything else.
    window.FinishPages();
    return true;
  } else if (message.message == WM_QUIT) {
    return false;
  } else if (IsInput(message.message)) {
    window.FinishPages();
  }
  window.Dispatch(message);
  return true;
}

int RunMessageLoop(MainWindow& window) {
  MSG message{};
  while (RunOnce(window, message)) {
  }
  return static_cast<int>(message.wParam);
}

}  // namespace destimer::win32
