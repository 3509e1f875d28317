// Table 6 and the reduction of proof with water (§30.66).
#include <string>

#include "calc/fixed_decimal.h"
#include "calc/ttb.h"
#include "calc/ttb_tables.h"

namespace destimer::ttb {

// Accepts only a whole proof from 1 to 200, so 905 tenths fails. The result takes the Table 6 row
// in its column order: alcohol and water in hundredths, then both gravities.
bool AlcoholAndWater(std::int64_t proofTenths, AlcoholWater& result, std::string& reason) {
  if (proofTenths < 10 || proofTenths > 2000) {
    reason = "proof musí byť od 1 do 200";
    return false;
  }
  if (proofTenths % 10 != 0) {
    reason = "proof musí byť celé číslo (tabuľka 6 je po 1 proof)";
    return false;
  }
  const std::int32_t* row = Table6[proofTenths / 10 - 1];
  result = {row[0], row[1], row[2], row[3]};
  return true;
}

bool WaterToReduce(std::int64_t gallonsHundredths, std::int64_t fromProofTenths,
                   std::int64_t toProofTenths, Reduction& result, std::string& reason) {
  if (gallonsHundredths <= 0 || gallonsHundredths > MaxGallons * 100) {
    reason = "objem musí byť väčší ako 0 a najviac " + std::to_string(MaxGallons) + " galónov";
    return false;
  }
  AlcoholWater from, to;
  if (!AlcoholAndWater(fromProofTenths, from, reason) ||
      !AlcoholAndWater(toProofTenths, to, reason))
    return false;
  // This test runs after both lookups, so an invalid proof is reported first. The message shows
  // the source proof cut to whole units.
  if (toProofTenths >= fromProofTenths) {
    reason =
        "cieľové proof musí byť menšie ako pôvodné (" + DecimalText(fromProofTenths / 10, 0) + ")";
    return false;
  }
  // Alcohol and water in hundredths; the quotient and the product cut to two decimals.
  const std::int64_t ratio = from.alcoholHundredths * 100 / to.alcoholHundredths;
  // The water in the reduced spirit per 100 volumes of the original, minus the water already
  // there, is the water to add per 100 gallons.
  const std::int64_t water = Truncated(to.waterHundredths * ratio, 2);
  result.per100Hundredths = water - from.waterHundredths;
  // For example, 1,000.00 gal (100000) × 5.00 per 100 (500) is 50,000,000, and four places off
  // leave 5000 hundredths, 50.00 gallons.
  result.totalHundredths = RoundHalfUp(gallonsHundredths * result.per100Hundredths, 4);
  return true;
}

}  // namespace destimer::ttb
