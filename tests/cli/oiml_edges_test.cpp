// The edges of oiml and oiml-table through the built destimer-calc: the exact upper limits of the
// options (decimals, jobs, grid points, cells), the grid's syntax, a grid's last row and steps of
// 1e-9, decimal commas in a one-argument table, table names in any letter case.
//
// Expected values: tests/calc/oracle/oiml_tables.py (the formula in exact rational arithmetic,
// each text well clear of a rounding half); labels and line counts worked by hand. A usage error
// is checked by its status and by the output it must not write, not by its wording.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "child_process.h"
#include "program_case.h"

namespace destimer::cli {
namespace {

using test::Lines;
using test::ProgramRun;
using test::RunCalc;

struct EdgeCase {
  const char* name;
  std::vector<std::string> arguments;
  int status;
  std::optional<std::string> out;  // the whole output; nothing: only its lines are checked
  std::size_t lines = 0;           // without `out`: how many lines
  std::string lastLine = {};       // and the last of them
  std::string input = {};
};

void PrintTo(const EdgeCase& row, std::ostream* os) { *os << row.name; }

class Edge : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(Edge, GivesItsOutputAndStatus) {
  const EdgeCase& row = GetParam();
  const ProgramRun run = RunCalc(row.arguments, row.input);
  EXPECT_EQ(run.status, row.status) << run.err;
  if (row.out) {
    EXPECT_EQ(run.out, *row.out);
    return;
  }
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), row.lines);
  EXPECT_EQ(lines.back(), row.lastLine);
}

auto RowName = [](const auto& info) { return std::string(info.param.name); };

const std::string NoOutput;

// The comment oiml-table starts with (--no-header leaves it out): the table, its result and unit,
// the coefficient set, the constants it reads.
const std::string TitleIIIa =
    "# OIML R 22 table IIIa: rho20 [kg/m3], density at 20 °C from strength by mass, coefficients "
    "official\n";
const std::string TitleXIIb =
    "# OIML R 22 table XIIb: V20 [dm3], ethanol at 20 °C in 100 kg weighed in air at t, from "
    "strength by volume, coefficients official, air 1.2 kg/m3, weights 8000 kg/m3\n";

// At and one beyond each limit. IIIb at 100 % mass: 99.999889 % vol.
const EdgeCase limits[] = {
    {"SixDecimalsAreTheMost", {"--decimals", "6", "oiml", "IIIb", "100"}, 0, "99.999889\n"},
    {"SevenDecimalsAreTooMany", {"--decimals", "7", "oiml", "IIIb", "100"}, 2, NoOutput},
    {"TwoHundredFiftySixJobs",
     {"--jobs", "256", "batch"},
     0,
     "998.20\n998.20\n",
     0,
     {},
     "density 0 20\ndensity 0 20\n"},
    {"TwoHundredFiftySevenJobs", {"--jobs", "257", "batch"}, 2, NoOutput, 0, {}, "density 0 20\n"},
    // 1..100000: exactly 100000 rows, the title and the header; above 100 % mass a row has no
    // value.
    {"AHundredThousandPoints",
     {"--rows", "1:100000:1", "oiml-table", "IIIa"},
     0,
     std::nullopt,
     100'002,
     "100000;-"},
    {"AHundredThousandAndOnePoints", {"--rows", "0:100000:1", "oiml-table", "IIIa"}, 2, NoOutput},
    // 1000 rows of 1000 temperatures: a million cells, almost all outside the domain.
    {"AMillionCells",
     {"--rows", "1:1000:1", "--columns", "1:1000:1", "oiml-table", "I"},
     0,
     std::nullopt,
     1002,
     "1000" +
         [] {
           std::string dashes;
           for (int i = 0; i < 1000; ++i) dashes += ";-";
           return dashes;
         }()},
    {"AMillionAndAThousandCells",
     {"--rows", "1:1000:1", "--columns", "1:1001:1", "oiml-table", "I"},
     2,
     NoOutput},
};
INSTANTIATE_TEST_SUITE_P(Limits, Edge, ::testing::ValuesIn(limits), RowName);

