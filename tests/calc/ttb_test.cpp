// The US gauging tables (calc/ttb.h) against models written here from the regulation's words and
// the data set's own CSV texts (tests/calc/ttb_csv_reader.h), not from the generated arrays.
#include "calc/ttb.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "calc/fixed_decimal.h"
#include "ttb_csv_reader.h"

namespace destimer {
namespace {

using test::ReadCsv;
using test::Units;

// A table read from its CSV: cells by the row's first cell and the column's header.
class CsvTable {
 public:
  explicit CsvTable(const std::string& file) {
    const std::vector<std::vector<std::string>> rows = ReadCsv(file);
    for (std::size_t c = 1; c < rows[0].size(); ++c) columns_[rows[0][c]] = c;
    for (std::size_t r = 1; r < rows.size(); ++r) rows_[rows[r][0]] = rows[r];
  }
  // The cell's text; empty for a blank cell or one the table does not have.
  std::string Text(const std::string& row, const std::string& column) const {
    const auto r = rows_.find(row);
    const auto c = columns_.find(column);
    if (r == rows_.end() || c == columns_.end() || c->second >= r->second.size()) return {};
    return r->second[c->second];
  }

 private:
  std::map<std::string, std::size_t> columns_;
  std::map<std::string, std::vector<std::string>> rows_;
};

std::string Fahrenheit(long long t) {
  return std::to_string(t) +
         "\xc2\xb0"
         "F";
}

// A cell as an integer of `decimals`, or nothing when blank.
std::optional<long long> Cell(const CsvTable& table, const std::string& row,
                              const std::string& column, int decimals) {
  const std::string text = table.Text(row, column);
  if (text.empty()) return std::nullopt;
  return Units(text, decimals);
}

// Half up, as §30.23 words it: drop the digits below the kept one if they are under five (in the
// first dropped place), add a unit at five or more.
long long KeepDigitsHalfUp(long long value, int dropped) {
  long long unit = 1;
  for (int i = 0; i < dropped; ++i) unit *= 10;
  const long long kept = value / unit;
  const long long firstDropped = (value % unit) * 10 / unit;
  return firstDropped >= 5 ? kept + 1 : kept;
}

// §30.23 on every cell of Table 1, with fractions of the reading and of the temperature that
// reach the next row and the next column (and none, at the last row and column): the value at
// the whole reading and temperature, plus the reading's share of the step to the next reading,
// plus the temperature's share of the step to the next temperature, each from that same value.
TEST(TtbTable1, FollowsTheStepsOf30_23FromEveryCell) {
  const CsvTable table("table1_true_percent_of_proof.csv");
  const long long readingFractions[] = {0, 5, 25, 50, 82, 95};  // hundredths
  const long long temperatureFractions[] = {0, 10, 15, 50, 90};
  int accepted = 0;
  int ties = 0;
  for (long long r = 0; r <= 207; ++r) {
    for (long long t = 0; t <= 101; ++t) {
      for (long long a : readingFractions) {
        for (long long b : temperatureFractions) {
          const auto base = Cell(table, std::to_string(r), Fahrenheit(t), 1);
          const auto nextReading = Cell(table, std::to_string(r + 1), Fahrenheit(t), 1);
          const auto nextTemperature = Cell(table, std::to_string(r), Fahrenheit(t + 1), 1);
          const bool expectOk = base && (a == 0 || nextReading) && (b == 0 || nextTemperature);
          ttb::TrueProof result;
          std::string reason;
          const bool ok = ttb::TrueProofFromReading(r * 100 + a, t * 100 + b, result, reason);
          ASSERT_EQ(ok, expectOk) << r << '.' << a << " at " << t << '.' << b << ": " << reason;
          if (!ok) {
            EXPECT_FALSE(reason.empty());
            continue;
          }
          ++accepted;
          // Thousandths: tenths of proof times hundredths of a degree.
          const long long exact = *base * 100 + (a == 0 ? 0 : (*nextReading - *base) * a) +
                                  (b == 0 ? 0 : (*nextTemperature - *base) * b);
          if (exact % 100 == 50) ++ties;
          ASSERT_EQ(result.interpolatedThousandths, exact) << r << '.' << a << " at " << t;
          ASSERT_EQ(result.trueProofTenths, KeepDigitsHalfUp(exact, 2)) << r << " at " << t;
        }
      }
    }
  }
  EXPECT_GT(accepted, 400'000);
  EXPECT_GT(ties, 1000);  // x.x5 exactly: rounded up, every one
}

// §30.67 on every tenth of proof and every whole temperature of Table 7.
TEST(TtbTable7, FollowsTheStepsOf30_67) {
  const CsvTable table("table7_volume_correction_factors.csv");
  // The factor of a proof row at a whole temperature, in ten-thousandths; odd: the higher even
  // temperature's factor plus half the difference between the two.
  auto rowFactor = [&](long long proof, long long t) -> std::optional<long long> {
    const std::string row = std::to_string(proof);
    if (t % 2 == 0) {
      const auto f = Cell(table, row, Fahrenheit(t), 3);
      if (!f) return std::nullopt;
      return *f * 10;
    }
    const auto lower = Cell(table, row, Fahrenheit(t - 1), 3);
    const auto higher = Cell(table, row, Fahrenheit(t + 1), 3);
    if (!lower || !higher) return std::nullopt;
    return *higher * 10 + (*lower - *higher) * 10 / 2;
  };
  int accepted = 0;
  for (long long tenths = 0; tenths <= 2000; ++tenths) {
    for (long long t = 18; t <= 100; ++t) {
      const long long lowerProof = tenths / 50 * 5;
      const long long degreesTenths = tenths - lowerProof * 10;
      const auto lower = rowFactor(lowerProof, t);
      const auto higher = degreesTenths == 0 ? lower : rowFactor(lowerProof + 5, t);
      std::int64_t factor = 0;
      std::string reason;
      const bool ok = ttb::VolumeCorrectionFactor(tenths, t, factor, reason);
      ASSERT_EQ(ok, lower && higher) << tenths << " at " << t << ": " << reason;
      if (!ok) continue;
      ++accepted;
      // (difference / 5) x degrees, in millionths: ten-thousandths x 100 / 5 x tenths / 10.
      const long long difference = *higher > *lower ? *higher - *lower : *lower - *higher;
      const long long share = difference * 100 / 5 * degreesTenths / 10;
      const long long expected = *lower * 100 + (t > 60 ? -share : share);
      ASSERT_EQ(factor, expected) << tenths << " at " << t;
    }
  }
  EXPECT_GT(accepted, 140'000);
}

// Every cell the data set corrected, as the program now holds it: in the table it prints and
// through the function that reads it.
TEST(TtbCorrections, EveryCorrectedCellHasItsCorrectedValue) {
  const std::vector<std::vector<std::string>> corrections = ReadCsv("corrections.csv");
  ASSERT_EQ(corrections.size(), 187u);
  for (std::size_t i = 1; i < corrections.size(); ++i) {
    const std::vector<std::string>& c = corrections[i];
    const int table = std::stoi(c[0]);
    const std::string& row = c[1];
    const std::string& column = c[2];
    const std::string& value = c[4];
    SCOPED_TRACE("Table " + c[0] + " " + row + " " + column + " = " + value);
    std::string reason;
    switch (table) {
      case 1: {
        ttb::TrueProof result;
        ASSERT_TRUE(ttb::TrueProofFromReading(std::stoll(row) * 100, std::stoll(column) * 100,
                                              result, reason));
        EXPECT_EQ(result.interpolatedThousandths, Units(value, 3));
        EXPECT_EQ(result.trueProofTenths, Units(value, 1));
        break;
      }
      case 2: {  // "90 proof, 134 lb"
        const long long proof = std::stoll(row);
        const std::string weight = row.substr(row.find(", ") + 2);
        const long long pounds = Units(weight.substr(0, weight.find(' ')), 2);
        ttb::Gallons result;
        const bool ok = column == "wine gallons"
                            ? ttb::WineGallonsByWeight(pounds, proof * 10, result, reason)
                            : ttb::ProofGallonsByWeight(pounds, proof * 10, result, reason);
        ASSERT_TRUE(ok) << reason;
        EXPECT_EQ(result.table, ttb::WeightTable::table2);
        EXPECT_EQ(result.tenths, Units(value, 1));
        break;
      }
      case 3:  // "2000 pounds"
        EXPECT_EQ(ttb::Table3ProofGallonsTenths(std::stoll(column) * 100, std::stoi(row)),
                  Units(value, 1));
        break;
      case 4: {
        ttb::PerPound result;
        ASSERT_TRUE(ttb::GallonsPerPound(Units(row, 1), result, reason));
        EXPECT_EQ(column == "wine gallons per pound" ? result.wineGallons : result.proofGallons,
                  Units(value, 5));
        break;
      }
      case 5: {
        ttb::PerGallon result;
        ASSERT_TRUE(ttb::PoundsPerGallon(std::stoll(row) * 10, result, reason));
        EXPECT_EQ(column == "pounds per wine gallon" ? result.perWineGallon : result.perProofGallon,
                  Units(value, 5));
        break;
      }
      case 7: {
        std::int64_t factor = 0;
        ASSERT_TRUE(
            ttb::VolumeCorrectionFactor(std::stoll(row) * 10, std::stoll(column), factor, reason));
        EXPECT_EQ(factor, Units(value, 6));
        break;
      }
      default:
        break;
    }
    // The printed table: the row's line holds the value in the column's place.
    const std::string csv = ttb::TableCsv(table);
    std::string key = row.substr(0, row.find(' '));
    if (table == 2) {
      const std::string weight = row.substr(row.find(", ") + 2);
      key += ',';
      key.append(weight, 0, weight.find(' '));
    }
    const std::size_t line = csv.find('\n' + key + ',');
    ASSERT_NE(line, std::string::npos);
    const std::vector<std::string> header = test::CsvCells(csv.substr(0, csv.find('\n')));
    const std::vector<std::string> cells =
        test::CsvCells(csv.substr(line + 1, csv.find('\n', line + 1) - line - 1));
    std::size_t index = 0;
    while (index < header.size() && header[index] != column &&
           header[index] != column +
                                "\xc2\xb0"
                                "F")
      ++index;
    ASSERT_LT(index, cells.size()) << column;
    EXPECT_EQ(cells[index], value);
  }
}

// Table 3 read with the decimal point moved (§30.63), for every proof, every hundreds column and
// every place: a part is rounded half up to a tenth on its own, ties (x.x5) up.
TEST(TtbTable3, EveryPartOfASplitRoundsHalfUp) {
  const CsvTable table("table3_proof_gallons_by_weight.csv");
  int ties = 0;
  for (int proof = 1; proof <= 200; ++proof) {
    for (int digit = 1; digit <= 9; ++digit) {
      const long long column =
          *Cell(table, std::to_string(proof), std::to_string(digit * 100) + " pounds", 1);
      long long pounds = digit * 10'000;  // hundredths: digit x 100 lb
      for (int places = 0; places <= 4; ++places, pounds /= 10) {
        long long unit = 1;
        for (int i = 0; i < places; ++i) unit *= 10;
        if (places > 0 && column % unit == unit / 2) ++ties;
        EXPECT_EQ(ttb::Table3ProofGallonsTenths(pounds, proof), KeepDigitsHalfUp(column, places))
            << digit << " x 10^" << 2 - places << " lb at " << proof;
      }
    }
  }
  EXPECT_GT(ties, 50);
}

// The §30.63 example: 60,378 lb of 190 proof as 60,000 + 300 + 70 + 8 lb, and 321 1/2 lb of 86
// proof as 300 + 20 + 1 + 1/2 lb; weights of 80,000 lb and more take the 70,000 column first.
TEST(TtbTable3, SplitsAWeightIntoItsColumns) {
  const CsvTable table("table3_proof_gallons_by_weight.csv");
  auto column = [&](int proof, int pounds) {
    return *Cell(table, std::to_string(proof), std::to_string(pounds) + " pounds", 1);
  };
  // 70 lb: the 700-lb value / 10; 8 lb: the 800-lb value / 100; 1/2 lb: the 500-lb value / 1000.
  EXPECT_EQ(ttb::Table3ProofGallonsTenths(6'037'800, 190),
            column(190, 60000) + column(190, 300) + KeepDigitsHalfUp(column(190, 700), 1) +
                KeepDigitsHalfUp(column(190, 800), 2));
  EXPECT_EQ(ttb::Table3ProofGallonsTenths(32'150, 86),
            column(86, 300) + KeepDigitsHalfUp(column(86, 200), 1) +
                KeepDigitsHalfUp(column(86, 100), 2) + KeepDigitsHalfUp(column(86, 500), 3));
  EXPECT_EQ(ttb::Table3ProofGallonsTenths(8'100'000, 190),
            column(190, 70000) + column(190, 10000) + column(190, 1000));
  EXPECT_EQ(ttb::Table3ProofGallonsTenths(15'000'000, 100),
            2 * column(100, 70000) + column(100, 10000));
  // Hundredths of a pound: the hundreds' column with the point moved four places.
  EXPECT_EQ(ttb::Table3ProofGallonsTenths(5, 200), KeepDigitsHalfUp(column(200, 500), 4));
}

// Table 4 times a weight, for proofs with a tenth (Tables 2 and 3 have whole proofs only): half up
// to a tenth, every exact tie up.
TEST(TtbTable4, ProductsRoundHalfUp) {
  const std::vector<std::vector<std::string>> rows = ReadCsv("table4_gallons_per_pound.csv");
  int ties = 0;
  for (std::size_t r = 1; r < rows.size(); ++r) {
    const long long proof = Units(rows[r][0], 1);
    if (proof % 10 == 0) continue;
    const long long wine = Units(rows[r][1], 5);
    const long long proofGallons = Units(rows[r][2], 5);
    for (long long halfPounds = 1; halfPounds <= 1000; ++halfPounds) {
      const long long pounds = halfPounds * 50;  // hundredths
      std::string reason;
      ttb::Gallons byWine, byProof;
      ASSERT_TRUE(ttb::WineGallonsByWeight(pounds, proof, byWine, reason));
      ASSERT_TRUE(ttb::ProofGallonsByWeight(pounds, proof, byProof, reason));
      ASSERT_EQ(byWine.table, ttb::WeightTable::table4);
      ASSERT_EQ(byProof.table, ttb::WeightTable::table4);
      if (pounds * wine % 1'000'000 == 500'000) ++ties;
      if (pounds * proofGallons % 1'000'000 == 500'000) ++ties;
      ASSERT_EQ(byWine.tenths, KeepDigitsHalfUp(pounds * wine, 6));
      ASSERT_EQ(byProof.tenths, KeepDigitsHalfUp(pounds * proofGallons, 6));
    }
  }
  EXPECT_GT(ties, 100);
}

// The exact decimals the rules work in: typed numbers read back to their decimals, texts with their
// places, half up and cut.
TEST(FixedDecimal, ReadsWritesAndRounds) {
  EXPECT_EQ(ScaledDecimal(192.85, 2), 19285);
  EXPECT_EQ(ScaledDecimal(-0.03, 2), -3);
  EXPECT_EQ(ScaledDecimal(9999999.99, 2), 999999999);
  EXPECT_EQ(ScaledDecimal(192.855, 2), std::nullopt);
  EXPECT_EQ(ScaledDecimal(60.5, 0), std::nullopt);
  EXPECT_EQ(ScaledDecimal(2e9, 0), std::nullopt);
  EXPECT_EQ(DecimalText(-50, 2), "-0.50");
  EXPECT_EQ(DecimalText(5, 3), "0.005");
  EXPECT_EQ(DecimalText(1899, 1), "189.9");
  EXPECT_EQ(TrimmedDecimalText(1'004'000, 6, 3), "1.004");
  EXPECT_EQ(TrimmedDecimalText(1'005'500, 6, 3), "1.0055");
  EXPECT_EQ(TrimmedDecimalText(1'000'000, 6, 3), "1.000");
  EXPECT_EQ(TrimmedDecimalText(1475, 1, 0), "147.5");
  EXPECT_EQ(TrimmedDecimalText(1470, 1, 0), "147");
  EXPECT_EQ(RoundHalfUp(189972, 2), 1900);
  EXPECT_EQ(RoundHalfUp(189950, 2), 1900);
  EXPECT_EQ(RoundHalfUp(189949, 2), 1899);
  EXPECT_EQ(RoundHalfUp(-150, 2), -2);
  EXPECT_EQ(Truncated(101595, 3), 101);
}

}  // namespace
}  // namespace destimer
