// The page calculators with a coefficient set: destimer::withSet::CalcX(set, ...) is CalcX(...)
// of calc/vypocty.h computed with `set` (calc/coefficients.h), same inputs, bounds, texts and
// success flag. destimer::CalcX(...) is withSet::CalcX(LegacyCoefficients, ...) bit for bit.
//
// One pattern for all fourteen: the set first, then the page's own parameters unchanged, in a
// namespace of their own so that no page calculator's name is overloaded (its address stays
// unambiguous). A front end that offers a choice of set pairs each page with its twin here.
//
// Pages that never meet the mixture formula, and the two water pages (w = 0, where both sets share
// A1 and B1..B6 and so give the same density bit for bit), forward to the page calculator.
#pragma once

#include <string>

#include "calc/coefficients.h"
#include "calc/vypocty.h"

namespace destimer::withSet {

// Mixture formula (calc/density.cpp).
bool CalcMixtureDensity(const DensityCoefficients& set, std::string& densityText,
                        double massFractionPercent, double temperature);
bool CalcVolumeConcentration(const DensityCoefficients& set, std::string& volumeConcentrationText,
                             double massFractionPercent);
bool CalcMassFraction(const DensityCoefficients& set, std::string& massFractionText,
                      double volumeConcentration);

// Alcoholometry: the hydrometer's bisection on the set's formula; the alcoholmeter's interpolation
// in the table built from the set's formula when the program is built (AlcoholTableFor).
bool CalcHydrometer(const DensityCoefficients& set, std::string& text, double reading,
                    double temperature);
double TrueStrengthFromReading(const DensityCoefficients& set, double temperature, double reading);
bool CalcAlcoholmeter(const DensityCoefficients& set, std::string& text, double reading,
                      double temperature);

// Ethanol volume (calc/ethanol.cpp).
bool CalcEthanolFromMass(const DensityCoefficients& set, std::string& kmText,
                         std::string& volumeText, double mass, double volumeConcentration);
bool CalcEthanolFromVolume(const DensityCoefficients& set, std::string& kvText,
                           std::string& volumeText, double volumeConcentration, double temperature,
                           double volume, double factorFb);

// Water only: the same in both sets.
inline bool CalcWaterDensity(const DensityCoefficients&, std::string& densityText,
                             std::string& specificVolumeText, double temperature) {
  return destimer::CalcWaterDensity(densityText, specificVolumeText, temperature);
}
inline bool CalcWaterVolume(const DensityCoefficients&, std::string& kwText,
                            std::string& volumeText, double airDensity, double temperature,
                            double mass) {
  return destimer::CalcWaterVolume(kwText, volumeText, airDensity, temperature, mass);
}

// No mixture formula at all.
inline bool CalcPycnometerFactor(const DensityCoefficients&, std::string& factorText, double gamma,
                                 double temperature) {
  return destimer::CalcPycnometerFactor(factorText, gamma, temperature);
}
inline bool CalcMeasureFactor(const DensityCoefficients&, std::string& factorText, double gamma,
                              double temperature) {
  return destimer::CalcMeasureFactor(factorText, gamma, temperature);
}
inline bool CalcBuoyancyFactor(const DensityCoefficients&, std::string& factorText,
                               double density, double airDensity) {
  return destimer::CalcBuoyancyFactor(factorText, density, airDensity);
}
inline bool CalcAirDensity(const DensityCoefficients&, std::string& densityText, double pressure,
                           double temperature, double humidity) {
  return destimer::CalcAirDensity(densityText, pressure, temperature, humidity);
}
inline bool CalcMeterEthanol(const DensityCoefficients&, std::string& volumeText, double volume,
                             double counterDifference, double notRecorded, double factorFb,
                             double factorKb, double kv) {
  return destimer::CalcMeterEthanol(volumeText, volume, counterDifference, notRecorded, factorFb,
                                    factorKb, kv);
}

}  // namespace destimer::withSet
