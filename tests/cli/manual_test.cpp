// The manual page (packaging/destimer-calc.1) against the program: the same commands with the same
// page aliases, the same options and the same materials, so neither can grow without the other.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/program.h"

namespace destimer::cli {
namespace {

// The lines of one section (".SH NAME" up to the next ".SH").
std::vector<std::string> Section(const std::string& name) {
  std::ifstream page(DESTIMER_MAN_PAGE);
  EXPECT_TRUE(page.is_open()) << DESTIMER_MAN_PAGE;
  std::vector<std::string> lines;
  bool inside = false;
  for (std::string line; std::getline(page, line);) {
    if (line.starts_with(".SH "))
      inside = line == ".SH " + name;
    else if (inside)
      lines.push_back(line);
  }
  return lines;
}

// roff's "\-" is a plain '-'.
std::string Unescaped(std::string text) {
  for (std::size_t at; (at = text.find("\\-")) != std::string::npos;) text.erase(at, 1);
  return text;
}

// The word a ".TP" entry starts with: its first line is ".B word" or ".BR word ...".
std::vector<std::string> EntryWords(const std::vector<std::string>& section) {
  std::vector<std::string> words;
  for (std::size_t i = 0; i + 1 < section.size(); ++i) {
    if (section[i] != ".TP") continue;
    const std::string& line = section[i + 1];
    const std::size_t start = line.find(' ');
    if (start == std::string::npos) continue;
    const std::size_t end = line.find(' ', start + 1);
    words.push_back(
        Unescaped(line.substr(start + 1, end == std::string::npos ? end : end - start - 1)));
  }
  return words;
}

TEST(ManualPage, ListsTheProgramsCommandsWithTheirPageAliases) {
  std::map<std::string, std::string> manual;  // name -> alias
  for (const std::string& line : Section("COMMANDS")) {
    // .BR density " (1A-1)"
    if (!line.starts_with(".BR ")) continue;
    const std::size_t nameEnd = line.find(' ', 4);
    const std::size_t open = line.find('(');
    const std::size_t close = line.find(')');
    ASSERT_NE(open, std::string::npos) << line;
    manual[line.substr(4, nameEnd - 4)] = line.substr(open + 1, close - open - 1);
  }
  std::map<std::string, std::string> program;
  for (const CatalogueEntry& command : PageCalculators()) {
    program[std::string(command.name)] = std::string(command.pageAlias);
  }
  EXPECT_EQ(manual, program);
}

TEST(ManualPage, ListsTheProgramsOptions) {
  const std::vector<std::string> manual = EntryWords(Section("OPTIONS"));
  std::vector<std::string> program;
  for (std::string_view name : OptionNames()) program.emplace_back(name);
  EXPECT_EQ(std::set(manual.begin(), manual.end()), std::set(program.begin(), program.end()));
  EXPECT_EQ(manual.size(), program.size());
}

TEST(ManualPage, ListsEveryMaterialWithItsCoefficient) {
  const std::vector<std::string> section = Section("MATERIALS");
  std::vector<std::string> manualLists = EntryWords(section);
  std::vector<std::string> programLists;
  for (const CatalogueEntry& entry : Catalogue()) {
    for (const Argument& list : entry.Arguments()) {
      if (list.materialNames.empty()) continue;
      const std::string command(entry.name);
      programLists.push_back(command);
      // The entry's text: the lines after ".TP" and ".B command", up to the next request.
      std::string text;
      for (std::size_t i = 0; i + 2 < section.size(); ++i) {
        if (section[i] != ".TP" || section[i + 1] != ".B " + command) continue;
        for (std::size_t k = i + 2; k < section.size() && !section[k].starts_with('.'); ++k) {
          text += section[k] + ' ';
        }
      }
      for (std::size_t i = 0; i < list.materialNames.size(); ++i) {
        EXPECT_THAT(text, ::testing::HasSubstr(std::string(list.materialNames[i]) + ' ' +
                                               list.materialCoefficients[i]))
            << command;
      }
    }
  }
  EXPECT_EQ(manualLists, programLists);
}

// Every table of the catalogue is named where the page describes oiml, as a word of its own
// ("IIIa/IIIb rho20/q from p").
TEST(ManualPage, NamesEveryTable) {
  std::string description;
  for (const std::string& line : Section("DESCRIPTION")) description += line + '\n';
  for (const CatalogueEntry& entry : Catalogue()) {
    if (entry.family != Family::oimlTable) continue;
    const std::regex word("(^|[\\s/])" + std::string(entry.name) + "([\\s/;,.]|$)");
    EXPECT_TRUE(std::regex_search(description, word)) << entry.name;
  }
}

// The command that checks a log stands in the synopsis and is described with the option that
// writes one.
TEST(ManualPage, DescribesTheLogAndItsCheck) {
  std::string synopsis;
  for (const std::string& line : Section("SYNOPSIS")) synopsis += line + '\n';
  EXPECT_THAT(synopsis, ::testing::HasSubstr(".B destimer-calc verify-log\n.I FILE\n"));
  const std::vector<std::string> description = Section("DESCRIPTION");
  for (const char* word : {".B \\-\\-log", ".B verify-log"})
    EXPECT_NE(std::ranges::find(description, std::string(word)), description.end()) << word;
}

// dilute and blend are described with as many arguments as they take.
TEST(ManualPage, GivesDilutionAndBlendingTheirArguments) {
  const std::vector<std::string> description = Section("DESCRIPTION");
  for (const CatalogueEntry& entry : Catalogue()) {
    if (entry.family != Family::mixing) continue;
    const auto named = std::ranges::find(description, ".B " + std::string(entry.name));
    ASSERT_NE(named, description.end()) << entry.name;
    ASSERT_NE(named + 1, description.end()) << entry.name;
    // .I "V q1 q2"
    const std::string arguments = *(named + 1);
    ASSERT_TRUE(arguments.starts_with(".I \"")) << arguments;
    EXPECT_EQ(static_cast<std::size_t>(std::ranges::count(arguments, ' ')), entry.argumentCount)
        << arguments;
  }
}

}  // namespace
}  // namespace destimer::cli
