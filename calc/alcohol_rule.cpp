#include "calc/alcohol_rule.h"

#include "calc/calculator.h"
#include "calc/coefficients.h"
#include "calc/vypocty.h"

namespace destimer {
namespace {

using detail::GlassExpansion;

// Volume concentration at 20 degrees C in % of a mass fraction w (0..1).
long double StrengthOfMassFraction(const DensityCoefficients& set, long double w) {
  return 100 * w * MixtureDensity(set, static_cast<double>(w), detail::ReferenceTemperature) /
         EthanolDensityAt20;
}

// Bisection on [0, 1] for an increasing `f`: the w with f(w) = target, to a width far below the
// 1e-10 the two decimals need. f(0) < target < f(1) is the caller's to ensure.
template <typename F>
long double Bisect(F f, long double target) {
  long double low = 0;
  long double high = 1;
  for (int step = 0; step < 80 && high - low > 1e-15L; ++step) {
    const long double mid = (low + high) / 2;
    (f(mid) < target ? low : high) = mid;
  }
  return (low + high) / 2;
}

}  // namespace

long double TrueStrengthByRule(const DensityCoefficients& set, double temperature, double reading) {
  auto strength = [&set](long double w) { return StrengthOfMassFraction(set, w); };
  // The mass fraction that brings the instrument to the mark at 20 degrees C. Pure ethanol stays a
  // little below 100 %, so the mark 100 belongs to the mass fraction 1.
  const long double q = reading;
  long double wq;
  if (q <= 0) {
    wq = 0;
  } else if (q >= strength(1)) {
    wq = 1;
  } else {
    wq = Bisect(strength, q);
  }
  const long double rhoQ =
      MixtureDensity(set, static_cast<double>(wq), detail::ReferenceTemperature);

  // At another temperature the glass has expanded: the same mark floats in a denser or lighter
  // liquid. A division, not the first-order product used for hydrometers.
  const long double rhoT =
      rhoQ / (1 + GlassExpansion * (temperature - detail::ReferenceTemperature));

  // Density falls as the mass fraction grows; beyond water or pure ethanol the fraction is clamped.
  auto negativeDensity = [&set, temperature](long double w) {
    return -static_cast<long double>(MixtureDensity(set, static_cast<double>(w), temperature));
  };
  long double w;
  if (rhoT >= MixtureDensity(set, 0, temperature)) {
    w = 0;
  } else if (rhoT <= MixtureDensity(set, 1, temperature)) {
    w = 1;
  } else {
    w = Bisect(negativeDensity, -rhoT);
  }
  return strength(w);
}

}  // namespace destimer
