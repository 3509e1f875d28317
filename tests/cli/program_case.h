// One run of destimer-calc as a named table row: its arguments and exactly what it must print and
// return. The tables of single commands share it.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "child_process.h"

namespace destimer::cli::test {

inline const std::string Rejected = "Chybne zadané vstupné údaje\n";
inline const std::string TryHelp = "Try 'destimer-calc --help'.\n";

struct Case {
  const char* name;
  std::vector<std::string> arguments;
  std::string out;
  std::string err;
  int status;
};

inline void PrintTo(const Case& row, std::ostream* os) { *os << row.name; }

// Runs the row's command and compares standard output, standard error and the exit status.
inline void ExpectExactRun(const Case& row) {
  const ProgramRun run = RunCalc(row.arguments);
  EXPECT_EQ(run.out, row.out);
  EXPECT_EQ(run.err, row.err);
  EXPECT_EQ(run.status, row.status);
}

// The lines of a program's output, without their line ends.
inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The cells of a ';'-separated line; a line that ends in ';' ends in an empty cell.
inline std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  std::istringstream in(line);
  for (std::string cell; std::getline(in, cell, ';');) cells.push_back(cell);
  if (!line.empty() && line.back() == ';') cells.emplace_back();
  return cells;
}

}  // namespace destimer::cli::test
