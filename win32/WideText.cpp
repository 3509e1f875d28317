/*
 * Converts between the model's UTF-8 and the wide strings of the Windows API through calc/text.h,
 * and reads a window's text.
 */
#include "win32/WideText.h"

#include <algorithm>

#include "calc/text.h"
#include "form/Texts.h"

namespace destimer::win32 {

std::wstring Shown(std::string_view utf8) { return Wide(form::TranslateMessage(utf8)); }

static_assert(sizeof(wchar_t) == sizeof(char16_t), "the wide API takes UTF-16 units");

std::wstring Wide(std::string_view utf8) {
  const std::u16string text = Utf16FromUtf8(utf8);
  return {text.begin(), text.end()};
}

std::string Utf8(std::wstring_view text) {
  return Utf8FromUtf16(
      std::u16string_view(reinterpret_cast<const char16_t*>(text.data()), text.size()));
}

std::wstring WindowText(HWND hwnd) {
  const int length = GetWindowTextLengthW(hwnd);
  // One unit more for the null that GetWindowTextW writes; the text is then cut to the count read,
  // so a failed read (0) gives an empty string.
  std::wstring text(static_cast<std::size_t>(std::max(length, 0)) + 1, L'\0');
  const int read = GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()));
  text.resize(static_cast<std::size_t>(std::max(read, 0)));
  return text;
}

}  // namespace destimer::win32
