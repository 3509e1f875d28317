// RunCalc on Windows: CreateProcessW with inherited temporary files as the standard handles. The
// arguments (UTF-8) go on the command line in UTF-16, as a shell or Explorer passes them, so that
// "Oceľ" or a file named "ž€ř" arrives whole whatever the ANSI code page.
#include <windows.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "calc/text.h"
#include "child_process.h"

namespace destimer::cli::test {
namespace {

// A temporary file that the child inherits as one of its standard handles; the system deletes it
// when the last handle closes.
class InheritedFile {
 public:
  InheritedFile() {
    char folder[MAX_PATH + 1];
    char path[MAX_PATH + 1];
    if (!GetTempPathA(sizeof folder, folder) || !GetTempFileNameA(folder, "dmc", 0, path)) {
      throw std::runtime_error("cannot name a temporary file");
    }
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    handle_ = CreateFileA(
        path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        &inherited, CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (handle_ == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot create a temporary file");
  }
  InheritedFile(const InheritedFile&) = delete;
  InheritedFile& operator=(const InheritedFile&) = delete;
  ~InheritedFile() { CloseHandle(handle_); }

  HANDLE handle() const { return handle_; }

  void Write(std::string_view text) {
    while (!text.empty()) {
      DWORD written = 0;
      const auto chunk = static_cast<DWORD>(std::min<std::size_t>(text.size(), 1 << 20));
      if (!WriteFile(handle_, text.data(), chunk, &written, nullptr) || written == 0) {
        throw std::runtime_error("cannot write a temporary file");
      }
      text.remove_prefix(written);
    }
    SetFilePointer(handle_, 0, nullptr, FILE_BEGIN);
  }

  std::string ReadAll() {
    std::string text;
    SetFilePointer(handle_, 0, nullptr, FILE_BEGIN);
    char chunk[4096];
    DWORD got = 0;
    while (ReadFile(handle_, chunk, sizeof chunk, &got, nullptr) && got > 0)
      text.append(chunk, got);
    return text;
  }

 private:
  HANDLE handle_ = INVALID_HANDLE_VALUE;
};

// One argument as the C runtime's command-line parser reads it back: quoted when it holds a blank
// or a quote or is empty; backslashes doubled only before a quote.
std::string Quoted(const std::string& argument) {
  if (!argument.empty() && argument.find_first_of(" \t\n\v\"") == std::string::npos) {
    return argument;
  }
  std::string quoted = "\"";
  std::size_t backslashes = 0;
  for (char c : argument) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    quoted.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(2 * backslashes, '\\');
  return quoted + '"';
}

}  // namespace

ProgramRun RunProgramAt(const std::string& program, const std::vector<std::string>& arguments,
                        std::string_view input) {
  InheritedFile in;
  InheritedFile out;
  InheritedFile err;
  in.Write(input);

  std::string commandLine = Quoted(program);
  for (const std::string& argument : arguments) commandLine += ' ' + Quoted(argument);
  const std::u16string wideProgram = Utf16FromUtf8(program);
  std::u16string wideCommandLine = Utf16FromUtf8(commandLine);

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = in.handle();
  startup.hStdOutput = out.handle();
  startup.hStdError = err.handle();
  // Wine on a loaded machine now and then fails to start a process at all; that says nothing of
  // the program under test, so a start is tried a few times before the run counts as failed.
  PROCESS_INFORMATION process{};
  constexpr int Attempts = 5;
  for (int attempt = 1;; ++attempt) {
    if (CreateProcessW(reinterpret_cast<const wchar_t*>(wideProgram.c_str()),
                       reinterpret_cast<wchar_t*>(wideCommandLine.data()), nullptr, nullptr, TRUE,
                       0, nullptr, nullptr, &startup, &process)) {
      break;
    }
    if (attempt == Attempts) {
      throw std::runtime_error("cannot start " + program + " (error " +
                               std::to_string(GetLastError()) + ")");
    }
    Sleep(200 * attempt);
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD exitCode = 0;
  GetExitCodeProcess(process.hProcess, &exitCode);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);

  ProgramRun run;
  run.status = static_cast<int>(exitCode);
  run.out = out.ReadAll();
  run.err = err.ReadAll();
  return run;
}

#ifdef DESTIMER_CALC_PROGRAM
ProgramRun RunCalc(const std::vector<std::string>& arguments, std::string_view input) {
  return RunProgramAt(DESTIMER_CALC_PROGRAM, arguments, input);
}
#endif

}  // namespace destimer::cli::test
