// destimer-calc batch on a day's readings from a spreadsheet and back: the sample files of
// docs/examples with the command lines the README gives, rows for a spreadsheet, decimal commas,
// and the faults of such input. Every run gives the same on one thread and on several.
//
// Expected values: the alcoholmeter readings 45,55 at 17,5 °C (46.51), 40,9 at 0 (48.70), 96 at
// 17,5 (96.52) and 50 at 30 (46.22), density 40 % at 20 °C (935.14) and water at 20 °C (998.20
// kg/m3, 0.00100180 m3/kg) are those the other tests of the program take from the legacy tables;
// IIIa at 40.5 % mass: 934.125984 kg/m3 (tests/calc/oracle/oiml_tables.py).
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "child_process.h"

namespace destimer::cli {
namespace {

using namespace std::string_literals;
using test::ProgramRun;
using test::RunCalc;

// Sample files are read from the source tree that DESTIMER_SOURCE_DIR names, not from the build
// directory.
std::string Example(const std::string& name) {
  return std::string(DESTIMER_SOURCE_DIR) + "/docs/examples/" + name;
}

// Read in binary mode, so byte order marks, UTF-16 and Windows-1250 bytes reach the program
// untouched. EXPECT rather than ASSERT, since gtest allows ASSERT only in functions returning
// void; a missing file gives empty input and the comparisons then fail.
std::string Contents(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  EXPECT_TRUE(file.is_open()) << path;
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// One batch run: the options, the input, and the exact standard output, standard error and status
// expected of it.
struct SheetCase {
  const char* name;
  std::vector<std::string> options;  // before "batch"
  std::string input;                 // a file of docs/examples when it starts with '@'
  std::string out;
  std::string err;
  int status;
};

// gtest prints a failing parameter with PrintTo, so a failure shows the row's name instead of the
// bytes of its input.
void PrintTo(const SheetCase& row, std::ostream* os) { *os << row.name; }

class SheetBatch : public ::testing::TestWithParam<SheetCase> {};

// The row's options come first, then "--jobs N batch". "@citania-excel.csv" is read from
// docs/examples/citania-excel.csv and fed as standard input.
ProgramRun RunRow(const SheetCase& row, const char* jobs) {
  std::vector<std::string> arguments = row.options;
  arguments.insert(arguments.end(), {"--jobs", jobs, "batch"});
  if (row.input.starts_with('@')) return RunCalc(arguments, Contents(Example(row.input.substr(1))));
  return RunCalc(arguments, row.input);
}

// The same expectations hold for 1, 2 and 7 threads, so order and notes must not depend on the
// thread count.
TEST_P(SheetBatch, AnswersOnOneThreadOrSeveral) {
  const SheetCase& row = GetParam();
  for (const char* jobs : {"1", "2", "7"}) {
    const ProgramRun run = RunRow(row, jobs);
    EXPECT_EQ(run.out, row.out) << jobs;
    EXPECT_EQ(run.err, row.err) << jobs;
    EXPECT_EQ(run.status, row.status) << jobs;
  }
}

// The Excel file's first line is not UTF-8, so it gets both notes: the switch to Windows-1250,
// then the header line left uncalculated.
const std::string Windows1250Line1 =
    "destimer-calc: line 1 is not UTF-8 text: the input is read as Windows-1250 from there on "
    "(--encoding chooses)\n";
const std::string HeaderLine1 =
    "destimer-calc: line 1 taken for a header, not calculated (read as Windows-1250)\n";
// The answers to the four data lines, in input order.
const std::string ReadingsAnswered = "46.51\n48.70\n96.52\n46.22\n";

// As rows, the header line gains a results column and the blank line of the file stays an empty
// row. --excel puts the EF BB BF mark first.
const SheetCase samples[] = {
    // The README's command lines for the two files Excel saves.
    {"ExcelCsvAsText",
     {"--command", "alcoholmeter", "--fields", "2,3"},
     "@citania-excel.csv",
     ReadingsAnswered,
     Windows1250Line1 + HeaderLine1,
     0},
    {"ExcelCsvAsRows",
     {"--command", "alcoholmeter", "--fields", "2,3", "--output", "csv", "--decimal-comma",
      "--excel"},
     "@citania-excel.csv",
     "\xEF\xBB\xBFVzorka;Čítanie %;Teplota °C;volume concentration at 20 °C [%]\n"
     "Hruškovica;45,55;17,5;46,51\n"
     "Slivovica;40,9;0;48,70\n"
     "\n"
     "Borovička;96;17,5;96,52\n"
     "Kontrolný vzorok;50;30;46,22\n",
     Windows1250Line1 + HeaderLine1,
     0},
    {"UnicodeTextAsRows",
     {"--command", "1B-2", "--output", "csv", "--decimal-comma"},
     "@citania-unicode.txt",
     "Čítanie %;Teplota °C;volume concentration at 20 °C [%]\n"
     "45,55;17,5;46,51\n40,9;0;48,70\n96;17,5;96,52\n50;30;46,22\n",
     "destimer-calc: line 1 taken for a header, not calculated (read as UTF-16)\n",
     0},
    {"UnicodeTextAsText",
     {"--command", "alcoholmeter"},
     "@citania-unicode.txt",
     ReadingsAnswered,
     "destimer-calc: line 1 taken for a header, not calculated (read as UTF-16)\n",
     0},
};
// Every sample file runs on 1, 2 and 7 threads through the same test.
INSTANTIATE_TEST_SUITE_P(Samples, SheetBatch, ::testing::ValuesIn(samples),
                         [](const auto& info) { return std::string(info.param.name); });

const SheetCase readings[] = {
    {"HeaderWithACommandColumn",
     {},
     "Príkaz;Čítanie %;Teplota °C\ndensity;40;20\n",
     "935.14\n",
     "destimer-calc: line 1 taken for a header, not calculated (read as UTF-8)\n",
     0},
    {"HeaderAfterCommentsAndBlankLines",
     {},
     "# day 1\n\n;;\nPríkaz;Hodnota\ndensity 40 20\n",
     "935.14\n",
     "destimer-calc: line 4 taken for a header, not calculated (read as UTF-8)\n",
     0},
    // Only the first line can be a header: a mistyped command later is answered.
    {"MistypedCommandLaterIsAnswered",
     {},
     "density 40 20\ndnesity\n",
     "935.14\nerror: unknown command 'dnesity'\n",
     "",
     1},
    {"PaddedAndGroupedCells",
     {},
     "density;\"40 \";\xC2\xA0"
     "20\xC2\xA0\nwater-density;\"  20\"\n",
     "935.14\n998.20\t0.00100180\n",
     "",
     0},
    {"NoBreakSpaceGroupsThousands",
     {},
     "density;\"4\xC2\xA0"
     "000e-2\";20\n",
     "935.14\n",
     "",
     0},
    {"PlainBlankInAQuotedNumberIsAnError",
     {},
     "density;\"4 0\";20\n",
     "error: Chybne zadané vstupné údaje\n",
     "",
     1},
    {"FieldsInTheirOrder", {"--fields", "3,1,2"}, "40;20;density\n", "935.14\n", "", 0},
    {"MissingFieldIsAnErrorOfItsRow",
     {"--command", "density", "--fields", "2,3"},
     "x;40;20\nx;40\nx;40;20\n",
     "935.14\nerror: line has no cell 3 (--fields)\n935.14\n",
     "",
     1},
    {"OimlTableAsTheCommand",
     {"--command", "oiml IIIa", "--decimals", "6"},
     "40,5\n",
     "934.125984\n",
     "",
     0},
    {"DecimalCommasInTheAnswers",
     {"--decimal-comma"},
     "density 40 20\nwater-density 20\nfoo\n",
     "935,14\n998,20\t0,00100180\nerror: unknown command 'foo'\n",
     "",
     1},
    {"Windows1250Asked",
     {"--encoding", "windows-1250", "--command", "measure"},
     "Oce\xBE 30\n",
     "1.000360\n",
     "",
     0},
    {"Utf8AskedOfWindows1250",
     {"--encoding", "utf-8", "--command", "measure"},
     "Oce\xBE 30\n",
     "error: line is not UTF-8 text\n",
     "destimer-calc: line 1, column 4: byte 0xBE is not UTF-8 (the input is read as UTF-8 as "
     "--encoding says)\n",
     1},
    {"Utf16AskedWithoutAMark",
     {"--encoding", "utf-16"},
     "d\0"
     "e\0n\0s\0i\0t\0y\0 \0"
     "4\0"
     "0\0 \0"
     "2\0"
     "0\0"s,
     "935.14\n",
     "",
     0},
    // A later line of another encoding: where its first bad byte is and what was assumed.
    {"Utf8ThenWindows1250",
     {},
     "measure Oceľ 30\nmeasure Oce\xBE 30\n",
     "1.000360\nerror: line is not UTF-8 text\n",
     "destimer-calc: line 2, column 12: byte 0xBE is not UTF-8 (the input is read as UTF-8 as "
     "line 1, its first beyond ASCII, is; --encoding chooses)\n",
     1},
    {"ByteWithoutACharacterInWindows1250",
     {},
     "# \xE8\nmeasure Oce\x81 30\n",
     "error: Chybne zadané vstupné údaje\n",
     "destimer-calc: line 1 is not UTF-8 text: the input is read as Windows-1250 from there on "
     "(--encoding chooses)\n"
     "destimer-calc: line 2, column 12: byte 0x81 is no character of Windows-1250\n",
     1},
};
// Readings rows: encoding, header and cell rules, each checked on three thread counts.
INSTANTIATE_TEST_SUITE_P(Readings, SheetBatch, ::testing::ValuesIn(readings),
                         [](const auto& info) { return std::string(info.param.name); });

// In csv output each input line gives one row, its input cells followed by its answer cells. An
// answer holding ';' is quoted, as "error: unknown command 'a;b'" is. With --header, the named
// fields set the column order (3,2 gives temperature, then mass fraction). A leading comment still
// gets its empty row.
const SheetCase rows[] = {
    // Row N answers line N: blank lines and comments give empty rows, errors a cell of their own.
    {"EveryLineHasItsRow",
     {"--output", "csv"},
     "density;40;20\n\n# note; with a separator\ndensity;40;99\nfoo\n\"a;b\";density\n",
     "density;40;20;935.14\n\n\ndensity;40;99;error: Chybne zadané vstupné údaje\n"
     "foo;error: unknown command 'foo'\n"
     "\"a;b\";density;\"error: unknown command 'a;b'\"\n",
     "",
     1},
    {"TwoResultsTwoCells",
     {"--output", "csv", "--decimal-comma"},
     "water-density 20\n",
     "water-density;20;998,20;0,00100180\n",
     "",
     0},
    {"HeaderRowAskedFor",
     {"--output", "csv", "--header", "--command", "density", "--fields", "3,2"},
     "# from the balance\nx;20;40\n",
     "\n;temperature [°C];mass-fraction [%];density [kg/m3]\nx;20;40;935.14\n",
     "",
     0},
    {"HeaderRowWithoutACommand",
     {"--output", "csv", "--header"},
     "density 40 20\n",
     "command;;;results\ndensity;40;20;935.14\n",
     "",
     0},
    {"InputHeaderNamesTheResults",
     {"--output", "csv", "--header"},
     "Príkaz;A;B\ndensity;40;20\n",
     "Príkaz;A;B;results\ndensity;40;20;935.14\n",
     "destimer-calc: line 1 taken for a header, not calculated (read as UTF-8)\n",
     0},
    {"RefusedLineIsOneCell",
     {"--output", "csv"},
     "density\x1B 40 20\n",
     "error: line holds a control character\n",
     "",
     1},
    {"MissingFieldInARow",
     {"--output", "csv", "--fields", "1,2,3"},
     "density;40\n",
     "density;40;error: line has no cell 3 (--fields)\n",
     "",
     1},
    {"ExcelMarkOnTextToo",
     {"--excel"},
     "density 40 20\n",
     "\xEF\xBB\xBF"
     "935.14\n",
     "",
     0},
};
// Output rows are compared whole, so a change of quoting or separators shows on every thread
// count.
INSTANTIATE_TEST_SUITE_P(Rows, SheetBatch, ::testing::ValuesIn(rows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace destimer::cli
