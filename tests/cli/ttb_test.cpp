// The US gauging commands through the built program: the worked examples of 27 CFR Part 30 as
// the data set lists them (data/ttb/golden_cases.csv, the printed result column), the rejections
// with their reasons, the tables printed back byte for byte, and the documents that list them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../calc/ttb_csv_reader.h"
#include "calc/catalogue.h"
#include "cli/commands.h"
#include "cli/help.h"
#include "program_case.h"

namespace destimer::cli::test {
namespace {

using ::testing::HasSubstr;

// One command of an example and the result text it gives (its index among the texts).
struct ExampleRun {
  // arguments are passed to the program as given. result picks one text from the tab-separated
  // texts on the first output line.
  std::vector<std::string> arguments;
  std::size_t result = 0;
};

// An example by its section and case text in golden_cases.csv; several runs give "a/b/c".
// `sameDigits` false where the regulation prints a whole number or fewer decimals than the
// command (991 for 991.00): the values must then be equal as decimals.
struct Example {
  // section and name must equal columns 0 and 1 of a golden_cases.csv row; an empty runs means the
  // example has no command.
  std::string section;
  std::string name;
  std::vector<ExampleRun> runs;
  bool sameDigits = true;
};

// The §30.23 example with both corrections. One correction is written with a decimal point and the
// other with a decimal comma, and the run must still succeed, so each option takes either mark.
// Its results 0 and 1 are the rounded and the unrounded proof.
const std::vector<std::string> Corrected = {"--hydrometer-correction",
                                            "-0.03",
                                            "--thermometer-correction",
                                            "0,05",
                                            "ttb-proof",
                                            "192.85",
                                            "72.10"};

// Several runs of one example are compared in order with the printed column split at '/'. Some
// arguments ("0,5", "85,5") use a decimal comma to show the commands accept it. Commands that
// print more than one value, such as gallons-per-pound (WG factor first, then PG), are picked by
// result index.
const std::vector<Example> Examples = {
    {"30.23",
     "hydrometer 192.85 (corr -0.03) at 72.10°F (corr +0.05) -> true proof",
     {{Corrected, 0}}},
    {"30.23", "intermediate unrounded value", {{Corrected, 1}}},
    {"30.61", "hydrometer 193 at 75°F", {{{"ttb-proof", "193", "75"}}}},
    {"30.62", "334 lb at 96.0 apparent proof -> wine gallons", {{{"wine-gallons", "334", "96.0"}}}},
    {"30.62",
     "42.8 WG x true proof 96.8 (96.0 + obscuration 0.8) -> proof gallons",
     {{{"proof-gallons-of-volume", "42.8", "96.8"}}}},
    {"30.62",
     "capacity: 395 lb, uncorrected hydrometer 113 -> wine gallons",
     {{{"wine-gallons", "395", "113"}}}},
    {"30.63", "60,000 lb at 190 proof", {{{"proof-gallons", "60000", "190"}}}},
    {"30.63", "300 lb at 190 proof", {{{"proof-gallons", "300", "190"}}}},
    {"30.63", "70 lb at 190 proof (700 column /10)", {{{"proof-gallons", "70", "190"}}}},
    {"30.63", "8 lb at 190 proof (800 column /100)", {{{"proof-gallons", "8", "190"}}}},
    {"30.63", "60,378 lb at 190 proof total", {{{"proof-gallons", "60378", "190"}}}},
    {"30.63",
     "321 1/2 lb at 86 proof: 300 lb / 20 lb / 1 lb / 1/2 lb",
     {{{"proof-gallons", "300", "86"}},
      {{"proof-gallons", "20", "86"}},
      {{"proof-gallons", "1", "86"}},
      {{"proof-gallons", "0,5", "86"}}}},
    {"30.63", "321 1/2 lb at 86 proof total", {{{"proof-gallons", "321.5", "86"}}}},
    // The regulation divides Table 3's 35.1 proof gallons by 0.86; wine-gallons takes Table 4's
    // wine gallons per pound, and prints the same.
    {"30.63", "wine gallons = 35.1 / 0.86", {{{"wine-gallons", "321.5", "86"}}}},
    {"30.64", "81,000 lb at 190 proof, WG factor", {{{"gallons-per-pound", "190"}, 0}}},
    {"30.64", "81,000 lb at 190 proof, PG factor", {{{"gallons-per-pound", "190"}, 1}}},
    {"30.64", "81,000 x 0.14718", {{{"wine-gallons", "81000", "190"}}}},
    {"30.64", "81,000 x 0.27964", {{{"proof-gallons", "81000", "190"}}}},
    {"30.64",
     "1,000 lb of 200 proof = proof gallons",
     {{{"reduce-weight", "1000", "200", "190"}, 0}}},
    {"30.64",
     "weight after reduction to 190 proof: 302.58 / 0.27964",
     {{{"reduce-weight", "1000", "200", "190"}, 1}}},
    {"30.64",
     "blended whisky: reading 92.0 at 75.0°F -> apparent proof",
     {{{"ttb-proof", "92.0", "75.0"}}}},
    {"30.64", "WG/lb at apparent proof 85.5", {{{"gallons-per-pound", "85.5"}, 0}}},
    {"30.64", "5,350 lb x 0.12676", {{{"wine-gallons", "5350", "85,5"}}}},
    {"30.64", "678.2 WG x true proof 86.0", {{{"proof-gallons-of-volume", "678.2", "86.0"}}}},
    {"30.65", "lb per WG at 190 proof", {{{"pounds-per-gallon", "190"}, 0}}},
    {"30.65", "lb per PG at 190 proof", {{{"pounds-per-gallon", "190"}, 1}}},
    {"30.65", "100 WG of 190 proof weigh", {{{"weight-of-gallons", "100", "190"}, 0}}},
    {"30.65", "100 PG of 190 proof weigh", {{{"weight-of-gallons", "100", "190"}, 1}}},
    {"30.66",
     "191 proof alcohol / water",
     {{{"alcohol-and-water", "191"}, 0}, {{"alcohol-and-water", "191"}, 1}}},
    {"30.66",
     "188 proof alcohol / water",
     {{{"alcohol-and-water", "188"}, 0}, {{"alcohol-and-water", "188"}, 1}}},
    {"30.66",
     "water to reduce 100 WG from 191 to 188 proof",
     {{{"reduce-proof", "100", "191", "188"}, 0}}},
    {"30.66",
     "water at 100 proof / at 112 proof",
     {{{"alcohol-and-water", "100"}, 1}, {{"alcohol-and-water", "112"}, 1}}},
    {"30.66",
     "water to reduce 100 WG from 112 to 100 proof",
     {{{"reduce-proof", "100", "112", "100"}, 0}}},
    {"30.66", "SG in air at 141 proof", {{{"alcohol-and-water", "141"}, 2}}},
    {"30.66", "lb per gallon = 8.32823 x 0.88862", {{{"gallons-by-gravity", "400", "141"}, 0}}},
    {"30.66",
     "400 lb / 7.40063 (rounded to hundredths)",
     {{{"gallons-by-gravity", "400", "141"}, 1}}},
    {"30.66", "54.05 x 1.41 proof gallons", {{{"gallons-by-gravity", "400", "141"}, 2}}},
    {"30.67", "factor 190 proof at 76°F", {{{"volume-correction", "190", "76"}}}},
    {"30.67", "1,000 WG x 0.991", {{{"correct-volume", "1000", "190", "76"}, 0}}, false},
    {"30.67", "capacity 55.1 / 0.991", {{{"correct-volume", "55.1", "190", "76"}, 1}}, false},
    {"30.67", "180 proof at 51°F (odd temperature)", {{{"volume-correction", "180", "51"}}}},
    {"30.67", "180 proof at 53°F", {{{"volume-correction", "180", "53"}}}},
    {"30.67",
     "112 proof at 47°F (printed steps: 1.0055 + 0.001/5x2)",
     {{{"volume-correction", "112", "47"}}}},
    {"30.67",
     "97 proof at 93°F (printed steps: 0.9855 - 0.001/5x2)",
     {{{"volume-correction", "97", "93"}}}},
    {"30.25", "Table 7 factor 115 proof at 68°F", {{{"volume-correction", "115", "68"}}}},
    {"30.25", "corrected SG 1.1525 / 0.996", {{{"specific-gravity", "1.1525", "115", "68"}, 0}}},
    {"30.51",
     "Table 7 factor 86.8 proof at 72°F (85 and 90 proof both)",
     {{{"volume-correction", "86.8", "72"}}}},
    // A tank's own gauge chart (gallons per inch), no rule of the tables: no command.
    {"30.51", "48.96 WG/in x 88 in", {}},
    {"30.51", "4308.48 x 0.995", {{{"correct-volume", "4308.48", "86.8", "72"}, 0}}},
    {"30.51", "4286.94 x 0.868 proof gallons", {{{"proof-gallons-of-volume", "4286.94", "86.8"}}}},
    {"30.32", "evaporation: 0.125 g residue in 25 mL -> obscuration", {{{"obscuration", "0.125"}}}},
};

// std::getline gives every field between separators; an empty text gives no parts, and a separator
// at the very end adds no empty last part.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::istringstream in(text);
  for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
  return parts;
}

// "991" and "991.00" as the same decimal.
bool SameDecimal(const std::string& a, const std::string& b) {
  // Both texts pass through destimer::test::Units with 6 and are compared there, so "991" and
  // "991.00" count as equal.
  return destimer::test::Units(a, 6) == destimer::test::Units(b, 6);
}

// Each golden row after the header is looked up in Examples by section and name, and ASSERT_NE
// fails any row that has no entry. Each run's first output line is split at tabs and the chosen
// text collected; the collected texts are then compared, in order, with the printed result split
// at '/'.
TEST(TtbExamples, EveryWorkedExamplePrintsTheRegulationsResult) {
  const std::vector<std::vector<std::string>> golden = destimer::test::ReadCsv("golden_cases.csv");
  // 52 rows: the header plus 51 examples, so an example added to or removed from the CSV fails
  // here before any lookup.
  ASSERT_EQ(golden.size(), 52u);  // the header and 51 examples
  int withoutCommand = 0;
  for (std::size_t i = 1; i < golden.size(); ++i) {
    const std::string& section = golden[i][0];
    const std::string& name = golden[i][1];
    const std::string& printed = golden[i][3];
    SCOPED_TRACE("§" + section + " " + name + " -> " + printed);
    const Example* example = nullptr;
    for (const Example& candidate : Examples) {
      if (candidate.section == section && candidate.name == name) example = &candidate;
    }
    ASSERT_NE(example, nullptr);
    if (example->runs.empty()) {
      ++withoutCommand;
      continue;
    }
    std::vector<std::string> texts;
    for (const ExampleRun& run : example->runs) {
      const ProgramRun result = RunCalc(run.arguments);
      ASSERT_EQ(result.status, 0) << result.err;
      ASSERT_EQ(result.err, "");
      // Only the first output line is examined; a run with no output throws from at(0) instead of
      // indexing past the end.
      const std::vector<std::string> results = Split(Lines(result.out).at(0), '\t');
      ASSERT_LT(run.result, results.size());
      texts.push_back(results[run.result]);
    }
    const std::vector<std::string> expected = Split(printed, '/');
    ASSERT_EQ(texts.size(), expected.size());
    for (std::size_t k = 0; k < texts.size(); ++k) {
      if (example->sameDigits)
        EXPECT_EQ(texts[k], expected[k]);
      else
        EXPECT_TRUE(SameDecimal(texts[k], expected[k])) << texts[k];
    }
  }
  // Exactly one example, the tank's gauge chart, may have no command; a second empty runs entry
  // would fail here.
  EXPECT_EQ(withoutCommand, 1);
}

// ttb-proof prints the rounded true proof, a tab, and the unrounded value with three decimals: 193
// at 75 °F gives 189.5 and 189.500.
TEST(TtbExamples, TheProofWithBothStepsPrintsTheUnroundedValueBeside) {
  EXPECT_EQ(RunCalc(Corrected).out, "190.0\t189.972\n");
  EXPECT_EQ(RunCalc({"ttb-proof", "193", "75"}).out, "189.5\t189.500\n");
}

// The prefix of every input rejection below, which expect exit status 1. Option errors instead end
// with TryHelp and expect status 2.
const std::string Reject = "Chybne zadané vstupné údaje: ";

// A value outside each table, or finer than the regulation reads it, is rejected with the reason.
const Case rejections[] = {
    {"ReadingAboveTable1",
     {"ttb-proof", "206.01", "60"},
     "",
     Reject + "údaj liehomera musí byť od 0 do 206\n",
     1},
    {"ReadingBelowTable1",
     {"ttb-proof", "-0,05", "60"},
     "",
     Reject + "údaj liehomera musí byť od 0 do 206\n",
     1},
    {"TemperatureBelowTable1",
     {"ttb-proof", "100", "0.99"},
     "",
     Reject + "teplota musí byť od 1 do 100 °F\n",
     1},
    {"TemperatureAboveTable1",
     {"ttb-proof", "100", "100.01"},
     "",
     Reject + "teplota musí byť od 1 do 100 °F\n",
     1},
    {"CorrectedReadingAboveTable1",
     {"--hydrometer-correction", "0.01", "ttb-proof", "206", "60"},
     "",
     Reject + "opravený údaj liehomera musí byť od 0 do 206\n",
     1},
    {"CorrectedTemperatureBelowTable1",
     {"--thermometer-correction", "-0.5", "ttb-proof", "100", "1.2"},
     "",
     Reject + "opravená teplota musí byť od 1 do 100 °F\n",
     1},
    {"BlankCellOfTable1",
     {"ttb-proof", "0", "10"},
     "",
     Reject + "tabuľka 1 nemá hodnotu pre údaj 0 pri 10 °F\n",
     1},
    {"ReadingWithThreeDecimals",
     {"ttb-proof", "192.855", "60"},
     "",
     Reject + "údaj liehomera môže mať najviac 2 desatinné miesta\n",
     1},
    {"ProofAboveTable4",
     {"proof-gallons", "100", "200.1"},
     "",
     Reject + "proof musí byť od 1 do 200\n",
     1},
    {"ProofBelowTable4",
     {"wine-gallons", "100", "0.9"},
     "",
     Reject + "proof musí byť od 1 do 200\n",
     1},
    {"ProofWithTwoDecimals",
     {"wine-gallons", "100", "90.05"},
     "",
     Reject + "proof môže mať najviac 1 desatinné miesto\n",
     1},
    {"NoWeight",
     {"proof-gallons", "0", "190"},
     "",
     Reject + "hmotnosť musí byť väčšia ako 0 a najviac 10000000 lb\n",
     1},
    {"WeightAboveTheLimit",
     {"proof-gallons", "10000000.01", "190"},
     "",
     Reject + "hmotnosť musí byť väčšia ako 0 a najviac 10000000 lb\n",
     1},
    {"ProofBetweenRowsOfTable5",
     {"pounds-per-gallon", "190.5"},
     "",
     Reject + "proof musí byť celé číslo (tabuľka 5 je po 1 proof)\n",
     1},
    {"ProofAboveTable5",
     {"pounds-per-gallon", "201"},
     "",
     Reject + "proof musí byť od 1 do 200\n",
     1},
    {"ProofAboveTable6",
     {"alcohol-and-water", "201"},
     "",
     Reject + "proof musí byť od 1 do 200\n",
     1},
    {"ReductionUpwards",
     {"reduce-proof", "100", "100", "112"},
     "",
     Reject + "cieľové proof musí byť menšie ako pôvodné (100)\n",
     1},
    {"ReductionOfNoVolume",
     {"reduce-proof", "0", "112", "100"},
     "",
     Reject + "objem musí byť väčší ako 0 a najviac 10000000 galónov\n",
     1},
    {"TemperatureAboveTable7",
     {"volume-correction", "100", "101"},
     "",
     Reject + "teplota musí byť od 18 do 100 °F\n",
     1},
    {"TemperatureBelowTable7",
     {"volume-correction", "100", "17"},
     "",
     Reject + "teplota musí byť od 18 do 100 °F\n",
     1},
    {"TemperatureBetweenDegrees",
     {"volume-correction", "100", "60.5"},
     "",
     Reject + "teplota musí byť celé číslo\n",
     1},
    {"ProofAboveTable7",
     {"volume-correction", "200.1", "60"},
     "",
     Reject + "proof musí byť od 0 do 200\n",
     1},
    {"FrozenCellOfTable7",
     {"volume-correction", "12.5", "19"},
     "",
     Reject + "tabuľka 7 nemá faktor pre 12.5 proof pri 19 °F (pod bodom mrazu)\n",
     1},
    {"GravityNotAboveOne",
     {"specific-gravity", "1", "115", "68"},
     "",
     Reject + "merná hmotnosť musí byť väčšia ako 1 a najviac 2\n",
     1},
    {"NegativeResidue",
     {"obscuration", "-0.001"},
     "",
     Reject + "zvyšok musí byť od 0 do 10 g\n",
     1},
    {"NotANumber", {"ttb-proof", "abc", "60"}, "", Reject + "reading musí byť číslo\n", 1},
    {"CorrectionWithThreeDecimals",
     {"--hydrometer-correction", "0.001", "ttb-proof", "100", "60"},
     "",
     "destimer-calc: --hydrometer-correction takes a number from -100 to 100 with at most 2 "
     "decimals\n" +
         TryHelp,
     2},
    {"CorrectionOfAnotherCommand",
     {"--hydrometer-correction", "1", "proof-gallons", "100", "190"},
     "",
     "destimer-calc: --hydrometer-correction is an option of ttb-proof and batch only\n" + TryHelp,
     2},
    {"TableNumberOutOfRange",
     {"ttb-table", "8"},
     "",
     "destimer-calc: ttb-table takes a table number from 1 to 7\n" + TryHelp,
     2},
};

class TtbRejection : public ::testing::TestWithParam<Case> {};
// ExpectExactRun receives the whole row, so each case fixes the output, the error text and the
// exit status together.
TEST_P(TtbRejection, SaysWhy) { ExpectExactRun(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Ttb, TtbRejection, ::testing::ValuesIn(rejections),
                         [](const auto& info) { return std::string(info.param.name); });

// The corners of Tables 1 and 7 through the program: the cell as the CSV has it, or the rejection
// naming the blank cell (a step of zero needs no neighbour beyond the last row or column).
TEST(TtbEdges, TheCornersOfTables1And7) {
  // Row r + 1 of the CSV is reading r, since row 0 is the header, and column t is t °F, since
  // column 0 holds the reading. The readings 0, 100 and 206 and the temperatures 1, 60 and 100 are
  // the table's ends and middle.
  const std::vector<std::vector<std::string>> table1 =
      destimer::test::ReadCsv("table1_true_percent_of_proof.csv");
  for (int r : {0, 100, 206}) {
    for (int t : {1, 60, 100}) {
      const std::string& cell =
          table1.at(static_cast<std::size_t>(r) + 1).at(static_cast<std::size_t>(t));
      const ProgramRun run = RunCalc({"ttb-proof", std::to_string(r), std::to_string(t)});
      // An empty cell must give the rejection naming that reading and temperature. A filled cell
      // prints itself, then the same value padded to three decimals, as 189.5 becomes 189.500
      // above.
      if (cell.empty()) {
        EXPECT_EQ(run.err, Reject + "tabuľka 1 nemá hodnotu pre údaj " + std::to_string(r) +
                               " pri " + std::to_string(t) + " °F\n");
      } else {
        EXPECT_EQ(run.out, cell + '\t' + cell + "00\n") << r << " at " << t;
      }
    }
  }
  const std::vector<std::vector<std::string>> table7 =
      destimer::test::ReadCsv("table7_volume_correction_factors.csv");
  // Row index i is proof 5 × i and column j is 16 + 2 × j °F. Rows 0, 20 and 40 are 0, 100 and 200
  // proof; columns 1, 22 and 42 are 18, 60 and 100 °F, the limits the rejections state.
  for (int row : {0, 20, 40}) {
    for (int column : {1, 22, 42}) {
      const std::string& cell =
          table7.at(static_cast<std::size_t>(row) + 1).at(static_cast<std::size_t>(column));
      const std::string proof = std::to_string(5 * row);
      const std::string t = std::to_string(16 + 2 * column);
      const ProgramRun run = RunCalc({"volume-correction", proof, t});
      if (cell.empty()) {
        EXPECT_EQ(run.err, Reject + "tabuľka 7 nemá faktor pre " + proof + " proof pri " + t +
                               " °F (pod bodom mrazu)\n");
      } else {
        EXPECT_EQ(run.out, cell + '\n') << proof << " at " << t;
      }
    }
  }
}

// ttb-table n must print the n-th file of this list exactly. The comparison goes through
// EXPECT_TRUE, so a mismatch reports only the table number and not both files.
TEST(TtbTables, EachPrintsItsCsvFileByteForByte) {
  const char* files[] = {
      "table1_true_percent_of_proof.csv",    "table2_wine_and_proof_gallons_by_weight.csv",
      "table3_proof_gallons_by_weight.csv",  "table4_gallons_per_pound.csv",
      "table5_pounds_per_gallon.csv",        "table6_alcohol_water_specific_gravity.csv",
      "table7_volume_correction_factors.csv"};
  for (int n = 1; n <= 7; ++n) {
    const ProgramRun run = RunCalc({"ttb-table", std::to_string(n)});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    const std::string file = destimer::test::ReadDataFile(files[n - 1]);
    // An empty file would let an empty output pass, so a data file that cannot be read fails here
    // instead.
    ASSERT_FALSE(file.empty());
    EXPECT_TRUE(run.out == file) << "Table " << n;
  }
}

TEST(TtbBatch, AnswersUsGaugingLinesWithReasons) {
  // The corrections apply to every ttb-proof line of the batch. Lines split by ';' with decimal
  // commas and lines split by blanks are both read. The first line answers as the single command
  // does (190.0 and 189.972). 300 corrected by -0.03 is 299.97, above 206, so that line gets an
  // "error: " line in the output, and the run ends with status 1 even though the other lines were
  // answered.
  const ProgramRun run =
      RunCalc({"--hydrometer-correction", "-0,03", "--thermometer-correction", "0.05", "batch"},
              "ttb-proof;192,85;72,10\nvolume-correction 180 51\nttb-proof 300 75\n");
  EXPECT_EQ(run.out, "190.0\t189.972\n1.0055\nerror: " + Reject +
                         "opravený údaj liehomera musí byť od 0 do 206\n");
  EXPECT_EQ(run.status, 1);
}

std::string ReadSource(const std::string& path) {
  // The file is opened relative to the source tree in binary mode, so the text is compared with
  // its stored line endings.
  std::ifstream in(std::string(DESTIMER_SOURCE_DIR) + "/" + path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// --help, the README's "US gauging" section and the man page name every US command with its
// arguments as the program takes them.
TEST(TtbDocuments, HelpReadmeAndManPageListEveryCommand) {
  const std::string help = RunCalc({"--help"}).out;
  const std::string readme = ReadSource("README.md");
  // The README section runs from its "## US gauging" heading to the next "## " heading. If none
  // follows, find returns npos and substr takes the rest of the file.
  const std::size_t section = readme.find("\n## US gauging\n");
  ASSERT_NE(section, std::string::npos);
  const std::string us = readme.substr(section, readme.find("\n## ", section + 1) - section);
  const std::string manual = ReadSource("packaging/destimer-calc.1.in");
  int commands = 0;
  // Each US command must appear three times: in --help, as its synopsis indented by two spaces,
  // followed by its result line, both laid out by Wrapped as help prints them; in the README
  // section, as a synopsis on its own line; and in the man page, as a ".B" line with its name.
  for (const CatalogueEntry& entry : Catalogue()) {
    if (entry.family != Family::ttb) continue;
    ++commands;
    const std::string synopsis = CommandSynopsis(entry);
    EXPECT_THAT(help, HasSubstr(Wrapped("  " + synopsis + '\n' + ResultLine(entry))));
    EXPECT_THAT(us, HasSubstr('\n' + synopsis + '\n')) << "README";
    EXPECT_THAT(manual, HasSubstr("\n.B " + std::string(entry.name) + '\n')) << "man page";
  }
  // 15 catalogue entries of the ttb family are counted. ttb-table is checked on its own in both
  // documents below.
  EXPECT_EQ(commands, 15);
  EXPECT_THAT(us, HasSubstr("\nttb-table N\n"));
  EXPECT_THAT(manual, HasSubstr("\n.B ttb-table\n"));
}

}  // namespace
}  // namespace destimer::cli::test
