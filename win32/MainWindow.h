// The main window on the plain Win32 API (Common Controls v6): the fourteen pages of form/Pages.h
// in a tab control, the menu bar and the pop-up menu of form/Menus.h, all run by the model
// form::Form.
//
// Data flow, as in the Qt window: a control's notification (EN_CHANGE, BN_CLICKED, CBN_SELCHANGE,
// a menu's WM_COMMAND) goes to the model by the control's design name; the model answers with what
// changed, and apply() writes that into the controls. Every text and selection the controls come
// to show is told back to the model, so the two always agree. Control IDs: win32/ControlIds.h.
//
// Layout: each page is a panel, a child of the main window over the tab control's display area,
// holding that page's controls; only the panel of the page in front is visible. Positions are the
// design's (form/Geometry.h, 96 dpi) scaled to the window's monitor, and follow a change of its
// DPI (WM_DPICHANGED).
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "form/Form.h"
#include "form/TableExport.h"
#include "record/log_file.h"

namespace destimer::win32 {

class MainWindow {
 public:
  // Which pages' controls the constructor builds: all of them, or only the front page's (and its
  // panel only), so that the window's first frame comes sooner; FinishPages() builds the rest.
  enum class Build { allPages, frontPageOnly };

  // The window, created hidden, the controls of `build` built and every text written
  // (FormCreate); its pages compute with `set`.
  explicit MainWindow(const DensityCoefficients& set, Build build = Build::allPages);
  ~MainWindow();
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  // Shows the window centred on its monitor's work area.
  void Show(int showCommand);

  // Builds the pages the constructor left out, with the texts the model has given them by now;
  // afterwards the window is the one Build::allPages makes. Does nothing the second time.
  void FinishPages();
  bool PagesFinished() const { return builtPages_ == PageCount(); }
  // The window's pages: the fourteen, and the further pages of the official window.
  int PageCount() const { return static_cast<int>(model_.WindowPages().size()); }

  HWND Handle() const { return hwnd_; }
  // The control of a design name ("Edit26", "ComboBox1", "SpeedButton6"), or nullptr.
  HWND Control(std::string_view name) const;
  HWND TabControl() const { return tab_; }
  HWND PagePanel(int page) const { return panels_.at(static_cast<std::size_t>(page)); }
  HMENU PopupMenu() const { return popup_; }
  int CurrentPage() const;
  UINT Dpi() const { return dpi_; }

  // What the window does with a message before the dialog navigation (Tab, Shift+Tab): the page
  // keys Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PgDn and Ctrl+PgUp. True when the message was used.
  bool PreTranslate(const MSG& message);

  // Hands a message of the thread's queue to the window: the page keys, the dialog navigation,
  // then the usual translation and dispatch.
  void Dispatch(MSG& message);

  // Every modal box (the error box, the floating-point report, the About box) goes through here,
  // so that tests can read a box instead of a person pressing OK.
  std::function<void(const std::wstring& title, const std::wstring& text, form::Icon icon)>
      showMessage;

  // Opens the pop-up menu at a screen point; a chosen item arrives as WM_COMMAND with its ID.
  std::function<void(HMENU menu, POINT at)> openPopupMenu;

  // The export of a whole table (the OIML page's "Export…", win32/TableExport.h) asks through
  // here: the rows, columns and decimals of its dialog (false: cancelled), and the file in the
  // system's save dialog (empty: cancelled). Tests answer instead of a person.
  std::function<bool(const form::ExportDialog& dialog, form::ExportFields& fields)> askExportFields;
  std::function<std::wstring(const std::wstring& title, const std::wstring& suggestedFile)>
      askSaveFileName;

  // --log FILE (UTF-8; win32/Records.cpp): every calculation the window shows is logged into
  // `path`. A log that cannot be written is said in one box, and the window computes on without
  // it; so is a line that cannot be appended, after which nothing more is logged.
  void StartLog(const std::string& path);

 private:
  enum class Role { heading, label, input, result, list, pick, button };
  struct Part {
    std::string_view name;
    HWND hwnd = nullptr;
    int page = 0;
    Role role = Role::label;
    RECT design{};  // within the page, 96 dpi
    std::wstring toolTip;
    UINT placedDpi = 0;  // the DPI the control was last placed for
  };

  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK PanelProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);

  void createMenus();
  void createPanels(int count);
  void createPage(int page);
  void createToolTips();
  void addToolTips(std::size_t first);
  void createFonts();
  void layOut();
  void placeControl(std::size_t index);
  RECT placement(Role role, const RECT& design) const;
  int scale(int designPixels) const;

  void command(int id, int code);
  void showPage(int page);
  void stepPage(int step);
  void apply(const form::Changes& changes);
  void exportTable(const form::ExportRequest& request);
  void recordCalculation(const form::Calculated& calculation);
  void drawPick(const DRAWITEMSTRUCT& item) const;

  form::Form model_;
  HWND hwnd_ = nullptr;
  HWND tab_ = nullptr;
  HWND toolTips_ = nullptr;
  HMENU menuBar_ = nullptr;
  HMENU popup_ = nullptr;
  std::vector<HWND> panels_;  // the pages' panels built so far
  RECT panelArea_{};          // where the panels lie in the client area
  std::vector<Part> controls_;
  std::unordered_map<std::string_view, std::size_t> byName_;
  std::unordered_map<int, std::size_t> byId_;
  UINT dpi_ = 96;
  HFONT labelFont_ = nullptr;
  HFONT boldFont_ = nullptr;
  std::vector<HFONT> condensedFonts_;  // labels too wide for the design's face
  int builtPages_ = 0;                 // pages 0 to builtPages_ - 1 have their controls
  // What the model wrote to controls not built yet, by design name: given them when built.
  std::unordered_map<std::string, std::string> unbuiltTexts_;
  std::unordered_map<std::string, std::vector<const char*>> unbuiltLists_;
  std::unordered_map<std::string, int> unbuiltSelections_;
  std::unordered_map<std::string, bool> unbuiltEnabled_;
  std::unique_ptr<record::LogFile> log_;
  std::string logPath_;
  bool applying_ = false;
  bool quitOnDestroy_ = true;
  int exitStatus_ = 0;
  std::wstring exportFolder_;  // where the last table was saved, with its separator
};

// Takes one message of the thread's queue and hands it to `window`; false on WM_QUIT, with the
// status in message.wParam. While the window's pages are unfinished it does not wait: once no
// paint is pending (the first frame is on screen) it builds them, and it builds them before any
// input, so that no key or click reaches a page that is not there yet.
bool RunOnce(MainWindow& window, MSG& message);

// The thread's message loop for `window`; returns the status of WM_QUIT: 0 when the window was
// closed, form::ExitStatus after "Ukončiť".
int RunMessageLoop(MainWindow& window);

}  // namespace destimer::win32
