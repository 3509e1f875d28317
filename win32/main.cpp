// destimer.exe: the Win32 window. One argument counts, "--coefficients official", which makes the
// pages compute with the official coefficients of OIML R 22; everything else comes from the window.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "calc/extended_precision.h"
#include "form/Arguments.h"
#include "win32/FirstFrameReport.h"
#include "win32/MainWindow.h"
#include "win32/WideText.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand) {
  // Every result is defined in the x87 extended format, which Windows does not start threads in.
  destimer::SetExtendedPrecision();

  int count = 0;
  LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  for (int i = 1; wide && i < count; ++i) {
    arguments.push_back(destimer::win32::Utf8(wide[i]));
  }
  LocalFree(wide);
  std::vector<char*> pointers;
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  // A mistyped set is reported where a console can show it; the window starts all the same.
  const destimer::DensityCoefficients& set =
      destimer::CoefficientsFromArguments(pointers, std::cerr);

  // The hidden pages are built once the first frame is on screen (RunMessageLoop).
  destimer::win32::MainWindow window(set, destimer::win32::MainWindow::Build::frontPageOnly);
  window.Show(showCommand);
  if (destimer::win32::ReportFirstFrame(window.Handle())) return 0;
  return destimer::win32::RunMessageLoop(window);
}
