// Weighing in air: the air-buoyancy factor, the density of moist air, and water from its mass.
#include <string>

#include "calc/calculator.h"
#include "calc/extended_exp.h"
#include "calc/vypocty.h"

namespace destimer {
namespace {

constexpr long double WeightsDensity = 8000;  // kg/m3, steel weights of the balance

}  // namespace

double BuoyancyFactor(double density, double airDensity) {
  return static_cast<double>((airDensity / static_cast<long double>(density) + 1) -
                             airDensity / WeightsDensity);
}

// The buoyancy and air pages never meet the mixture formula: they ignore the coefficient set.
bool CalcBuoyancyFactor(const DensityCoefficients&, std::string& factorText, double density,
                        double airDensity) {
  // The upper bound is held in extended precision and excluded: a typed 1.3001 lies above it.
  if (!(density > 0 && airDensity >= 1 && airDensity < 1.3001L)) return detail::Reject(factorText);
  factorText = FixedText(BuoyancyFactor(density, airDensity), 7);
  return true;
}

bool CalcAirDensity(const DensityCoefficients&, std::string& densityText, double pressure,
                    double temperature, double humidity) {
  // -273.15 is held in extended precision: the double of a typed -273.15 lies just above it.
  if (!(pressure >= 850 && pressure <= 1050 && temperature > -273.15L && humidity >= 0 &&
        humidity <= 100)) {
    return detail::Reject(densityText);
  }
  // Saturation vapour pressure of water in Pa, an exponential fit.
  const double e = static_cast<double>(691.12L * ExtendedExp(0.0607851L * temperature));
  const long double dryAir = 0.00348488L * pressure;
  const long double vapour = (0.00131689L * humidity) * detail::PercentToFraction * (e / 100.0L);
  const double rho = static_cast<double>((dryAir - vapour) / (273.15L + temperature) * 100);
  densityText = FixedText(rho, 4);
  return true;
}

// The water pages read the formula at w = 0, where both sets have the same A1 and B1..B6 and so the
// same density bit for bit: they ignore the set given and compute with the legacy one.
bool CalcWaterDensity(const DensityCoefficients&, std::string& densityText,
                      std::string& specificVolumeText, double temperature) {
  if (!(temperature >= 0 && temperature <= 40))
    return detail::Reject(densityText, specificVolumeText);
  const double rho = MixtureDensity(LegacyCoefficients, 0, temperature);
  const double specificVolume = static_cast<double>(1 / static_cast<long double>(rho));
  densityText = FixedText(rho, 2);
  specificVolumeText = FixedText(specificVolume, 8);
  return true;
}

bool CalcWaterVolume(const DensityCoefficients&, std::string& kwText, std::string& volumeText,
                     double airDensity, double temperature, double mass) {
  // The bound 1.30001 (included, extended) differs from the buoyancy page's 1.3001 (excluded);
  // both accept the labelled range 1 to 1.3.
  if (!(mass >= 0 && airDensity >= 1 && airDensity <= 1.30001L && temperature >= 0 &&
        temperature <= 40)) {
    return detail::Reject(kwText, volumeText);
  }
  const double rho = MixtureDensity(LegacyCoefficients, 0, temperature);
  const double fa = BuoyancyFactor(rho, airDensity);
  const double kw = static_cast<double>((1000 * static_cast<long double>(fa)) / rho);
  // Unlike the ethanol pages, the volume uses the unrounded coefficient.
  const double volume = static_cast<double>(static_cast<long double>(kw) * mass);
  kwText = FixedText(kw, 6);
  volumeText = FixedText(volume, 2);
  return true;
}

}  // namespace destimer
