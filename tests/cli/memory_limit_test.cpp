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

[[maybe_unused]] std::string Read(const std::string& path) {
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
[[maybe_unused]] Limited RunLimited(const std::string& options, const std::string& input,
                                    long kilobytes) {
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
  // Between a limit that lets no worker start (one thread answers all) and one that holds every
  // stack, some limit starts workers and leaves their allocations too little: which one depends
  // on the machine, so a range of limits is tried, and at least one must run out.
  int ranOut = 0;
  for (const char* jobs : {"--jobs 24", "--jobs 256"}) {
    for (const long kilobytes :
         {40'000L, 60'000L, 100'000L, 200'000L, 300'000L, 500'000L, 1'000'000L, 2'000'000L}) {
      const Limited run = RunLimited(jobs, input, kilobytes);
      const std::string name = std::string(jobs) + " in " + std::to_string(kilobytes) + " kB";
      if (run.status == 0) {
        EXPECT_EQ(run.out, unlimited.out) << name;
        continue;
      }
      ++ranOut;
      EXPECT_EQ(run.status, 2) << name << ": " << run.err;
      EXPECT_EQ(run.err, message) << name;
      // The answers that came are the first ones, whole lines.
      EXPECT_EQ(unlimited.out.substr(0, run.out.size()), run.out) << name;
      EXPECT_TRUE(run.out.empty() || run.out.back() == '\n') << name;
    }
  }
  EXPECT_GT(ranOut, 0) << "no limit left the workers too little: the test proves nothing here";
#endif
}

}  // namespace
}  // namespace destimer::cli::test
