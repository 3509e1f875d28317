// The golden batch: batch.txt (made by make_batch.py) through the built program, compared byte for
// byte with answers.txt, on Linux and on Windows alike. answers.txt was written by the Linux build
// after check_answers.py had checked its lines for the commands it models, from exact rational
// arithmetic, and the rejections and syntax errors of every command.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "child_process.h"

namespace destimer::cli {
namespace {

std::string ReadFile(const std::string& name) {
  std::ifstream file(std::string(DESTIMER_GOLDEN_DIR) + "/" + name, std::ios::binary);
  EXPECT_TRUE(file.is_open()) << name;
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(GoldenBatch, StandardInputGivesTheCommittedAnswers) {
  const test::ProgramRun run = test::RunCalc({"batch"}, ReadFile("batch.txt"));
  EXPECT_TRUE(run.out == ReadFile("answers.txt")) << "the answers differ; write them to a file and "
                                                     "compare with tests/cli/golden/answers.txt";
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, 1);
}

TEST(GoldenBatch, NamedFileGivesTheCommittedAnswers) {
  const test::ProgramRun run =
      test::RunCalc({"batch", std::string(DESTIMER_GOLDEN_DIR) + "/batch.txt"});
  EXPECT_TRUE(run.out == ReadFile("answers.txt"));
  EXPECT_EQ(run.status, 1);
}

}  // namespace
}  // namespace destimer::cli
