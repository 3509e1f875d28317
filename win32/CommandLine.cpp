/*
 * Splits the process's command line into UTF-8 arguments. HasArguments runs first, so shell32.dll
 * is loaded and CommandLineToArgvW looked up only when something follows the program's name.
 */
#include "win32/CommandLine.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include "win32/WideText.h"

namespace destimer::win32 {

bool HasArguments(std::wstring_view commandLine) {
  std::size_t end = 0;
  if (!commandLine.empty() && commandLine.front() == L'"') {
    end = commandLine.find(L'"', 1);
    end = end == std::wstring_view::npos ? commandLine.size() : end + 1;
  } else {
    end = commandLine.find_first_of(L" \t");
    if (end == std::wstring_view::npos) end = commandLine.size();
  }
  // Example: for `"a b" c`, the closing quote is at 4, so end is 5 and the 'c' at 6 counts as an
  // argument. An unclosed quote sets end to the size, so nothing counts.
  return commandLine.find_first_not_of(L" \t", end) != std::wstring_view::npos;
}

std::vector<std::string> ProgramArguments(const wchar_t* commandLine) {
  std::vector<std::string> arguments;
  if (!HasArguments(commandLine)) return arguments;
  using Split = LPWSTR*(WINAPI*)(LPCWSTR, int*);
  // Looked up once per process; a null result is kept too, so a failed load is not retried.
  static const Split split = []() -> Split {
    const HMODULE library = LoadLibraryExW(L"shell32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    return library ? reinterpret_cast<Split>(
                         reinterpret_cast<void*>(GetProcAddress(library, "CommandLineToArgvW")))
                   : nullptr;
  }();
  if (split == nullptr) return arguments;
  int count = 0;
  LPWSTR* wide = split(commandLine, &count);
  // Entry 0 is the program's name and is skipped; a null array gives no arguments.
  for (int i = 1; wide && i < count; ++i) arguments.push_back(Utf8(wide[i]));
  LocalFree(wide);
  return arguments;
}

}  // namespace destimer::win32
