// Why a rejected input was rejected: every calculation beyond the pages says it after the pages'
// message, naming the argument as the catalogue names it; the pages keep their message alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/catalogue.h"
#include "calc/on66u.h"

namespace destimer {
namespace {

std::string FailureMessage(const CatalogueEntry& entry, const std::vector<std::string_view>& texts,
                           const Settings& settings = {}) {
  PrepareAlcoholTable();
  std::string message;
  AppendFailureMessage(Evaluate(entry, texts, settings), message);
  return message;
}

const CatalogueEntry& Named(Family family, std::string_view name) {
  const CatalogueEntry* entry = FindEntry(family, name);
  EXPECT_NE(entry, nullptr) << name;
  return *entry;
}

TEST(Rejection, NamesTheArgumentAndItsDomain) {
  const std::string prefix(RejectionMessage);
  EXPECT_EQ(FailureMessage(Named(Family::mixing, "dilute"), {"100", "40", "96"}),
            prefix + ": q2 musí byť menšie ako q1 (96)");
  EXPECT_EQ(FailureMessage(Named(Family::mixing, "dilute"), {"100", "101", "96"}),
            prefix + ": q1 musí byť najviac 100 (101)");
  EXPECT_EQ(FailureMessage(Named(Family::mixing, "dilute"), {"100", "96", "0"}),
            prefix + ": q2 musí byť väčšie ako 0 (0)");
  EXPECT_EQ(FailureMessage(Named(Family::mixing, "blend"), {"1", "96", "1", "100,5"}),
            prefix + ": q2 musí byť od 0 do 100 (100.5)");
  EXPECT_EQ(FailureMessage(Named(Family::oimlTable, "VIIIb"), {"50", "1e3"}),
            prefix + ": t musí byť od -20 do 40 (1000)");
  EXPECT_EQ(FailureMessage(Named(Family::oimlTable, "IIIa"), {"-0.25"}),
            prefix + ": p musí byť od 0 do 100 (-0.25)");
  EXPECT_EQ(FailureMessage(Named(Family::oimlTable, "II"), {"50", "x"}),
            prefix + ": t musí byť číslo");
}

TEST(Rejection, OfAPageIsTheMessageAlone) {
  EXPECT_EQ(FailureMessage(PageCalculators()[0], {"0", "99"}), RejectionMessage);
  EXPECT_EQ(FailureMessage(PageCalculators()[0], {"x", "20"}), RejectionMessage);
}

TEST(Rejection, OfACalculationThatSucceededIsNothing) {
  EXPECT_EQ(FailureMessage(Named(Family::mixing, "dilute"), {"100", "96", "40"}), "");
}

// Every table and mixing entry, with every argument far out of range or no number: the reason
// starts with the name of one of its arguments. (The US gauging commands name the quantity in
// words; tests/cli/ttb_test.cpp checks each of their reasons whole.)
TEST(Rejection, OfEveryEntryBeyondThePagesNamesAnArgument) {
  for (const CatalogueEntry& entry : Catalogue()) {
    if (entry.family == Family::page || entry.family == Family::ttb) continue;
    for (std::string_view text : {"-1e6", "nula"}) {
      const std::vector<std::string_view> texts(entry.argumentCount, text);
      PrepareAlcoholTable();
      const Evaluation evaluation = Evaluate(entry, texts, {});
      ASSERT_NE(evaluation.outcome, Outcome::ok) << entry.name;
      bool named = false;
      for (const Argument& argument : entry.Arguments()) {
        named = named || evaluation.reason.starts_with(std::string(argument.name) + ' ');
      }
      EXPECT_TRUE(named) << entry.name << ": " << evaluation.reason;
    }
  }
}

}  // namespace
}  // namespace destimer
