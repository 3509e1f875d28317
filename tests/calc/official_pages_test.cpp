// Pages 1B-1 and 1B-2 through the catalogue: with the official set they answer as Tables IXb and
// VIIIb do, over those tables' domain; with the legacy set as the pages always have.
//
// Expected texts: the 60-digit decimal model of tests/calc/oracle/official_pages.py (the
// formula at the reading itself, soda-lime glass), the examples printed in OIML R 22, and for the
// legacy set the pages' interpolation in the prepared table, whose 96.52 at 96 % and 17.5 °C
// lies 0.01 above the formula's 96.5146.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "calc/catalogue.h"
#include "calc/on66u.h"
#include "tests/calc/named_case.h"

namespace destimer {
namespace {

struct PageCase : testing_support::NamedCase {
  std::string_view page;
  const DensityCoefficients* set;
  std::string_view reading;
  std::string_view temperature;
  Outcome outcome;
  std::string_view text;
};

class OfficialPages : public testing::TestWithParam<PageCase> {
 protected:
  static void SetUpTestSuite() { PrepareAlcoholTable(); }
};

TEST_P(OfficialPages, AnswerAsTheirSetsRuleSays) {
  const PageCase& c = GetParam();
  Settings settings;
  settings.coefficients = c.set;
  const std::string_view texts[] = {c.reading, c.temperature};
  const Evaluation evaluation = Evaluate(*FindEntry(Family::page, c.page), texts, settings);
  EXPECT_EQ(evaluation.outcome, c.outcome);
  EXPECT_EQ(evaluation.texts[0], c.text);
}

const DensityCoefficients* const Official = &OfficialCoefficients;
const DensityCoefficients* const Legacy = &LegacyCoefficients;

INSTANTIATE_TEST_SUITE_P(
    Pages, OfficialPages,
    testing::Values(
        // 96.5146
        PageCase{"alcoholmeter_96_at_17_5", "1B-2", Official, "96", "17,5", Outcome::ok, "96.51"},
        PageCase{"alcoholmeter_96_at_17_5_legacy", "1B-2", Legacy, "96", "17,5", Outcome::ok,
                 "96.52"},
        // 46.5106
        PageCase{"alcoholmeter_45_55_at_17_5", "1B-2", Official, "45.55", "17.5", Outcome::ok,
                 "46.51"},
        // 54.2188, below the legacy page's 0 degrees C
        PageCase{"alcoholmeter_below_zero", "1B-2", Official, "40.9", "-15", Outcome::ok, "54.22"},
        PageCase{"alcoholmeter_below_zero_legacy", "1B-2", Legacy, "40.9", "-15",
                 Outcome::outOfRange, ""},
        // 8.4887 and 96.2719, above the legacy page's 30 degrees C
        PageCase{"alcoholmeter_at_35", "1B-2", Official, "12", "35", Outcome::ok, "8.49"},
        PageCase{"alcoholmeter_pure_at_40", "1B-2", Official, "100", "40", Outcome::ok, "96.27"},
        PageCase{"alcoholmeter_beyond_40", "1B-2", Official, "50", "40.5", Outcome::outOfRange, ""},
        // Water's mark, read at -20 degrees C, is denser than water there: no mixture.
        PageCase{"alcoholmeter_water_at_minus_20", "1B-2", Official, "0", "-20",
                 Outcome::outOfRange, ""},
        PageCase{"alcoholmeter_not_a_number", "1B-2", Official, "9x", "20", Outcome::notANumber,
                 ""},
        // 70.53, printed in OIML R 22 (IXb at 900 kg/m3 and 0 degrees C)
        PageCase{"hydrometer_900_at_0", "1B-1", Official, "900", "0", Outcome::ok, "70.53"},
        // 96.3991 and 2.2485: between the legacy page's two reading ranges, and above 30 °C
        PageCase{"hydrometer_810_at_15", "1B-1", Official, "810", "15", Outcome::ok, "96.40"},
        PageCase{"hydrometer_990_at_38", "1B-1", Official, "990", "38", Outcome::ok, "2.25"},
        PageCase{"hydrometer_beyond_water", "1B-1", Official, "1000", "20", Outcome::outOfRange,
                 ""},
        PageCase{"hydrometer_beyond_ethanol", "1B-1", Official, "760", "20", Outcome::outOfRange,
                 ""}),
    testing_support::CaseName());

// Over the whole default grid of VIIIb and IXb, and halfway between its points, each page with
// the official set prints what its table prints, and rejects where the table has no value.
TEST(OfficialPages, AgreeWithTheirTablesEverywhere) {
  PrepareAlcoholTable();
  Settings settings;
  settings.coefficients = &OfficialCoefficients;
  for (const auto& [page, table, first, last] :
       {std::tuple{"1B-2", "VIIIb", 0.0, 100.0}, std::tuple{"1B-1", "IXb", 770.0, 1000.0}}) {
    const CatalogueEntry& pageEntry = *FindEntry(Family::page, page);
    const CatalogueEntry& tableEntry = *FindEntry(Family::oimlTable, table);
    for (double reading = first; reading <= last; reading += 0.5) {
      for (double t = -20; t <= 40; t += 0.5) {
        const std::string readingText = std::to_string(reading);
        const std::string temperatureText = std::to_string(t);
        const std::string_view texts[] = {readingText, temperatureText};
        const Evaluation fromPage = Evaluate(pageEntry, texts, settings);
        const Evaluation fromTable = Evaluate(tableEntry, texts, settings);
        ASSERT_EQ(fromPage.outcome, fromTable.outcome) << page << ' ' << reading << ' ' << t;
        ASSERT_EQ(fromPage.texts[0], fromTable.texts[0]) << page << ' ' << reading << ' ' << t;
      }
    }
  }
}

}  // namespace
}  // namespace destimer
