#include <iostream>
#include <string_view>
#include <vector>

#include "cli/program.h"

int main(int argc, char** argv) {
  // Unsynchronised streams buffer by themselves and can tell how much input is waiting, which
  // lets a batch flush its answers only when the input runs dry. Untied, standard input no longer
  // flushes the output before every line it reads.
  std::ios::sync_with_stdio(false);
  std::cin.tie(nullptr);
  const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  return destimer::cli::RunProgram(arguments, std::cin, std::cout, std::cerr);
}
