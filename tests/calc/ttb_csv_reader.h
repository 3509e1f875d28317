// The data set's CSV files read by the tests themselves, independently of the generator that
// compiles them into the program: the expected values of the US gauging tests come from these
// texts.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace destimer::test {

inline std::string ReadDataFile(const std::string& name) {
  std::ifstream in(std::string(DESTIMER_SOURCE_DIR) + "/data/ttb/" + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The cells of one line; a cell in double quotes may hold commas, "" in it is a quote.
inline std::vector<std::string> CsvCells(const std::string& line) {
  std::vector<std::string> cells(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
      cells.back() += '"';
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      cells.emplace_back();
    } else {
      cells.back() += c;
    }
  }
  return cells;
}

// Every line of a data file as cells, the header line first.
inline std::vector<std::vector<std::string>> ReadCsv(const std::string& name) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream in(ReadDataFile(name));
  for (std::string line; std::getline(in, line);) rows.push_back(CsvCells(line));
  return rows;
}

// A decimal text as an integer of `decimals` decimals, read digit by digit: "189.1" is 189100
// for 3. The text must not have more decimals.
inline long long Units(const std::string& text, int decimals) {
  long long value = 0;
  int after = -1;
  bool negative = false;
  for (char c : text) {
    if (c == '-') {
      negative = true;
    } else if (c == '.') {
      after = 0;
    } else {
      value = value * 10 + (c - '0');
      if (after >= 0) ++after;
    }
  }
  for (int i = after < 0 ? 0 : after; i < decimals; ++i) value *= 10;
  return negative ? -value : value;
}

}  // namespace destimer::test