const EdgeCase grids[] = {
    {"FourPartsAreNoGrid", {"--rows", "0:1:1:1", "oiml-table", "IIIa"}, 2, NoOutput},
    {"ATrailingColonIsNoGrid", {"--rows", "0:1:1:", "oiml-table", "IIIa"}, 2, NoOutput},
    {"AnEmptyFromIsNoGrid", {"--rows", ":1:1", "oiml-table", "IIIa"}, 2, NoOutput},
    {"AWordIsNoGrid", {"--rows", "0:1:x", "oiml-table", "IIIa"}, 2, NoOutput},
    {"AnInfiniteToIsNoGrid", {"--rows", "0:1e400:1", "oiml-table", "IIIa"}, 2, NoOutput},
    {"ANegativeStepIsNoGrid", {"--rows", "1:0:-1", "oiml-table", "IIIa"}, 2, NoOutput},
    // 0.3 / 0.1 is a hair below 3 in binary; the last row still comes.
    {"TheLastRowComes",
     {"--decimals", "6", "--rows", "0:0.3:0.1", "oiml-table", "IIIa"},
     0,
     TitleIIIa + ";rho20\n0.0;998.201230\n0.1;998.008641\n0.2;997.816819\n0.3;997.625757\n"},
    {"StepsOfANanounit",
     {"--decimals", "6", "--rows", "0.1:0.100000003:0.000000001", "oiml-table", "IIIa"},
     0,
     TitleIIIa + ";rho20\n0.100000000;998.008641\n0.100000001;998.008641\n0.100000002;998.008641\n"
                 "0.100000003;998.008641\n"},
    // 998 + 1000 steps of 1e-9: the double of 998.000001 lies 2.5e-6 steps short of that point. Va
    // at 998.000001 kg/m3: 0.104495 % mass.
    {"StepsOfANanounitFarFromZero",
     {"--rows", "998:998.000001:0.000000001", "oiml-table", "Va"},
     0,
     std::nullopt,
     1003,
     "998.000001000;0.10"},
};
INSTANTIATE_TEST_SUITE_P(Grids, Edge, ::testing::ValuesIn(grids), RowName);

// IIIa at 40.5 and 41 % mass: 934.125984 and 933.100358 kg/m3.
const EdgeCase decimalCommas[] = {
    {"GridWithDecimalCommas",
     {"--rows", "40,5:41:0,5", "oiml-table", "IIIa"},
     0,
     TitleIIIa + ";rho20\n40.5;934.13\n41.0;933.10\n"},
    {"NoHeaderLeavesTheTitleOut",
     {"--no-header", "--rows", "40,5:41:0,5", "oiml-table", "IIIa"},
     0,
     ";rho20\n40.5;934.13\n41.0;933.10\n"},
    {"OneArgumentTableWrittenWithDecimalCommas",
     {"--decimal-comma", "--decimals", "6", "--rows", "40.5:41:0.5", "oiml-table", "IIIa"},
     0,
     TitleIIIa + ";rho20\n40,5;934,125984\n41,0;933,100358\n"},
    {"OneArgumentWithADecimalComma", {"oiml", "IIIa", "40,5"}, 0, "934.13\n"},
};
INSTANTIATE_TEST_SUITE_P(DecimalCommas, Edge, ::testing::ValuesIn(decimalCommas), RowName);

// XIIb at 96 % vol and 10 degrees C: 119.054587 dm3.
const EdgeCase letterCases[] = {
    {"UpperCaseTable", {"oiml", "XIIB", "96", "10"}, 0, "119.05\n"},
    {"LowerCaseTable", {"oiml", "xiib", "96", "10"}, 0, "119.05\n"},
    {"UpperCaseWholeTable",
     {"--rows", "96:96:1", "--columns", "10:10:1", "oiml-table", "XIIB"},
     0,
     TitleXIIb + ";10\n96;119.05\n"},
    {"LowerCaseWholeTable",
     {"--rows", "96:96:1", "--columns", "10:10:1", "oiml-table", "xiib"},
     0,
     TitleXIIb + ";10\n96;119.05\n"},
    {"UpperCaseOneArgumentTable", {"oiml", "IIIA", "40,5"}, 0, "934.13\n"},
};
INSTANTIATE_TEST_SUITE_P(LetterCases, Edge, ::testing::ValuesIn(letterCases), RowName);

}  // namespace
}  // namespace destimer::cli
