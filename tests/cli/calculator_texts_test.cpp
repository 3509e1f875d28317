// Every text of the calculators (calc/) that destimer-calc writes on standard error or in its help
// has its translation: the reasons of a rejection and the names in them in Czech (they are Slovak
// already), the results' names of the help and the texts of oiml-table's grids and of
// --coefficients in Czech and Slovak. The texts of cli/ itself are checked against the catalogues
// by xgettext and msgcmp (check-messages.cmake); these are made where cli/ cannot mark them, so
// each command of the catalogue is run here on values within, at and beyond its domain, one
// argument at a time, and every line it writes must be covered (form::CommandLineCovered).
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "calc/catalogue.h"
#include "calc/rejection.h"
#include "cli/language.h"
#include "cli/program.h"
#include "form/TextCatalogue.h"
#include "form/Texts.h"

namespace destimer::cli {
namespace {

// Standard error of `words` without --language: the texts as the catalogues' msgids have them.
std::string ErrorOf(const std::vector<std::string>& words) {
  const std::vector<std::string_view> views(words.begin(), words.end());
  std::istringstream in;
  std::ostringstream out, err;
  RunProgram(views, in, out, err);
  return err.str();
}

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// Values around and beyond any domain: signs, zero, places, sizes, no number, an overflow.
const char* const Probes[] = {"-1e9", "-1",  "0",   "0.001", "0.5",  "1.005",
                              "150",  "250", "1e9", "x",     "1e400"};

// The command words of an entry: "density", "oiml VIIIa".
std::vector<std::string> CommandOf(const CatalogueEntry& entry) {
  if (entry.family == Family::oimlTable) return {"oiml", std::string(entry.name)};
  return {std::string(entry.name)};
}

// Every line that the probes make destimer-calc write on standard error, after `options`, with the
// command line that wrote it first.
std::map<std::string, std::string> ProbedLines(const std::vector<std::string>& options) {
  std::map<std::string, std::string> written;
  for (const CatalogueEntry& entry : Catalogue()) {
    const auto arguments = entry.Arguments();
    for (std::size_t probed = 0; probed < arguments.size(); ++probed) {
      for (const char* probe : Probes) {
        std::vector<std::string> words = options;
        for (const std::string& word : CommandOf(entry)) words.push_back(word);
        for (std::size_t i = 0; i < arguments.size(); ++i)
          words.push_back(i == probed ? probe : ShortestText(arguments[i].typical));
        for (const std::string& line : LinesOf(ErrorOf(words)))
          written.emplace(line, testing::PrintToString(words));
      }
    }
  }
  return written;
}

TEST(CalculatorTexts, EveryRejectionOfEveryCommandIsInCzech) {
  const std::map<std::string, std::string> lines = ProbedLines({});
  EXPECT_GT(lines.size(), 100U);  // distinct lines: the probes reach the domains' edges
  for (const auto& [line, words] : lines) {
    if (!form::CommandLineCovered(form::Language::cs, line))
      ADD_FAILURE() << line << "  <- " << words;
  }
}

// The reasons are Slovak as the calculators give them; in English no Slovak word may be left, which
// shows as a letter that English does not have.
TEST(CalculatorTexts, EveryRejectionOfEveryCommandIsInEnglish) {
  const std::map<std::string, std::string> lines = ProbedLines({"--language", "en"});
  EXPECT_GT(lines.size(), 100U);
  for (const auto& [line, words] : lines) {
    for (const char* letter :
         {"á", "ä", "č", "ď", "é", "í", "ĺ", "ľ", "ň", "ó", "ô", "ŕ", "š", "ť", "ú", "ý", "ž"}) {
      if (line.find(letter) != std::string::npos) {
        ADD_FAILURE() << line << "  <- " << words;
        break;
      }
    }
  }
}

// The options whose values the calculators read: oiml-table's grids and the coefficient set.
const std::vector<std::string> OptionErrors[] = {
    {"--rows", "x", "oiml-table", "I"},
    {"--rows", "5:1:1", "oiml-table", "I"},
    {"--rows", "0:1e17:1", "oiml-table", "I"},
    {"--rows", "0:1e9:1", "oiml-table", "I"},
    {"--rows", "0:0.00000000002:0.00000000001", "oiml-table", "I"},
    {"--columns", "0:1:1", "oiml-table", "IIIa"},
    {"--rows", "0:99999:1", "--columns", "0:99:1", "oiml-table", "I"},
    {"--coefficients", "x", "table"},
};

TEST(CalculatorTexts, TheGridsAndTheCoefficientSetAreInCzechAndSlovak) {
  for (const std::vector<std::string>& words : OptionErrors) {
    const std::vector<std::string> lines = LinesOf(ErrorOf(words));
    ASSERT_FALSE(lines.empty()) << testing::PrintToString(words);
    for (const form::Language language : {form::Language::cs, form::Language::sk})
      EXPECT_TRUE(form::CommandLineCovered(language, lines[0]))
          << form::LanguageName(language) << ": " << lines[0];
  }
}

TEST(CalculatorTexts, EveryResultsNameOfTheHelpIsInCzechAndSlovak) {
  for (const CatalogueEntry& entry : Catalogue()) {
    if (entry.family == Family::oimlTable) continue;  // its lines hold symbols only
    for (const ResultName& result : entry.Results()) {
      // Symbols (Fb, kv) stay as they are in every language (i18n/GLOSSARY.md).
      if (result.name.size() <= 2) continue;
      for (const form::Language language : {form::Language::cs, form::Language::sk}) {
        const std::string inContext =
            std::string(ResultNameContext) + form::ContextSeparator + std::string(result.name);
        EXPECT_TRUE(form::CommandLineCovered(language, inContext) ||
                    form::CommandLineCovered(language, result.name))
            << form::LanguageName(language) << ": " << entry.name << " -> " << result.name;
      }
    }
  }
}

}  // namespace
}  // namespace destimer::cli
