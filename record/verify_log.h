// The check of a log's chain (record/log_line.h): every line whole, valid JSON, with its members
// where the writer puts them, its hash that of its own text, and its "prev" the hash of the line
// before it.
#pragma once

#include <cstddef>
#include <istream>
#include <string>

namespace destimer::record {

struct Verdict {
  std::size_t lines = 0;   // the lines that hold, from the first
  std::size_t broken = 0;  // the first line that does not (1-based); 0 when all hold
  std::string problem;     // what is wrong with it, in English: "line 7 was changed ..."
};

// Reads `log` to its end or to the first line that breaks the chain.
Verdict VerifyLog(std::istream& log);

// Where `line` (without its newline) stops being a line of the log: nothing when it is one, or
// what is wrong ("not JSON at byte 12", "no \"prev\" and \"hash\" at its end").
std::string NotALogLine(std::string_view line);

}  // namespace destimer::record
