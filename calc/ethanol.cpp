// Volume of pure ethanol at 20 degrees C in a quantity of spirit: from its apparent mass, from its
// volume and temperature, and from the figures of a control spirit meter.
#include <string>

#include "calc/calculator.h"
#include "calc/vypocty.h"

namespace destimer {
namespace {

using detail::PercentToFraction;
using detail::ReferenceTemperature;

// The volume is computed from the coefficient as shown, so that shown coefficient times quantity
// gives the shown volume: the text is read back. FixedText's texts always convert.
double ValueOfText(const std::string& text) {
  double value = 0;
  ParseNumber(text, value);
  return value;
}

}  // namespace

bool CalcEthanolFromMass(const DensityCoefficients& set, std::string& kmText,
                         std::string& volumeText, double mass, double volumeConcentration) {
  const double phi = volumeConcentration;
  if (!(mass >= 0 && phi >= 0 && phi <= 100)) return detail::Reject(kmText, volumeText);
  const double w = static_cast<double>(MassFractionFromVolume(set, phi) * PercentToFraction);
  const double rho20 = MixtureDensity(set, w, ReferenceTemperature);
  const double fa = BuoyancyFactor(rho20, 1.2);  // air of 1.2 kg/m3
  // km in dm3 of ethanol per kg of apparent mass: 10 = 1000 dm3/m3 over 100 %.
  const double km = static_cast<double>(10 * static_cast<long double>(phi) / rho20 * fa);
  kmText = FixedText(km, 5);
  const double volume = static_cast<double>(static_cast<long double>(ValueOfText(kmText)) * mass);
  volumeText = FixedText(volume, 2);
  return true;
}

bool CalcEthanolFromVolume(const DensityCoefficients& set, std::string& kvText,
                           std::string& volumeText, double volumeConcentration, double temperature,
                           double volume, double factorFb) {
  const double phi = volumeConcentration;
  if (!(phi >= 0 && phi <= 100 && temperature >= -20 && temperature <= 40 && volume >= 0 &&
        factorFb >= 0 && factorFb <= 2)) {
    return detail::Reject(kvText, volumeText);
  }
  const double w = static_cast<double>(MassFractionFromVolume(set, phi) * PercentToFraction);
  const double rho20 = MixtureDensity(set, w, ReferenceTemperature);
  const double rhoT = MixtureDensity(set, w, temperature);
  // rhoT / rho20 turns the volume at t into the volume at 20 degrees C; phi / 100 is the ethanol's
  // share of it. The coefficient is shown rounded up at its fifth decimal.
  const double kv = static_cast<double>((rhoT / static_cast<long double>(rho20)) * (phi / 100.0L));
  kvText = RoundToText(5, kv);
  const double ethanol =
      static_cast<double>(static_cast<long double>(ValueOfText(kvText)) * volume * factorFb);
  volumeText = FixedText(ethanol, 2);
  return true;
}

// No mixture formula: kv comes in as a number, so the set plays no part.
bool CalcMeterEthanol(const DensityCoefficients&, std::string& volumeText, double volume,
                      double counterDifference, double notRecorded, double factorFb,
                      double factorKb, double kv) {
  if (!(volume >= 0 && notRecorded >= 0 && factorFb >= 0 && factorFb <= 2 && factorKb >= 0 &&
        factorKb <= 2 && kv >= 0)) {
    return detail::Reject(volumeText);
  }
  // The unrecorded volume passed the meter uncounted: it takes no meter corrections, only kv.
  const double ethanol = static_cast<double>(
      ((static_cast<long double>(volume) + counterDifference) * factorFb * factorKb + notRecorded) *
      kv);
  volumeText = FixedText(ethanol, 2);
  return true;
}

}  // namespace destimer
