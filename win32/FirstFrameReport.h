// The start-up bench's probe (bench/startup_windows.sh), shared by destimer.exe and the bench's
// bare window so that both are timed by the same code. It does nothing unless the environment
// variable DESTIMER_FIRST_FRAME_REPORT names a file: then, once the window is shown, the program
// handles what its queue holds until nothing is left, which is when every control has painted
// (PeekMessage hands out WM_PAINT while any part of a window is invalid), writes a line to that
// file and ends the process at once instead of waiting for its user. Both programs end alike,
// with their windows still shown: destroying a shown top-level window first would make wine's X11
// driver wait up to two seconds for a window manager to confirm it gone, and the bench's virtual
// X server has none, so a program that cleans up on its way out would seem to take that much
// longer to end. Its loop dispatches without RunOnce, so
// destimer.exe's hidden pages, which RunOnce builds once no paint is left, are not built: the
// figure is the first frame a user sees, not the whole window. The line:
//   microseconds from the process's creation to then, processor microseconds used by then,
//   the window's width and height
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cstdint>
#include <cstdio>

namespace destimer::win32 {

inline std::int64_t Ticks(const FILETIME& time) {
  return static_cast<std::int64_t>((static_cast<std::uint64_t>(time.dwHighDateTime) << 32) |
                                   time.dwLowDateTime);
}

// Returns when no report is asked for; else writes it and ends the process with status 0.
inline void ReportFirstFrame(HWND window) {
  wchar_t path[MAX_PATH] = {};
  const DWORD length = GetEnvironmentVariableW(L"DESTIMER_FIRST_FRAME_REPORT", path, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return;
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  GdiFlush();
  FILETIME now{};
  GetSystemTimePreciseAsFileTime(&now);
  FILETIME created{}, exited{}, kernel{}, user{};
  GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
  RECT frame{};
  GetWindowRect(window, &frame);
  if (FILE* out = _wfopen(path, L"w")) {
    std::fprintf(out, "%lld %lld %ld %ld\n",
                 static_cast<long long>((Ticks(now) - Ticks(created)) / 10),
                 static_cast<long long>((Ticks(kernel) + Ticks(user)) / 10),
                 frame.right - frame.left, frame.bottom - frame.top);
    std::fclose(out);
  }
  ExitProcess(0);
}

}  // namespace destimer::win32
