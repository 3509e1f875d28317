#pragma once

#include <functional>
#include <string>

#include "calc/coefficients.h"
#include "form/Arguments.h"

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
// The same, every calculation logged into `logPath` (TForm1::startLog) from before `started`.
int RunDestimer(const char* programName, const DensityCoefficients& set, const std::string& logPath,
                const std::function<void(TForm1&)>& started = {});
// The same with the pages' default set.
int RunDestimer(const char* programName, const std::function<void(TForm1&)>& started = {});

}  // namespace destimer
