/*
 * The table export's own windows: the dialog asking for rows, columns, decimals and decimal mark,
 * the system's save dialog, and a progress window that appears only once an export has run for a
 * while. Both custom windows share one window procedure, which writes a click on Save or Cancel,
 * or a close, into the ModalState handed over at creation. AskExportFields runs its own message
 * loop until that state is done, while ExportProgress only drains pending messages each time it is
 * told the progress. While either window is shown its owner is disabled. Designs are in 96-dpi
 * pixels, scaled with MulDiv.
 */
#include "win32/TableExport.h"

#include <commctrl.h>
#include <commdlg.h>

#include <utility>

#include "win32/ControlIds.h"
#include "win32/WideText.h"

namespace destimer::win32 {
namespace {

constexpr wchar_t DialogClass[] = L"DestimerExport";
constexpr wchar_t ProgressClass[] = L"DestimerExportProgress";
constexpr DWORD DialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD DialogExtendedStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;

// The export dialog's design, in pixels at 96 dpi: a label above each field, the buttons below.
constexpr int Margin = 12;
constexpr int DialogWidth = 520;
constexpr int RowStep = 48;  // label, field and the gap to the next label
constexpr int LabelHeight = 18;
constexpr int FieldHeight = 23;
constexpr int ShortFieldWidth = 200;
constexpr int ButtonWidth = 100;
constexpr int ButtonHeight = 26;
constexpr int ListDrop = 80;
// Four label-and-field rows, then the buttons: 12 + 4 × 48 + 26 + 12 = 242 pixels at 96 dpi.
constexpr int DialogHeight = Margin + 4 * RowStep + ButtonHeight + Margin;
constexpr int ProgressWidth = 360;
// Label, 6 px gap, bar, 8 px gap, button: 12 + 18 + 6 + 23 + 8 + 26 + 12 = 105 pixels.
constexpr int ProgressHeight = Margin + LabelHeight + 6 + FieldHeight + 8 + ButtonHeight + Margin;

HINSTANCE Instance() { return GetModuleHandleW(nullptr); }

LRESULT CALLBACK DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // The ModalState pointer given to CreateWindowExW is kept in GWLP_USERDATA. Messages that arrive
  // before WM_NCCREATE find no state, hence the null checks below.
  if (message == WM_NCCREATE) {
    SetWindowLongPtrW(
        hwnd, GWLP_USERDATA,
        reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
  }
  auto* state = reinterpret_cast<ModalState*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  switch (message) {
    case WM_COMMAND:
      // Only a click of OK or Cancel ends the window. IsDialogMessageW turns Enter into IDOK
      // through the default button and Esc into IDCANCEL, so both keys come here too.
      if (state && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) &&
          HIWORD(wParam) == BN_CLICKED) {
        state->done = true;
        state->accepted = LOWORD(wParam) == IDOK;
        return 0;
      }
      break;
    // Closing does not destroy the window; the caller still reads its fields and destroys it.
    // accepted is left as it was, so a close counts as whatever it already holds.
    case WM_CLOSE:
      if (state) state->done = true;
      return 0;
    default:
      break;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

void RegisterClasses() {
  // The function-local static runs the registration once, on the first call. Both classes use
  // DialogProc.
  static const bool registered = [] {
    for (const wchar_t* name : {DialogClass, ProgressClass}) {
      WNDCLASSEXW window{};
      window.cbSize = sizeof window;
      window.lpfnWndProc = DialogProc;
      window.hInstance = Instance();
      window.hCursor = LoadCursorW(nullptr, IDC_ARROW);
      window.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
      window.lpszClassName = name;
      RegisterClassExW(&window);
    }
    return true;
  }();
  (void)registered;
}

// A modal window of `design` client size centred on `owner`.
HWND CreateModal(const wchar_t* windowClass, HWND owner, UINT dpi, SIZE design,
                 const std::wstring& title, ModalState& state) {
  RegisterClasses();
  // The client size is scaled to the DPI before the frame is added for that DPI, e.g. 520 × 242 at
  // 144 dpi gives a 780 × 363 client area.
  RECT outer{0, 0, MulDiv(design.cx, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI),
             MulDiv(design.cy, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI)};
  AdjustWindowRectExForDpi(&outer, DialogStyle, FALSE, DialogExtendedStyle, dpi);
  RECT frame{};
  GetWindowRect(owner, &frame);
  const int width = outer.right - outer.left;
  const int height = outer.bottom - outer.top;
  // The window is centred on the owner's window rectangle: an owner spanning 100 to 900 and a 400
  // wide window give x = (100 + 900 − 400) / 2 = 300.
  return CreateWindowExW(DialogExtendedStyle, windowClass, title.c_str(), DialogStyle,
                         (frame.left + frame.right - width) / 2,
                         (frame.top + frame.bottom - height) / 2, width, height, owner, nullptr,
                         Instance(), &state);
}

// A child control at a design position, in `font`.
HWND AddControl(HWND parent, UINT dpi, HFONT font, const wchar_t* windowClass,
                const std::wstring& text, DWORD style, DWORD extendedStyle, int id, RECT design) {
  // MulDiv rounds to nearest: 23 design pixels at 120 dpi give 28.75, so 29.
  const auto scale = [dpi](int pixels) {
    return MulDiv(pixels, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI);
  };
  HWND control = CreateWindowExW(
      extendedStyle, windowClass, text.c_str(), WS_CHILD | WS_VISIBLE | style, scale(design.left),
      scale(design.top), scale(design.right - design.left), scale(design.bottom - design.top),
      parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), Instance(), nullptr);
  // FALSE: no redraw is asked, because the parent is not shown yet.
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return control;
}

// Runs the messages of the thread until `state.done`, the dialog keys (Tab, Enter, Esc) going to
// `dialog`. A WM_QUIT met on the way ends it and is posted again for the main loop.
void RunModal(HWND dialog, const ModalState& state) {
  MSG message{};
  while (!state.done) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    // GetMessageW gives 0 on WM_QUIT and −1 on failure. The quit is posted again so that the main
    // loop ends as well, and state.done stays unset.
    if (got <= 0) {
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    // This handles Tab between WS_TABSTOP controls and Enter and Esc; the classes'
    // WS_EX_CONTROLPARENT lets it walk the children.
    if (IsDialogMessageW(dialog, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

}  // namespace

bool AskExportFields(HWND owner, HFONT font, UINT dpi, const form::ExportDialog& description,
                     form::ExportFields& fields) {
  ModalState state;
  HWND dialog = CreateModal(DialogClass, owner, dpi, {DialogWidth, DialogHeight},
                            Shown(description.title), state);
  const int fieldWidth = DialogWidth - 2 * Margin;
  // Each row has its label at top, with the field right below. For index 2, top = 12 + 2 × 48 =
  // 108, and the field spans 126 to 149.
  const auto row = [&](int index, std::string_view label, int id, const std::string& text,
                       int width) {
    const int top = Margin + index * RowStep;
    AddControl(dialog, dpi, font, L"STATIC", Shown(label), SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0, -1,
               {Margin, top, Margin + fieldWidth, top + LabelHeight});
    const RECT area{Margin, top + LabelHeight, Margin + width, top + LabelHeight + FieldHeight};
    // The decimal-mark row is a drop-down list instead of an edit. Its height includes ListDrop,
    // which gives the opened list 80 design pixels of room.
    if (id == ExportDecimalMarkId) {
      HWND list = AddControl(dialog, dpi, font, WC_COMBOBOXW, L"", CBS_DROPDOWNLIST | WS_TABSTOP, 0,
                             id, {area.left, area.top, area.right, area.bottom + ListDrop});
      for (std::string_view item : form::ExportDecimalMarks)
        SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Shown(item).c_str()));
      // Item 0 is taken as the comma, here and when the choice is read back.
      SendMessageW(list, CB_SETCURSEL, fields.decimalComma ? 0 : 1, 0);
      return list;
    }
    return AddControl(dialog, dpi, font, WC_EDITW, Wide(text), ES_AUTOHSCROLL | WS_TABSTOP,
                      WS_EX_CLIENTEDGE, id, area);
  };
  HWND rows = row(0, description.rowsLabel, ExportRowsId, fields.rows, fieldWidth);
  HWND columns = row(1, description.columnsLabel, ExportColumnsId, fields.columns, fieldWidth);
  // Without columns the field is disabled but is still read back on Save.
  EnableWindow(columns, description.hasColumns ? TRUE : FALSE);
  HWND decimals =
      row(2, form::ExportDecimalsLabel, ExportDecimalsId, fields.decimals, ShortFieldWidth);
  HWND mark = row(3, form::ExportDecimalMarkLabel, ExportDecimalMarkId, {}, ShortFieldWidth);
  const int buttonsTop = Margin + 4 * RowStep;
  // Save spans 520 − 12 − 200 − 8 = 300 to 400 and Cancel spans 408 to 508, with an 8 px gap
  // between them.
  AddControl(dialog, dpi, font, WC_BUTTONW, Shown(form::ExportSaveCaption),
             BS_DEFPUSHBUTTON | WS_TABSTOP, 0, IDOK,
             {DialogWidth - Margin - 2 * ButtonWidth - 8, buttonsTop,
              DialogWidth - Margin - ButtonWidth - 8, buttonsTop + ButtonHeight});
  AddControl(dialog, dpi, font, WC_BUTTONW, Shown(form::ExportCancelCaption),
             BS_PUSHBUTTON | WS_TABSTOP, 0, IDCANCEL,
             {DialogWidth - Margin - ButtonWidth, buttonsTop, DialogWidth - Margin,
              buttonsTop + ButtonHeight});

  // Disabling the owner makes the dialog modal. It is enabled again before DestroyWindow so that
  // activation goes back to it.
  EnableWindow(owner, FALSE);
  ShowWindow(dialog, SW_SHOW);
  SetFocus(rows);
  // Selecting the whole text lets typing replace the rows value.
  SendMessageW(rows, EM_SETSEL, 0, -1);
  RunModal(dialog, state);
  // The fields are read while the controls still exist; on Cancel, `fields` keeps its incoming
  // values.
  if (state.accepted) {
    fields.rows = Utf8(WindowText(rows));
    fields.columns = Utf8(WindowText(columns));
    fields.decimals = Utf8(WindowText(decimals));
    fields.decimalComma = SendMessageW(mark, CB_GETCURSEL, 0, 0) == 0;
  }
  EnableWindow(owner, TRUE);
  DestroyWindow(dialog);
  SetActiveWindow(owner);
  return state.accepted;
}

std::wstring AskSaveFileName(HWND owner, const std::wstring& title,
                             const std::wstring& suggestedFile) {
  using GetSaveFileNameFunction = BOOL(WINAPI*)(LPOPENFILENAMEW);
  // GetSaveFileNameW is looked up once, at the first call. When it cannot be found, the result is
  // empty, the same as a cancel.
  static const GetSaveFileNameFunction getSaveFileName = []() -> GetSaveFileNameFunction {
    HMODULE library = LoadLibraryW(L"comdlg32.dll");
    if (!library) return nullptr;
    return reinterpret_cast<GetSaveFileNameFunction>(
        reinterpret_cast<void*>(GetProcAddress(library, "GetSaveFileNameW")));
  }();
  if (!getSaveFileName) return {};
  // "Súbory CSV (*.csv)\0*.csv\0Všetky súbory (*.*)\0*.*\0\0"
  std::wstring filter;
  // Each type adds name\0pattern\0, and one more \0 then ends the list.
  for (const form::FileType& type : form::ExportFileTypes) {
    filter += Shown(type.name);
    filter += L'\0';
    filter += Wide(type.pattern);
    filter += L'\0';
  }
  filter += L'\0';
  const std::wstring extension = Wide(form::ExportFileExtension);
  std::wstring file = suggestedFile;
  // The buffer holds the suggested name and its terminator, and is at least 32768 characters.
  // nMaxFile is given in characters.
  file.resize(std::max<std::size_t>(file.size() + 1, 32768), L'\0');
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = filter.c_str();
  dialog.lpstrFile = file.data();
  dialog.nMaxFile = static_cast<DWORD>(file.size());
  dialog.lpstrTitle = title.c_str();
  // The dialog appends this extension when the typed name has none.
  dialog.lpstrDefExt = extension.c_str();
  dialog.Flags =
      OFN_EXPLORER | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_HIDEREADONLY;
  if (!getSaveFileName(&dialog)) return {};
  // c_str() ends the string at the first null, dropping the buffer's padding.
  return file.c_str();
}

// The delay before the window appears counts from construction.
ExportProgress::ExportProgress(HWND owner, HFONT font, UINT dpi, std::wstring text)
    : owner_(owner), font_(font), dpi_(dpi), text_(std::move(text)), start_(GetTickCount64()) {}

// Only an opened window has a disabled owner to re-enable.
ExportProgress::~ExportProgress() {
  if (!window_) return;
  EnableWindow(owner_, TRUE);
  DestroyWindow(window_);
  SetActiveWindow(owner_);
}

void ExportProgress::open() {
  window_ = CreateModal(ProgressClass, owner_, dpi_, {ProgressWidth, ProgressHeight},
                        Wide(form::ApplicationTitle), state_);
  const int width = ProgressWidth - 2 * Margin;
  AddControl(window_, dpi_, font_, L"STATIC", text_, SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0, -1,
             {Margin, Margin, Margin + width, Margin + LabelHeight});
  const int barTop = Margin + LabelHeight + 6;
  bar_ = AddControl(window_, dpi_, font_, PROGRESS_CLASSW, L"", 0, 0, ExportProgressBarId,
                    {Margin, barTop, Margin + width, barTop + FieldHeight});
  const int buttonTop = barTop + FieldHeight + 8;
  AddControl(window_, dpi_, font_, WC_BUTTONW, Shown(form::ExportCancelCaption),
             BS_DEFPUSHBUTTON | WS_TABSTOP, 0, IDCANCEL,
             {ProgressWidth - Margin - ButtonWidth, buttonTop, ProgressWidth - Margin,
              buttonTop + ButtonHeight});
  EnableWindow(owner_, FALSE);
  ShowWindow(window_, SW_SHOW);
}

bool ExportProgress::operator()(std::size_t rowsWritten, std::size_t rowCount) {
  // The window opens on the first call after form::ExportProgressDelay has passed, so a short
  // export never shows it.
  if (!window_ &&
      GetTickCount64() - start_ >= static_cast<ULONGLONG>(form::ExportProgressDelay.count())) {
    open();
  }
  if (!window_) return true;
  // The range is set on every call, from 0 to rowCount, so the bar follows a row count that
  // changes.
  SendMessageW(bar_, PBM_SETRANGE32, 0, static_cast<LPARAM>(rowCount));
  SendMessageW(bar_, PBM_SETPOS, static_cast<WPARAM>(rowsWritten), 0);
  // The window's own messages, and the click on "Zrušiť" (Esc, closing it) among them.
  MSG message{};
  // PeekMessageW does not wait, so the writer gets control back as soon as the queue is empty.
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    // A quit cancels the export and is posted again for the main loop.
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(message.wParam));
      cancelled_ = true;
      break;
    }
    if (IsDialogMessageW(window_, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  // Cancel, Esc or closing the window set state_.done. From then on every call returns false,
  // telling the writer to stop.
  if (state_.done) cancelled_ = true;
  return !cancelled_;
}

}  // namespace destimer::win32
