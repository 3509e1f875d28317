// Build-time generator of the US gauging tables: reads the seven CSV files of data/ttb/ and writes
// a C++ source file defining the arrays of calc/ttb_tables.h. It checks every axis against the
// layout the program assumes and every cell against its column's decimals (the text written back
// from the integer must be the cell's text), and fails the build on any difference, so that
// `ttb-table N` prints each file back byte for byte.
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/fixed_decimal.h"
#include "calc/ttb_tables.h"

namespace {

using destimer::DecimalText;
namespace ttb = destimer::ttb;

struct Csv {
  std::string name;
  std::string header;
  std::vector<std::vector<std::string>> rows;
};

[[noreturn]] void Fail(const Csv& csv, const std::string& message) {
  throw std::runtime_error(csv.name + ": " + message);
}

Csv Read(const std::string& folder, const std::string& name) {
  std::ifstream in(folder + "/" + name, std::ios::binary);
  if (!in) throw std::runtime_error(name + ": cannot open");
  Csv csv{name, {}, {}};
  std::string line;
  if (!std::getline(in, csv.header)) Fail(csv, "empty");
  while (std::getline(in, line)) {
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream fields(line);
    while (std::getline(fields, cell, ',')) cells.push_back(cell);
    if (!line.empty() && line.back() == ',') cells.emplace_back();
    csv.rows.push_back(cells);
  }
  return csv;
}

// A cell's integer at `decimals`: the text must be exactly what DecimalText writes back.
std::int64_t Cell(const Csv& csv, const std::string& text, int decimals) {
  std::int64_t scaled = 0;
  bool negative = false;
  int fraction = -1;  // digits after the point, -1 before it
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '-' && i == 0) {
      negative = true;
    } else if (c == '.' && fraction < 0) {
      fraction = 0;
    } else if (c >= '0' && c <= '9') {
      scaled = scaled * 10 + (c - '0');
      if (fraction >= 0) ++fraction;
    } else {
      Fail(csv, "not a number: '" + text + "'");
    }
  }
  if (fraction < 0) fraction = 0;
  if (fraction > decimals) Fail(csv, "too many decimals: '" + text + "'");
  scaled *= destimer::PowerOfTen(decimals - fraction);
  if (negative) scaled = -scaled;
  if (DecimalText(scaled, decimals) != text) {
    Fail(csv, "not in the column's form: '" + text + "'");
  }
  return scaled;
}

void Expect(const Csv& csv, bool condition, const std::string& what) {
  if (!condition) Fail(csv, what);
}

void ExpectKey(const Csv& csv, const std::vector<std::string>& row, const std::string& key) {
  Expect(csv, !row.empty() && row[0] == key, "expected the row " + key);
}

// A row of `count` value cells after the key, each with `decimals` or blank where allowed.
std::string Values(const Csv& csv, const std::vector<std::string>& row, std::size_t count,
                   const std::function<int(std::size_t)>& decimals, bool blankAllowed) {
  Expect(csv, row.size() == count + 1, "a row of " + std::to_string(count + 1) + " cells");
  std::string out = "{";
  for (std::size_t i = 0; i < count; ++i) {
    const std::string& text = row[i + 1];
    if (text.empty()) Expect(csv, blankAllowed, "a blank cell in row " + row[0]);
    if (i > 0) out += ',';
    out += text.empty() ? "Blank" : std::to_string(Cell(csv, text, decimals(i)));
  }
  return out + "}";
}

std::string Table1(const Csv& csv) {
  std::string header = "reading";
  for (int t = 1; t <= ttb::Table1Temperatures; ++t)
    header += ',' + std::to_string(t) +
              "\xc2\xb0"
              "F";
  Expect(csv, csv.header == header, "the temperature columns 1..100 °F");
  Expect(csv, csv.rows.size() == ttb::Table1Readings, "207 readings");
  std::string out = "const std::int32_t Table1[Table1Readings][Table1Temperatures] = {\n";
  for (int r = 0; r < ttb::Table1Readings; ++r) {
    ExpectKey(csv, csv.rows[r], std::to_string(r));
    out += Values(
               csv, csv.rows[r], ttb::Table1Temperatures,
               [](std::size_t) { return ttb::Table1Decimals; }, true) +
           ",\n";
  }
  return out + "};\n";
}

std::string Table2(const Csv& csv) {
  std::string first = "const std::int32_t Table2FirstRow[] = {";
  std::string wine = "const std::uint16_t Table2WineGallons[] = {\n";
  std::string proof = "const std::uint16_t Table2ProofGallons[] = {\n";
  std::size_t row = 0;
  for (int p = ttb::Table2FirstProof; p <= ttb::Table2LastProof; ++p) {
    first += std::to_string(row) + ',';
    const std::size_t start = row;
    while (row < csv.rows.size() && csv.rows[row].size() == 4 &&
           csv.rows[row][0] == std::to_string(p)) {
      const std::vector<std::string>& cells = csv.rows[row];
      const std::int64_t halfPounds = ttb::Table2FirstHalfPounds + (row - start);
      const std::string pounds = DecimalText(halfPounds * 5, 1);
      Expect(csv, cells[1] == pounds || cells[1] + ".0" == pounds, "weight " + pounds);
      wine += std::to_string(Cell(csv, cells[2], ttb::Table2Decimals)) + ',';
      proof += std::to_string(Cell(csv, cells[3], ttb::Table2Decimals)) + ',';
      if (++row % 20 == 0) {
        wine += '\n';
        proof += '\n';
      }
    }
    Expect(csv, row > start, "rows of proof " + std::to_string(p));
  }
  Expect(csv, row == csv.rows.size(), "nothing after proof 200");
  first += std::to_string(row) + "};\n";
  return first + wine + "};\n" + proof + "};\n";
}

