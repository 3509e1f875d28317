// destimer-calc --language: the messages on standard error and the help in Slovak, English or
// Czech, the answers on standard output (the golden batch among them) byte for byte as without the
// option, and without the option every text as it always was.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "child_process.h"
#include "form/Texts.h"
#include "program_case.h"

namespace destimer::cli {
namespace {

// Reads the whole file in binary mode, so the comparisons are byte for byte. A file that does not
// open records a failure but still returns an empty string, and the test goes on to fail at its
// comparison.
std::string ReadGolden(const std::string& name) {
  std::ifstream file(std::string(DESTIMER_GOLDEN_DIR) + "/" + name, std::ios::binary);
  EXPECT_TRUE(file.is_open()) << name;
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// One command line and the standard error it must produce in each language. Without the option,
// the rows that reject input data give the Slovak text, while the usage errors give English, so
// plain matches slovak in the first rows and english in the rest.
struct Translated {
  std::vector<std::string> arguments;
  std::string plain;  // standard error without --language
  std::string slovak;
  std::string english;
  std::string czech;
};

// The expected texts are written here by hand from the catalogues' wording (i18n/).
const Translated Messages[] = {
    {{"dilute", "100", "40", "96"},
     "Chybne zadané vstupné údaje: q2 musí byť menšie ako q1 (96)\n",
     "Chybne zadané vstupné údaje: q2 musí byť menšie ako q1 (96)\n",
     "Incorrect input data: q2 must be less than q1 (96)\n",
     "Chybně zadané vstupní údaje: q2 musí být menší než q1 (96)\n"},
    {{"density", "x", "1"},
     "Chybne zadané vstupné údaje\n",
     "Chybne zadané vstupné údaje\n",
     "Incorrect input data\n",
     "Chybně zadané vstupní údaje\n"},
    {{"oiml", "VIIIb", "101", "20"},
     "Chybne zadané vstupné údaje: reading musí byť od 0 do 100 (101)\n",
     "Chybne zadané vstupné údaje: reading musí byť od 0 do 100 (101)\n",
     "Incorrect input data: reading must be from 0 to 100 (101)\n",
     "Chybně zadané vstupní údaje: reading musí být od 0 do 100 (101)\n"},
    {{"frobnicate"},
     "destimer-calc: unknown command 'frobnicate'\nTry 'destimer-calc --help'.\n",
     "destimer-calc: neznámy príkaz 'frobnicate'\nSkúste 'destimer-calc --help'.\n",
     "destimer-calc: unknown command 'frobnicate'\nTry 'destimer-calc --help'.\n",
     "destimer-calc: neznámý příkaz 'frobnicate'\nZkuste 'destimer-calc --help'.\n"},
    {{"table", "1"},
     "destimer-calc: table takes no arguments\nTry 'destimer-calc --help'.\n",
     "destimer-calc: table nemá žiadne argumenty\nSkúste 'destimer-calc --help'.\n",
     "destimer-calc: table takes no arguments\nTry 'destimer-calc --help'.\n",
     "destimer-calc: table nemá žádné argumenty\nZkuste 'destimer-calc --help'.\n"},
    {{"help", "density", "table"},
     "destimer-calc: help takes at most one command\nTry 'destimer-calc --help'.\n",
     "destimer-calc: help berie najviac jeden príkaz\nSkúste 'destimer-calc --help'.\n",
     "destimer-calc: help takes at most one command\nTry 'destimer-calc --help'.\n",
     "destimer-calc: help bere nejvýše jeden příkaz\nZkuste 'destimer-calc --help'.\n"},
    {{"--glass", "1", "table"},
     "destimer-calc: --glass is an option of oiml, oiml-table and batch only\n"
     "Try 'destimer-calc --help'.\n",
     "destimer-calc: --glass je voľba len pre oiml, oiml-table a batch\n"
     "Skúste 'destimer-calc --help'.\n",
     "destimer-calc: --glass is an option of oiml, oiml-table and batch only\n"
     "Try 'destimer-calc --help'.\n",
     "destimer-calc: --glass je volba jen pro oiml, oiml-table a batch\n"
     "Zkuste 'destimer-calc --help'.\n"},
    {{"--fields", "0", "batch"},
     "destimer-calc: --fields takes up to 7 cell numbers from 1 to 999, separated by ',' (2,3)\n"
     "Try 'destimer-calc --help'.\n",
     "destimer-calc: --fields vyžaduje najviac 7 čísel buniek od 1 do 999, oddelených ',' (2,3)\n"
     "Skúste 'destimer-calc --help'.\n",
     "destimer-calc: --fields takes up to 7 cell numbers from 1 to 999, separated by ',' (2,3)\n"
     "Try 'destimer-calc --help'.\n",
     "destimer-calc: --fields vyžaduje nejvýše 7 čísel buněk od 1 do 999, oddělených ',' (2,3)\n"
     "Zkuste 'destimer-calc --help'.\n"},
    {{"--output", "xml", "batch"},
     "destimer-calc: --output takes text or csv\nTry 'destimer-calc --help'.\n",
     "destimer-calc: --output vyžaduje text alebo csv\nSkúste 'destimer-calc --help'.\n",
     "destimer-calc: --output takes text or csv\nTry 'destimer-calc --help'.\n",
     "destimer-calc: --output vyžaduje text nebo csv\nZkuste 'destimer-calc --help'.\n"},
};

// Each row is run once without the option as the baseline. It is then run with each language code,
// and only standard error may differ: standard output and the exit status must equal the
// baseline's, so the option changes nothing but the messages.
TEST(Language, MessagesInEachLanguage) {
  for (const Translated& row : Messages) {
    // The printed argument list is streamed into every failure, so a mismatch names its row.
    const std::string what = testing::PrintToString(row.arguments);
    const test::ProgramRun plain = test::RunCalc(row.arguments);
    EXPECT_EQ(plain.err, row.plain) << what;
    // A braced list of string pairs gives each language code with the row's expected text for it,
    // unpacked by the structured binding.
    for (const auto& [name, expected] : {std::pair<std::string, std::string>{"sk", row.slovak},
                                         {"en", row.english},
                                         {"cs", row.czech}}) {
      // The option goes in front of the command's words, as two separate words ("--language",
      // "sk"), unlike the joined "--language=sk" form that the other tests use.
      std::vector<std::string> arguments = {"--language", name};
      arguments.insert(arguments.end(), row.arguments.begin(), row.arguments.end());
      const test::ProgramRun run = test::RunCalc(arguments);
      EXPECT_EQ(run.err, expected) << name << ' ' << what;
      // Compared with the baseline run rather than a written text, so whatever the command prints
      // on standard output must not depend on the language.
      EXPECT_EQ(run.out, plain.out) << name << ' ' << what;
      EXPECT_EQ(run.status, plain.status) << name << ' ' << what;
    }
  }
}

// The answers are data: the golden batch gives the committed answers in every language.
TEST(Language, TheGoldenBatchIsTheSameInEveryLanguage) {
  // The joined form of the option, one language per pass over the same golden input.
  for (const char* language : {"--language=sk", "--language=en", "--language=cs"}) {
    // The golden batch file is passed to RunCalc as the run's input, with the encoding named
    // explicitly so the bytes are read the same way in every language.
    const test::ProgramRun run =
        test::RunCalc({language, "--encoding", "utf-8", "batch"}, ReadGolden("batch.txt"));
    // With EXPECT_TRUE on ==, a mismatch reports only the language, not the two long texts that
    // EXPECT_EQ would print.
    EXPECT_TRUE(run.out == ReadGolden("answers.txt")) << language;
    // Exit status 1 is the help's "rejected input", so the golden batch must keep at least one
    // rejected line, and the option must not change that outcome.
    EXPECT_EQ(run.status, 1) << language;
  }
}

// The windows' texts are Slovak where they are written: the command line's Slovak catalogue is
// never theirs.
TEST(Language, SlovakTranslatesOnlyTheCommandLine) {
  // The language is set inside this test process itself, while the other tests run the program as
  // a child.
  form::SetLanguage(form::Language::sk);
  // Translate and TranslateMessage leave this command-line text as it is, even with Slovak chosen.
  EXPECT_EQ(form::Translate("cannot write the output"), "cannot write the output");
  EXPECT_EQ(form::TranslateMessage("unknown command 'x'"), "unknown command 'x'");
  // Only TranslateCommandLine uses the Slovak catalogue: the English key "unknown command 'x'"
  // becomes "neznámy príkaz 'x'".
  EXPECT_EQ(form::TranslateCommandLine("unknown command 'x'"), "neznámy príkaz 'x'");
  // A text that is already Slovak has no entry of its own and comes back unchanged.
  EXPECT_EQ(form::TranslateCommandLine("Chybne zadané vstupné údaje"),
            "Chybne zadané vstupné údaje");
}

// Runs the program with the given words and returns its standard output. Every help must exit with
// 0 and print nothing on standard error. words is taken by value, so inserting the option does not
// touch the caller's list.
std::string HelpIn(const std::string& language, std::vector<std::string> words = {"--help"}) {
  // An empty language adds no option at all, which gives the baseline help. Otherwise
  // "--language=xx" is put before the first word.
  if (!language.empty()) words.insert(words.begin(), "--language=" + language);
  const test::ProgramRun run = test::RunCalc(words);
  EXPECT_EQ(run.status, 0) << language;
  EXPECT_EQ(run.err, "") << language;
  return run.out;
}

// The digit runs of a text in their order: the help's numbers, its tables' grids and its page
// aliases.
std::vector<std::string> Numbers(const std::string& text) {
  // The maximal runs of digits, in order. For example, "0:100:1; -20:40:1" gives 0, 100, 1, 20,
  // 40, 1: the minus sign and separators are dropped, so only the digits themselves are compared.
  std::vector<std::string> numbers;
  const std::regex digits("[0-9]+");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), digits);
       it != std::sregex_iterator(); ++it)
    numbers.push_back(it->str());
  return numbers;
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), that is, code points taken as
// one column each. "°C" is three bytes but counts as two columns.
std::size_t Columns(const std::string& line) {
  return static_cast<std::size_t>(std::ranges::count_if(
      line, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Lines of the help that are the same in every language: command, option and argument names,
// units, table names and numbers.
const char* const UntranslatedLines[] = {
    "  1A-1  density mass-fraction[%] temperature[°C]\n",
    "  2-4   meter volume[dm3] counter-difference[dm3] not-recorded[dm3] Fb Kb\n",
    "  blend volume1[dm3] q1[% vol] volume2[dm3] q2[% vol]\n",
    "  VIIIb  reading[% vol] t[°C] -> q[% vol]  0:100:1; -20:40:1\n",
    "  pycnometer: Iný 0.0, Kremenné 0.0000016, Simax 0.0000088, Sial 0.000013,\n",
    "       destimer-calc help [COMMAND] | --help | --version\n",
};

const char* const CommandNames[] = {"density",
                                    "volume-concentration",
                                    "mass-fraction",
                                    "pycnometer",
                                    "buoyancy",
                                    "air-density",
                                    "water-volume",
                                    "water-density",
                                    "hydrometer",
                                    "alcoholmeter",
                                    "ethanol-from-mass",
                                    "ethanol-from-volume",
                                    "measure",
                                    "meter",
                                    "dilute",
                                    "blend",
                                    "make-up",
                                    "blend-target",
                                    "volume-at-20",
                                    "volume-of-mass",
                                    "mass-of-volume",
                                    "ttb-proof",
                                    "proof-gallons",
                                    "batch",
                                    "table",
                                    "oiml",
                                    "oiml-table",
                                    "verify-log",
                                    "--decimal-comma",
                                    "--coefficients",
                                    "--jobs",
                                    "--output",
                                    "--no-header",
                                    "--columns"};

// A language code and lines written by hand that its full --help must contain verbatim.
struct HelpLines {
  const char* language;
  std::vector<std::string> written;  // lines of its own, written here by hand
};

// Only Slovak and Czech have hand-written lines. The English help is instead checked against the
// plain help in TheHelpListsTheOptionOnlyWhenItIsGiven.
const HelpLines Translations[] = {
    {"sk",
     {"       destimer-calc [OPTION]... batch [FILE|-]      jeden výpočet na riadok\n",
      "        -> objemová koncentrácia pri 20 °C [%]\n", "        -> hmotnostný zlomok [%]\n",
      "        -> kv [dm3/dm3]; objem etanolu [dm3]\n",
      "  --decimals N  oiml oiml-table batch: desatinné miesta hodnôt tabuľky, 0 až 6\n",
      "  --language sk|en|cs  každý príkaz: jazyk správ na štandardnom chybovom výstupe\n",
      "Návratový kód: 0 úspech, 1 odmietnutý vstup (\"Chybne zadané vstupné údaje\" na\n"}},
    {"cs",
     {"       destimer-calc [OPTION]... dilute|blend ARG... ředění a mísení\n",
      "        -> hustota [kg/m3]; měrný objem [m3/kg]\n",
      "        -> objemová koncentrace při 20 °C [%]\n",
      "  --glass ALPHA  oiml oiml-table batch: součinitel objemové teplotní roztažnosti\n",
      "  --language sk|en|cs  každý příkaz: jazyk zpráv na standardním chybovém výstupu\n",
      "Návratový kód: 0 úspěch, 1 odmítnutý vstup (\"Chybně zadané vstupní údaje\" na\n"}},
};

// Fragments of the plain English help. None may remain in the Slovak or Czech help, in any of the
// three ways the help is reached, so an untranslated description is caught.
const char* const EnglishDescriptions[] = {
    "one calculation of a page",
    "Commands, by page alias and name",
    "-> density [kg/m3]",
    "volume concentration at 20 °C [%]",
    "the coefficient set of the density formula",
    "threads that calculate",
    "Options, anywhere before a word",
    "An argument is read like a field of the window",
    "Exit status: 0 success",
    "every command: the language of the messages",
    "is any page command",
    "Volumes in dm3 at 20 °C",
    "In a batch each line holds",
    "appends each calculation",
    "-> true proof [proof]",
    "wine gallons at 60 °F [gal]",
    "one value of a table",
    "The instruments' glass",
    "interpolates Table 1",
    "US gauging",
};

// Without --language the help is as it always was (the golden and the man page's tests hold
// it); with --language en it is that help and the option's own line.
TEST(Language, TheHelpListsTheOptionOnlyWhenItIsGiven) {
  // The baseline help, global and per command, must not mention the option at all.
  const std::string plain = HelpIn("");
  EXPECT_EQ(plain.find("--language"), std::string::npos);
  EXPECT_EQ(HelpIn("", {"help", "density"}).find("--language"), std::string::npos);
  // Not const, because the option's lines are erased from it below.
  std::string english = HelpIn("en");
  const std::string option =
      "  --language sk|en|cs  every command: the language of the messages on standard\n"
      "        error and of this help; the answers on standard output stay as they are\n";
  // The option's two lines must appear in the English help exactly as written. ASSERT stops the
  // test before erase could run with npos.
  const std::size_t at = english.find(option);
  ASSERT_NE(at, std::string::npos);
  // Removing those lines must leave exactly the plain help, so the English catalogue adds the
  // option's line and changes nothing else.
  EXPECT_EQ(english.erase(at, option.size()), plain);
  // A single command's help also lists the option once it is given.
  EXPECT_NE(HelpIn("en", {"help", "table"}).find("  --language sk|en|cs  every command:"),
            std::string::npos);
}

TEST(Language, TheHelpInSlovakAndCzech) {
  const std::string plain = HelpIn("");
  for (const HelpLines& language : Translations) {
    // Three routes to a help: the global --help, "help density", and "--help" after a command
    // word.
    for (const std::vector<std::string>& words :
         {std::vector<std::string>{"--help"}, {"help", "density"}, {"dilute", "--help"}}) {
      const std::string help = HelpIn(language.language, words);
      // The language and the route, streamed into each failure.
      const std::string what = std::string(language.language) + ' ' + words[0];
      for (const char* english : EnglishDescriptions)
        EXPECT_EQ(help.find(english), std::string::npos) << what << ": " << english;
      // Every translated line must fit in 80 columns, counted in code points by Columns rather
      // than in bytes.
      for (const std::string& line : test::Lines(help))
        EXPECT_LE(Columns(line), 80U) << what << ": " << line;
    }
    // The remaining checks use only the global help, which holds every command and option.
    const std::string help = HelpIn(language.language);
    for (const std::string& line : language.written)
      EXPECT_NE(help.find(line), std::string::npos) << language.language << ": " << line;
    // These lines stay verbatim in every language, including the pycnometer line with its Slovak
    // material names.
    for (const char* line : UntranslatedLines)
      EXPECT_NE(help.find(line), std::string::npos) << language.language << ": " << line;
    for (const char* name : CommandNames) {
      // The name must stand as a word: preceded by a space, '|' or the start of the text, and
      // followed by a space, '|' or a newline. So "meter" is not found inside "pycnometer ".
      EXPECT_TRUE(std::regex_search(help, std::regex(std::string("(^|[ |])") + name + "[ |\n]")))
          << language.language << ": " << name;
    }
    // The same digit runs in the same order as the plain help, so a translation keeps every
    // number, grid and page alias.
    EXPECT_EQ(Numbers(help), Numbers(plain)) << language.language;
  }
}

// "volume", "mass" and "volume2" name results in the help and arguments in the messages: the help
// translates them as results (msgctxt "result" in i18n/), a message keeps the argument's name as
// the command line takes it. Written here from the catalogues' wording.
struct SameWord {
  const char* language;
  const char* command;
  // A line of the command's results, expected verbatim in its translated "help COMMAND".
  const char* results;  // the line of the command's results in its help
  // A command line with one argument of -1, which is rejected and names that argument.
  std::vector<std::string> arguments;
  // The whole standard error of that rejection, in which the argument's name stays in English.
  const char* message;  // what rejecting them says
};

// Three commands in Czech and Slovak. In each row the results line has the translated word, while
// the message keeps "volume", "volume2" or "mass" as the command line spells it.
const SameWord ResultsAndArguments[] = {
    {"cs",
     "blend",
     "        -> objemová koncentrace [% vol]; objem [dm3]; objemová kontrakce [dm3]\n",
     {"dilute", "-1", "96", "40"},
     "Chybně zadané vstupní údaje: volume musí být alespoň 0 (-1)\n"},
    {"cs",
     "blend-target",
     "        -> objem 2. složky [dm3]\n",
     {"blend", "100", "40", "-1", "96"},
     "Chybně zadané vstupní údaje: volume2 musí být alespoň 0 (-1)\n"},
    {"cs",
     "mass-of-volume",
     "        -> hmotnost [kg]\n",
     {"volume-of-mass", "-1", "40"},
     "Chybně zadané vstupní údaje: mass musí být alespoň 0 (-1)\n"},
    {"sk",
     "blend",
     "        -> objemová koncentrácia [% vol]; objem [dm3]; objemová kontrakcia [dm3]\n",
     {"dilute", "-1", "96", "40"},
     "Chybne zadané vstupné údaje: volume musí byť aspoň 0 (-1)\n"},
    {"sk",
     "blend-target",
     "        -> objem 2. zložky [dm3]\n",
     {"blend", "100", "40", "-1", "96"},
     "Chybne zadané vstupné údaje: volume2 musí byť aspoň 0 (-1)\n"},
    {"sk",
     "mass-of-volume",
     "        -> hmotnosť [kg]\n",
     {"volume-of-mass", "-1", "40"},
     "Chybne zadané vstupné údaje: mass musí byť aspoň 0 (-1)\n"},
};

// For each row, the translated help must hold the results line, and the rejection in the same
// language must keep the argument's English name and exit with 1.
TEST(Language, AResultsNameIsTranslatedWhereTheSameWordNamesAnArgumentItIsNot) {
  for (const SameWord& row : ResultsAndArguments) {
    const std::string what = std::string(row.language) + ' ' + row.command;
    EXPECT_NE(HelpIn(row.language, {"help", row.command}).find(row.results), std::string::npos)
        << what;
    // The joined form of the option, put in front of the rejected command's words.
    std::vector<std::string> arguments = {std::string("--language=") + row.language};
    arguments.insert(arguments.end(), row.arguments.begin(), row.arguments.end());
    const test::ProgramRun run = test::RunCalc(arguments);
    EXPECT_EQ(run.err, row.message) << what;
    EXPECT_EQ(run.status, 1) << what;
  }
  // Without the option the help is English as it always was.
  EXPECT_NE(HelpIn("", {"help", "blend"})
                .find("        -> strength [% vol]; volume [dm3]; contraction [dm3]\n"),
            std::string::npos);
}

// An unknown language code is a usage error before any command runs. Nothing is written to
// standard output, the message lists the accepted codes followed by the usual hint, and the status
// is 2.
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
