// destimer-calc --language: the messages on standard error in English or Czech, the answers on
// standard output (the golden batch among them) byte for byte as without the option, and without
// the option every text as it always was.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "child_process.h"
#include "program_case.h"

namespace destimer::cli {
namespace {

std::string ReadGolden(const std::string& name) {
  std::ifstream file(std::string(DESTIMER_GOLDEN_DIR) + "/" + name, std::ios::binary);
  EXPECT_TRUE(file.is_open()) << name;
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

struct Translated {
  std::vector<std::string> arguments;
  std::string slovak;  // standard error without --language, and with --language sk
  std::string english;
  std::string czech;
};

// The expected texts are written here by hand from the catalogues' wording (i18n/).
const Translated Messages[] = {
    {{"dilute", "100", "40", "96"},
     "Chybne zadané vstupné údaje: q2 musí byť menšie ako q1 (96)\n",
     "Incorrect input data: q2 must be less than q1 (96)\n",
     "Chybně zadané vstupní údaje: q2 musí být menší než q1 (96)\n"},
    {{"density", "x", "1"},
     "Chybne zadané vstupné údaje\n",
     "Incorrect input data\n",
     "Chybně zadané vstupní údaje\n"},
    {{"oiml", "VIIIb", "101", "20"},
     "Chybne zadané vstupné údaje: reading musí byť od 0 do 100 (101)\n",
     "Incorrect input data: reading must be from 0 to 100 (101)\n",
     "Chybně zadané vstupní údaje: reading musí být od 0 do 100 (101)\n"},
    {{"frobnicate"},
     "destimer-calc: unknown command 'frobnicate'\nTry 'destimer-calc --help'.\n",
     "destimer-calc: unknown command 'frobnicate'\nTry 'destimer-calc --help'.\n",
     "destimer-calc: neznámý příkaz 'frobnicate'\nZkuste 'destimer-calc --help'.\n"},
    {{"table", "1"},
     "destimer-calc: table takes no arguments\nTry 'destimer-calc --help'.\n",
     "destimer-calc: table takes no arguments\nTry 'destimer-calc --help'.\n",
     "destimer-calc: table nemá žádné argumenty\nZkuste 'destimer-calc --help'.\n"},
};

TEST(Language, MessagesInEachLanguage) {
  for (const Translated& row : Messages) {
    const std::string what = testing::PrintToString(row.arguments);
    const test::ProgramRun plain = test::RunCalc(row.arguments);
    EXPECT_EQ(plain.err, row.slovak) << what;
    for (const auto& [name, expected] : {std::pair<std::string, std::string>{"sk", row.slovak},
                                         {"en", row.english},
                                         {"cs", row.czech}}) {
      std::vector<std::string> arguments = {"--language", name};
      arguments.insert(arguments.end(), row.arguments.begin(), row.arguments.end());
      const test::ProgramRun run = test::RunCalc(arguments);
      EXPECT_EQ(run.err, expected) << name << ' ' << what;
      EXPECT_EQ(run.out, plain.out) << name << ' ' << what;
      EXPECT_EQ(run.status, plain.status) << name << ' ' << what;
    }
  }
}

// The answers are data: the golden batch gives the committed answers in every language.
TEST(Language, TheGoldenBatchIsTheSameInEveryLanguage) {
  for (const char* language : {"--language=sk", "--language=en", "--language=cs"}) {
    const test::ProgramRun run =
        test::RunCalc({language, "--encoding", "utf-8", "batch"}, ReadGolden("batch.txt"));
    EXPECT_TRUE(run.out == ReadGolden("answers.txt")) << language;
    EXPECT_EQ(run.status, 1) << language;
  }
}

TEST(Language, AnUnknownLanguageIsAUsageError) {
  const test::ProgramRun run = test::RunCalc({"--language", "de", "density", "40", "20"});
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "destimer-calc: unknown language 'de' (sk, en or cs)\n" + test::TryHelp);
  EXPECT_EQ(run.status, 2);
  // After "--" the word is an argument, not the option.
  const test::ProgramRun argument = test::RunCalc({"table", "--", "--language", "en"});
  EXPECT_EQ(argument.status, 2);
  EXPECT_EQ(argument.err, "destimer-calc: table takes no arguments\n" + test::TryHelp);
}

}  // namespace
}  // namespace destimer::cli
