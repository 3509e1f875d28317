#include "calc/float_errors.h"

#include <cfenv>

namespace destimer {

FloatError RunCheckingFloatErrors(FloatCheckedWork work) {
  std::feclearexcept(FE_ALL_EXCEPT);
  work();
  const int raised = std::fetestexcept(FE_OVERFLOW | FE_DIVBYZERO | FE_INVALID);
  std::feclearexcept(FE_ALL_EXCEPT);
  if (raised & FE_OVERFLOW) return FloatError::overflow;
  if (raised & FE_DIVBYZERO) return FloatError::divisionByZero;
  if (raised & FE_INVALID) return FloatError::invalidOperation;
  return FloatError::none;
}

std::string_view FloatErrorMessage(FloatError error) {
  switch (error) {
    case FloatError::overflow: return "Floating point overflow";
    case FloatError::divisionByZero: return "Floating point division by zero";
    case FloatError::invalidOperation: return "Invalid floating point operation";
    case FloatError::none: break;
  }
  return {};
}

}  // namespace destimer
