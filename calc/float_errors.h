// The floating-point errors of a calculation.
//
// The core never traps: an overflow, a division by zero or an invalid operation sets its standard
// exception flag and the calculation runs on with an infinity or a NaN. Whoever shows the results
// (the window, the command-line tool) runs each calculation through RunCheckingFloatErrors and
// discards every text of a calculation that raised an error, reporting the error instead.
#pragma once

#include <functional>
#include <string_view>

namespace destimer {

enum class FloatError { none, overflow, divisionByZero, invalidOperation };

// Clears the exception flags, runs `work`, and names the first error it raised (overflow first when
// several are set). Defined out of line: the compiler cannot move the work across the flag tests.
FloatError RunCheckingFloatErrors(const std::function<void()>& work);

// The report's words for an error, without the closing full stop ("Floating point overflow").
std::string_view FloatErrorMessage(FloatError error);

}  // namespace destimer
