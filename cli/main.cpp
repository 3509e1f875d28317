#include <cstdio>
#include <iostream>
#include <string_view>
#include <vector>

#include "calc/extended_precision.h"
#include "cli/program.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

int main(int argc, char** argv) {
  destimer::SetExtendedPrecision();
#ifdef _WIN32
  // Text mode would write CR LF for every "\n" and stop reading piped input at a Ctrl-Z byte.
  for (std::FILE* stream : {stdin, stdout, stderr}) _setmode(_fileno(stream), _O_BINARY);
#endif
  // Unsynchronised streams buffer by themselves and can tell how much input is waiting, which
  // lets a batch flush its answers only when the input runs dry. Untied, standard input no longer
  // flushes the output before every line it reads.
  std::ios::sync_with_stdio(false);
  std::cin.tie(nullptr);
  const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  return destimer::cli::RunProgram(arguments, std::cin, std::cout, std::cerr);
}
