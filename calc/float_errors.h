// The floating-point errors of a calculation.
//
// The core never traps: an overflow, a division by zero or an invalid operation sets its standard
// exception flag and the calculation runs on with an infinity or a NaN. Whoever shows the results
// (the window, the command-line tool) runs each calculation through RunCheckingFloatErrors and
// discards every text of a calculation that raised an error, reporting the error instead.
#pragma once

#include <concepts>
#include <memory>
#include <string_view>
#include <type_traits>

namespace destimer {

enum class FloatError { none, overflow, divisionByZero, invalidOperation };

// The work to check: a reference to any callable, held without copying or allocating (as the
// proposed std::function_ref is); it must outlive the call, which a lambda written in place does.
class FloatCheckedWork {
 public:
  template <typename Work>
  requires std::invocable<Work&> &&(!std::same_as<std::remove_cvref_t<Work>, FloatCheckedWork>)
      FloatCheckedWork(Work&& work)  // NOLINT: converts implicitly, like std::function
      : object_(const_cast<void*>(static_cast<const void*>(std::addressof(work)))),
        call_([](void* object) { (*static_cast<std::remove_reference_t<Work>*>(object))(); }) {}

  void operator()() const { call_(object_); }

 private:
  void* object_;
  void (*call_)(void*);
};

// Clears the error flags (only when one is set), runs `work`, and names the first error it raised
// (overflow first when several are set). Underflow and inexact are never read and may stay set.
// Defined out of line and calling through a pointer: the compiler cannot move the work across the
// flag tests.
FloatError RunCheckingFloatErrors(FloatCheckedWork work);

// The report's words for an error, without the closing full stop ("Floating point overflow").
std::string_view FloatErrorMessage(FloatError error);

}  // namespace destimer
