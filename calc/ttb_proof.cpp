// Table 1 and the interpolation of §30.23.
#include <string>

#include "calc/fixed_decimal.h"
#include "calc/ttb.h"
#include "calc/ttb_tables.h"

namespace destimer::ttb {

bool TrueProofFromReading(std::int64_t readingHundredths, std::int64_t temperatureHundredths,
                          TrueProof& result, std::string& reason) {
  // The upper limits are the last row and column themselves. They are usable only because a zero
  // fraction needs no neighbour: 206.00 reads row 206 alone.
  if (readingHundredths < 0 || readingHundredths > (Table1Readings - 1) * 100) {
    reason = "údaj liehomera musí byť od 0 do 206";
    return false;
  }
  if (temperatureHundredths < 100 || temperatureHundredths > Table1Temperatures * 100) {
    reason = "teplota musí byť od 1 do 100 °F";
    return false;
  }
  // Reading 192.85 at 72.10 °F splits into row 192 with fraction 85, and column 72 (index 71) with
  // fraction 10.
  const std::int64_t reading = readingHundredths / 100;
  const std::int64_t readingFraction = readingHundredths % 100;
  const std::int64_t temperature = temperatureHundredths / 100;
  const std::int64_t temperatureFraction = temperatureHundredths % 100;

  // For a blank, the reason names that cell's whole reading and temperature, which may be the
  // neighbour's cell rather than the user's own.
  auto cell = [&](std::int64_t r, std::int64_t t, std::int32_t& value) {
    value = Table1[r][t - 1];
    if (value != Blank) return true;
    reason = "tabuľka 1 nemá hodnotu pre údaj " + std::to_string(r) + " pri " + std::to_string(t) +
             " °F";
    return false;
  };
  std::int32_t base = 0;
  if (!cell(reading, temperature, base)) return false;
  // V0 in thousandths, then each step: a difference in tenths times a fraction in hundredths.
  std::int64_t value = std::int64_t{base} * 100;
  if (readingFraction != 0) {
    std::int32_t next = 0;
    if (!cell(reading + 1, temperature, next)) return false;
    value += (next - base) * readingFraction;
  }
  if (temperatureFraction != 0) {
    std::int32_t next = 0;
    if (!cell(reading, temperature + 1, next)) return false;
    value += (next - base) * temperatureFraction;
  }
  result.interpolatedThousandths = value;
  // Dropping two decimals half up turns thousandths into tenths: 192345 thousandths gives 1923
  // tenths, that is 192.3.
  result.trueProofTenths = RoundHalfUp(value, 2);
  return true;
}

}  // namespace destimer::ttb
