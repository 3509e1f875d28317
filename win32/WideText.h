// The Win32 side of the texts: the model's UTF-8 as the wide strings of the Windows API and back,
// through the one conversion of calc/text.h (wchar_t is a 16-bit unit on Windows).
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace destimer::win32 {

std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view text);

// A text of form/ (a caption, a label, a box) as the window shows it, in the language chosen at
// start-up (form/Texts.h).
std::wstring Shown(std::string_view utf8);

// A window's or control's whole text.
std::wstring WindowText(HWND hwnd);

}  // namespace destimer::win32
