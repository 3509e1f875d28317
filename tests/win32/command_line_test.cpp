// destimer.exe's arguments (win32/CommandLine.h): whether a command line has any is decided
// without shell32.dll, and must agree with the system's own splitting, which stays the judge of
// what the arguments are.
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <string>
#include <utility>
#include <vector>

#include "win32/CommandLine.h"

namespace destimer::win32::test {
namespace {

// How many words the system makes of `line`, the program's name among them.
int SystemWords(const std::wstring& line) {
  int count = 0;
  LPWSTR* words = CommandLineToArgvW(line.c_str(), &count);
  LocalFree(words);
  return count;
}

const std::vector<std::wstring> Lines = {
    L"destimer.exe",
    L"destimer.exe ",
    L"destimer.exe \t  \t",
    L"\"C:\\Program Files\\Destimer\\destimer.exe\"",
    L"\"C:\\Program Files\\Destimer\\destimer.exe\"  ",
    L"\"C:\\Program Files\\Destimer\\destimer.exe\" --coefficients official",
    L"\"C:\\Program Files\\Destimer\\destimer.exe\"--help",
    L"\"C:\\Program Files\\Destimer\\destimer.exe",
    L"\"C:\\Program Files\\Destimer\\destimer.exe --help",
    L"destimer.exe --version",
    L"destimer.exe\t--log x.log",
    L"destimer.exe\t-h",
    L"\"C:\\Destimer\\destimer.exe\"h",
    L"destimer.exe \"\"",
    L"C:\\Destimer\\destimer.exe \"--log\" \"C:\\a b\\c.log\"",
    L"destimer.exe \"",
    L"\"\"",
    L"\"\" -h",
    L"C:\\x\\\"y\\\"\\destimer.exe",
};

TEST(CommandLine, HasArgumentsWhenTheSystemFindsMoreThanTheName) {
  for (const std::wstring& line : Lines) {
    EXPECT_EQ(HasArguments(line), SystemWords(line) > 1) << std::string(line.begin(), line.end());
  }
}

TEST(CommandLine, ArgumentsAreTheSystemsWordsAfterTheName) {
  const std::vector<std::pair<std::wstring, std::vector<std::string>>> cases = {
      {L"destimer.exe   ", {}},
      {L"\"C:\\Program Files\\Destimer\\destimer.exe\"", {}},
      {L"destimer.exe --coefficients official", {"--coefficients", "official"}},
      {L"\"C:\\P F\\destimer.exe\" --log \"C:\\a b\\z\xe1znam.log\"",
       {"--log", "C:\\a b\\z\xc3\xa1znam.log"}},
      {L"destimer.exe \"\"", {""}},
  };
  for (const auto& [line, expected] : cases) {
    EXPECT_EQ(ProgramArguments(line.c_str()), expected) << std::string(line.begin(), line.end());
  }
}

}  // namespace
}  // namespace destimer::win32::test
