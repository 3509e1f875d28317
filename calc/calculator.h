// Internal helpers shared by the calculators (not part of the public interface).
#pragma once

#include <string>

namespace destimer::detail {

// A calculator whose input failed its bounds writes "-" into every result text and reports false.
template <typename... Texts>
bool Reject(Texts&... texts) {
  ((texts.assign(1, '-')), ...);  // assign(count, char): GCC 12 warns falsely on = "-"
  return false;
}

// Percent to fraction: 0.01 is held in extended precision wherever a percentage meets the formula.
inline constexpr long double PercentToFraction = 0.01L;

// The reference temperature of the density formula and of every calibration, degrees Celsius.
inline constexpr double ReferenceTemperature = 20.0;

// Cubic thermal expansion of the glass of hydrometers and alcoholmeters, per degree Celsius.
inline constexpr long double GlassExpansion = 25e-6L;

}  // namespace destimer::detail
