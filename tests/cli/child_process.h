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

#ifdef _WIN32
// The same for any program (destimer.exe): its path and arguments in UTF-8.
ProgramRun RunProgramAt(const std::string& program, const std::vector<std::string>& arguments,
                        std::string_view input = {});
#endif

#ifndef _WIN32
// Runs destimer-calc with standard input read from `inputPath` and standard output written to
// `outputPath`, files that no temporary file stands for (a directory, /dev/full); a null path
// means the empty input, or the output captured in `out` as by RunCalc.
ProgramRun RunCalcOnFiles(const std::vector<std::string>& arguments, const char* inputPath,
                          const char* outputPath);

struct OpenPipeRun {
  std::vector<std::string> answers;  // the lines that came back, without their newlines
  int status = -1;
};

// Runs `destimer-calc OPTION... batch` on a pipe that stays open: writes each of `lines` and waits
// up to ten seconds for one answer line before writing the next. Stops at the first answer that
// does not come; then closes the input and waits for the exit.
OpenPipeRun RunBatchThroughOpenPipe(const std::vector<std::string>& lines,
                                    const std::vector<std::string>& options = {});
#endif

}  // namespace destimer::cli::test
