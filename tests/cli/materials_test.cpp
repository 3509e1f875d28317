// Material names in place of the expansion coefficient: the same answers as the coefficient, the
// names written in any case, with or without diacritics, or cut to a start that names only one.
#include "cli/materials.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/commands.h"

namespace destimer::cli {
namespace {

// Runs the words in this process through RunWords with default Choices and returns the status and
// text directly, with no child process.
Answer Answered(std::vector<std::string_view> words) { return RunWords(words, Choices{}); }

// One material typed by a user, and the coefficient text whose answers it must reproduce for the
// given command or page alias.
struct NameCase {
  const char* name;
  const char* command;
  const char* material;     // as a user types it
  const char* coefficient;  // the list's text for that material
};

// Makes gtest print a row as its name instead of the raw bytes of the struct.
void PrintTo(const NameCase& row, std::ostream* os) { *os << row.name; }

class MaterialName : public ::testing::TestWithParam<NameCase> {};

// Compares the material name with its coefficient at temperatures on both sides of the accepted
// ranges (pycnometer rejects 31), including the decimal comma "12,5". Only equality is checked, so
// a rejection must match a rejection, with the same text.
TEST_P(MaterialName, AnswersAsItsCoefficient) {
  const NameCase& row = GetParam();
  for (const char* temperature : {"-20", "0", "12,5", "20", "25", "30", "40", "41"}) {
    const Answer byName = Answered({row.command, row.material, temperature});
    const Answer byCoefficient = Answered({row.command, row.coefficient, temperature});
    EXPECT_EQ(byName.status, byCoefficient.status) << temperature;
    EXPECT_EQ(byName.text, byCoefficient.text) << temperature;
  }
}

// The coefficients as the window's lists give them.
const NameCase nameCases[] = {
    {"PycnometerOtherWithoutAccent", "pycnometer", "iny", "0.0"},
    {"PycnometerQuartz", "pycnometer", "Kremenné", "0.0000016"},
    {"PycnometerQuartzWithoutAccent", "pycnometer", "KREMENNE", "0.0000016"},
    {"PycnometerQuartzStart", "pycnometer", "kr", "0.0000016"},
    {"PycnometerSimax", "pycnometer", "Simax", "0.0000088"},
    {"PycnometerSimaxStart", "pycnometer", "sim", "0.0000088"},
    {"PycnometerSial", "pycnometer", "sial", "0.000013"},
    {"PycnometerNeutral", "pycnometer", "N", "0.000017"},
    {"PycnometerKsWholeNameWinsOverKremenne", "pycnometer", "ks", "0.000024"},
    {"PycnometerUnihost", "pycnometer", "Unihost", "0.000027"},
    {"PageAliasOfPycnometer", "1A-4", "simax", "0.0000088"},
    {"MeasureOther", "measure", "Iný", "0.0"},
    {"MeasureSteel", "measure", "Oceľ", "0.000036"},
    {"MeasureSteelWithoutAccent", "measure", "ocel", "0.000036"},
    {"MeasureStainless", "measure", "nerez", "0.000048"},
    {"MeasureStainlessUpperCase", "measure", "NEREZ", "0.000048"},
    {"MeasureBritannia", "measure", "britanium", "0.000061"},
    {"MeasureBritanniaStart", "measure", "B", "0.000061"},
    {"PageAliasOfMeasure", "2-3", "Nerez", "0.000048"},
    // A name typed with an accent on its first letter: the first byte is no ASCII letter.
    {"MeasureSteelStartingWithAnAccent", "measure", "Óceľ", "0.000036"},
    {"PycnometerOtherAllInAccentedCapitals", "pycnometer", "ÍNÝ", "0.0"},
};
// Each instance is named by its row's name, so the names must be unique valid identifiers.
INSTANTIATE_TEST_SUITE_P(Lists, MaterialName, ::testing::ValuesIn(nameCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Walks every list in the catalogue: each name must answer with ok at 25 and give the same text as
// its coefficient. Counting the lists catches a list that disappears.
TEST(MaterialName, EveryNameOfEveryListAnswersAsItsCoefficient) {
  std::size_t lists = 0;
  for (const CatalogueEntry& entry : Catalogue()) {
    for (const Argument& list : entry.Arguments()) {
      if (list.materialNames.empty()) continue;
      ++lists;
      for (std::size_t i = 0; i < list.materialNames.size(); ++i) {
        const Answer byName = Answered({entry.name, list.materialNames[i], "25"});
        const Answer byCoefficient = Answered({entry.name, list.materialCoefficients[i], "25"});
        EXPECT_EQ(byName.status, Status::ok) << list.materialNames[i];
        EXPECT_EQ(byName.text, byCoefficient.text) << list.materialNames[i];
      }
    }
  }
  // Exactly two lists carry material names.
  EXPECT_EQ(lists, 2u) << "pycnometer and measure";
}

// The words of one run and the exact status and text expected from it.
struct OutcomeCase {
  const char* name;
  std::vector<std::string_view> words;
  Status status;
  std::string text;
};

void PrintTo(const OutcomeCase& row, std::ostream* os) { *os << row.name; }

class NamedOutcome : public ::testing::TestWithParam<OutcomeCase> {};

// Checks both status and text exactly, so a usage error's wording is pinned as well as a
// rejection's.
TEST_P(NamedOutcome, IsExactly) {
  const Answer outcome = Answered(GetParam().words);
  EXPECT_EQ(outcome.status, GetParam().status);
  EXPECT_EQ(outcome.text, GetParam().text);
}

// Fb worked by hand: 1 - (25 - 20) * 0.0000088 = 0.999956 and (30 - 20) * 0.000048 + 1 = 1.00048.
const OutcomeCase outcomeCases[] = {
    {"PycnometerSimaxAt25", {"pycnometer", "Simax", "25"}, Status::ok, "0.9999560"},
    {"MeasureStainlessAt30", {"measure", "nerez", "30"}, Status::ok, "1.000480"},
    {"AmbiguousStartIsAUsageError",
     {"pycnometer", "si", "25"},
     Status::usage,
     "'si' names more than one material: Simax, Sial"},
    {"AmbiguousStartWithAccents",
     {"pycnometer", "K", "25"},
     Status::usage,
     "'K' names more than one material: Kremenné, KS"},
    {"UnknownNameIsRejectedLikeAnyText",
     {"measure", "sklo", "20"},
     Status::rejected,
     std::string(RejectionMessage)},
    {"NameIsNoTemperature",
     {"measure", "20", "nerez"},
     Status::rejected,
     std::string(RejectionMessage)},
    {"OtherCommandsTakeNoNames",
     {"density", "simax", "20"},
     Status::rejected,
     std::string(RejectionMessage)},
    {"NameStillOutOfRangeTemperature",
     {"pycnometer", "simax", "31"},
     Status::rejected,
     std::string(RejectionMessage)},
    // A material where the temperature belongs is no temperature, even when the coefficient
    // before it is a good one.
    {"NameInTheTemperaturesPlace",
     {"measure", "0.000036", "nerez"},
     Status::rejected,
     std::string(RejectionMessage)},
    {"AmbiguousStartInTheTemperaturesPlace",
     {"pycnometer", "0.0000088", "si"},
     Status::rejected,
     std::string(RejectionMessage)},
    {"CountIsCheckedFirst",
     {"measure", "n"},
     Status::usage,
     "measure takes 2 arguments: coefficient[1/°C] temperature[°C]"},
};
// The names come from the rows. For example, 'si' fails as ambiguous because both Simax and Sial
// start with it, while 'ks' among the name cases is KS's whole name and wins over Kremenné.
INSTANTIATE_TEST_SUITE_P(Names, NamedOutcome, ::testing::ValuesIn(outcomeCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace destimer::cli
