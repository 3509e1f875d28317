// The Python module's work without Python: one catalogue entry over many sets of arguments, the
// way destimer-calc answers each of them, so that the module can run it with the interpreter's lock
// released.
//
// A number is given to the calculation as the shortest text that reads back to it (std::to_chars),
// so 40.1 is the text "40.1" and the result is, digit for digit, what `destimer-calc` prints for
// that text; a text is given as it is (a decimal comma, a material's name).
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/catalogue.h"
#include "cli/commands.h"

namespace destimer::python {

// One argument over the calls: one text for all of them, or a number or a text for each.
struct Column {
  std::string fixed;                // used when both lists are empty
  std::span<const double> numbers;  // one for each call
  std::vector<std::string> texts;   // one for each call
};

// What the calls gave: for each call and result its text (back to back, `ends` marking where each
// stops, call by call) and its value (the number the text reads as; NaN for "-"), or the first
// failure: its call, status and the message destimer-calc writes.
struct Outcomes {
  std::string texts;
  std::vector<std::size_t> ends;            // calls × results
  std::vector<std::vector<double>> values;  // per result, one for each call
  cli::Status status = cli::Status::ok;
  std::size_t failedCall = 0;
  std::string message;

  std::string_view Text(std::size_t call, std::size_t result, std::size_t resultCount) const;
};

// Runs `entry` `calls` times, argument i of call k from columns[i]; stops at the first failure.
// Sets the x87 unit to extended precision first, as destimer-calc's main() does, on the calling
// thread: Python's threads are the operating system's, and another extension may have changed it.
Outcomes Calculate(const CatalogueEntry& entry, std::span<const Column> columns, std::size_t calls,
                   const Settings& settings);

// The shortest text that reads back to `value`: "40", "0.1", "1e-05", "-0", "nan".
std::string NumberText(double value);

}  // namespace destimer::python
