// destimer.exe: the Win32 window. "--help" and "--version" print their text and end before any
// window opens; "--coefficients official" makes the pages compute with the official coefficients
// of OIML R 22; everything else comes from the window.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "calc/extended_precision.h"
#include "form/Arguments.h"
#include "form/Texts.h"
#include "win32/CommandLine.h"
#include "win32/FirstFrameReport.h"
#include "win32/MainWindow.h"
#include "win32/WideText.h"

namespace {

// Writes `text` where the user who started the program reads it: to standard output when it is
// redirected to a file or pipe (the bytes, UTF-8), else to the console the program was started
// from (a window program has none of its own), as UTF-16. False when there is neither.
bool WriteForTheStarter(const std::string& text) {
  HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  if (out == nullptr || out == INVALID_HANDLE_VALUE) {
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return false;
    out = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_WRITE, nullptr,
                      OPEN_EXISTING, 0, nullptr);
    if (out == INVALID_HANDLE_VALUE) return false;
  }
  DWORD mode = 0;
  DWORD written = 0;
  if (GetConsoleMode(out, &mode)) {
    const std::wstring wide = destimer::win32::Wide(text);
    return WriteConsoleW(out, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
  }
  return WriteFile(out, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
         written == text.size();
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand) {
  // Every result is defined in the x87 extended format, which Windows does not start threads in.
  destimer::SetExtendedPrecision();

  std::vector<std::string> arguments = destimer::win32::ProgramArguments(GetCommandLineW());
  std::vector<char*> pointers;
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  if (const std::optional<std::string> text = destimer::TextInsteadOfWindow(pointers)) {
    return WriteForTheStarter(*text) ? 0 : 2;
  }
  // The language first: every text of the window is shown in it.
  std::string unknownLanguage;
  destimer::form::SetLanguage(destimer::form::LanguageFromArguments(pointers, unknownLanguage));
  if (!unknownLanguage.empty()) std::cerr << "destimer: " << unknownLanguage;
  // A mistyped set is reported where a console can show it; the window starts all the same.
  const destimer::DensityCoefficients& set =
      destimer::CoefficientsFromArguments(pointers, std::cerr);

  // The hidden pages are built once the first frame is on screen (RunMessageLoop).
  destimer::win32::MainWindow window(set, destimer::win32::MainWindow::Build::frontPageOnly);
  window.Show(showCommand);
  if (const std::optional<std::string> log = destimer::LogFromArguments(pointers))
    window.StartLog(*log);
  destimer::win32::ReportFirstFrame(window.Handle());
  return destimer::win32::RunMessageLoop(window);
}
