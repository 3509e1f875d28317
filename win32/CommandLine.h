// destimer.exe's arguments, split by the system's rules (CommandLineToArgvW). shell32.dll, which
// splits them, is loaded only when there is something to split: a start without arguments (the
// Start menu's "Destimer") does without it, and loading it with its own libraries delays the
// window's first frame noticeably under wine.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace destimer::win32 {

// Whether `commandLine` holds anything after the program's name. The name is what
// CommandLineToArgvW takes for it: up to the next quote when the line starts with one, else up
// to the first space or tab; after it, only spaces and tabs mean no arguments.
bool HasArguments(std::wstring_view commandLine);

// The arguments of `commandLine` after the program's name, as UTF-8, split as CommandLineToArgvW
// splits them; empty when it has none or shell32.dll cannot be loaded.
std::vector<std::string> ProgramArguments(const wchar_t* commandLine);

}  // namespace destimer::win32
