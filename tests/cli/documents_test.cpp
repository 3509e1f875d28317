// The README and the man page list the commands of the catalogue, in its order, with the arguments
// in the order the program takes them.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cli/commands.h"

namespace destimer::cli {
namespace {

std::string ReadSourceFile(const std::string& path) {
  std::ifstream in(std::string(DESTIMER_SOURCE_DIR) + "/" + path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> Matches(const std::string& text, const std::regex& pattern) {
  std::vector<std::string> found;
  for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it)
    found.push_back(it->size() > 2 ? (*it)[1].str() + " (" + (*it)[2].str() + ")" : (*it)[1].str());
  return found;
}

std::vector<std::string> CatalogueLines() {
  std::vector<std::string> lines;
  for (const CatalogueEntry& command : PageCalculators()) {
    lines.push_back(std::string(command.pageAlias) +
                    std::string(6 - command.pageAlias.size(), ' ') + CommandSynopsis(command));
  }
  return lines;
}

TEST(Documents, ReadmeListsEveryCommandAsHelpDoes) {
  const std::string readme = ReadSourceFile("README.md");
  ASSERT_FALSE(readme.empty());
  EXPECT_EQ(Matches(readme, std::regex(R"re((?:^|\n)((?:1A|1B|2)-\d +[a-z-]+ [^\n]*))re")),
            CatalogueLines());
}

// The commands of dilution, blending and their quantities, one line each, in the catalogue's order.
TEST(Documents, ReadmeListsEveryMixingCommandAsHelpDoes) {
  const std::string readme = ReadSourceFile("README.md");
  ASSERT_FALSE(readme.empty());
  std::vector<std::string> expected;
  std::string names;
  for (const CatalogueEntry& command : Catalogue()) {
    if (command.family != Family::mixing) continue;
    expected.push_back(CommandSynopsis(command));
    if (!names.empty()) names += '|';
    names += command.name;
  }
  // A line that starts with a command's name and goes on with an argument and its unit.
  const std::regex line("\n((?:" + names + ") [a-z0-9-]+\\[[^\n]*)");
  EXPECT_EQ(Matches(readme, line), expected);
}

TEST(Documents, ManPageListsEveryCommandWithItsAlias) {
  const std::string manual = ReadSourceFile("packaging/destimer-calc.1.in");
  ASSERT_FALSE(manual.empty());
  std::vector<std::string> expected;
  for (const CatalogueEntry& command : PageCalculators())
    expected.push_back(std::string(command.name) + " (" + std::string(command.pageAlias) + ")");
  EXPECT_EQ(Matches(manual, std::regex(R"re(\n\.BR ([a-z-]+) " \(((?:1A|1B|2)-\d)\)")re")),
            expected);
  // The one command whose order differs from the calculator's: the page's order is the rule.
  EXPECT_NE(manual.find(".BR ethanol-from-volume \" (2-2)\"\nvolume dm3, volume concentration %, "
                        "temperature \\(deC, Fb"),
            std::string::npos);
}

// The zip's README.txt is all a Windows user reads before running the exe: each of its two
// languages names every command the exe has, the words beside the catalogue's included.
TEST(Documents, WindowsReadmeNamesEveryCommandInBothLanguages) {
  const std::string readme = ReadSourceFile("packaging/windows/README.txt");
  const std::size_t english = readme.find("\r\nENGLISH\r\n");
  ASSERT_NE(english, std::string::npos);
  std::vector<std::string> names = {"batch", "table", "oiml", "oiml-table", "ttb-table"};
  for (const CatalogueEntry& command : Catalogue())
    if (command.family != Family::oimlTable) names.emplace_back(command.name);
  const std::pair<std::string, std::string> parts[] = {{"Slovak", readme.substr(0, english)},
                                                       {"English", readme.substr(english)}};
  for (const auto& [language, part] : parts) {
    for (const std::string& name : names) {
      // A whole word: "blend" inside "blend-target" does not count.
      const std::regex word("(^|[ (])" + name + "[ ,;.)\r]");
      EXPECT_TRUE(std::regex_search(part, word)) << name << " in the " << language << " part";
    }
  }
}

}  // namespace
}  // namespace destimer::cli
