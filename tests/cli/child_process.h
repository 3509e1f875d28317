// Runs the built program as a child process, the way a script or a shell would.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace destimer::cli::test {

struct ProgramRun {
  int status = -1;  // the exit status; 128 + the signal number when a signal ended it
  std::string out;
  std::string err;
};

// Runs destimer-calc with `arguments` (passed as they are, no shell), `input` on standard input.
ProgramRun RunCalc(const std::vector<std::string>& arguments, std::string_view input = {});

}  // namespace destimer::cli::test
