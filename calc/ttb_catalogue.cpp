/*
 * Runs the US gauging commands of the catalogue. Each entry function turns the user's doubles into
 * exact scaled integers with Exact, passes them to one rule of calc/ttb.h, and writes the results
 * as decimal texts in the order of its result list. On any failure, Rejected fills the texts with
 * the reason first and "-" elsewhere. ReasonOfRejection recovers that reason by running the same
 * calculation again, so the rules' own checks are the only validation. Entries binds each command
 * name to its arguments, results and these two functions, and TtbEntries returns it in that order.
 */
#include "calc/ttb_catalogue.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "calc/fixed_decimal.h"
#include "calc/ttb.h"

namespace destimer {
namespace {

// A number the user typed as an exact decimal of `decimals`; a reason naming `subject` when it has
// more decimals. A value too large for the conversion becomes one outside every table, so that the
// table's own range is what the user is told.
bool Exact(double value, std::string_view subject, int decimals, std::int64_t& scaled,
           std::string& reason) {
  // Values beyond a billion skip ScaledDecimal and become ±10^15, whatever the decimals. That is
  // far beyond every table's limit, so the call still succeeds and the ttb rule rejects it with
  // its own range text; a weight of 2e9 lb becomes 10^15. Infinite values fail isfinite and go on
  // to ScaledDecimal.
  if (std::isfinite(value) && std::fabs(value) > 1e9) {
    scaled = (value < 0 ? -1 : 1) * PowerOfTen(15);
    return true;
  }
  // The value comes back as an integer of `decimals` places when it has no more than that: 192.85
  // with 2 gives 19285, while 192.855 with 2 gives nothing and falls through to the reason.
  if (const std::optional<std::int64_t> exact = ScaledDecimal(value, decimals)) {
    scaled = *exact;
    return true;
  }
  // The reason starts with the subject: "proof" with one decimal gives "proof môže mať najviac 1
  // desatinné miesto". Each caller hands it to Rejected.
  reason = std::string(subject);
  if (decimals == 0) {
    reason += " musí byť celé číslo";
  } else {
    reason += " môže mať najviac " + std::to_string(decimals) +
              (decimals == 1 ? " desatinné miesto" : " desatinné miesta");
  }
  return false;
}

// A rejection: the reason in the first text (ReasonOfRejection passes it on), "-" in the others.
bool Rejected(ResultTexts texts, std::string& reason) {
  // Every slot is reset to "-" so none shows a number after a rejection. The first then takes the
  // reason, moved out; each caller returns right after and never reads its string again.
  for (std::string& text : texts) text.assign(1, '-');
  texts[0] = std::move(reason);
  return false;
}

bool TrueProofEntry(const CatalogueEntry&, const DensityCoefficients&, const Settings& settings,
                    ResultTexts texts, ArgumentValues values) {
  std::string reason;
  std::int64_t reading = 0, temperature = 0, readingCorrection = 0, temperatureCorrection = 0;
  // The || chain stops at the first argument Exact rejects, so the reason names only that one, and
  // the ttb rule runs only when all four are exact.
  if (!Exact(values[0], "údaj liehomera", 2, reading, reason) ||
      !Exact(values[1], "teplota", 2, temperature, reason) ||
      !Exact(settings.hydrometerCorrection, "oprava liehomera", 2, readingCorrection, reason) ||
      !Exact(settings.thermometerCorrection, "oprava teplomera", 2, temperatureCorrection,
             reason)) {
    return Rejected(texts, reason);
  }
  ttb::TrueProof result;
  if (!ttb::TrueProofFromReading(reading + readingCorrection, temperature + temperatureCorrection,
                                 result, reason)) {
    // The range is that of the corrected values.
    if (readingCorrection != 0 && reason.starts_with("údaj")) reason = "opravený " + reason;
    // A blank-cell reason starts with "tabuľka" and stays unprefixed; only the range messages of
    // TrueProofFromReading get "opravený" or "opravená".
    if (temperatureCorrection != 0 && reason.starts_with("teplota")) reason = "opravená " + reason;
    return Rejected(texts, reason);
  }
  // The first text is the regulation's true proof, rounded half up to tenths; the second is the
  // exact interpolation with three decimals. This matches the order of the "ttb-proof" result
  // list.
  texts[0] = DecimalText(result.trueProofTenths, 1);
  texts[1] = DecimalText(result.interpolatedThousandths, 3);
  return true;
}

// The rule is a template argument, so "proof-gallons" and "wine-gallons" share this body and
// differ only in the function they call. Which table served (result.table) is not written to any
// text.
template <bool (*gallons)(std::int64_t, std::int64_t, ttb::Gallons&, std::string&)>
bool GallonsEntry(const CatalogueEntry&, const DensityCoefficients&, const Settings&,
                  ResultTexts texts, ArgumentValues values) {
  std::string reason;
  std::int64_t pounds = 0, proof = 0;
  ttb::Gallons result;
  if (!Exact(values[0], "hmotnosť", 2, pounds, reason) ||
      !Exact(values[1], "proof", 1, proof, reason) || !gallons(pounds, proof, result, reason)) {
    return Rejected(texts, reason);
  }
  texts[0] = DecimalText(result.tenths, 1);
  return true;
}

// Proof is read with one decimal because Table 4 has rows by tenths. Both rates come back in 10^-5
// and print with five decimals.
bool PerPoundEntry(const CatalogueEntry&, const DensityCoefficients&, const Settings&,
                   ResultTexts texts, ArgumentValues values) {
  std::string reason;
  std::int64_t proof = 0;
  ttb::PerPound result;
  if (!Exact(values[0], "proof", 1, proof, reason) ||
      !ttb::GallonsPerPound(proof, result, reason)) {
    return Rejected(texts, reason);
  }
  texts[0] = DecimalText(result.wineGallons, 5);
  texts[1] = DecimalText(result.proofGallons, 5);
  return true;
}

bool PerGallonEntry(const CatalogueEntry&, const DensityCoefficients&, const Settings&,
                    ResultTexts texts, ArgumentValues values) {
  std::string reason;
  std::int64_t proof = 0;
  ttb::PerGallon result;
  if (!Exact(values[0], "proof", 1, proof, reason) ||
      !ttb::PoundsPerGallon(proof, result, reason)) {
    return Rejected(texts, reason);
  }
  texts[0] = DecimalText(result.perWineGallon, 5);
  // Table 5 has no pounds per proof gallon below 60 proof: "-", as the hydrometer answers "-".
  texts[1] = result.hasPerProofGallon ? DecimalText(result.perProofGallon, 5) : "-";
  return true;
}

// The four texts follow Table 6's columns: alcohol and water with two decimals, then the two
// specific gravities with five.
bool AlcoholWaterEntry(const CatalogueEntry&, const DensityCoefficients&, const Settings&,
                       ResultTexts texts, ArgumentValues values) {
  std::string reason;
  std::int64_t proof = 0;
  ttb::AlcoholWater result;
  if (!Exact(values[0], "proof", 1, proof, reason) ||
      !ttb::AlcoholAndWater(proof, result, reason)) {
    return Rejected(texts, reason);
  }
  texts[0] = DecimalText(result.alcoholHundredths, 2);
  texts[1] = DecimalText(result.waterHundredths, 2);
  texts[2] = DecimalText(result.gravityInAir, 5);
  texts[3] = DecimalText(result.gravityInVacuum, 5);
  return true;
}

// Both proofs are read with the subject "proof", so a decimals reason for the third argument reads
// the same as one for the second.
bool ReductionEntry(const CatalogueEntry&, const DensityCoefficients&, const Settings&,
                    ResultTexts texts, ArgumentValues values) {
  std::string reason;
  std::int64_t gallons = 0, from = 0, to = 0;
  ttb::Reduction result;
  if (!Exact(values[0], "objem", 2, gallons, reason) ||
      !Exact(values[1], "proof", 1, from, reason) || !Exact(values[2], "proof", 1, to, reason) ||
      !ttb::WaterToReduce(gallons, from, to, result, reason)) {
    return Rejected(texts, reason);
  }
  texts[0] = DecimalText(result.per100Hundredths, 2);
  texts[1] = DecimalText(result.totalHundredths, 2);
  return true;
}

// The temperature is read with zero decimals, so 47.5 °F is rejected here with "teplota musí byť
// celé číslo" before Table 7 is consulted.
bool VolumeCorrectionEntry(const CatalogueEntry&, const DensityCoefficients&, const Settings&,
                           ResultTexts texts, ArgumentValues values) {
  std::string reason;
  std::int64_t proof = 0, temperature = 0, factor = 0;
  if (!Exact(values[0], "proof", 1, proof, reason) ||
      !Exact(values[1], "teplota", 0, temperature, reason) ||
      !ttb::VolumeCorrectionFactor(proof, temperature, factor, reason)) {
    return Rejected(texts, reason);
  }
  // The table's three decimals, more where the steps of §30.67 give more (1.0055).
  texts[0] = TrimmedDecimalText(factor, 6, 3);
  return true;
}

// The entry's sample value of 678.2 gallons at 86 proof arrives as 67820 hundredths and 860
// tenths. Its product over 100 is 583.252, which prints as 583.3 after rounding half up to a
// tenth.
bool ProofGallonsOfVolumeEntry(const CatalogueEntry&, const DensityCoefficients&, const Settings&,
                               ResultTexts texts, ArgumentValues values) {
  std::string reason;
  std::int64_t gallons = 0, proof = 0, result = 0;
  if (!Exact(values[0], "objem", 2, gallons, reason) ||
      !Exact(values[1], "proof", 1, proof, reason) ||
      !ttb::ProofGallonsOfVolume(gallons, proof, result, reason)) {
    return Rejected(texts, reason);
  }
  texts[0] = DecimalText(result, 1);
  return true;
}

// Below 60 proof, Table 5 has no pounds per proof gallon, so the second text is "-", the same as
// in PerGallonEntry.
bool WeightEntry(const CatalogueEntry&, const DensityCoefficients&, const Settings&,
                 ResultTexts texts, ArgumentValues values) {
  std::string reason;
  std::int64_t gallons = 0, proof = 0;
  ttb::Weights result;
  if (!Exact(values[0], "objem", 2, gallons, reason) ||
      !Exact(values[1], "proof", 1, proof, reason) ||
      !ttb::WeightOfGallons(gallons, proof, result, reason)) {
    return Rejected(texts, reason);
  }
  texts[0] = DecimalText(result.ofWineGallonsHundredths, 2);
  texts[1] = result.hasPerProofGallon ? DecimalText(result.ofProofGallonsHundredths, 2) : "-";
  return true;
}

// All three results are hundredths: the proof gallons, the weight after reduction and the water,
// in the order of the "reduce-weight" result list.
bool WeightReductionEntry(const CatalogueEntry&, const DensityCoefficients&, const Settings&,
                          ResultTexts texts, ArgumentValues values) {
  std::string reason;
  std::int64_t pounds = 0, from = 0, to = 0;
  ttb::WeightReduction result;
  if (!Exact(values[0], "hmotnosť", 2, pounds, reason) ||
      !Exact(values[1], "proof", 1, from, reason) || !Exact(values[2], "proof", 1, to, reason) ||
      !ttb::WaterToReduceWeight(pounds, from, to, result, reason)) {
    return Rejected(texts, reason);
  }
  texts[0] = DecimalText(result.proofGallonsHundredths, 2);
  texts[1] = DecimalText(result.weightAfterHundredths, 2);
  texts[2] = DecimalText(result.waterHundredths, 2);
  return true;
}

// Each result keeps the precision its rule rounds to: pounds per gallon five decimals, wine
// gallons two, proof gallons one.
bool ByGravityEntry(const CatalogueEntry&, const DensityCoefficients&, const Settings&,
                    ResultTexts texts, ArgumentValues values) {
  std::string reason;
  std::int64_t pounds = 0, proof = 0;
  ttb::ByGravity result;
  if (!Exact(values[0], "hmotnosť", 2, pounds, reason) ||
      !Exact(values[1], "proof", 1, proof, reason) ||
      !ttb::GallonsBySpecificGravity(pounds, proof, result, reason)) {
    return Rejected(texts, reason);
  }
  texts[0] = DecimalText(result.poundsPerGallon, 5);
  texts[1] = DecimalText(result.wineGallonsHundredths, 2);
  texts[2] = DecimalText(result.proofGallonsTenths, 1);
  return true;
}

// The temperature must be whole, as for "volume-correction", because both rest on Table 7's factor
// at whole degrees.
bool CorrectVolumeEntry(const CatalogueEntry&, const DensityCoefficients&, const Settings&,
                        ResultTexts texts, ArgumentValues values) {
  std::string reason;
  std::int64_t gallons = 0, proof = 0, temperature = 0;
  ttb::CorrectedVolume result;
  if (!Exact(values[0], "objem", 2, gallons, reason) ||
      !Exact(values[1], "proof", 1, proof, reason) ||
      !Exact(values[2], "teplota", 0, temperature, reason) ||
      !ttb::CorrectVolume(gallons, proof, temperature, result, reason)) {
    return Rejected(texts, reason);
  }
  texts[0] = DecimalText(result.at60Hundredths, 2);
  texts[1] = DecimalText(result.atTemperatureHundredths, 2);
  return true;
}

// The reading keeps four decimals, the precision of a gravity such as 1.1525, which is 11525
// ten-thousandths.
bool GravityEntry(const CatalogueEntry&, const DensityCoefficients&, const Settings&,
                  ResultTexts texts, ArgumentValues values) {
  std::string reason;
  std::int64_t reading = 0, proof = 0, temperature = 0;
  ttb::Gravity result;
  if (!Exact(values[0], "merná hmotnosť", 4, reading, reason) ||
      !Exact(values[1], "proof", 1, proof, reason) ||
      !Exact(values[2], "teplota", 0, temperature, reason) ||
      !ttb::SpecificGravityAt60(reading, proof, temperature, result, reason)) {
    return Rejected(texts, reason);
  }
  texts[0] = DecimalText(result.at60, 4);
  texts[1] = DecimalText(result.wineGallonsPerPound, 5);
  return true;
}

bool ObscurationEntry(const CatalogueEntry&, const DensityCoefficients&, const Settings&,
                      ResultTexts texts, ArgumentValues values) {
  std::string reason;
  std::int64_t residue = 0, degrees = 0;
  if (!Exact(values[0], "zvyšok", 4, residue, reason) ||
      !ttb::Obscuration(residue, degrees, reason)) {
    return Rejected(texts, reason);
  }
  texts[0] = DecimalText(degrees, 1);
  return true;
}

// The reason a US calculator gives when it rejects `values`: its rules find it while they work,
// so it is the first text of the same calculation (run again only when it was rejected).
std::string ReasonOfRejection(const CatalogueEntry& entry, const DensityCoefficients& set,
                              const Settings& settings, ArgumentValues values) {
  // MaxResults slots fit every entry. On success the texts are discarded, and the empty string
  // then means the values are accepted.
  std::array<std::string, MaxResults> texts;
  return entry.calculate(entry, set, settings, texts, values) ? std::string() : texts[0];
}

// Each entry lists its arguments and results by name and unit, each list followed by its length.
// The lists are in the order the entry function reads values[i] and writes texts[i], so reordering
// a list means reordering those indices too. Every entry uses ReasonOfRejection.
constexpr CatalogueEntry Entries[] = {
    {Family::ttb,
     "ttb-proof",
     {},
     {{{"reading", "proof", 192.85}, {"temperature", "°F", 72.1}}},
     2,
     {{{"true proof", "proof"}, {"interpolated", "proof"}}},
     2,
     nullptr,
     &TrueProofEntry,
     &ReasonOfRejection},
    {Family::ttb,
     "proof-gallons",
     {},
     {{{"weight", "lb", 60378}, {"proof", "proof", 190}}},
     2,
     {{{"proof gallons", "gal"}}},
     1,
     nullptr,
     &GallonsEntry<&ttb::ProofGallonsByWeight>,
     &ReasonOfRejection},
    {Family::ttb,
     "wine-gallons",
     {},
     {{{"weight", "lb", 5350}, {"proof", "proof", 85.5}}},
     2,
     {{{"wine gallons at 60 °F", "gal"}}},
     1,
     nullptr,
     &GallonsEntry<&ttb::WineGallonsByWeight>,
     &ReasonOfRejection},
    {Family::ttb,
     "gallons-per-pound",
     {},
     {{{"proof", "proof", 190}}},
     1,
     {{{"wine gallons per pound", "gal/lb"}, {"proof gallons per pound", "gal/lb"}}},
     2,
     nullptr,
     &PerPoundEntry,
     &ReasonOfRejection},
    {Family::ttb,
     "pounds-per-gallon",
     {},
     {{{"proof", "proof", 190}}},
     1,
     {{{"pounds per wine gallon", "lb/gal"}, {"pounds per proof gallon", "lb/gal"}}},
     2,
     nullptr,
     &PerGallonEntry,
     &ReasonOfRejection},
    {Family::ttb,
     "alcohol-and-water",
     {},
     {{{"proof", "proof", 141}}},
     1,
     {{{"alcohol", "% vol"},
       {"water", "% vol"},
       {"specific gravity in air", ""},
       {"specific gravity in vacuum", ""}}},
     4,
     nullptr,
     &AlcoholWaterEntry,
     &ReasonOfRejection},
    {Family::ttb,
     "reduce-proof",
     {},
     {{{"volume", "gal", 100}, {"from-proof", "proof", 191}, {"to-proof", "proof", 188}}},
     3,
     {{{"water per 100 gallons", "gal"}, {"water", "gal"}}},
     2,
     nullptr,
     &ReductionEntry,
     &ReasonOfRejection},
    {Family::ttb,
     "volume-correction",
     {},
     {{{"proof", "proof", 112}, {"temperature", "°F", 47}}},
     2,
     {{{"factor to 60 °F", ""}}},
     1,
     nullptr,
     &VolumeCorrectionEntry,
     &ReasonOfRejection},
    {Family::ttb,
     "correct-volume",
     {},
     {{{"volume", "gal", 1000}, {"proof", "proof", 190}, {"temperature", "°F", 76}}},
     3,
     {{{"volume at 60 °F", "gal"}, {"volume at the temperature", "gal"}}},
     2,
     nullptr,
     &CorrectVolumeEntry,
     &ReasonOfRejection},
    {Family::ttb,
     "proof-gallons-of-volume",
     {},
     {{{"volume", "gal", 678.2}, {"proof", "proof", 86}}},
     2,
     {{{"proof gallons", "gal"}}},
     1,
     nullptr,
     &ProofGallonsOfVolumeEntry,
     &ReasonOfRejection},
    {Family::ttb,
     "weight-of-gallons",
     {},
     {{{"gallons", "gal", 100}, {"proof", "proof", 190}}},
     2,
     {{{"weight of the wine gallons", "lb"}, {"weight of the proof gallons", "lb"}}},
     2,
     nullptr,
     &WeightEntry,
     &ReasonOfRejection},
    {Family::ttb,
     "reduce-weight",
     {},
     {{{"weight", "lb", 1000}, {"from-proof", "proof", 200}, {"to-proof", "proof", 190}}},
     3,
     {{{"proof gallons", "gal"}, {"weight after", "lb"}, {"water", "lb"}}},
     3,
     nullptr,
     &WeightReductionEntry,
     &ReasonOfRejection},
    {Family::ttb,
     "gallons-by-gravity",
     {},
     {{{"weight", "lb", 400}, {"proof", "proof", 141}}},
     2,
     {{{"pounds per gallon", "lb/gal"}, {"wine gallons", "gal"}, {"proof gallons", "gal"}}},
     3,
     nullptr,
     &ByGravityEntry,
     &ReasonOfRejection},
    {Family::ttb,
     "specific-gravity",
     {},
     {{{"reading", "", 1.1525}, {"proof", "proof", 115}, {"temperature", "°F", 68}}},
     3,
     {{{"specific gravity at 60 °F", ""}, {"wine gallons per pound", "gal/lb"}}},
     2,
     nullptr,
     &GravityEntry,
     &ReasonOfRejection},
    {Family::ttb,
     "obscuration",
     {},
     {{{"residue", "g", 0.125}}},
     1,
     {{{"obscuration", "proof"}}},
     1,
     nullptr,
     &ObscurationEntry,
     &ReasonOfRejection},
};

}  // namespace

// The span views the static Entries array, so it stays valid for the whole program.
std::span<const CatalogueEntry> TtbEntries() { return Entries; }

}  // namespace destimer