std::string Table3(const Csv& csv) {
  std::string header = "proof";
  for (std::int32_t pounds : ttb::Table3Pounds) header += ',' + std::to_string(pounds) + " pounds";
  Expect(csv, csv.header == header, "the weight columns");
  Expect(csv, csv.rows.size() == ttb::Table3Proofs, "200 proofs");
  std::string out = "const std::int32_t Table3[Table3Proofs][Table3Pounds.size()] = {\n";
  for (int p = 1; p <= ttb::Table3Proofs; ++p) {
    ExpectKey(csv, csv.rows[p - 1], std::to_string(p));
    out += Values(
               csv, csv.rows[p - 1], ttb::Table3Pounds.size(),
               [](std::size_t) { return ttb::Table3Decimals; }, false) +
           ",\n";
  }
  return out + "};\n";
}

std::string ByProof(const Csv& csv, const std::string& declaration, int rows, int keyDecimals,
                    int firstKey, std::size_t columns, const std::function<int(std::size_t)>& d,
                    bool blankAllowed) {
  Expect(csv, csv.rows.size() == static_cast<std::size_t>(rows), std::to_string(rows) + " rows");
  std::string out = declaration + " = {\n";
  for (int i = 0; i < rows; ++i) {
    ExpectKey(csv, csv.rows[i], DecimalText(firstKey + i, keyDecimals));
    out += Values(csv, csv.rows[i], columns, d, blankAllowed) + ",\n";
  }
  return out + "};\n";
}

std::string Table7(const Csv& csv) {
  std::string header = "proof";
  for (int t = 18; t <= 100; t += 2)
    header += ',' + std::to_string(t) +
              "\xc2\xb0"
              "F";
  Expect(csv, csv.header == header, "the temperature columns 18..100 °F");
  Expect(csv, csv.rows.size() == ttb::Table7Proofs, "41 proofs");
  std::string out = "const std::int32_t Table7[Table7Proofs][Table7Temperatures] = {\n";
  for (int i = 0; i < ttb::Table7Proofs; ++i) {
    ExpectKey(csv, csv.rows[i], std::to_string(5 * i));
    out += Values(
               csv, csv.rows[i], ttb::Table7Temperatures,
               [](std::size_t) { return ttb::Table7Decimals; }, true) +
           ",\n";
  }
  return out + "};\n";
}

// A header as a C++ literal: bytes outside printable ASCII as octal escapes.
std::string Literal(const std::string& text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') {
      out += static_cast<char>(c);
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\%03o", c);
      out += escape;
    }
  }
  return out + '"';
}

std::string Generate(const std::string& folder) {
  const char* names[ttb::TableCount] = {
      "table1_true_percent_of_proof.csv",    "table2_wine_and_proof_gallons_by_weight.csv",
      "table3_proof_gallons_by_weight.csv",  "table4_gallons_per_pound.csv",
      "table5_pounds_per_gallon.csv",        "table6_alcohol_water_specific_gravity.csv",
      "table7_volume_correction_factors.csv"};
  std::vector<Csv> csv;
  for (const char* name : names) csv.push_back(Read(folder, name));
  std::string out =
      "// Generated from data/ttb/ when the program is built; do not edit.\n"
      "#include \"calc/ttb_tables.h\"\n\n"
      "namespace destimer::ttb {\n\n";
  out += Table1(csv[0]);
  out += Table2(csv[1]);
  out += Table3(csv[2]);
  out += ByProof(
      csv[3], "const std::int32_t Table4[Table4Proofs][2]", ttb::Table4Proofs,
      ttb::Table4ProofDecimals, 10, 2, [](std::size_t) { return ttb::Table4Decimals; }, false);
  out += ByProof(
      csv[4], "const std::int32_t Table5[Table5Proofs][2]", ttb::Table5Proofs, 0, 1, 2,
      [](std::size_t) { return ttb::Table5Decimals; }, true);
  out += ByProof(
      csv[5], "const std::int32_t Table6[Table6Proofs][4]", ttb::Table6Proofs, 0, 1, 4,
      [](std::size_t i) { return ttb::Table6Decimals[i]; }, false);
  out += Table7(csv[6]);
  out += "const std::array<std::string_view, TableCount> TableHeaders{\n";
  for (const Csv& table : csv) out += "    " + Literal(table.header) + ",\n";
  out += "};\n\n}  // namespace destimer::ttb\n";
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s DATA_FOLDER OUTPUT.cpp\n", argv[0]);
    return 2;
  }
  std::string out;
  try {
    out = Generate(argv[1]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
    return 1;
  }
  std::FILE* file = std::fopen(argv[2], "wb");
  if (!file || std::fwrite(out.data(), 1, out.size(), file) != out.size() || std::fclose(file)) {
    std::perror(argv[2]);
    return 1;
  }
  return 0;
}
