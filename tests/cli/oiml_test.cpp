// The International Alcoholometric Tables, dilution, blending and the coefficient sets through the
// built destimer-calc: exact output, exit statuses.
//
// Expected values come from the printed tables of OIML R 22 (the examples of the standard) or from
// an exact model: the density formula evaluated in 50-digit decimal arithmetic with the published
// coefficients, strengths solved by bisection to 1e-40 (Python's decimal module).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "child_process.h"
#include "program_case.h"

namespace destimer::cli {
namespace {

using test::Case;
using test::Cells;
using test::Lines;
using test::ProgramRun;
using test::RunCalc;
using test::TryHelp;

// Each INSTANTIATE below feeds one array of test::Case rows into this single parameterized test,
// so a row added to any array runs with no new test code.
class OimlCommand : public ::testing::TestWithParam<Case> {};

// ExpectExactRun compares standard output, standard error and status, each exactly. An empty `out`
// or `err` in a row therefore asserts that the stream stays empty; it does not mean the stream is
// ignored.
TEST_P(OimlCommand, PrintsExactlyAndExitsWithItsStatus) { test::ExpectExactRun(GetParam()); }

// Each instantiated test takes its name from the row's `name`. Names must therefore be unique
// within an array and made only of characters gtest accepts, which is why the rows use letters,
// digits and underscores.
auto RowName = [](const auto& info) { return std::string(info.param.name); };

// The rejection of a command beyond the pages: the pages' message, then why.
std::string Because(const std::string& reason) {
  // Builds the standard error of a status-1 rejection: a fixed prefix, the reason, then one
  // newline. Case.err is compared exactly, so the reason must match byte for byte, including its
  // accented letters and the value echoed in parentheses.
  return "Chybne zadané vstupné údaje: " + reason + "\n";
}

// The densities of pure ethanol and of water at 20 °C, official set: 789.2391... and 998.20123
// (tests/calc/oracle/official_density.py).
const std::string Between20 = "od hustoty etanolu 789.24 do hustoty vody 998.20 kg/m3 pri 20 °C";

// The examples printed in OIML R 22, official set by default.
const Case published[] = {
    {"I_30PercentMassAtMinus20", {"oiml", "I", "30", "-20"}, "974.91\n", "", 0},
    {"I_88PercentMassAtMinus10", {"oiml", "I", "88", "-10"}, "848.57\n", "", 0},
    {"II_50PercentVolAt20", {"oiml", "II", "50", "20"}, "930.14\n", "", 0},
    {"IVb_50PercentVol", {"oiml", "IVb", "50"}, "42.43\n", "", 0},
    {"Va_950", {"oiml", "Va", "950"}, "32.20\n", "", 0},
    {"Vb_970", {"oiml", "Vb", "970"}, "23.29\n", "", 0},
    {"VI_848_4At20", {"oiml", "VI", "848.4", "20"}, "77.96\n", "", 0},
    {"VIIIa_57At6OneDecimal", {"--decimals", "1", "oiml", "VIIIa", "57,0", "6"}, "61.8\n", "", 0},
    {"IXa_900At0", {"oiml", "IXa", "900", "0"}, "62.96\n", "", 0},
    {"IXb_900At0", {"oiml", "IXb", "900", "0"}, "70.53\n", "", 0},
    {"XIIa_100At20OneDecimal", {"--decimals", "1", "oiml", "XIIa", "100", "20"}, "126.9\n", "", 0},
    {"TableNameInAnyCase", {"oiml", "ixB", "900", "0"}, "70.53\n", "", 0},
    {"CommandWordInAnyCase", {"OIML", "IVb", "50"}, "42.43\n", "", 0},
    {"OfficialAsked", {"--coefficients", "official", "oiml", "II", "50", "20"}, "930.14\n", "", 0},
};
// Most of these rows omit --coefficients yet still expect the published values, which holds only
// if oiml defaults to the official set. OfficialAsked checks that naming the set explicitly gives
// the same text.
INSTANTIATE_TEST_SUITE_P(Published, OimlCommand, ::testing::ValuesIn(published), RowName);

// The exact model: dilute 100 dm3 of 96 % vol to 40 % vol, blend it with 100 dm3 of 40 % vol.
// The final volume is V q1 / q2 exactly (the ethanol's volume at 20 °C is kept).
const Case mixing[] = {
    {"Dilute96To40", {"dilute", "100", "96", "40"}, "146.789\t147.05\t240.00\t7.05\n", "", 0},
    {"DiluteWithDecimalCommas",
     {"dilute", "100", "96,0", "40,0"},
     "146.789\t147.05\t240.00\t7.05\n",
     "",
     0},
    {"Blend96With40", {"blend", "100", "96", "100", "40"}, "68.83\t197.59\t2.41\n", "", 0},
    {"DiluteTargetNotBelowTheStrength",
     {"dilute", "100", "40", "40"},
     "",
     Because("q2 musí byť menšie ako q1 (40)"),
     1},
    {"DiluteUpwards",
     {"dilute", "100", "40", "96"},
     "",
     Because("q2 musí byť menšie ako q1 (96)"),
     1},
    {"DiluteNegativeVolume",
     {"dilute", "-1", "96", "40"},
     "",
     Because("volume musí byť aspoň 0 (-1)"),
     1},
    {"BlendNegativeVolume",
     {"blend", "100", "96", "-5", "40"},
     "",
     Because("volume2 musí byť aspoň 0 (-5)"),
     1},
    {"BlendStrengthBeyondPureEthanol",
     {"blend", "100", "101", "100", "40"},
     "",
     Because("q1 musí byť od 0 do 100 (101)"),
     1},
    {"BlendOfNothing",
     {"blend", "0", "96", "-0", "40"},
     "",
     Because("volume1 + volume2 musí byť väčšie ako 0 (0)"),
     1},
    {"DiluteTextThatIsNoNumber",
     {"dilute", "sto", "96", "40"},
     "",
     Because("volume musí byť číslo"),
     1},
    {"DiluteSecondTextThatIsNoNumber",
     {"dilute", "100", "96", "x"},
     "",
     Because("q2 musí byť číslo"),
     1},
};
// Rows that succeed print tab-separated fields; rejections expect empty output and status 1. In
// BlendOfNothing, "-0" passes the check that a volume is at least 0, so the sum is rejected
// instead and echoed as (0).
INSTANTIATE_TEST_SUITE_P(Mixing, OimlCommand, ::testing::ValuesIn(mixing), RowName);

// Making up, target blending and the conversions, from the 60-digit decimal model
// (tests/calc/oracle/mixing.py): 240 dm3 of 40 % vol made up from 96 % vol is the dilution above
// undone.
const Case quantities[] = {
    {"MakeUp500Of40From96",
     {"make-up", "500", "96", "40"},
     "208.33\t306.36\t305.810\t14.69\n",
     "",
     0},
    {"MakeUpUndoesDilute",
     {"make-up", "240", "96", "40"},
     "100.00\t147.05\t146.789\t7.05\n",
     "",
     0},
    {"MakeUpUpwards",
     {"make-up", "500", "40", "96"},
     "",
     Because("q2 musí byť menšie ako q1 (96)"),
     1},
    {"BlendTargetWeakerSecond", {"blend-target", "100", "96", "40", "60"}, "189.25\n", "", 0},
    {"BlendTargetStrongerSecond", {"blend-target", "100", "40", "96", "60"}, "52.84\n", "", 0},
    {"BlendTargetOutside",
     {"blend-target", "100", "96", "40", "30"},
     "",
     Because("q musí byť od q1 po q2, bez q2 (30)"),
     1},
    {"VolumeAt15To20", {"volume-at-20", "1000", "40", "15"}, "1003.46\n", "", 0},
    {"VolumeAt20To30", {"volume-at", "1000", "40", "30"}, "1007.28\n", "", 0},
    {"VolumeOfMass", {"volume-of-mass", "100", "40"}, "105.48\n", "", 0},
    {"MassOfVolume", {"mass-of-volume", "100", "96"}, "80.742\n", "", 0},
    {"VolumeAtBeyondTheTables",
     {"volume-at-20", "1000", "40", "45"},
     "",
     Because("temperature musí byť od -20 do 40 (45)"),
     1},
    {"MakeUpLegacyAsked",
     {"--coefficients", "legacy", "make-up", "240", "96", "40"},
     "100.00\t147.05\t146.789\t7.05\n",
     "",
     0},
    {"MakeUpArgumentsCounted",
     {"make-up", "500", "96"},
     "",
     "destimer-calc: make-up takes 3 arguments: volume[dm3] q1[% vol] q2[% vol]\n" + TryHelp,
     2},
};
// The dilution above ends at 240.00 dm3, so make-up 240 96 40 returns 100.00 dm3 of 96 % vol and
// the same 147.05 and 7.05, but in another field order. A wrong argument count gives status 2 and
// the TryHelp line, not a status-1 rejection.
INSTANTIATE_TEST_SUITE_P(Quantities, OimlCommand, ::testing::ValuesIn(quantities), RowName);

// A typed value is echoed as given (41, 40.001, 100.5). A derived glass-corrected density is
// printed to two decimals: 700 becomes 700.00, and 807.42 / 0.999 = 808.228 becomes 808.23. An
// overflowing argument never reaches the range check: it gives status 3 and its own message.
const Case rejections[] = {
    {"TemperatureBeyondTheTable",
     {"oiml", "I", "30", "41"},
     "",
     Because("t musí byť od -20 do 40 (41)"),
     1},
    {"TemperatureJustBeyondTheTable",
     {"oiml", "I", "50", "40.001"},
     "",
     Because("t musí byť od -20 do 40 (40.001)"),
     1},
    {"StrengthBeyondPureEthanol",
     {"oiml", "IVb", "100.5"},
     "",
     Because("q musí byť od 0 do 100 (100.5)"),
     1},
    {"Density20AboveWater",
     {"oiml", "Va", "1000"},
     "",
     Because("rho20 musí byť " + Between20 + " (1000)"),
     1},
    {"DensityBelowPureEthanol",
     {"oiml", "VI", "700", "20"},
     "",
     Because("rho musí byť " + Between20 + " (700)"),
     1},
    {"HydrometerReadingBeyondPureEthanol",
     {"oiml", "IXb", "700", "20"},
     "",
     Because("hustota skorigovaná na sklo musí byť " + Between20 + " (700.00)"),
     1},
    {"HydrometerReadingOfNothing",
     {"oiml", "Xa", "0", "20"},
     "",
     Because("reading musí byť väčšie ako 0 (0)"),
     1},
    // The mark of 96 % vol (rho20 807.42) read at -20 °C in soda-lime glass: 807.42 / 0.999.
    {"AlcoholmeterReadingBeyondPureEthanolWhenCold",
     {"oiml", "VIIIb", "96", "-20"},
     "",
     Because("hustota skorigovaná na sklo musí byť od hustoty etanolu 823.12 do hustoty vody "
             "993.57 kg/m3 pri -20 °C (808.23)"),
     1},
    {"GlassThatTurnsTheInstrumentInsideOut",
     {"--glass", "-1", "oiml", "VIIIb", "50", "30"},
     "",
     Because("koeficient rozťažnosti skla alpha musí byť taký, že 1 + alpha (t - 20) > 0 (-1)"),
     1},
    {"ArgumentThatIsNoNumber", {"oiml", "I", "x", "20"}, "", Because("p musí byť číslo"), 1},
    {"SecondArgumentThatIsNoNumber",
     {"oiml", "VI", "900", "teplo"},
     "",
     Because("t musí byť číslo"),
     1},
    {"ArgumentOverflows", {"oiml", "I", "1e400", "20"}, "", "Floating point overflow.\n", 3},
};
INSTANTIATE_TEST_SUITE_P(Rejections, OimlCommand, ::testing::ValuesIn(rejections), RowName);

// All usage errors exit with status 2: the program name, the message, then TryHelp. A known table
// name in any case is echoed canonically ("viiib" becomes "VIIIb"), while an unknown one is echoed
// as typed ('XIII', '0').
const Case usageErrors[] = {
    {"OimlWithoutATable",
     {"oiml"},
     "",
     "destimer-calc: oiml takes a table and its arguments\n" + TryHelp,
     2},
    {"UnknownTable",
     {"oiml", "XIII", "1"},
     "",
     "destimer-calc: unknown table 'XIII' (I, II, IIIa, IIIb, IVa, IVb, Va, Vb, VI, VII, VIIIa, "
     "VIIIb, IXa, IXb, Xa, Xb, XIa, XIb, XIIa, XIIb)\n" +
         TryHelp,
     2},
    {"TableArgumentsCounted",
     {"oiml", "viiib", "45"},
     "",
     "destimer-calc: oiml VIIIb takes 2 arguments: reading[% vol] t[°C]\n" + TryHelp,
     2},
    {"DiluteArgumentsCounted",
     {"dilute", "100", "96"},
     "",
     "destimer-calc: dilute takes 3 arguments: volume[dm3] q1[% vol] q2[% vol]\n" + TryHelp,
     2},
    {"BlendArgumentsCounted",
     {"blend", "100", "96", "100"},
     "",
     "destimer-calc: blend takes 4 arguments: volume1[dm3] q1[% vol] volume2[dm3] q2[% vol]\n" +
         TryHelp,
     2},
    {"DecimalsBeyondSix",
     {"--decimals", "7", "oiml", "I", "30", "-20"},
     "",
     "destimer-calc: --decimals takes a whole number from 0 to 6\n" + TryHelp,
     2},
    {"DecimalsNotAWholeNumber",
     {"--decimals=1.5", "oiml", "I", "30", "-20"},
     "",
     "destimer-calc: --decimals takes a whole number from 0 to 6\n" + TryHelp,
     2},
    {"DecimalsIsNoOptionOfThePages",
     {"--decimals", "1", "density", "40", "20"},
     "",
     "destimer-calc: --decimals is an option of oiml, oiml-table and batch only\n" + TryHelp,
     2},
    {"UnknownCoefficientSet",
     {"--coefficients", "modern", "density", "40", "20"},
     "",
     "destimer-calc: --coefficients takes legacy or official\n" + TryHelp,
     2},
    {"CoefficientsNeedACommand",
     {"--coefficients", "official", "--version"},
     "",
     "destimer-calc: --coefficients is an option of the page commands, batch, table, oiml, "
     "oiml-table and the mixing commands only\n" +
         TryHelp,
     2},
    {"GlassThatIsNoNumber",
     {"--glass", "soda", "oiml", "VIIIa", "57", "6"},
     "",
     "destimer-calc: --glass takes a number (1/°C)\n" + TryHelp,
     2},
    {"GlassIsNoOptionOfDilute",
     {"--glass", "1e-5", "dilute", "100", "96", "40"},
     "",
     "destimer-calc: --glass is an option of oiml, oiml-table and batch only\n" + TryHelp,
     2},
    {"RowsWithTwoParts",
     {"--rows", "0:100", "oiml-table", "I"},
     "",
     "destimer-calc: --rows takes FROM:TO:STEP, three numbers\n" + TryHelp,
     2},
    {"RowsWithZeroStep",
     {"--rows", "0:100:0", "oiml-table", "I"},
     "",
     "destimer-calc: --rows takes a positive STEP and TO not below FROM\n" + TryHelp,
     2},
    {"ColumnsBackwards",
     {"--columns", "40:-20:1", "oiml-table", "I"},
     "",
     "destimer-calc: --columns takes a positive STEP and TO not below FROM\n" + TryHelp,
     2},
    {"RowsTooMany",
     {"--rows", "0:100:0.0001", "oiml-table", "I"},
     "",
     "destimer-calc: --rows takes at most 100000 points\n" + TryHelp,
     2},
    {"RowsAreForOimlTableOnly",
     {"--rows", "0:1:1", "oiml", "IVb", "50"},
     "",
     "destimer-calc: --rows is an option of oiml-table only\n" + TryHelp,
     2},
    {"ColumnsOfAOneArgumentTable",
     {"--columns", "0:10:1", "oiml-table", "IIIa"},
     "",
     "destimer-calc: --columns is for the tables of two arguments; IIIa has one\n" + TryHelp,
     2},
    {"TooManyCells",
     {"--rows", "0:100:0.01", "--columns", "-20:40:0.1", "oiml-table", "I"},
     "",
     "destimer-calc: the table would have more than 1000000 cells\n" + TryHelp,
     2},
    {"OimlTableWithoutATable",
     {"oiml-table"},
     "",
     "destimer-calc: oiml-table takes one table\n" + TryHelp,
     2},
    {"OimlTableOfAnUnknownTable",
     {"oiml-table", "0"},
     "",
     "destimer-calc: unknown table '0' (I, II, IIIa, IIIb, IVa, IVb, Va, Vb, VI, VII, VIIIa, "
     "VIIIb, IXa, IXb, Xa, Xb, XIa, XIb, XIIa, XIIb)\n" +
         TryHelp,
     2},
};
// Grid limits, worked: in RowsTooMany, 0:100:0.0001 gives 1000001 rows, above 100000. In
// TooManyCells, 0:100:0.01 gives 10001 rows, within the row limit, and -20:40:0.1 gives 601
// columns; 10001 × 601 = 6010601 cells, above the 1000000 cell limit.
INSTANTIATE_TEST_SUITE_P(UsageErrors, OimlCommand, ::testing::ValuesIn(usageErrors), RowName);

// The pages keep the legacy set unless asked; the exact model gives 843.3839 (legacy) and 843.3961
// (official) kg/m3 for 80 % mass at 20 °C, and the alcoholmeter rule 48.70499 (legacy) and
// 48.70512 (official) % vol for the reading 40.9 at 0 °C.
const Case pageSets[] = {
    {"DensityLegacyByDefault", {"density", "80", "20"}, "843.38\n", "", 0},
    {"DensityLegacyAsked", {"--coefficients", "legacy", "density", "80", "20"}, "843.38\n", "", 0},
    {"DensityOfficial", {"--coefficients", "official", "density", "80", "20"}, "843.39\n", "", 0},
    {"DensityOfficialByPageAlias",
     {"--coefficients=official", "1a-1", "80", "20"},
     "843.39\n",
     "",
     0},
    {"AlcoholmeterLegacy", {"alcoholmeter", "40,9", "0"}, "48.70\n", "", 0},
    {"AlcoholmeterOfficial",
     {"--coefficients", "official", "alcoholmeter", "40,9", "0"},
     "48.71\n",
     "",
     0},
    // With the official set page 1B-2 answers as Table VIIIb (the formula gives 96.5146), the
    // legacy page by its interpolation in the prepared table.
    {"AlcoholmeterOfficialAsTheTable",
     {"--coefficients", "official", "alcoholmeter", "96", "17,5"},
     "96.51\n",
     "",
     0},
    {"AlcoholmeterLegacyInterpolated", {"alcoholmeter", "96", "17,5"}, "96.52\n", "", 0},
    {"AlcoholmeterOfficialBelowZero",
     {"--coefficients", "official", "alcoholmeter", "40,9", "-15"},
     "54.22\n",
     "",
     0},
    {"DiluteLegacyAsked",
     {"--coefficients", "legacy", "dilute", "100", "96", "40"},
     "146.789\t147.05\t240.00\t7.05\n",
     "",
     0},
};
INSTANTIATE_TEST_SUITE_P(PageSets, OimlCommand, ::testing::ValuesIn(pageSets), RowName);

TEST(OfficialTable, HoldsTheOfficialSetsCells) {
  const ProgramRun run = RunCalc({"--coefficients", "official", "table"});
  EXPECT_EQ(run.status, 0);
  const std::vector<std::string> lines = Lines(run.out);
  // The size is asserted first so that a short output stops the test before the indexed lines
  // below are read.
  ASSERT_EQ(lines.size(), 32u);
  EXPECT_EQ(Cells(lines[0])[410], "40.9");
  EXPECT_EQ(Cells(lines[1])[410], "48.71");   // 0 °C, reading 40.9
  // At 20 °C the official set returns the reading unchanged. Results print to two decimals (40.20)
  // while header labels carry one (40.9).
  EXPECT_EQ(Cells(lines[21])[403], "40.20");  // 20 °C: the reading itself
  // The same cell in the default, legacy table is 48.70, the same split as AlcoholmeterLegacy and
  // AlcoholmeterOfficial above.
  const std::vector<std::string> legacy = Lines(RunCalc({"table"}).out);
  ASSERT_EQ(legacy.size(), 32u);
  EXPECT_EQ(Cells(legacy[1])[410], "48.70");
}

// Each table starts with a comment naming it, its result and unit, the coefficient set and the
// constants it reads (--no-header leaves it out).
const Case wholeTables[] = {
    {"PublishedCellOfI",
     {"--rows", "30:30:1", "--columns", "-20:-20:1", "oiml-table", "I"},
     "# OIML R 22 table I: rho [kg/m3], density from strength by mass and temperature, "
     "coefficients official\n;-20\n30;974.91\n",
     "",
     0},
    {"OneArgumentTableNamesItsResult",
     {"--rows", "49:50:1", "oiml-table", "ivb"},
     "# OIML R 22 table IVb: p [% mass], strength by mass from strength by volume, coefficients "
     "official\n;p\n49;41.49\n50;42.43\n",
     "",
     0},
    {"DecimalComma",
     {"--decimal-comma", "--rows", "848,4:848,4:1", "--columns", "20:20:1", "oiml-table", "VI"},
     "# OIML R 22 table VI: p [% mass], strength by mass from true density and temperature, "
     "coefficients official\n;20\n848,4;77,96\n",
     "",
     0},
    {"DecimalsOfTheLabelsFollowTheStep",
     {"--decimals", "1", "--rows", "57:57.5:0.5", "--columns", "6:6:1", "oiml-table", "VIIIa"},
     "# OIML R 22 table VIIIa: p [% mass], strength by mass from an alcoholmeter graduated in % "
     "mass and temperature, coefficients official, glass 2.5e-05 /°C\n;6\n57.0;61.8\n57.5;62.3\n",
     "",
     0},
    {"OutsideTheDomainIsADash",
     {"--rows", "700:700:1", "--columns", "20:20:1", "oiml-table", "VI"},
     "# OIML R 22 table VI: p [% mass], strength by mass from true density and temperature, "
     "coefficients official\n;20\n700;-\n",
     "",
     0},
};
INSTANTIATE_TEST_SUITE_P(WholeTables, OimlCommand, ::testing::ValuesIn(wholeTables), RowName);

// With no --rows or --columns, table II takes q = 0..100 and t = -20..40 in steps of 1. That gives
// 101 rows plus title and header (103 lines), and 61 columns plus the corner cell (62 cells).
TEST(WholeTable, DefaultGridHasEveryRowAndTemperature) {
  const ProgramRun run = RunCalc({"oiml-table", "II"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 103u);  // the title, the header, q = 0..100
  EXPECT_EQ(lines[0],
            "# OIML R 22 table II: rho [kg/m3], density from strength by volume and temperature, "
            "coefficients official");
  // Once the title is removed, lines[0] is the header and lines[k] is the row for q = k − 1. This
  // is why the loop compares against std::to_string(row − 1) and why lines[51] is 50 % vol.
  lines.erase(lines.begin());
  const std::vector<std::string> header = Cells(lines[0]);
  ASSERT_EQ(header.size(), 62u);  // the empty corner, t = -20..40
  // The header line begins with ';', so Cells yields an empty first cell for the corner.
  EXPECT_EQ(header[0], "");
  EXPECT_EQ(header[1], "-20");
  EXPECT_EQ(header[61], "40");
  for (std::size_t row = 1; row < lines.size(); ++row) {
    const std::vector<std::string> cells = Cells(lines[row]);
    ASSERT_EQ(cells.size(), 62u) << "line " << row;
    // The labels are whole numbers with no decimals because the default step is 1; labels follow
    // the step, as DecimalsOfTheLabelsFollowTheStep shows.
    EXPECT_EQ(cells[0], std::to_string(row - 1));
  }
  // header[41] is -20 + 40 = 20 °C.
  EXPECT_EQ(Cells(lines[51])[41], "930.14");  // 50 % vol at 20 °C, published
}

// A sample of cells, in and out of the domain, against `oiml TABLE ROW COLUMN`.
struct Sample {
  // Passed as written to both oiml-table and oiml, so its letter case must be accepted by both.
  const char* table;
  bool twoArguments;  // a column per temperature; else one column, the result
  // Placed before the command. The test reads them in pairs, so every option must take its value
  // as a separate argument, not as --name=value.
  std::vector<std::string> options;
};

// Checks that oiml-table agrees with oiml cell by cell: a printed value must equal oiml's output
// for the same row label and temperature, and a dash must be an oiml rejection.
class CellAgreement : public ::testing::TestWithParam<Sample> {};

TEST_P(CellAgreement, EachCellIsWhatOimlPrints) {
  const Sample& sample = GetParam();
  std::vector<std::string> arguments = sample.options;
  arguments.insert(arguments.end(), {"oiml-table", sample.table});
  const ProgramRun run = RunCalc(arguments);
  ASSERT_EQ(run.status, 0) << run.err;
  std::vector<std::string> lines = Lines(run.out);
  // Title, header and at least one data row.
  ASSERT_GE(lines.size(), 3u);
  ASSERT_TRUE(lines[0].starts_with("# OIML R 22 table ")) << lines[0];
  lines.erase(lines.begin());  // the title
  const std::vector<std::string> header = Cells(lines[0]);
  const bool twoArguments = sample.twoArguments;
  // The options that `oiml` takes too; the grids are oiml-table's own.
  std::vector<std::string> options;
  // The loop walks the options two at a time and drops the grid pairs, which oiml would refuse.
  // The i + 1 bound keeps a lone trailing entry from being read.
  for (std::size_t i = 0; i + 1 < sample.options.size(); i += 2) {
    if (sample.options[i] == "--rows" || sample.options[i] == "--columns") continue;
    options.insert(options.end(), {sample.options[i], sample.options[i + 1]});
  }
  // Every seventh row is sampled. For VIIIb, 40:50:0.5 gives 21 rows, so rows 1, 8 and 15 are
  // checked: labels 40, 43.5 and 47.
  for (std::size_t row = 1; row < lines.size(); row += 7) {
    const std::vector<std::string> cells = Cells(lines[row]);
    // A one-argument table has a single result column, reached with stride 1. Two-argument tables
    // step by 11. On the default -20..40 header that checks -20, -9, 2, 13, 24 and 35; on VIIIb's
    // 10:30:0.5 it checks 10, 15.5, 21 and 26.5.
    for (std::size_t column = 1; column < cells.size(); column += twoArguments ? 11 : 1) {
      std::vector<std::string> single = options;
      // The row label is passed as oiml-table printed it, so oiml must parse the label exactly as
      // written.
      single.insert(single.end(), {"oiml", sample.table, cells[0]});
      if (twoArguments) single.push_back(header[column]);
      // Used only to identify the failing cell in test messages.
      const std::string cell = cells[0] + (twoArguments ? " " + header[column] : std::string());
      const ProgramRun one = RunCalc(single);
      if (cells[column] == "-") {
        // Only the prefix is checked, because the reason and the echoed value differ from cell to
        // cell.
        EXPECT_THAT(one.err, ::testing::StartsWith("Chybne zadané vstupné údaje: ")) << cell;
        EXPECT_EQ(one.status, 1) << cell;
      } else {
        // The comparison is exact, including the number of decimals, which is why options such as
        // --decimals reach the oiml run too.
        EXPECT_EQ(one.out, cells[column] + "\n") << cell;
        EXPECT_EQ(one.status, 0) << cell;
      }
    }
  }
}

// The samples cover one- and two-argument tables, the legacy set, a custom grid and a glass
// coefficient.
const Sample samples[] = {
    {"I", true, {}},
    {"IIIb", false, {"--decimals", "4"}},
    {"Vb", false, {}},
    {"VII", true, {"--coefficients", "legacy"}},  // its first rows lie below pure ethanol: "-"
    {"VIIIb", true, {"--rows", "40:50:0.5", "--columns", "10:30:0.5", "--glass", "1e-5"}},
    {"IXa", true, {"--decimals", "3"}},
    {"XIIb", true, {}},
};
// Tests are named by table, which is unique because each table appears once in samples.
INSTANTIATE_TEST_SUITE_P(Sampled, CellAgreement, ::testing::ValuesIn(samples),
                         [](const auto& info) { return std::string(info.param.table); });

// Tables XI and XII with other constants than the standard's: the steel measure's expansion
// (--steel), the air's and the weights' densities (--air, --weights), anywhere before "--".
// Expected values: tests/calc/oracle/oiml_constants.py, exact rational arithmetic.
const Case constants[] = {
    {"XIa_StandardSteel", {"--decimals", "3", "oiml", "XIa", "50", "30"}, "57.399\n", "", 0},
    {"XIa_NamedStandardSteel",
     {"--decimals", "3", "--steel", "36e-6", "oiml", "XIa", "50", "30"},
     "57.399\n",
     "",
     0},
    {"XIa_MeasureThatDoesNotExpand",
     {"--decimals", "3", "--steel", "0", "oiml", "XIa", "50", "30"},
     "57.379\n",
     "",
     0},
    {"XIa_MeasureOfOtherSteel",
     {"oiml", "XIa", "50", "30", "--steel", "100e-6", "--decimals", "3"},
     "57.436\n",
     "",
     0},
    {"XIa_ColdMeasureWithADecimalComma",
     {"--steel", "0,000012", "--decimals", "3", "oiml", "XIa", "80", "-10"},
     "88.005\n",
     "",
     0},
    {"XIIa_Vacuum",
     {"--decimals", "3", "--air", "0", "oiml", "XIIa", "50", "20"},
     "63.352\n",
     "",
     0},
    {"XIIa_OtherAirAndWeights",
     {"--decimals", "3", "--air", "1.5", "--weights", "7850", "oiml", "XIIa", "40", "25"},
     "50.754\n",
     "",
     0},
    {"XIIa_StandardAirAndWeightsNamed",
     {"--decimals", "1", "--air", "1.2", "--weights=8000", "oiml", "XIIa", "100", "20"},
     "126.9\n",
     "",
     0},
    {"SteelThatMakesTheMeasureVanish",
     {"--steel", "-0.1", "oiml", "XIa", "50", "40"},
     "",
     Because("koeficient rozťažnosti odmerky alpha musí byť taký, že 1 + alpha (t - 20) > 0 "
             "(-0.1)"),
     1},
    {"AirBelowNothing",
     {"--air", "-1", "oiml", "XIIb", "50", "20"},
     "",
     Because("hustota vzduchu musí byť aspoň 0 (-1)"),
     1},
    {"WeightsLighterThanTheAir",
     {"--air", "9000", "oiml", "XIIa", "50", "20"},
     "",
     Because("hustota závaží musí byť väčšia ako hustota vzduchu 9000 (8000)"),
     1},
    {"AirDenserThanTheMixture",
     {"--air", "950", "--weights", "9000", "oiml", "XIIa", "50", "20"},
     "",
     // 913.77: rho(50 %, 20 °C), tests/calc/oracle/official_density.py
     Because("hustota vzduchu musí byť menšia ako hustota zmesi 913.77 kg/m3 (950)"),
     1},
    {"SteelThatIsNoNumber",
     {"--steel", "oceľ", "oiml", "XIa", "50", "30"},
     "",
     "destimer-calc: --steel takes a number (1/°C)\n" + TryHelp,
     2},
    {"WeightsIsNoOptionOfThePages",
     {"--weights", "8000", "density", "50", "20"},
     "",
     "destimer-calc: --weights is an option of oiml, oiml-table and batch only\n" + TryHelp,
     2},
};
// Options are accepted after the command as well as before it (XIa_MeasureOfOtherSteel), and in
// the --weights=8000 form. Naming the standard steel 36e-6 prints the same 57.399 as leaving it
// out. An air density of 9000 is checked against the default weights of 8000.
INSTANTIATE_TEST_SUITE_P(Constants, OimlCommand, ::testing::ValuesIn(constants), RowName);

// Batch reads one command per line, with fields split by ';' or by spaces. A failing line prints
// "error: " and its message on standard output, and later lines still run.
TEST(Batch, AnswersOimlDiluteAndBlendWithTheRunsOptions) {
  const std::string input =
      "oiml;I;30;-20\n"
      "oiml VIIIa 57,0 6\n"
      "dilute;100;96;40\n"
      "blend 100 96 100 40\n"
      "density 80 20\n"
      "oiml XIII 1\n"
      "dilute 100 40 96\n"
      "make-up;500;96;40\n"
      "blend-target 100 96 40 60\n";
  // --decimals 1 changes only the oiml answers (974.91 becomes 974.9, 61.8 stays). Dilute, blend,
  // make-up, blend-target and density keep their own formats.
  const ProgramRun official = RunCalc({"--decimals", "1", "batch"}, input);
  EXPECT_EQ(official.out,
            "974.9\n"
            "61.8\n"
            "146.789\t147.05\t240.00\t7.05\n"
            "68.83\t197.59\t2.41\n"
            "843.38\n"
            "error: unknown table 'XIII' (I, II, IIIa, IIIb, IVa, IVb, Va, Vb, VI, VII, VIIIa, "
            "VIIIb, IXa, IXb, Xa, Xb, XIa, XIb, XIIa, XIIb)\n"
            "error: Chybne zadané vstupné údaje: q2 musí byť menšie ako q1 (96)\n"
            "208.33\t306.36\t305.810\t14.69\n"
            "189.25\n");
  // After two failed lines the run ends with status 1, even though the other lines were answered.
  EXPECT_EQ(official.status, 1);
  // The density page inside batch follows --coefficients: it prints 843.39 here, against the
  // legacy 843.38 in the run above.
  const ProgramRun pages = RunCalc({"--coefficients", "official", "batch"}, "density 80 20\n");
  EXPECT_EQ(pages.out, "843.39\n");
  EXPECT_EQ(pages.status, 0);
}

}  // namespace
}  // namespace destimer::cli
