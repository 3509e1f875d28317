// The golden batch: batch.txt (made by make_batch.py) through the built program, compared byte for
// byte with answers.txt, on Linux and on Windows alike. answers.txt was written by the Linux build
// after check_answers.py had checked its lines for the commands it models, from exact rational
// arithmetic, and the rejections and syntax errors of every command.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "child_process.h"

namespace destimer::cli {
namespace {

std::string ReadFile(const std::string& name) {
  std::ifstream file(std::string(DESTIMER_GOLDEN_DIR) + "/" + name, std::ios::binary);
  EXPECT_TRUE(file.is_open()) << name;
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// answers.txt reads batch.txt as UTF-8 throughout, as --encoding utf-8 asks. Without it the first
// line beyond ASCII, "density 40 20 \xFF", is no UTF-8, and from there on the input is read as
// Windows-1250: 0xFF is U+02D9, a fourth word, and the UTF-8 of 'é' (C3 A9) is "Ă©".
std::string AnswersReadAsWindows1250() {
  std::string answers = ReadFile("answers.txt");
  for (const auto& [utf8, windows1250] :
       {std::pair<std::string, std::string>{
            "error: line is not UTF-8 text\n",
            "error: density takes 2 arguments: mass-fraction[%] temperature[°C]\n"},
        {"error: unknown command 'dénsity'\n", "error: unknown command 'dĂ©nsity'\n"}}) {
    const std::size_t at = answers.find(utf8);
    EXPECT_NE(at, std::string::npos) << utf8;
    if (at != std::string::npos) answers.replace(at, utf8.size(), windows1250);
  }
  return answers;
}

const std::string Windows1250Note =
    "destimer-calc: line 2182 is not UTF-8 text: the input is read as Windows-1250 from there on "
    "(--encoding chooses)\n";

TEST(GoldenBatch, StandardInputGivesTheCommittedAnswers) {
  const test::ProgramRun run = test::RunCalc({"batch"}, ReadFile("batch.txt"));
  EXPECT_TRUE(run.out == AnswersReadAsWindows1250())
      << "the answers differ; write them to a file and compare with tests/cli/golden/answers.txt";
  EXPECT_EQ(run.err, Windows1250Note);
  EXPECT_EQ(run.status, 1);
}

TEST(GoldenBatch, NamedFileGivesTheCommittedAnswers) {
  const test::ProgramRun run =
      test::RunCalc({"batch", std::string(DESTIMER_GOLDEN_DIR) + "/batch.txt"});
  EXPECT_TRUE(run.out == AnswersReadAsWindows1250());
  EXPECT_EQ(run.status, 1);
}

TEST(GoldenBatch, ReadAsUtf8GivesTheCommittedAnswersByteForByte) {
  const test::ProgramRun run =
      test::RunCalc({"--encoding", "utf-8", "batch"}, ReadFile("batch.txt"));
  EXPECT_TRUE(run.out == ReadFile("answers.txt"));
  EXPECT_EQ(run.err,
            "destimer-calc: line 2182, column 15: byte 0xFF is not UTF-8 (the input is read as "
            "UTF-8 as --encoding says)\n");
  EXPECT_EQ(run.status, 1);
}

}  // namespace
}  // namespace destimer::cli
