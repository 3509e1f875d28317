// The answer file of the README's workflow opened by LibreOffice Calc, as a user opens it: the CSV
// import with ';' as the separator, UTF-8, and the locale whose decimal mark the file uses
// (Slovak for --decimal-comma, English otherwise). soffice converts it to a flat OpenDocument
// spreadsheet, whose cells say whether each is a number. Skipped, with a message, where
// LibreOffice is not installed (Debian: libreoffice-calc-nogui, which CI installs).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "child_process.h"

namespace destimer::cli {
namespace {

#ifndef _WIN32

struct Cell {
  std::string type;   // office:value-type: "float", "string"; empty for an empty cell
  std::string value;  // office:value of a number
  std::string text;   // what the cell shows
};

std::string Attribute(const std::string& attributes, const std::string& name) {
  std::smatch match;
  if (!std::regex_search(attributes, match, std::regex(name + "=\"([^\"]*)\""))) return {};
  return match[1].str();
}

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \n") - first + 1);
}

// The rows of the first table of a flat OpenDocument spreadsheet, each with its cells (a repeated
// empty cell once).
std::vector<std::vector<Cell>> Rows(const std::string& document) {
  std::vector<std::vector<Cell>> rows;
  const std::regex row(R"(<table:table-row[^>]*>([\s\S]*?)</table:table-row>)");
  const std::regex cell(R"(<table:table-cell([^>]*?)(?:/>|>([\s\S]*?)</table:table-cell>))");
  const std::regex tag("<[^>]*>");
  for (std::sregex_iterator r(document.begin(), document.end(), row), end; r != end; ++r) {
    const std::string cells = (*r)[1].str();
    std::vector<Cell>& out = rows.emplace_back();
    for (std::sregex_iterator c(cells.begin(), cells.end(), cell); c != end; ++c) {
      const std::string attributes = (*c)[1].str();
      out.push_back({Attribute(attributes, "office:value-type"),
                     Attribute(attributes, "office:value"),
                     Trimmed(std::regex_replace((*c)[2].str(), tag, ""))});
    }
  }
  return rows;
}

std::string Contents(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  EXPECT_TRUE(file.is_open()) << path;
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

struct ImportCase {
  const char* name;
  std::vector<std::string> options;  // besides the README's
  int language;                      // the import's locale (LibreOffice's language number)
  // The input's cells are echoed as the sheet had them, with decimal commas: numbers to a Slovak
  // import, texts to an English one.
  bool inputCellsAreNumbers;
};

class SpreadsheetImport : public ::testing::TestWithParam<ImportCase> {};

TEST_P(SpreadsheetImport, ReadsTheAnswersNumbersAsNumbers) {
  if (std::system("command -v soffice >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "soffice is not installed (Debian libreoffice-calc-nogui): the import of the "
                    "answers by LibreOffice is not checked";
  }
  const ImportCase& row = GetParam();
  const std::filesystem::path folder =
      std::filesystem::path(::testing::TempDir()) / ("destimer-import-" + std::string(row.name));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::vector<std::string> arguments = {"--command", "alcoholmeter", "--fields", "2,3",
                                        "--output",  "csv",          "--excel"};
  arguments.insert(arguments.end(), row.options.begin(), row.options.end());
  arguments.insert(arguments.end(), {"batch", std::string(DESTIMER_SOURCE_DIR) +
                                                  "/docs/examples/citania-excel.csv"});
  const test::ProgramRun run = test::RunCalc(arguments);
  ASSERT_EQ(run.status, 0) << run.err;
  std::ofstream(folder / "odpovede.csv", std::ios::binary) << run.out;

  // 59: ';', 34: '"', 76: UTF-8, 1: from the first line, no column formats, the language.
  const std::string command =
      "cd '" + folder.string() + "' && soffice -env:UserInstallation=file://" + folder.string() +
      "/profile --headless --convert-to fods --infilter=CSV:59,34,76,1,," +
      std::to_string(row.language) + " --outdir . odpovede.csv >soffice.log 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << Contents(folder / "soffice.log");
  const std::vector<std::vector<Cell>> rows = Rows(Contents(folder / "odpovede.fods"));

  ASSERT_GE(rows.size(), 6u);
  // The header: text, the diacritics whole (the byte-order mark says UTF-8).
  ASSERT_EQ(rows[0].size(), 4u);
  EXPECT_EQ(rows[0][1].text, "Čítanie %");
  EXPECT_EQ(rows[0][3].type, "string");
  // Reading, temperature and the answer of each row as numbers: 45,55 at 17,5 °C is 46.51 % vol
  // at 20 °C, and so on (the legacy tables, as the other tests of the program have them).
  const std::vector<std::vector<double>> numbers = {
      {45.55, 17.5, 46.51}, {40.9, 0, 48.70}, {}, {96, 17.5, 96.52}, {50, 30, 46.22}};
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const std::vector<Cell>& cells = rows[i + 1];
    if (numbers[i].empty()) {
      for (const Cell& cell : cells) EXPECT_EQ(cell.type, "") << "row " << i + 2;
      continue;
    }
    ASSERT_EQ(cells.size(), 4u) << "row " << i + 2;
    EXPECT_EQ(cells[0].type, "string") << "row " << i + 2;
    for (std::size_t k = row.inputCellsAreNumbers ? 0 : 2; k < 3; ++k) {
      EXPECT_EQ(cells[k + 1].type, "float") << "row " << i + 2 << " cell " << k + 2;
      EXPECT_EQ(std::strtod(cells[k + 1].value.c_str(), nullptr), numbers[i][k])
          << "row " << i + 2 << " cell " << k + 2;
    }
  }
  std::filesystem::remove_all(folder);
}

const ImportCase imports[] = {
    {"SlovakWithDecimalCommas", {"--decimal-comma"}, 1051, true},
    {"EnglishWithDecimalPoints", {}, 1033, false},
};
INSTANTIATE_TEST_SUITE_P(LibreOffice, SpreadsheetImport, ::testing::ValuesIn(imports),
                         [](const auto& info) { return std::string(info.param.name); });

#endif

}  // namespace
}  // namespace destimer::cli
