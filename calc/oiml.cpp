// The International Alcoholometric Tables as functions; see calc/oiml.h for the symbols, domains
// and the way the inverses are solved.
#include "calc/oiml.h"

#include <cmath>

#include "calc/calculator.h"
#include "calc/vypocty.h"

namespace destimer::oiml {
namespace {

using detail::PercentToFraction;
using detail::ReferenceTemperature;

bool IsStrength(double x) { return x >= 0 && x <= 100; }
bool IsTemperature(double t) { return t >= -20 && t <= 40; }

// Density at p % by mass, the fraction narrowed to double as every page does.
double DensityAt(const DensityCoefficients& set, long double p, double t) {
  return MixtureDensity(set, static_cast<double>(p * PercentToFraction), t);
}

// q = p * rho20(p) / 789.24, unrounded (the page's forward conversion before its narrowing).
long double VolumeStrength(const DensityCoefficients& set, long double p) {
  return DensityAt(set, p, ReferenceTemperature) / EthanolDensityAt20 * p;
}

// The p in [0, 100] where below(p) turns from true (the root lies above p) to false, by bisection
// in extended precision until the ends are adjacent long doubles.
template <typename Below>
long double Bisect(Below below) {
  long double low = 0;
  long double high = 100;
  for (;;) {
    const long double mid = (low + high) / 2;
    if (!(mid > low && mid < high)) break;
    (below(mid) ? low : high) = mid;
  }
  return (low + high) / 2;
}

// p from q; q from q(100) to 100 is p = 100. q must be a strength.
long double MassStrengthOf(const DensityCoefficients& set, long double q) {
  if (q <= 0) return 0;
  if (q >= VolumeStrength(set, 100)) return 100;
  return Bisect([&set, q](long double p) { return VolumeStrength(set, p) < q; });
}

// p from the true density at t; nullopt beyond water or pure ethanol at t.
std::optional<long double> MassStrengthAt(const DensityCoefficients& set, long double rho,
                                          double t) {
  if (!IsTemperature(t)) return std::nullopt;
  const double water = DensityAt(set, 0, t);
  const double ethanol = DensityAt(set, 100, t);
  if (!(rho <= water && rho >= ethanol)) return std::nullopt;
  if (rho == water) return 0;
  if (rho == ethanol) return 100;
  // The density falls as p grows: a denser mixture than rho lies below the root.
  return Bisect([&set, rho, t](long double p) { return DensityAt(set, p, t) > rho; });
}

// The true density at t of a liquid in which an instrument calibrated at 20 degrees C reads the
// density `apparent`; nullopt for an alpha that makes no sense.
std::optional<double> TrueDensity(long double apparent, double t, double alpha) {
  const long double expansion = 1 + alpha * (t - static_cast<long double>(ReferenceTemperature));
  if (!(std::isfinite(alpha) && expansion > 0)) return std::nullopt;
  return static_cast<double>(apparent / expansion);
}

// An empty optional's bytes are no number: narrowing them may raise the invalid-operation flag,
// which the caller reads. The optional is tested first and its value read only through value_or,
// so even a narrowing computed ahead of the test sees a number.
Result ToResult(const std::optional<long double>& x) {
  if (!x.has_value()) return std::nullopt;
  return static_cast<double>(x.value_or(0.0L));
}

// Ethanol at 20 degrees C in 100 dm3 measured at t (XI) and in 100 kg weighed in air (XII).
double EthanolInMeasure(const DensityCoefficients& set, long double p, long double q, double t) {
  const long double measure = 100 * (1 + SteelMeasureExpansion * (t - 20.0L));
  return static_cast<double>(measure * DensityAt(set, p, t) / DensityAt(set, p, 20) * q / 100);
}

double EthanolInWeighedMass(const DensityCoefficients& set, long double p, long double q,
                            double t) {
  const long double air = WeighingAirDensity;
  const long double trueMass = 100 * (1 - air / WeightsDensity) / (1 - air / DensityAt(set, p, t));
  return static_cast<double>(1000 * trueMass / DensityAt(set, p, 20) * q / 100);
}

}  // namespace

Result DensityFromMassStrength(const DensityCoefficients& set, double p, double t) {
  if (!(IsStrength(p) && IsTemperature(t))) return std::nullopt;
  return DensityAt(set, p, t);
}

Result DensityFromVolumeStrength(const DensityCoefficients& set, double q, double t) {
  if (!(IsStrength(q) && IsTemperature(t))) return std::nullopt;
  return DensityAt(set, MassStrengthOf(set, q), t);
}

Result Density20FromMassStrength(const DensityCoefficients& set, double p) {
  return DensityFromMassStrength(set, p, ReferenceTemperature);
}

Result VolumeStrengthFromMassStrength(const DensityCoefficients& set, double p) {
  if (!IsStrength(p)) return std::nullopt;
  return static_cast<double>(VolumeStrength(set, p));
}

Result Density20FromVolumeStrength(const DensityCoefficients& set, double q) {
  return DensityFromVolumeStrength(set, q, ReferenceTemperature);
}

Result MassStrengthFromVolumeStrength(const DensityCoefficients& set, double q) {
  if (!IsStrength(q)) return std::nullopt;
  return static_cast<double>(MassStrengthOf(set, q));
}

Result MassStrengthFromDensity20(const DensityCoefficients& set, double rho20) {
  return MassStrengthFromDensity(set, rho20, ReferenceTemperature);
}

Result VolumeStrengthFromDensity20(const DensityCoefficients& set, double rho20) {
  return VolumeStrengthFromDensity(set, rho20, ReferenceTemperature);
}

Result MassStrengthFromDensity(const DensityCoefficients& set, double rho, double t) {
  return ToResult(MassStrengthAt(set, rho, t));
}

Result VolumeStrengthFromDensity(const DensityCoefficients& set, double rho, double t) {
  const auto p = MassStrengthAt(set, rho, t);
  if (!p) return std::nullopt;
  return static_cast<double>(VolumeStrength(set, *p));
}

Result MassStrengthFromMassAlcoholmeter(const DensityCoefficients& set, double reading, double t,
                                        double alpha) {
  if (!IsStrength(reading)) return std::nullopt;
  const auto rho = TrueDensity(DensityAt(set, reading, ReferenceTemperature), t, alpha);
  return rho ? MassStrengthFromDensity(set, *rho, t) : std::nullopt;
}

Result VolumeStrengthFromVolumeAlcoholmeter(const DensityCoefficients& set, double reading,
                                            double t, double alpha) {
  if (!IsStrength(reading)) return std::nullopt;
  const double mark = DensityAt(set, MassStrengthOf(set, reading), ReferenceTemperature);
  const auto rho = TrueDensity(mark, t, alpha);
  return rho ? VolumeStrengthFromDensity(set, *rho, t) : std::nullopt;
}

Result MassStrengthFromHydrometer(const DensityCoefficients& set, double reading, double t,
                                  double alpha) {
  if (!(reading > 0)) return std::nullopt;
  const auto rho = TrueDensity(reading, t, alpha);
  return rho ? MassStrengthFromDensity(set, *rho, t) : std::nullopt;
}

Result VolumeStrengthFromHydrometer(const DensityCoefficients& set, double reading, double t,
                                    double alpha) {
  if (!(reading > 0)) return std::nullopt;
  const auto rho = TrueDensity(reading, t, alpha);
  return rho ? VolumeStrengthFromDensity(set, *rho, t) : std::nullopt;
}

Result EthanolInMeasureFromMassStrength(const DensityCoefficients& set, double p, double t) {
  if (!(IsStrength(p) && IsTemperature(t))) return std::nullopt;
  return EthanolInMeasure(set, p, VolumeStrength(set, p), t);
}

Result EthanolInMeasureFromVolumeStrength(const DensityCoefficients& set, double q, double t) {
  if (!(IsStrength(q) && IsTemperature(t))) return std::nullopt;
  return EthanolInMeasure(set, MassStrengthOf(set, q), q, t);
}

Result EthanolInWeighedMassFromMassStrength(const DensityCoefficients& set, double p, double t) {
  if (!(IsStrength(p) && IsTemperature(t))) return std::nullopt;
  return EthanolInWeighedMass(set, p, VolumeStrength(set, p), t);
}

Result EthanolInWeighedMassFromVolumeStrength(const DensityCoefficients& set, double q, double t) {
  if (!(IsStrength(q) && IsTemperature(t))) return std::nullopt;
  return EthanolInWeighedMass(set, MassStrengthOf(set, q), q, t);
}

}  // namespace destimer::oiml
