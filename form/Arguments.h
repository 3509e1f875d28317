// The program's command line, read alike by every front end.
#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string>

#include "calc/coefficients.h"

namespace destimer {

// The set the program's arguments (those after its name) ask for: "--coefficients official" or
// "--coefficients=official" the official set, "legacy" the legacy one, the last such request
// winning; the pages' default set when there is none. A request that names no set (an unknown
// name, or "--coefficients" as the last argument) chooses nothing and is reported on `errors`,
// one line each, so that a mistyped name does not pass for the default. Every other argument is
// ignored.
const DensityCoefficients& CoefficientsFromArguments(std::span<char* const> arguments,
                                                     std::ostream& errors);

// The file of "--log FILE" or "--log=FILE", the last one winning; nothing when there is none. The
// value of "--coefficients" is never read as one.
std::optional<std::string> LogFromArguments(std::span<char* const> arguments);

// What the window program prints instead of opening its window, and then ends with status 0:
// the usage (its options) for "--help" or "-h", "destimer VERSION" for "--version", the first of
// them deciding; nothing, and the window opens, when the arguments hold neither. The values of
// "--coefficients" and "--log" are never read as one of them.
std::optional<std::string> TextInsteadOfWindow(std::span<char* const> arguments);

}  // namespace destimer
