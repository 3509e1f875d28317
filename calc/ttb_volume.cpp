// Table 7 and its use at odd temperatures and between proof rows (§30.67).
#include <string>

#include "calc/fixed_decimal.h"
#include "calc/ttb.h"
#include "calc/ttb_tables.h"

namespace destimer::ttb {
namespace {

// The factor of proof row `row` at a whole temperature, in millionths; false where a cell needed
// is blank. At an odd temperature: the next higher even one's factor plus half the difference to
// the next lower one's.
bool RowFactor(int row, std::int64_t temperature, std::int64_t& factor) {
  auto cell = [&](std::int64_t t) { return Table7[row][(t - 18) / 2]; };
  if (temperature % 2 == 0) {
    if (cell(temperature) == Blank) return false;
    factor = std::int64_t{cell(temperature)} * 1000;
    return true;
  }
  const std::int32_t lower = cell(temperature - 1);
  const std::int32_t higher = cell(temperature + 1);
  if (lower == Blank || higher == Blank) return false;
  factor = std::int64_t{higher} * 1000 + (std::int64_t{lower} - higher) * 500;
  return true;
}

}  // namespace

bool VolumeCorrectionFactor(std::int64_t proofTenths, std::int64_t temperatureF,
                            std::int64_t& factorMillionths, std::string& reason) {
  if (proofTenths < 0 || proofTenths > 2000) {
    reason = "proof musí byť od 0 do 200";
    return false;
  }
  if (temperatureF < 18 || temperatureF > 100) {
    reason = "teplota musí byť od 18 do 100 °F";
    return false;
  }
  const int lowerRow = static_cast<int>(proofTenths / 50);
  const std::int64_t above = proofTenths % 50;  // tenths of proof above the lower row
  std::int64_t lower = 0;
  std::int64_t higher = 0;
  if (!RowFactor(lowerRow, temperatureF, lower) ||
      (above != 0 && !RowFactor(lowerRow + 1, temperatureF, higher))) {
    reason = "tabuľka 7 nemá faktor pre " + TrimmedDecimalText(proofTenths, 1, 0) + " proof pri " +
             std::to_string(temperatureF) + " °F (pod bodom mrazu)";
    return false;
  }
  // The difference / 5 proof x the degrees above the lower row: (difference x tenths) / 50.
  const std::int64_t difference = higher > lower ? higher - lower : lower - higher;
  const std::int64_t step = above == 0 ? 0 : difference * above / 50;
  factorMillionths = temperatureF > 60 ? lower - step : lower + step;
  return true;
}

}  // namespace destimer::ttb
