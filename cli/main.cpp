#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "calc/extended_precision.h"
#include "cli/program.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>

#include "calc/text.h"
#include "cli/windows_console.h"
#endif

namespace {

int Run(const std::vector<std::string_view>& arguments) {
  // Unsynchronised streams buffer by themselves and can tell how much input is waiting, which
  // lets a batch flush its answers only when the input runs dry. Untied, standard input no longer
  // flushes the output before every line it reads.
  std::ios::sync_with_stdio(false);
  std::cin.tie(nullptr);
#ifdef _WIN32
  // Text mode would write CR LF for every "\n" and stop reading piped input at a Ctrl-Z byte.
  for (std::FILE* stream : {stdin, stdout, stderr}) _setmode(_fileno(stream), _O_BINARY);
  // A console shows the UTF-8 texts only as UTF-16; files and pipes get the bytes.
  const std::unique_ptr<std::ostream> consoleOut = destimer::cli::ConsoleStream(STD_OUTPUT_HANDLE);
  const std::unique_ptr<std::ostream> consoleErr = destimer::cli::ConsoleStream(STD_ERROR_HANDLE);
  std::ostream& out = consoleOut ? *consoleOut : std::cout;
  std::ostream& err = consoleErr ? *consoleErr : std::cerr;
  const int status = destimer::cli::RunProgram(arguments, std::cin, out, err);
  err.flush();
  return status;
#else
  return destimer::cli::RunProgram(arguments, std::cin, std::cout, std::cerr);
#endif
}

}  // namespace

#ifdef _WIN32
// The command line as Windows keeps it, in UTF-16, so that no character is lost to the ANSI code
// page ("Oceľ", a file named "ž€ř"); converted once to the UTF-8 every other part reads.
int wmain(int argc, wchar_t** argv) {
  destimer::SetExtendedPrecision();
  std::vector<std::string> texts;
  for (int i = 1; i < argc; ++i) {
    const std::wstring_view wide(argv[i]);
    texts.push_back(destimer::Utf8FromUtf16(
        std::u16string_view(reinterpret_cast<const char16_t*>(wide.data()), wide.size())));
  }
  return Run(std::vector<std::string_view>(texts.begin(), texts.end()));
}
#else
int main(int argc, char** argv) {
  destimer::SetExtendedPrecision();
#if defined(__GLIBC__)
  // glibc gives each new thread an arena of its own, 64 MB of address space apiece, which a batch
  // of many jobs under a memory limit cannot afford. The workers allocate only until their
  // buffers have grown, so two arenas serve them with no measurable wait.
  mallopt(M_ARENA_MAX, 2);
#endif
  return Run(std::vector<std::string_view>(argv + (argc > 0 ? 1 : 0), argv + argc));
}
#endif
