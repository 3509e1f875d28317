// A batch under a limit on the address space (ulimit -v): many jobs map a stack and malloc's
// arenas each, and an allocation that fails on a worker thread must end the run with a message and
// status 2, the answers written so far whole and in order, never with an abort.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "child_process.h"

#if defined(__SANITIZE_ADDRESS__)
#define DESTIMER_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DESTIMER_UNDER_ASAN 1
#endif
#endif

namespace destimer::cli::test {
namespace {

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Limited {
  int status = -1;
  std::string out;
  std::string err;
};

// destimer-calc OPTIONS batch FILE with the address space limited to `kilobytes`.
Limited RunLimited(const std::string& options, const std::string& input, long kilobytes) {
  char folder[] = "/tmp/destimer-limit-XXXXXX";
  EXPECT_NE(::mkdtemp(folder), nullptr);
  const std::string base(folder);
  std::ofstream(base + "/in") << input;
  const std::string command = "ulimit -v " + std::to_string(kilobytes) + "; exec '" +
                              DESTIMER_CALC_PROGRAM + "' " + options + " batch '" + base +
                              "/in' >'" + base + "/out' 2>'" + base + "/err'";
  const int raw = std::system(("sh -c \"" + command + "\"").c_str());
  Limited run;
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
  run.out = Read(base + "/out");
  run.err = Read(base + "/err");
  for (const char* name : {"/in", "/out", "/err"}) std::remove((base + name).c_str());
  ::rmdir(folder);
  return run;
}

TEST(MemoryLimit, EndsWithAMessageAndWholeAnswersNeverAnAbort) {
#ifdef DESTIMER_UNDER_ASAN
  GTEST_SKIP() << "the sanitizer's shadow memory needs more address space than any limit here";
#else
  std::string input;
  for (int i = 0; i < 20000; ++i) input += i % 2 == 0 ? "density 50 20\n" : "mass-fraction 40\n";
  const ProgramRun unlimited = RunCalc({"--jobs", "1", "batch"}, input);
  ASSERT_EQ(unlimited.status, 0);
  const std::string message =
      "destimer-calc: out of memory; the answers stop before the line that ran out (fewer --jobs "
      "need less)\n";
  struct Row {
    const char* options;
    long kilobytes;
    bool mustRunOut;  // far too little for the first chunk: the message, not the answers
  };
  const Row rows[] = {{"--jobs 24", 40'000, true},      {"--jobs 64", 40'000, true},
                      {"--jobs 24", 200'000, false},    {"--jobs 64", 500'000, false},
                      {"--jobs 256", 1'000'000, false}, {"--jobs 256", 2'000'000, false}};
  for (const Row& row : rows) {
    const Limited run = RunLimited(row.options, input, row.kilobytes);
    const std::string name = std::string(row.options) + " in " + std::to_string(row.kilobytes);
    if (run.status == 0) {
      EXPECT_FALSE(row.mustRunOut) << name;
      EXPECT_EQ(run.out, unlimited.out) << name;
      continue;
    }
    EXPECT_EQ(run.status, 2) << name << ": " << run.err;
    EXPECT_EQ(run.err, message) << name;
    // The answers that came are the first ones, whole lines.
    EXPECT_EQ(unlimited.out.substr(0, run.out.size()), run.out) << name;
    EXPECT_TRUE(run.out.empty() || run.out.back() == '\n') << name;
  }
#endif
}

}  // namespace
}  // namespace destimer::cli::test
