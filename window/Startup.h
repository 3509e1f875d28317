#pragma once

#include <functional>

namespace destimer {

class TForm1;

// The program from start to end: the application object, Form1 shown centred, the event loop.
// Returns the exit status: 0 when the window is closed, 1 after "Ukončiť".
//
// Only `programName` reaches Qt, so no command-line argument can change what the program does.
// `started` runs once the window is shown, just before the event loop; main passes nothing, and
// the tests use it to act on the running window from inside the loop.
int RunDestimer(const char* programName, const std::function<void(TForm1&)>& started = {});

}  // namespace destimer
