// Exact decimal numbers held as integers scaled by a power of ten, for the US gauging tables: their
// rules round a sum of table values "to the nearest tenth, a unit added at five or more", and a
// binary double would put some of those ties on the wrong side.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace destimer {

// 10^exponent, exponent 0..18.
std::int64_t PowerOfTen(int exponent);

// The text of scaled / 10^decimals with exactly `decimals` decimals ("-0.50" for -50, 2), the
// decimal point a '.'.
std::string DecimalText(std::int64_t scaled, int decimals);

// Like DecimalText, without trailing zeros beyond `minimumDecimals` (1.0040 -> "1.004" for 3).
std::string TrimmedDecimalText(std::int64_t scaled, int decimals, int minimumDecimals);

// scaled / 10^dropped rounded half up: a dropped part of five or more adds a unit (for a negative
// value, away from zero), as §§30.23 and 30.63 of 27 CFR Part 30 round.
std::int64_t RoundHalfUp(std::int64_t scaled, int dropped);

// scaled / 10^dropped with the dropped digits cut off (towards zero), as the examples of §30.66
// keep two decimals.
std::int64_t Truncated(std::int64_t scaled, int dropped);

// The value a user typed, as an integer of `decimals` decimals: 192.85 -> 19285 for 2. The double
// stands for a short decimal text, so it lies within a few units of its last bit of that number;
// nothing when it has more decimals than that, or is not finite, or is beyond +-10^9.
std::optional<std::int64_t> ScaledDecimal(double value, int decimals);

}  // namespace destimer
