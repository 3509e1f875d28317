// The US gauging rules of 27 CFR Part 30 on the prescribed tables (calc/ttb_tables.h), in exact
// decimal arithmetic: every quantity is an integer of a fixed number of decimals, named in its
// parameter (`Hundredths`: 192.85 is 19285), and every rounding is the regulation's own.
//
// Each function checks its arguments against its table and returns false with `reason` set, a
// Slovak clause naming the argument and its range ("teplota musí byť od 1 do 100 °F"), which the
// catalogue prints after the rejection message; nothing is ever extrapolated.
#pragma once

#include <cstdint>
#include <string>

namespace destimer::ttb {

// Table 1 by the steps of §30.23: the value V0 at the whole reading and whole temperature just
// below, plus (value at the next reading - V0) x the reading's fraction, plus (value at the next
// temperature - V0) x the temperature's fraction, both from the same V0 (no cross term). A step
// whose fraction is zero needs no neighbouring cell, so the last row and column are reachable.
// Reading 0..206 and temperature 1..100 °F, corrected, in hundredths; rejects a cell the table
// leaves blank. `interpolatedThousandths` is exact; `trueProofTenths` its half-up rounding.
struct TrueProof {
  std::int64_t interpolatedThousandths = 0;
  std::int64_t trueProofTenths = 0;
};
bool TrueProofFromReading(std::int64_t readingHundredths, std::int64_t temperatureHundredths,
                          TrueProof& result, std::string& reason);

// Which table a quantity by weight was taken from.
enum class WeightTable { table2 = 2, table3 = 3, table4 = 4 };

struct Gallons {
  std::int64_t tenths = 0;
  WeightTable table = WeightTable::table4;
};

// Net weight 0 < pounds <= MaxPounds (hundredths of a pound), proof 1.0..200.0 (tenths).
inline constexpr std::int64_t MaxPounds = 10'000'000;

// Proof gallons by weight (§§30.62-30.64): Table 2 when it has the row (a whole proof 90..200 and
// a weight in half pounds from 33 lb to the proof's last row); else, for a whole proof, Table 3
// with the weight split into its columns as §30.63 does (each ten thousand pounds from the 70,000
// down to the 10,000 column, thousands and hundreds from their columns, tens, units, tenths and
// hundredths from the hundreds' column with the decimal point moved 1, 2, 3 or 4 places), every
// part rounded half up to a tenth before the sum; else Table 4: weight x proof gallons per pound,
// rounded half up to a tenth (§30.64).
bool ProofGallonsByWeight(std::int64_t poundsHundredths, std::int64_t proofTenths, Gallons& result,
                          std::string& reason);

// Wine gallons at 60 °F by weight: Table 2 when it has the row, else Table 4 (weight x wine
// gallons per pound, rounded half up to a tenth).
bool WineGallonsByWeight(std::int64_t poundsHundredths, std::int64_t proofTenths, Gallons& result,
                         std::string& reason);

// Table 3 alone: the §30.63 sum for a whole proof 1..200 and any weight (hundredths of a pound).
std::int64_t Table3ProofGallonsTenths(std::int64_t poundsHundredths, int proof);

// Table 4's row for proof 1.0..200.0 (tenths): wine and proof gallons per pound, 10^-5.
struct PerPound {
  std::int64_t wineGallons = 0;
  std::int64_t proofGallons = 0;
};
bool GallonsPerPound(std::int64_t proofTenths, PerPound& result, std::string& reason);

// Table 5's row for a whole proof 1..200: pounds per wine gallon and per proof gallon, 10^-5;
// `hasPerProofGallon` false where the table leaves it blank (below 60 proof).
struct PerGallon {
  std::int64_t perWineGallon = 0;
  std::int64_t perProofGallon = 0;
  bool hasPerProofGallon = false;
};
bool PoundsPerGallon(std::int64_t proofTenths, PerGallon& result, std::string& reason);

// Table 6's row for a whole proof 1..200: alcohol and water in 100 volumes (hundredths), specific
// gravity in air and in vacuum at 60/60 °F (10^-5).
struct AlcoholWater {
  std::int64_t alcoholHundredths = 0;
  std::int64_t waterHundredths = 0;
  std::int64_t gravityInAir = 0;
  std::int64_t gravityInVacuum = 0;
};
bool AlcoholAndWater(std::int64_t proofTenths, AlcoholWater& result, std::string& reason);

// Water to reduce spirits from one whole proof to a lower one (§30.66, Table 6): the alcohol at
// the higher proof divided by that at the lower, cut to two decimals; times the water at the
// lower proof, cut to two decimals; less the water at the higher proof: gallons per 100 wine
// gallons, in hundredths. The cuts are those of the regulation's two examples (95.5/94.0 = 1.01;
// 1.12 x 53.73 = 60.17). `totalHundredths` is that for the given wine gallons (hundredths),
// rounded half up to hundredths. Gallons 0 < g <= MaxGallons.
inline constexpr std::int64_t MaxGallons = 10'000'000;
struct Reduction {
  std::int64_t per100Hundredths = 0;
  std::int64_t totalHundredths = 0;
};
bool WaterToReduce(std::int64_t gallonsHundredths, std::int64_t fromProofTenths,
                   std::int64_t toProofTenths, Reduction& result, std::string& reason);

// Table 7's factor by §30.67, in millionths: at an odd temperature the factor of the next higher
// even temperature plus half the difference to the next lower one; at a proof between rows the
// factor of the lower row (temperature-corrected first) plus, below 60 °F, or minus, above it,
// the difference to the higher row / 5 x the degrees of proof above the lower row. Proof 0..200
// (tenths), temperature a whole 18..100 °F; rejects where a needed cell is blank.
bool VolumeCorrectionFactor(std::int64_t proofTenths, std::int64_t temperatureF,
                            std::int64_t& factorMillionths, std::string& reason);

// Table N (1..7) as its CSV file: the header line, then one line per row, each ending in '\n'.
std::string TableCsv(int table);

}  // namespace destimer::ttb

