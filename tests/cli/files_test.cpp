// destimer-calc batch on files as spreadsheets and editors save them (tests/cli/files): each is
// read from its path and through standard input, and gives the answers of the same plain lines.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "child_process.h"

namespace destimer::cli {
namespace {

using test::ProgramRun;
using test::RunCalc;

struct FileCase {
  const char* name;
  const char* file;  // in tests/cli/files
  std::string out;
  int status;
};

void PrintTo(const FileCase& row, std::ostream* os) { *os << row.name; }

std::string PathOf(const FileCase& row) { return std::string(DESTIMER_CLI_FILES) + row.file; }

std::string Contents(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  EXPECT_TRUE(file.is_open()) << path;
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class SavedFile : public ::testing::TestWithParam<FileCase> {};

TEST_P(SavedFile, IsAnsweredFromItsPath) {
  const ProgramRun run = RunCalc({"batch", PathOf(GetParam())});
  EXPECT_EQ(run.out, GetParam().out);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, GetParam().status);
}

TEST_P(SavedFile, IsAnsweredFromStandardInput) {
  const ProgramRun run = RunCalc({"batch"}, Contents(PathOf(GetParam())));
  EXPECT_EQ(run.out, GetParam().out);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, GetParam().status);
}

// Every file but the last holds a comment with diacritics, then alcoholmeter 45,55 17,5,
// density 40 20 and water-density 20 followed by an empty cell.
const std::string sameThreeAnswers = "46.51\n935.14\n998.20\t0.00100180\n";

const FileCase fileCases[] = {
    // Excel's "CSV UTF-8": a byte-order mark, ';' and CR LF.
    {"Utf8WithMark", "excel-csv-utf8.csv", sameThreeAnswers, 0},
    // Excel's and Notepad's "Unicode text": UTF-16 with a mark, TAB-separated, CR LF.
    {"Utf16LittleEndian", "unicode-text-utf16le.txt", sameThreeAnswers, 0},
    {"Utf16BigEndian", "unicode-text-utf16be.txt", sameThreeAnswers, 0},
    // Every cell quoted (a spreadsheet told to quote text, or one whose separator is ','), with
    // a mark and CR LF; its last line names a measure's material: (30 - 20) * 0.000048 + 1.
    {"QuotedCells", "quoted-cells.csv", sameThreeAnswers + "1.000480\n", 0},
    // CR LF without a mark, and no line end after the last line.
    {"CrLf", "windows-crlf.csv", sameThreeAnswers, 0},
};
INSTANTIATE_TEST_SUITE_P(Files, SavedFile, ::testing::ValuesIn(fileCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace destimer::cli
