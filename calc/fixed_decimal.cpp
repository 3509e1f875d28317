/*
 * Holds decimals as int64 integers scaled by a power of ten, and turns them into text or rounds
 * away digits. PowerOfTen supplies the scale for the other functions, and TrimmedDecimalText
 * shortens what DecimalText writes.
 */
#include "calc/fixed_decimal.h"

#include <cmath>
#include <cstdlib>

namespace destimer {

// Repeated multiplication; an exponent of zero or below gives 1.
std::int64_t PowerOfTen(int exponent) {
  std::int64_t power = 1;
  for (int i = 0; i < exponent; ++i) power *= 10;
  return power;
}

std::string DecimalText(std::int64_t scaled, int decimals) {
  const bool negative = scaled < 0;
  std::string digits = std::to_string(negative ? -scaled : scaled);
  if (decimals > 0) {
    // Pads with zeros so that one digit precedes the point: 5 with 2 decimals becomes "005", then
    // "0.05".
    if (digits.size() <= static_cast<std::size_t>(decimals))
      digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
    digits.insert(digits.size() - static_cast<std::size_t>(decimals), 1, '.');
  }
  return negative ? '-' + digits : digits;
}

std::string TrimmedDecimalText(std::int64_t scaled, int decimals, int minimumDecimals) {
  std::string text = DecimalText(scaled, decimals);
  const std::size_t point = text.find('.');
  if (point == std::string::npos) return text;
  std::size_t keep = text.size();
  // Stops at minimumDecimals: "1.0040" with minimum 3 loses one zero, giving "1.004".
  while (keep > point + 1 + static_cast<std::size_t>(minimumDecimals) && text[keep - 1] == '0')
    --keep;
  if (keep == point + 1) --keep;  // no decimals left: no point either
  text.resize(keep);
  return text;
}

std::int64_t RoundHalfUp(std::int64_t scaled, int dropped) {
  const std::int64_t unit = PowerOfTen(dropped);
  const std::int64_t magnitude = scaled < 0 ? -scaled : scaled;
  // Half a unit added to the magnitude, then truncated: 125 with one dropped gives (125 + 5) / 10
  // = 13, and -125 gives -13.
  const std::int64_t rounded = (magnitude + unit / 2) / unit;
  return scaled < 0 ? -rounded : rounded;
}

// Integer division truncates towards zero: -19 with one dropped gives -1.
std::int64_t Truncated(std::int64_t scaled, int dropped) { return scaled / PowerOfTen(dropped); }

std::optional<std::int64_t> ScaledDecimal(double value, int decimals) {
  if (!std::isfinite(value) || std::fabs(value) > 1e9) return std::nullopt;
  // Multiplied in extended precision: 192.85 times 100 lies within a tiny fraction of 19285.
  const long double scaled = static_cast<long double>(value) * PowerOfTen(decimals);
  const long double nearest = std::nearbyint(scaled);
  // A typed further decimal moves the scaled value by at least 0.1 from a whole number; the
  // double's own error is below 10^-4 of a unit for every value accepted here.
  if (std::fabs(scaled - nearest) > 1e-4L) return std::nullopt;
  return static_cast<std::int64_t>(nearest);
}

}  // namespace destimer
