#pragma once

#include <functional>
#include <ostream>
#include <span>

#include "calc/coefficients.h"

namespace destimer {

class TForm1;

// The program from start to end: the application object, Form1 shown centred, the event loop.
// Returns the exit status: 0 when the window is closed, 1 after "Ukončiť".
//
// Only `programName` reaches Qt, so no command-line argument can change what the program does;
// the pages compute with `set`. `started` runs from inside the event loop once the window is shown
// with every component built (right after its first frame); main passes nothing, and the tests use
// it to act on the running window.
int RunDestimer(const char* programName, const DensityCoefficients& set,
                const std::function<void(TForm1&)>& started = {});
// The same with the pages' default set.
int RunDestimer(const char* programName, const std::function<void(TForm1&)>& started = {});

// The set the program's arguments (those after its name) ask for: "--coefficients official" or
// "--coefficients=official" the official set, "legacy" the legacy one, the last such request
// winning; the pages' default set when there is none. A request that names no set (an unknown
// name, or "--coefficients" as the last argument) chooses nothing and is reported on `errors`,
// one line each, so that a mistyped name does not pass for the default. Every other argument is
// ignored.
const DensityCoefficients& CoefficientsFromArguments(std::span<char* const> arguments,
                                                     std::ostream& errors);

}  // namespace destimer
