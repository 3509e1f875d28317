// Hydrometer reading to volume concentration at 20 degrees C, by bisection on the density formula.
#include <cmath>
#include <string>

#include "calc/calculator.h"
#include "calc/vypocty.h"

namespace destimer {
namespace {

bool HydrometerInputsValid(double reading, double temperature) {
  const bool strongSpirit = reading >= 780 && reading <= 830;
  const bool weakSpirit =
      reading >= 980 && reading <= 1000 && temperature >= 0 && temperature <= 30;
  return strongSpirit || weakSpirit;
}

double DensityAtPercent(const DensityCoefficients& set, double w, double temperature) {
  return MixtureDensity(set, static_cast<double>(w * detail::PercentToFraction), temperature);
}

}  // namespace

bool CalcHydrometer(const DensityCoefficients& set, std::string& text, double reading,
                    double temperature) {
  if (!HydrometerInputsValid(reading, temperature)) return detail::Reject(text);

  // The hydrometer's glass has expanded or shrunk since its calibration at 20 degrees C; to first
  // order the liquid's true density is the reading times this factor.
  constexpr long double tolerance = 0.0001L;  // kg/m3
  constexpr int stepLimit = 1000;
  const double corrected =
      static_cast<double>(((detail::ReferenceTemperature - static_cast<long double>(temperature)) *
                               detail::GlassExpansion +
                           1) *
                          reading);

  double w = 100;  // mass fraction, %
  double step = 100;
  double rho = DensityAtPercent(set, w, temperature);
  int n = 0;
  while (!(std::fabs(static_cast<long double>(rho) - corrected) <= tolerance) && n < stepLimit) {
    ++n;
    step = step / 2;
    // Too dense a mixture needs more ethanol.
    w = rho > corrected ? w + step : w - step;
    rho = DensityAtPercent(set, w, temperature);
  }

  const double phi = static_cast<double>(DensityAtPercent(set, w, detail::ReferenceTemperature) /
                                         EthanolDensityAt20 * w);
  // No mixture of 0..100 % matches: denser than water (the steps run out), lighter than pure
  // ethanol (the search settles above 100 % by mass, where the formula no longer falls steadily).
  // Between 0 and 100 % by mass the strength rises with w and stays above 0 and below 100
  // (99.9995 at 100 %), so no test of phi itself is needed.
  const bool noMatch = n >= stepLimit || w > 100;
  text = noMatch ? "-" : FixedText(phi, 2);
  return true;
}

}  // namespace destimer
