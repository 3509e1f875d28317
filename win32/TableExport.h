// The OIML page's "Export…" in the Win32 window: the rules are form/TableExport.h; here are the
// dialog of rows, columns and decimals, the system's save dialog and the progress window.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cstddef>
#include <string>

#include "form/TableExport.h"

namespace destimer::win32 {

// Where an open export dialog or progress window stands: closed, and by which button.
struct ModalState {
  bool done = false;
  bool accepted = false;
};

// The export dialog, modal over `owner`, in `font` at `dpi`: true with the fields as the user
// left them after "Uložiť…", false after "Zrušiť", Esc or closing it.
bool AskExportFields(HWND owner, HFONT font, UINT dpi, const form::ExportDialog& dialog,
                     form::ExportFields& fields);

// The system's save dialog (GetSaveFileNameW), offering `suggestedFile`; the chosen file, or
// empty when cancelled. comdlg32.dll is loaded when the dialog is first opened, so that the
// window's start-up does not pay for it.
std::wstring AskSaveFileName(HWND owner, const std::wstring& title,
                             const std::wstring& suggestedFile);

// The progress of a table being computed, as oiml::TableProgress: nothing for the first
// form::ExportProgressDelay, then a window over `owner` (disabled meanwhile) with a progress bar
// and "Zrušiť", whose click stops the table.
class ExportProgress {
 public:
  ExportProgress(HWND owner, HFONT font, UINT dpi, std::wstring text);
  ~ExportProgress();
  ExportProgress(const ExportProgress&) = delete;
  ExportProgress& operator=(const ExportProgress&) = delete;

  bool operator()(std::size_t rowsWritten, std::size_t rowCount);
  HWND Window() const { return window_; }

 private:
  void open();

  HWND owner_;
  HFONT font_;
  UINT dpi_;
  std::wstring text_;
  ULONGLONG start_;
  HWND window_ = nullptr;
  HWND bar_ = nullptr;
  ModalState state_;
  bool cancelled_ = false;
};

}  // namespace destimer::win32
