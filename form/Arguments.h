// The program's command line, read alike by every front end.
#pragma once

#include <ostream>
#include <span>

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

}  // namespace destimer
