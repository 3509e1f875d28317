// The rules of the regulation's worked examples beside the tables (§§30.25, 30.32, 30.41(b),
// 30.62, 30.64-30.67).
#include <string>

#include "calc/fixed_decimal.h"
#include "calc/ttb.h"
#include "calc/ttb_tables.h"

namespace destimer::ttb {
namespace {

// Stores the message and returns false, so a check can read `condition || Fail(...)` and a caller
// can `return Fail(...)` in one step.
bool Fail(std::string& reason, std::string text) {
  reason = std::move(text);
  return false;
}

// The volume is in hundredths of a gallon and must lie in (0, MaxGallons × 100], so zero or a
// negative volume fails.
bool CheckGallons(std::int64_t gallonsHundredths, std::string& reason) {
  return (gallonsHundredths > 0 && gallonsHundredths <= MaxGallons * 100) ||
         Fail(reason,
              "objem musí byť väčší ako 0 a najviac " + std::to_string(MaxGallons) + " galónov");
}

// Proof is in tenths and must be 1.0 to 200.0 and whole. For example, 905 (90.5 proof) fails
// because 905 % 10 is 5. `table` only names the table in the message.
bool CheckWholeProof(std::int64_t proofTenths, int table, std::string& reason) {
  if (proofTenths < 10 || proofTenths > 2000) return Fail(reason, "proof musí byť od 1 do 200");
  return proofTenths % 10 == 0 || Fail(reason, "proof musí byť celé číslo (tabuľka " +
                                                   std::to_string(table) + " je po 1 proof)");
}

// numerator / denominator, both positive, half up.
std::int64_t DivideHalfUp(std::int64_t numerator, std::int64_t denominator) {
  // Doubling both terms and adding the denominator rounds the quotient of positive operands half
  // up. For example, 5 / 2 gives (10 + 2) / 4 = 3, and 5 / 3 gives (10 + 3) / 6 = 2.
  return (2 * numerator + denominator) / (2 * denominator);
}

}  // namespace

bool ProofGallonsOfVolume(std::int64_t gallonsHundredths, std::int64_t proofTenths,
                          std::int64_t& proofGallonsTenths, std::string& reason) {
  if (!CheckGallons(gallonsHundredths, reason)) return false;
  // Proof 0 is accepted here, unlike the table lookups. Proof gallons are gallons × proof / 100:
  // 100.00 gal at 80.0 proof is 10000 × 800 = 8,000,000, and four places off leave 800 tenths,
  // 80.0 proof gallons.
  if (proofTenths < 0 || proofTenths > 2000) return Fail(reason, "proof musí byť od 0 do 200");
  // Hundredths of a gallon x tenths of a percent: 10^-5 gallons.
  proofGallonsTenths = RoundHalfUp(gallonsHundredths * proofTenths, 4);
  return true;
}

bool WeightOfGallons(std::int64_t gallonsHundredths, std::int64_t proofTenths, Weights& result,
                     std::string& reason) {
  PerGallon perGallon;
  if (!CheckGallons(gallonsHundredths, reason) || !PoundsPerGallon(proofTenths, perGallon, reason))
    return false;
  // 10^-5 pounds per gallon x hundredths of a gallon: 10^-7 pounds.
  result.ofWineGallonsHundredths = RoundHalfUp(perGallon.perWineGallon * gallonsHundredths, 5);
  result.ofProofGallonsHundredths = RoundHalfUp(perGallon.perProofGallon * gallonsHundredths, 5);
  // Below 60 proof Table 5 has no per-proof-gallon weight, so that weight comes out 0 and this
  // flag is false.
  result.hasPerProofGallon = perGallon.hasPerProofGallon;
  return true;
}

bool WaterToReduceWeight(std::int64_t poundsHundredths, std::int64_t fromProofTenths,
                         std::int64_t toProofTenths, WeightReduction& result, std::string& reason) {
  PerPound from, to;
  if (poundsHundredths <= 0 || poundsHundredths > MaxPounds * 100) {
    return Fail(reason,
                "hmotnosť musí byť väčšia ako 0 a najviac " + std::to_string(MaxPounds) + " lb");
  }
  // Table 4 is per tenth of proof, so both proofs may have tenths. Both are looked up before the
  // order test, so an out-of-range proof is reported first.
  if (!GallonsPerPound(fromProofTenths, from, reason) ||
      !GallonsPerPound(toProofTenths, to, reason))
    return false;
  if (toProofTenths >= fromProofTenths) {
    return Fail(reason, "cieľové proof musí byť menšie ako pôvodné (" +
                            TrimmedDecimalText(fromProofTenths, 1, 0) + ")");
  }
  // Pounds × Table 4's proof gallons per pound at the starting proof give the proof gallons, which
  // adding water leaves unchanged. Hundredths × 10^-5 is 10^-7, and five places off leave
  // hundredths.
  result.proofGallonsHundredths = RoundHalfUp(poundsHundredths * from.proofGallons, 5);
  // Hundredths of a proof gallon / 10^-5 proof gallons per pound, in hundredths of a pound.
  result.weightAfterHundredths =
      DivideHalfUp(result.proofGallonsHundredths * 100'000, to.proofGallons);
  // The water is a weight, in hundredths of a pound, not a volume.
  result.waterHundredths = result.weightAfterHundredths - poundsHundredths;
  return true;
}

bool GallonsBySpecificGravity(std::int64_t poundsHundredths, std::int64_t proofTenths,
                              ByGravity& result, std::string& reason) {
  if (poundsHundredths <= 0 || poundsHundredths > MaxPounds * 100) {
    return Fail(reason,
                "hmotnosť musí byť väčšia ako 0 a najviac " + std::to_string(MaxPounds) + " lb");
  }
  if (!CheckWholeProof(proofTenths, 6, reason)) return false;
  // 8.32823 lb, the weight in air of a gallon of water at 60 °F (Table 5 = 8.32823 x Table 6).
  constexpr std::int64_t WaterPoundsPerGallon = 832823;          // 10^-5
  const std::int64_t gravity = Table6[proofTenths / 10 - 1][2];  // 10^-5
  // Water's pounds per gallon × the specific gravity in air is 10^-5 × 10^-5 = 10^-10, and five
  // places off give 10^-5 lb per gallon.
  result.poundsPerGallon = RoundHalfUp(WaterPoundsPerGallon * gravity, 5);
  result.wineGallonsHundredths = DivideHalfUp(poundsHundredths * 100'000, result.poundsPerGallon);
  // Hundredths of a gallon × tenths of proof are 10^-5 proof gallons, as in ProofGallonsOfVolume,
  // so four places off leave tenths.
  result.proofGallonsTenths = RoundHalfUp(result.wineGallonsHundredths * proofTenths, 4);
  return true;
}

bool CorrectVolume(std::int64_t gallonsHundredths, std::int64_t proofTenths,
                   std::int64_t temperatureF, CorrectedVolume& result, std::string& reason) {
  std::int64_t factor = 0;  // millionths
  if (!CheckGallons(gallonsHundredths, reason) ||
      !VolumeCorrectionFactor(proofTenths, temperatureF, factor, reason))
    return false;
  result.at60Hundredths = RoundHalfUp(gallonsHundredths * factor, 6);
  // Dividing by the same factor reverses the correction: it gives the volume at the given
  // temperature that corrects to the entered gallons at 60 °F.
  result.atTemperatureHundredths = DivideHalfUp(gallonsHundredths * 1'000'000, factor);
  return true;
}

bool SpecificGravityAt60(std::int64_t readingTenThousandths, std::int64_t proofTenths,
                         std::int64_t temperatureF, Gravity& result, std::string& reason) {
  // The reading is in ten-thousandths and must exceed 1.0000 and be at most 2.0000, so exactly 1
  // fails.
  if (readingTenThousandths <= 10'000 || readingTenThousandths > 20'000) {
    return Fail(reason, "merná hmotnosť musí byť väčšia ako 1 a najviac 2");
  }
  std::int64_t factor = 0;  // millionths
  if (!VolumeCorrectionFactor(proofTenths, temperatureF, factor, reason)) return false;
  // The reading is divided by the Table 7 factor for this proof and temperature, and the × 10^6
  // cancels the factor's millionths.
  result.at60 = DivideHalfUp(readingTenThousandths * 1'000'000, factor);
  // 0.120074 gallons per pound of water at 60 °F, over the gravity: 10^-5.
  result.wineGallonsPerPound = DivideHalfUp(120'074 * 1'000, result.at60);
  return true;
}

bool Obscuration(std::int64_t residueTenThousandths, std::int64_t& degreesTenths,
                 std::string& reason) {
  if (residueTenThousandths < 0 || residueTenThousandths > 100'000) {
    return Fail(reason, "zvyšok musí byť od 0 do 10 g");
  }
  // For example, 0.5000 g is 5000; 5000 × 16 = 80,000, and three places off give 80 tenths, 8.0
  // degrees.
  degreesTenths = RoundHalfUp(residueTenThousandths * 16, 3);
  return true;
}

}  // namespace destimer::ttb
