/*
 * Finds a coefficient set by its exact name, checking the legacy set before the official one.
 */
#include "calc/coefficients.h"

namespace destimer {

const DensityCoefficients* CoefficientsNamed(std::string_view name) {
  for (const DensityCoefficients* set : {&LegacyCoefficients, &OfficialCoefficients}) {
    if (name == set->name) return set;
  }
  // Any other name, including a differently cased one, gets null.
  return nullptr;
}

}  // namespace destimer
