// destimer.exe asked for its usage or version from a script: the text on the redirected standard
// output, status 0, and no window (a window would keep the process running, and the run waits).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/child_process.h"

namespace {

using destimer::cli::test::ProgramRun;
using destimer::cli::test::RunProgramAt;

TEST(WindowProgram, PrintsItsVersionInsteadOfOpeningAWindow) {
  const ProgramRun run = RunProgramAt(DESTIMER_PROGRAM, {"--version"});
  EXPECT_EQ(run.out, "destimer " DESTIMER_VERSION "\n");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, 0);
}

TEST(WindowProgram, PrintsItsUsageInsteadOfOpeningAWindow) {
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--help"}, {"--coefficients", "official", "-h"}}) {
    const ProgramRun run = RunProgramAt(DESTIMER_PROGRAM, arguments);
    EXPECT_EQ(run.out.rfind("usage: destimer [--coefficients legacy|official]\n", 0), 0u)
        << run.out;
    EXPECT_NE(run.out.find("--version"), std::string::npos);
    EXPECT_EQ(run.status, 0);
  }
}

}  // namespace
