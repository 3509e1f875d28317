// The window program's command line: which arguments print a text instead of opening the window.
#include "form/Arguments.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "calc/version.h"

namespace destimer {
namespace {

// One table row: the test's name, the words handed to TextInsteadOfWindow, and the start its text
// must have, or null when the window must open.
struct Asked {
  const char* name;
  std::vector<std::string> arguments;
  const char* starts;  // the start of the text printed instead; null: the window opens
};

// Lets gtest print a parameter by its case name alone rather than as raw bytes.
void PrintTo(const Asked& asked, std::ostream* os) { *os << asked.name; }

class WindowArguments : public testing::TestWithParam<Asked> {};

TEST_P(WindowArguments, DecideBetweenATextAndTheWindow) {
  // The arguments are copied so that data() yields the non-const char* the parser takes; texts
  // must stay unchanged while pointers holds its buffers.
  std::vector<std::string> texts = GetParam().arguments;
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  const std::optional<std::string> text = TextInsteadOfWindow(pointers);
  if (GetParam().starts == nullptr) {
    EXPECT_FALSE(text.has_value());
  } else {
    ASSERT_TRUE(text.has_value());
    // rfind with position 0 can only match at the start, so this is a prefix check; the whole text
    // is printed on failure.
    EXPECT_EQ(text->rfind(GetParam().starts, 0), 0u) << *text;
  }
}

// Both strings are defined above the instantiation, so they are built before the table takes their
// c_str() pointers, which then stay valid for the whole run.
const std::string Usage = "usage: destimer [--coefficients legacy|official]\n";
const std::string Version = "destimer " DESTIMER_VERSION "\n";

// In "ValueOfTheSetIsNoOption" the word after --coefficients is taken as its value, so "--help"
// there prints nothing; in "FirstOfThemDecides" the earlier of two text options wins.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowArguments,
    testing::Values(Asked{"Nothing", {}, nullptr},
                    Asked{"OfficialSet", {"--coefficients", "official"}, nullptr},
                    Asked{"Help", {"--help"}, Usage.c_str()},
                    Asked{"ShortHelp", {"-h"}, Usage.c_str()},
                    Asked{"HelpAfterASet", {"--coefficients=official", "--help"}, Usage.c_str()},
                    Asked{"Version", {"--version"}, Version.c_str()},
                    Asked{"FirstOfThemDecides", {"--version", "--help"}, Version.c_str()},
                    Asked{"ValueOfTheSetIsNoOption", {"--coefficients", "--help"}, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// Unlike the table, which checks only a prefix, this compares the whole version text, here parsed
// from a one-pointer span.
TEST(WindowArguments, VersionIsTheWholeText) {
  std::string word = "--version";
  char* pointer = word.data();
  EXPECT_EQ(TextInsteadOfWindow(std::span(&pointer, 1)), Version);
}

}  // namespace
}  // namespace destimer
