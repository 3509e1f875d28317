// Thermal expansion of the vessel that holds or measures the spirit, and the built-in materials.
#include <string>

#include "calc/calculator.h"
#include "calc/vypocty.h"

namespace destimer {

// Coefficients of volume expansion, 1/degree C, kept as texts: they are written into the window as
// they stand, and a typed coefficient is matched against them as text.
const char* const PycnometerMaterials[PycnometerMaterialCount] = {
    "Iný", "Kremenné", "Simax", "Sial", "Neutral", "KS", "Unihost"};
const char* const PycnometerCoefficients[PycnometerMaterialCount] = {
    "0.0", "0.0000016", "0.0000088", "0.000013", "0.000017", "0.000024", "0.000027"};
const char* const MeasureMaterials[MeasureMaterialCount] = {"Iný", "Oceľ", "Nerez", "Británium"};
const char* const MeasureCoefficients[MeasureMaterialCount] = {"0.0", "0.000036", "0.000048",
                                                               "0.000061"};

// A pycnometer filled at t holds less liquid of the reference volume when it has expanded, so its
// factor subtracts the expansion; a measure delivers more, so its factor adds it. Neither meets the
// mixture formula, so neither uses the coefficient set.
bool CalcPycnometerFactor(const DensityCoefficients&, std::string& factorText, double gamma,
                          double temperature) {
  if (!(temperature >= 0 && temperature <= 30 && gamma >= 0 && gamma <= 1)) {
    return detail::Reject(factorText);
  }
  const double fb = static_cast<double>(
      1 - (temperature - static_cast<long double>(detail::ReferenceTemperature)) * gamma);
  factorText = FixedText(fb, 7);
  return true;
}

bool CalcMeasureFactor(const DensityCoefficients&, std::string& factorText, double gamma,
                       double temperature) {
  if (!(gamma >= 0 && gamma <= 1 && temperature >= -20 && temperature <= 40)) {
    return detail::Reject(factorText);
  }
  const double fb = static_cast<double>(
      (temperature - static_cast<long double>(detail::ReferenceTemperature)) * gamma + 1);
  factorText = FixedText(fb, 6);
  return true;
}

}  // namespace destimer
