// The built destimer-calc as a script sees it: exact standard output and error, and exit status.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "child_process.h"
#include "cli/commands.h"
#include "program_case.h"

namespace destimer::cli {
namespace {

using test::Case;
using test::Cells;
using test::Lines;
using test::ProgramRun;
using test::Rejected;
using test::RunCalc;
using test::TryHelp;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using namespace std::string_literals;

// The standard-error text every row of floatErrors expects; those rows all exit with status 3 and
// print nothing on standard output.
const std::string Overflow = "Floating point overflow.\n";

// Each parameter is one row of the tables below: a name, the arguments, the expected standard
// output, the expected standard error and the exit status.
class SingleCalculation : public ::testing::TestWithParam<Case> {};

// The row's output, error text and status are all handed to test::ExpectExactRun, so one
// parameterised test covers every table.
TEST_P(SingleCalculation, PrintsExactlyAndExitsWithItsStatus) { test::ExpectExactRun(GetParam()); }

// One success for every command, in the order of the window's tabs.
const Case everyCommand[] = {
    {"DensityOfWaterAt20IsTheConstantTerm", {"density", "0", "20"}, "998.20\n", "", 0},
    {"DensityOfEthanolAt20", {"density", "100", "20"}, "789.24\n", "", 0},
    {"VolumeConcentration", {"volume-concentration", "40"}, "47.39\n", "", 0},
    {"MassFraction", {"mass-fraction", "40"}, "33.30\n", "", 0},
    {"PycnometerFactor", {"pycnometer", "0.000024", "25"}, "0.9998800\n", "", 0},
    {"BuoyancyFactorAgainstSteelIsOne", {"buoyancy", "8000", "1.2"}, "1.0000000\n", "", 0},
    {"BuoyancyFactorOfEthanol", {"buoyancy", "789.24", "1.2"}, "1.0013705\n", "", 0},
    {"AirDensity", {"air-density", "1013.25", "20", "50"}, "1.1993\n", "", 0},
    {"WaterVolumeGivesKwAndVolume",
     {"water-volume", "1.2", "20", "10"},
     "1.002856\t10.03\n",
     "",
     0},
    {"WaterDensityGivesDensityAndSpecificVolume",
     {"water-density", "20"},
     "998.20\t0.00100180\n",
     "",
     0},
    {"Hydrometer", {"hydrometer", "990", "20"}, "5.79\n", "", 0},
    {"HydrometerLighterThanEthanolSucceedsWithDash", {"hydrometer", "780", "20"}, "-\n", "", 0},
    {"AlcoholmeterAt20IsTheReading", {"alcoholmeter", "40.2", "20"}, "40.20\n", "", 0},
    {"AlcoholmeterAt30", {"alcoholmeter", "50", "30"}, "46.22\n", "", 0},
    {"EthanolFromMassGivesKmAndVolume",
     {"ethanol-from-mass", "100", "40"},
     "0.42239\t42.24\n",
     "",
     0},
    {"EthanolFromVolumeGivesKvAndVolume",
     {"ethanol-from-volume", "100", "40", "25", "1.00018"},
     "0.39858\t39.87\n",
     "",
     0},
    {"MeasureFactor", {"measure", "0.000036", "25"}, "1.000180\n", "", 0},
    {"Meter", {"meter", "100", "0", "0", "1", "1", "0.4"}, "40.00\n", "", 0},
};
// The generator names each instance after its row, so gtest requires the names to be unique in the
// suite and made only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryCommand, SingleCalculation, ::testing::ValuesIn(everyCommand),
                         [](const auto& info) { return std::string(info.param.name); });

// Arguments are read like the window's fields; a leading '-' never makes an option.
const Case numberTexts[] = {
    {"PageAliasInEitherCase", {"1a-1", "0", "20"}, "998.20\n", "", 0},
    {"DecimalComma", {"density", "0,5", "-5"}, "998.30\n", "", 0},
    {"DecimalPointGivesTheSame", {"density", "0.5", "-5"}, "998.30\n", "", 0},
    {"NegativeTemperature", {"measure", "0.000036", "-20"}, "0.998560\n", "", 0},
    {"NegativeZeroPassesTheRangeAndPrintsItsSign", {"mass-fraction", "-0"}, "-0.00\n", "", 0},
    {"NegativeCounterDifference", {"meter", "0", "-10", "0", "1", "1", "0.5"}, "-5.00\n", "", 0},
    {"TinyNumberBecomesZero", {"density", "1e-400", "20"}, "998.20\n", "", 0},
    {"HugeVolumeInExponentFormWithLeadingBlank",
     {"ethanol-from-mass", "1e40", "40"},
     "0.42239\t 4.2E+0039\n",
     "",
     0},
    {"NegativeNumberOutOfRangeIsRejectedNotAnOption", {"density", "-5", "20"}, "", Rejected, 1},
    {"TextThatDoesNotConvert", {"density", "abc", "20"}, "", Rejected, 1},
    {"EmptyArgument", {"density", "", "20"}, "", Rejected, 1},
    {"TabIsNotABlankInANumber", {"density", "\t5", "20"}, "", Rejected, 1},
    {"TemperatureJustAboveRange", {"density", "0", "40.01"}, "", Rejected, 1},
    {"TwoBadArgumentsOneMessage", {"density", "x", "y"}, "", Rejected, 1},
};
// Rejected rows expect exactly Rejected on standard error and nothing on output. Two bad
// arguments, as in TwoBadArgumentsOneMessage, still give that one message and status 1.
INSTANTIATE_TEST_SUITE_P(NumberTexts, SingleCalculation, ::testing::ValuesIn(numberTexts),
                         [](const auto& info) { return std::string(info.param.name); });

// The rows show overflow outranking the other failures. An overflowing typed number gives status 3
// even when another argument does not convert or is out of range. An overflowing result of meter
// or water-volume gives status 3 as well.
const Case floatErrors[] = {
    {"TypedNumberOverflows", {"density", "1e400", "20"}, "", Overflow, 3},
    {"OverflowWinsOverATextThatDoesNotConvert", {"density", "abc", "1e400"}, "", Overflow, 3},
    {"OverflowWinsOverARangeRejection", {"density", "-1e400", "20"}, "", Overflow, 3},
    {"MeterResultOverflows", {"meter", "1e308", "1e308", "0", "1", "1", "1"}, "", Overflow, 3},
    {"WaterVolumeResultOverflows", {"water-volume", "1.2", "20", "1.797e308"}, "", Overflow, 3},
};
// Shares SingleCalculation with the other tables; only the prefix FloatErrors tells these
// instances apart in the report.
INSTANTIATE_TEST_SUITE_P(FloatErrors, SingleCalculation, ::testing::ValuesIn(floatErrors),
                         [](const auto& info) { return std::string(info.param.name); });

// Printed whole on standard error when there are no arguments, and expected as the start of the
// --help output. Both uses compare exactly, so a change to a usage line must be made here once.
const std::string Synopsis =
    "usage: destimer-calc [OPTION]... COMMAND ARG...      one calculation of a page\n"
    "       destimer-calc [OPTION]... batch [FILE|-]      one calculation a line\n"
    "       destimer-calc [OPTION]... table               the alcoholmeter table\n"
    "       destimer-calc [OPTION]... oiml TABLE ARG...   one value of OIML R 22\n"
    "       destimer-calc [OPTION]... oiml-table TABLE    a whole table of OIML R 22\n"
    "       destimer-calc [OPTION]... dilute|blend ARG... dilution and blending\n"
    "       destimer-calc help [COMMAND] | --help | --version\n";

// Every rejected row exits with status 2, names the program first and ends with TryHelp. Only
// Version succeeds; its expected line relies on DESTIMER_VERSION being a string literal that joins
// the adjacent ones. CountCheckedBeforeConversion shows that "meter x" reports the count and not
// the unconvertible "x".
const Case usageErrors[] = {
    {"NoArguments", {}, "", Synopsis + TryHelp, 2},
    {"UnknownCommand", {"foo", "1"}, "", "destimer-calc: unknown command 'foo'\n" + TryHelp, 2},
    {"UnknownOption",
     {"--frobnicate"},
     "",
     "destimer-calc: unknown option '--frobnicate'\n" + TryHelp,
     2},
    {"UnknownOptionBeforeACommand",
     {"--precision", "2", "density", "40", "20"},
     "",
     "destimer-calc: unknown option '--precision'\n" + TryHelp,
     2},
    {"DecimalCommaWithoutACommand",
     {"--decimal-comma"},
     "",
     "destimer-calc: --decimal-comma is an option of the page commands, oiml, the mixing "
     "commands, ttb-proof, batch, table and oiml-table only\n" +
         TryHelp,
     2},
    {"DecimalCommaTakesNoValue",
     {"--decimal-comma=yes", "table"},
     "",
     "destimer-calc: --decimal-comma takes no value\n" + TryHelp,
     2},
    {"OptionAfterADoubleDashIsAnArgument",
     {"table", "--", "--decimal-comma"},
     "",
     "destimer-calc: table takes no arguments\n" + TryHelp,
     2},
    {"OptionOfAnotherCommandAfterTheArguments",
     {"density", "40", "20", "--jobs", "2"},
     "",
     "destimer-calc: --jobs is an option of batch and oiml-table only\n" + TryHelp,
     2},
    {"HelpOfAnUnknownCommand",
     {"help", "foo"},
     "",
     "destimer-calc: unknown command 'foo'\n" + TryHelp,
     2},
    {"HelpOfTwoCommands",
     {"help", "oiml", "table"},
     "",
     "destimer-calc: help takes at most one command\n" + TryHelp,
     2},
    {"MaterialNamesMoreThanOne",
     {"pycnometer", "s", "25"},
     "",
     "destimer-calc: 's' names more than one material: Simax, Sial\n" + TryHelp,
     2},
    {"TooFewArguments",
     {"density", "5"},
     "",
     "destimer-calc: density takes 2 arguments: mass-fraction[%] temperature[°C]\n" + TryHelp,
     2},
    {"TooManyArguments",
     {"water-density", "20", "30"},
     "",
     "destimer-calc: water-density takes 1 argument: temperature[°C]\n" + TryHelp,
     2},
    {"CountCheckedBeforeConversion",
     {"meter", "x"},
     "",
     "destimer-calc: meter takes 6 arguments: volume[dm3] counter-difference[dm3] "
     "not-recorded[dm3] Fb Kb kv[dm3/dm3]\n" +
         TryHelp,
     2},
    {"TableTakesNoArguments",
     {"table", "x"},
     "",
     "destimer-calc: table takes no arguments\n" + TryHelp,
     2},
    {"JobsIsForTheBatchOnly",
     {"--jobs", "2", "density", "40", "20"},
     "",
     "destimer-calc: --jobs is an option of batch and oiml-table only\n" + TryHelp,
     2},
    {"JobsAtLeastOne",
     {"--jobs", "0", "batch"},
     "",
     "destimer-calc: --jobs takes a whole number from 1 to 256\n" + TryHelp,
     2},
    {"JobsAtMost256",
     {"--jobs=257", "batch"},
     "",
     "destimer-calc: --jobs takes a whole number from 1 to 256\n" + TryHelp,
     2},
    {"JobsAWholeNumber",
     {"--jobs", "1.5", "batch"},
     "",
     "destimer-calc: --jobs takes a whole number from 1 to 256\n" + TryHelp,
     2},
    {"BatchTakesOneFile",
     {"batch", "a", "b"},
     "",
     "destimer-calc: batch takes at most one file\n" + TryHelp,
     2},
    {"VersionTakesNoArguments",
     {"--version", "x"},
     "",
     "destimer-calc: --version takes no arguments\n" + TryHelp,
     2},
    {"Version", {"--version"}, "destimer-calc " DESTIMER_VERSION "\n", "", 0},
};
// Usage errors sit in the same suite, so their exact standard error is checked just as the results
// are.
INSTANTIATE_TEST_SUITE_P(UsageErrors, SingleCalculation, ::testing::ValuesIn(usageErrors),
                         [](const auto& info) { return std::string(info.param.name); });

// `text` with every run of blanks and line ends as one blank: the help's words without the
// breaks that keep its lines short.
std::string Unwrapped(const std::string& text) {
  // Built byte by byte; a tab is no blank here and is kept as it is.
  std::string words;
  for (char c : text) {
    const bool blank = c == ' ' || c == '\n';
    // A non-blank byte is always appended. A blank or line end becomes one ' ' only when something
    // precedes it and the last byte is not already ' '. So "  x\n\n y " gives "x y ": leading
    // blanks are dropped and a trailing one is kept once.
    if (!blank || (!words.empty() && words.back() != ' ')) words += blank ? ' ' : c;
  }
  return words;
}

// Runs the program once and checks the catalogue against the whole help text.
TEST(Help, ListsEveryCommandWithItsAliasArgumentsAndResults) {
  const ProgramRun run = RunCalc({"--help"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  // The help must open with exactly the usage text that NoArguments expects on standard error.
  EXPECT_THAT(run.out, StartsWith(Synopsis));
  // One entry checked with its real breaks: continuation lines are indented by eight blanks, and
  // the result follows "-> ".
  EXPECT_THAT(run.out,
              HasSubstr("  2-4   meter volume[dm3] counter-difference[dm3] not-recorded[dm3] "
                        "Fb Kb\n        kv[dm3/dm3]\n        -> volume of ethanol [dm3]\n"));
  // The catalogue lines below are matched against the unwrapped words, so they hold wherever the
  // help breaks its lines.
  const std::string words = Unwrapped(run.out);
  for (const CatalogueEntry& command : PageCalculators()) {
    // The leading blank makes the alias start a word. The meter entry above unwraps to " 2-4 meter
    // volume[dm3] … kv[dm3/dm3] -> ", and that is the shape each entry must match.
    std::string line = " ";
    line += command.pageAlias;
    line += ' ';
    line += CommandSynopsis(command);
    // Ending with " -> " requires the whole argument list to be followed directly by the result
    // arrow, not just a prefix of it.
    line += " -> ";
    // The command's name labels a failure, since the built line alone does not show which entry it
    // was.
    EXPECT_THAT(words, HasSubstr(line)) << command.name;
  }
}

// The columns of a line: its UTF-8 characters.
std::size_t Columns(const std::string& line) {
  // Counts each byte that is not a UTF-8 continuation byte (10xxxxxx). "°C" is three bytes, C2 B0
  // 43, which gives 2 columns. Every character is taken as one column wide.
  return static_cast<std::size_t>(std::ranges::count_if(
      line, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// One help text: status 0, an empty standard error, a final newline, and no line over 80 columns.
void ExpectLinesOfAtMost80Columns(const std::vector<std::string>& arguments) {
  const ProgramRun run = RunCalc(arguments);
  // The last argument labels every failure, because that is the word whose help was asked for.
  EXPECT_EQ(run.status, 0) << arguments.back();
  EXPECT_EQ(run.err, "") << arguments.back();
  EXPECT_THAT(run.out, ::testing::EndsWith("\n")) << arguments.back();
  for (const std::string& line : Lines(run.out)) {
    EXPECT_LE(Columns(line), 80u) << arguments.back() << ": " << line;
  }
}

// Covers the whole help, each word with a help page of its own that is not in the catalogue, and
// each catalogue entry's page.
TEST(Help, EveryLineFitsEightyColumns) {
  ExpectLinesOfAtMost80Columns({"--help"});
  for (const char* word : {"batch", "table", "oiml", "oiml-table", "help", "verify-log"}) {
    ExpectLinesOfAtMost80Columns({"help", word});
  }
  for (const CatalogueEntry& entry : Catalogue()) {
    // Entries of Family::oimlTable are left out of this loop.
    if (entry.family != Family::oimlTable)
      ExpectLinesOfAtMost80Columns({"help", std::string(entry.name)});
  }
}

// Each way of asking for one command's help gives the same text: its usage line first, then what
// it does and the options it takes, and none of the options it does not.
TEST(Help, OfOneCommandAskedForInEveryWay) {
  // One way of asking for one command's help, with the texts its page must and must not hold.
  struct Asked {
    std::vector<std::string> help;
    std::string usage;
    const char* option;
    const char* otherOption;
  };
  // Each row pairs an option of the command with one of another command, so the test sees both
  // that options are listed and that foreign ones are absent.
  const Asked rows[] = {
      {{"help", "oiml"},
       "usage: destimer-calc [OPTION]... oiml TABLE ARG...\n",
       "--decimals N",
       "--jobs"},
      {{"help", "1a-1"},
       "usage: destimer-calc [OPTION]... density mass-fraction[%] temperature[°C]\n",
       "--coefficients",
       "--decimals"},
      {{"help", "batch"},
       "usage: destimer-calc [OPTION]... batch [FILE|-]\n",
       "--jobs N",
       "--rows"},
      {{"help", "dilute"},
       "usage: destimer-calc [OPTION]... dilute volume[dm3] q1[% vol] q2[% vol]\n",
       "--coefficients",
       "--glass"},
      {{"help", "oiml-table"},
       "usage: destimer-calc [OPTION]... oiml-table TABLE\n",
       "--rows FROM:TO:STEP",
       "--hydrometer-correction"},
      {{"help", "proof-gallons"},
       "usage: destimer-calc [OPTION]... proof-gallons weight[lb] proof[proof]\n",
       "--log FILE",
       "--coefficients"},
  };
  // help[1] is the command word each row asks about.
  for (const Asked& row : rows) {
    const ProgramRun help = RunCalc(row.help);
    EXPECT_EQ(help.status, 0) << row.help[1];
    EXPECT_EQ(help.err, "") << row.help[1];
    EXPECT_THAT(help.out, StartsWith(row.usage));
    // The option must start a line indented by two blanks, which is how the help lists its
    // options.
    EXPECT_THAT(help.out, HasSubstr("\n  " + std::string(row.option)));
    // otherOption is checked as a bare substring, so it must not appear anywhere on the page, not
    // even in prose.
    EXPECT_THAT(help.out, ::testing::Not(HasSubstr(row.otherOption))) << row.help[1];
    // The option after the command word, with its arguments, or before it.
    for (const std::vector<std::string>& other :
         {std::vector<std::string>{row.help[1], "--help"},
          std::vector<std::string>{"--help", row.help[1]},
          std::vector<std::string>{row.help[1], "1", "2", "-h"}}) {
      const ProgramRun run = RunCalc(other);
      // Each form must print byte for byte what "help COMMAND" printed.
      EXPECT_EQ(run.out, help.out) << other[0] << ' ' << other[1];
      EXPECT_EQ(run.status, 0);
    }
  }
}

// The bare word help and -h must each print the whole of --help, which in turn names "help
// COMMAND".
TEST(Help, HelpAloneIsTheWholeHelp) {
  const ProgramRun whole = RunCalc({"--help"});
  EXPECT_EQ(RunCalc({"help"}).out, whole.out);
  EXPECT_EQ(RunCalc({"-h"}).out, whole.out);
  EXPECT_THAT(whole.out, HasSubstr("help COMMAND"));
}

// Options stand anywhere before "--": after the command word, between its arguments, after them.
TEST(Options, AnywhereBeforeADoubleDash) {
  // Two argument lists for one run; elsewhere moves the same options after the command word or
  // between and after its arguments.
  struct Placed {
    std::vector<std::string> front;  // the options before the command word
    std::vector<std::string> elsewhere;
  };
  // The rows cover an option before the command's arguments, "--decimals=1" as well as "--decimals
  // 1", one option inside the arguments, and several options shuffled around an oiml-table name.
  const Placed rows[] = {
      {{"--decimals", "1", "oiml", "VIIIa", "57,0", "6"},
       {"oiml", "VIIIa", "57,0", "6", "--decimals", "1"}},
      {{"--decimals", "1", "oiml", "VIIIa", "57,0", "6"},
       {"oiml", "--decimals=1", "VIIIa", "57,0", "6"}},
      {{"--coefficients", "official", "density", "80", "20"},
       {"density", "80", "--coefficients", "official", "20"}},
      {{"--rows", "0:1:1", "oiml-table", "viiib"}, {"oiml-table", "viiib", "--rows", "0:1:1"}},
      {{"--decimal-comma", "--rows", "0:2:1", "--columns", "19:20:1", "oiml-table", "I"},
       {"oiml-table", "--columns", "19:20:1", "I", "--decimal-comma", "--rows", "0:2:1"}},
  };
  // front sets the expected output; only its status is checked, while elsewhere must match its
  // output with an empty error.
  for (const Placed& row : rows) {
    const ProgramRun front = RunCalc(row.front);
    const ProgramRun elsewhere = RunCalc(row.elsewhere);
    EXPECT_EQ(front.status, 0) << row.elsewhere[0];
    EXPECT_EQ(elsewhere.out, front.out) << row.elsewhere[0];
    EXPECT_EQ(elsewhere.err, "") << row.elsewhere[0];
    EXPECT_EQ(elsewhere.status, 0) << row.elsewhere[0];
  }
  // The printed standard's value, whichever the place of the option.
  EXPECT_EQ(RunCalc(rows[0].elsewhere).out, "61.8\n");
}

// A word after "--" is an argument even when it starts with "--".
TEST(Options, NoneAfterADoubleDash) {
  // "-5" is a number anyway; after "--" so is a word that starts with "--".
  const ProgramRun run = RunCalc({"--decimals", "1", "oiml", "I", "--", "-5", "20"});
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.err, StartsWith("Chybne zadané vstupné údaje: p musí byť od 0 do 100 (-5)"));
  // "--5" after "--" reaches the page command as a number text, fails to convert and gets the
  // plain Rejected message.
  const ProgramRun page = RunCalc({"density", "--", "--5", "20"});
  EXPECT_EQ(page.err, Rejected);
  EXPECT_EQ(page.status, 1);
}

TEST(Table, HasTheReadingAxisAndOneRowPerTemperature) {
  const ProgramRun run = RunCalc({"table"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  const std::vector<std::string> lines = Lines(run.out);
  // ASSERT and not EXPECT, since the loop and the indexes below would read past a shorter vector.
  ASSERT_EQ(lines.size(), 32u);
  EXPECT_THAT(lines[0], StartsWith("t;0.0;0.1;0.2;0.3;"));
  EXPECT_THAT(lines[1], StartsWith("0;0.75;0.85;0.95;1.06;1.16;"));
  EXPECT_THAT(lines[2], StartsWith("1;0.80;0.91;1.01;1.11;1.21;"));
  for (std::size_t row = 0; row < lines.size(); ++row) {
    const std::vector<std::string> cells = Cells(lines[row]);
    ASSERT_EQ(cells.size(), 1002u) << "line " << row;
    // The first cell is "t" in the header and the temperature as a whole number below it.
    EXPECT_EQ(cells[0], row == 0 ? "t" : std::to_string(row - 1));
  }
  EXPECT_EQ(Cells(lines[0])[1001], "100.0");
  EXPECT_EQ(Cells(lines[0])[403], "40.2");
  EXPECT_EQ(Cells(lines[21])[403], "40.20");   // 20 degrees: the reading itself
  EXPECT_EQ(Cells(lines[31])[1], "0.00");      // 30 degrees, reading 0
  EXPECT_EQ(Cells(lines[31])[501], "46.22");   // 30 degrees, reading 50
  EXPECT_EQ(Cells(lines[31])[1001], "98.27");  // the corner cell
}

// With --decimal-comma the table differs only in its decimal separator; the ';' between cells
// stays.
TEST(Table, WithDecimalCommasHasTheSameCells) {
  const ProgramRun plain = RunCalc({"table"});
  const ProgramRun run = RunCalc({"--decimal-comma", "table"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  const std::vector<std::string> lines = Lines(run.out);
  const std::vector<std::string> plainLines = Lines(plain.out);
  // Both sizes are asserted because the loop indexes plainLines by the rows of lines.
  ASSERT_EQ(lines.size(), 32u);
  ASSERT_EQ(plainLines.size(), 32u);
  EXPECT_THAT(lines[0], StartsWith("t;0,0;0,1;0,2;0,3;"));
  EXPECT_THAT(lines[1], StartsWith("0;0,75;0,85;0,95;1,06;1,16;"));
  EXPECT_EQ(Cells(lines[31])[501], "46,22");   // 30 degrees, reading 50
  EXPECT_EQ(Cells(lines[31])[1001], "98,27");  // the corner cell
  for (std::size_t row = 0; row < lines.size(); ++row) {
    std::string expected = plainLines[row];
    // Replaces every '.' in the plain line, so any other difference between the two runs fails the
    // line.
    std::ranges::replace(expected, '.', ',');
    EXPECT_EQ(lines[row], expected) << "line " << row;
  }
}

// The help must name where --decimal-comma applies and list each material's coefficient in the
// form the commands accept.
TEST(Help, ListsTheOptionsAndTheMaterials) {
  const ProgramRun run = RunCalc({"--help"});
  EXPECT_THAT(
      run.out,
      HasSubstr("\n  --decimal-comma  COMMAND oiml MIXING ttb-proof batch table oiml-table: "));
  // The pycnometer list wraps onto a line indented by eight blanks, like the command entries.
  EXPECT_THAT(run.out, HasSubstr("\n  pycnometer: Iný 0.0, Kremenné 0.0000016, Simax 0.0000088, "
                                 "Sial 0.000013,\n        Neutral 0.000017, KS 0.000024, Unihost "
                                 "0.000027\n"));
  EXPECT_THAT(
      run.out,
      HasSubstr("\n  measure: Iný 0.0, Oceľ 0.000036, Nerez 0.000048, Británium 0.000061\n"));
}

// Lines as a spreadsheet export writes them (';', decimal commas, CR LF) mixed with hand-typed ones
// and with lines that no one should have to see crash the program.
const std::string mixedBatch =
    "# readings of the control meter\r\n"
    "density;0,5;20\r\n"
    "meter;100;0;0;1;1;0,4\r\n"
    "\r\n"
    "alcoholmeter 40,2 20\n"
    "density 101 20\n"
    "density;1e400;20\n"
    "hydrometer\t780\t20\n"
    "water-density 20 30\n"
    "foo 1\n"
    "density\0 0 20\n"s
    "density \xff 20\n"
    "  # indented comment\n"
    "water-density;;4;;\n"
    "mass-fraction -0";  // no newline at the end

// One answer per calculated line: the comment, the blank line and the indented comment give none,
// so 15 input lines give 12 answers. An error is answered in its place on standard output with
// "error: ". "water-density;;4;;" is answered as water-density at 4, and tabs separate fields in a
// batch line.
const std::string mixedAnswers =
    "997.25\n"
    "40.00\n"
    "40.20\n"
    "error: Chybne zadané vstupné údaje\n"
    "error: Floating point overflow.\n"
    "-\n"
    "error: water-density takes 1 argument: temperature[°C]\n"
    "error: unknown command 'foo'\n"
    "error: line holds a NUL byte\n"
    // Its first byte beyond ASCII is no UTF-8: the line is read as Windows-1250, where 0xFF is
    // U+02D9, no number.
    "error: Chybne zadané vstupné údaje\n"
    "999.97\t0.00100003\n"
    "-0.00\n";

const std::string mixedNote =
    "destimer-calc: line 12 is not UTF-8 text: the input is read as Windows-1250 from there on "
    "(--encoding chooses)\n";

// A single failed line makes the whole run exit 1, although every other line is still answered.
TEST(Batch, AnswersEveryLineAndFailsWhenOneFailed) {
  const ProgramRun run = RunCalc({"batch"}, mixedBatch);
  EXPECT_EQ(run.out, mixedAnswers);
  EXPECT_EQ(run.err, mixedNote);
  EXPECT_EQ(run.status, 1);
}

// With 1, 2 or 7 threads the answers must come out in input order and be byte for byte the same.
TEST(Batch, AnswersInTheSameOrderOnOneThreadOrSeveral) {
  for (const char* jobs : {"1", "2", "7"}) {
    const ProgramRun run = RunCalc({"--jobs", jobs, "batch"}, mixedBatch);
    EXPECT_EQ(run.out, mixedAnswers) << jobs;
    EXPECT_EQ(run.status, 1) << jobs;
  }
}

// "-" must behave exactly like giving no file.
TEST(Batch, DashReadsStandardInput) {
  const ProgramRun run = RunCalc({"batch", "-"}, mixedBatch);
  EXPECT_EQ(run.out, mixedAnswers);
  EXPECT_EQ(run.status, 1);
}

// The alias 1B-2 is alcoholmeter (50 at 30 °C gives 46.22 as in AlcoholmeterAt30), and "1,2" takes
// a decimal comma. Status 0 needs every line to succeed.
TEST(Batch, SucceedsWhenEveryLineSucceeded) {
  const ProgramRun run = RunCalc({"batch"}, "density 0 20\n1B-2 50 30\nwater-volume 1,2 20 10\n");
  EXPECT_EQ(run.out, "998.20\n46.22\n1.002856\t10.03\n");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, 0);
}

// No lines at all is a success with no output and no note.
TEST(Batch, EmptyInputSucceedsSilently) {
  const ProgramRun run = RunCalc({"batch"}, "");
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, 0);
}

// Written in binary mode, so the CR LF pairs and the NUL byte of mixedBatch reach the program
// unchanged.
TEST(Batch, ReadsANamedFile) {
  const std::string path = ::testing::TempDir() + "destimer-calc-batch-file.txt";
  std::ofstream(path, std::ios::binary) << mixedBatch;
  const ProgramRun run = RunCalc({"batch", path});
  // The file is removed right after the run, before any check, so it is gone whatever the checks
  // find.
  std::remove(path.c_str());
  EXPECT_EQ(run.out, mixedAnswers);
  EXPECT_EQ(run.err, mixedNote);
  EXPECT_EQ(run.status, 1);
}

// Words beyond ASCII on the command line (on Windows, beyond the ANSI code page): a material's
// Slovak name, a file whose name holds ž, € and ř. Fb of a measure: 1 + alpha (t - 20).
const Case slovakWords[] = {
    {"SteelMeasureByItsSlovakName", {"measure", "Oceľ", "30"}, "1.000360\n", "", 0},
    {"QuartzPycnometerByItsSlovakName", {"pycnometer", "Kremenné", "20"}, "1.0000000\n", "", 0},
    {"BritanniaMetalByItsSlovakName", {"measure", "Británium", "30"}, "1.000610\n", "", 0},
};
// With Fb = 1 + alpha (t − 20): steel gives 1 + 0.000036 × 10 = 1.000360 and Britannia 1 +
// 0.000061 × 10 = 1.000610. For quartz at 20 °C the factor is exactly 1, printed with the
// pycnometer's seven decimals.
INSTANTIATE_TEST_SUITE_P(SlovakWords, SingleCalculation, ::testing::ValuesIn(slovakWords),
                         [](const auto& info) { return std::string(info.param.name); });

// Going through std::u8string makes the path take the bytes as UTF-8 on every platform. Built
// straight from std::string, it would read them in the native narrow encoding, which on Windows is
// the ANSI code page.
std::filesystem::path PathOf(const std::string& utf8) {
  return std::filesystem::path(
      std::u8string(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size()));
}

TEST(Batch, ReadsAFileWhoseNameIsNotAscii) {
  const std::string path = ::testing::TempDir() + "destimer-calc-ž€ř.txt";
  // Creates the file under its UTF-8 name; the program gets the same name as a command-line
  // argument.
  std::ofstream(PathOf(path), std::ios::binary) << "measure Oceľ 30\ndensity 0 20\n";
  const ProgramRun run = RunCalc({"batch", path});
  std::filesystem::remove(PathOf(path));
  EXPECT_EQ(run.out, "1.000360\n998.20\n");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, 0);
}

// The error must quote the path whole, with each of its non-ASCII characters intact, and exit 2
// like the other file errors.
TEST(Batch, MissingFileWhoseNameIsNotAsciiIsNamedWhole) {
  const std::string path = ::testing::TempDir() + "destimer-calc-ž€ř-missing.txt";
  const ProgramRun run = RunCalc({"batch", path});
  EXPECT_EQ(run.err, "destimer-calc: cannot open '" + path + "': No such file or directory\n");
  EXPECT_EQ(run.status, 2);
}

// A file that cannot be opened is a status-2 failure with no output, unlike a failing line, which
// gives status 1.
TEST(Batch, MissingFileIsReportedWithTheReason) {
  const std::string path = ::testing::TempDir() + "destimer-calc-no-such-file.txt";
  const ProgramRun run = RunCalc({"batch", path});
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "destimer-calc: cannot open '" + path + "': No such file or directory\n");
  EXPECT_EQ(run.status, 2);
}

TEST(Batch, DirectoryIsReportedWithTheReason) {
  const ProgramRun run = RunCalc({"batch", "/"});
  EXPECT_EQ(run.out, "");
#ifdef _WIN32
  // Windows refuses to open a directory as a file at all.
  EXPECT_EQ(run.err, "destimer-calc: cannot open '/': Permission denied\n");
#else
  // Here the directory opens and only the read fails, hence "cannot read" where Windows says
  // "cannot open".
  EXPECT_EQ(run.err, "destimer-calc: cannot read '/': Is a directory\n");
#endif
  EXPECT_EQ(run.status, 2);
}

#ifndef _WIN32
TEST(Batch, UnreadableStandardInputIsReportedWithTheReason) {
  // Runs with the directory "/" as its standard input, so the read of standard input itself fails.
  const ProgramRun run = test::RunCalcOnFiles({"batch"}, "/", nullptr);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "destimer-calc: cannot read 'standard input': Is a directory\n");
  EXPECT_EQ(run.status, 2);
}

// Each answer must arrive while the pipe is still open, not only once the input ends.
TEST(Batch, AnswersEachLineWhileTheInputStaysOpen) {
  // One thread writes its answers itself, several hand them to a writer: both flush them when the
  // input pauses.
  for (const char* jobs : {"1", "3"}) {
    const test::OpenPipeRun run =
        test::RunBatchThroughOpenPipe({"density 0 20", "water-density 20"}, {"--jobs", jobs});
    EXPECT_EQ(run.answers, (std::vector<std::string>{"998.20", "998.20\t0.00100180"})) << jobs;
    EXPECT_EQ(run.status, 0) << jobs;
  }
  // Without --jobs, which runs on the default number of threads.
  const test::OpenPipeRun run = test::RunBatchThroughOpenPipe({"density 0 20"});
  EXPECT_EQ(run.answers, std::vector<std::string>{"998.20"}) << "the default number of threads";
}
#endif

#ifdef __linux__
TEST(Output, FailedWriteOfAnAnswerIsAnError) {
  // On Linux every write to /dev/full fails, so the answer cannot be written; the run must say so
  // and exit 2 instead of 0.
  const ProgramRun run = test::RunCalcOnFiles({"density", "0", "20"}, nullptr, "/dev/full");
  EXPECT_EQ(run.err, "destimer-calc: cannot write the output\n");
  EXPECT_EQ(run.status, 2);
}
#endif

// The million-byte line is answered with one error, and reading resumes at the next line, which is
// answered normally. The single failed line makes the status 1.
TEST(Batch, OverlongLineIsAnsweredAndTheNextOneRead) {
  const std::string input = "density 0 " + std::string(1'000'000, '0') + "\nwater-density 20\n";
  const ProgramRun run = RunCalc({"batch"}, input);
  EXPECT_EQ(run.out, "error: line longer than 4096 bytes\n998.20\t0.00100180\n");
  EXPECT_EQ(run.status, 1);
}

}  // namespace
}  // namespace destimer::cli