namespace destimer::ttb {

// The rules of the regulation's other worked examples, beside the tables.

// Proof gallons of wine gallons at 60 °F (§§30.31, 30.62): gallons x proof / 100, half up to a
// tenth. Gallons 0 < g <= MaxGallons (hundredths), proof 0..200 (tenths).
bool ProofGallonsOfVolume(std::int64_t gallonsHundredths, std::int64_t proofTenths,
                          std::int64_t& proofGallonsTenths, std::string& reason);

// The weight of the given gallons (§30.65): Table 5's pounds per wine gallon and per proof gallon
// times the gallons, half up to hundredths of a pound; whole proof 1..200; `hasPerProofGallon`
// false below 60 proof.
struct Weights {
  std::int64_t ofWineGallonsHundredths = 0;
  std::int64_t ofProofGallonsHundredths = 0;
  bool hasPerProofGallon = false;
};
bool WeightOfGallons(std::int64_t gallonsHundredths, std::int64_t proofTenths, Weights& result,
                     std::string& reason);

// Water to reduce a weight of spirits (§30.64, Table 4): its proof gallons (weight x proof
// gallons per pound at the higher proof, to hundredths), the weight after the reduction (those
// proof gallons / proof gallons per pound at the lower proof, to hundredths), and the water, their
// difference, all half up; pounds 0 < w <= MaxPounds, proofs 1.0..200.0 (tenths), the second lower.
struct WeightReduction {
  std::int64_t proofGallonsHundredths = 0;
  std::int64_t weightAfterHundredths = 0;
  std::int64_t waterHundredths = 0;
};
bool WaterToReduceWeight(std::int64_t poundsHundredths, std::int64_t fromProofTenths,
                         std::int64_t toProofTenths, WeightReduction& result, std::string& reason);

// Gallons by weight through the specific gravity in air (§30.66, Table 6): pounds per wine
// gallon = 8.32823 x specific gravity, half up to 5 decimals; wine gallons = weight / that, to
// hundredths; proof gallons = wine gallons x proof / 100, to a tenth. Whole proof 1..200.
struct ByGravity {
  std::int64_t poundsPerGallon = 0;  // 10^-5
  std::int64_t wineGallonsHundredths = 0;
  std::int64_t proofGallonsTenths = 0;
};
bool GallonsBySpecificGravity(std::int64_t poundsHundredths, std::int64_t proofTenths,
                              ByGravity& result, std::string& reason);

// A volume and Table 7's factor (§30.67): the volume at 60 °F of gallons measured at the
// temperature (gallons x factor) and the volume at the temperature that holds the gallons at
// 60 °F (gallons / factor, the example's capacity), both half up to hundredths.
struct CorrectedVolume {
  std::int64_t at60Hundredths = 0;
  std::int64_t atTemperatureHundredths = 0;
};
bool CorrectVolume(std::int64_t gallonsHundredths, std::int64_t proofTenths,
                   std::int64_t temperatureF, CorrectedVolume& result, std::string& reason);

// A specific gravity read at a temperature, above 1 (§§30.25, 30.41(b)): divided by Table 7's
// factor, half up to 4 decimals; and the wine gallons per pound 0.120074 / that, half up to 5
// decimals. Reading 1.0001..2.0000 (10^-4), proof 0..200 (tenths), whole 18..100 °F.
struct Gravity {
  std::int64_t at60 = 0;                 // 10^-4
  std::int64_t wineGallonsPerPound = 0;  // 10^-5
};
bool SpecificGravityAt60(std::int64_t readingTenThousandths, std::int64_t proofTenths,
                         std::int64_t temperatureF, Gravity& result, std::string& reason);

// Obscuration by evaporation (§30.32): the grams of residue of a 25 mL sample x 4 are grams per
// 100 mL, each 0.1 g of which obscures 0.4 degree of proof: grams x 16, half up to a tenth.
// Residue 0..10 g (10^-4).
bool Obscuration(std::int64_t residueTenThousandths, std::int64_t& degreesTenths,
                 std::string& reason);

}  // namespace destimer::ttb
