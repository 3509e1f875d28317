// The floor of destimer.exe's start-up (bench/startup_windows.sh): a bare Win32 window of the size
// given on the command line (destimer.exe's) that shows one static label, timed by the same probe
// as destimer.exe (win32/FirstFrameReport.h). What a window with text costs on its own.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cwchar>

#include "win32/FirstFrameReport.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR arguments, int showCommand) {
  int width = 640;
  int height = 480;
  std::swscanf(arguments, L"%d %d", &width, &height);
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = DefWindowProcW;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  windowClass.lpszClassName = L"StartupFloor";
  RegisterClassExW(&windowClass);
  HWND window = CreateWindowExW(0, L"StartupFloor", L"Destimer", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                CW_USEDEFAULT, width, height, nullptr, nullptr, instance, nullptr);
  HWND label =
      CreateWindowExW(0, L"STATIC", L"V\u00fdpo\u010det hustoty liehu", WS_CHILD | WS_VISIBLE, 16,
                      16, 300, 24, window, nullptr, instance, nullptr);
  SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), 0);
  ShowWindow(window, showCommand);
  UpdateWindow(window);
  destimer::win32::ReportFirstFrame(window);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
