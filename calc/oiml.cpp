// The International Alcoholometric Tables as functions; see calc/oiml.h for the symbols, domains
// and the way the inverses are solved.
#include "calc/oiml.h"

#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "calc/calculator.h"
#include "calc/oiml_search.h"
#include "calc/vypocty.h"

namespace destimer::oiml {
namespace {

using detail::PercentToFraction;
using detail::ReferenceTemperature;

// Both bounds are inclusive, and a NaN fails both comparisons, so a NaN strength is rejected.
bool IsStrength(double x) { return x >= 0 && x <= 100; }
// The same inclusive test for -20..40 degrees C; a NaN temperature is rejected too.
bool IsTemperature(double t) { return t >= -20 && t <= 40; }

// Density at p % by mass, the fraction narrowed to double as every page does.
double DensityAt(const DensityCoefficients& set, long double p, double t) {
  // The percentage is scaled in long double, then narrowed to double before MixtureDensity sees
  // it, so the density matches the pages' double arithmetic.
  return MixtureDensity(set, static_cast<double>(p * PercentToFraction), t);
}

// q = p * rho20(p) / 789.24, unrounded (the page's forward conversion before its narrowing).
long double VolumeStrength(const DensityCoefficients& set, long double p) {
  // Works in long double and is not narrowed here; callers narrow once at the end. For p = 0 it
  // gives 0 whatever the density.
  return DensityAt(set, p, ReferenceTemperature) / EthanolDensityAt20 * p;
}

// The true density at t of a liquid in which an instrument calibrated at 20 degrees C reads the
// density `apparent`; nullopt for an alpha that makes no sense.
std::optional<double> TrueDensity(long double apparent, double t, double alpha) {
  // At t = 20 the expansion is exactly 1, so the reading is the density; with alpha 25e-6 at t =
  // 40 it is 1.0005.
  const long double expansion = 1 + alpha * (t - static_cast<long double>(ReferenceTemperature));
  // The negated form also rejects a NaN expansion. A zero or negative expansion would give an
  // infinite or negative density.
  if (!(std::isfinite(alpha) && expansion > 0)) return std::nullopt;
  return static_cast<double>(apparent / expansion);
}

// The strength a solved table gives for the root p: p itself, or q of it. An empty optional's
// bytes are no number: narrowing them may raise the invalid-operation flag, which the caller
// reads. The optional is tested first and its value read only through value_or, so even a
// narrowing computed ahead of the test sees a number.
Result FromRoot(const DensityCoefficients& set, const std::optional<long double>& p,
                bool volumeStrength) {
  if (!p.has_value()) return std::nullopt;
  const long double root = p.value_or(0.0L);
  return volumeStrength ? static_cast<double>(VolumeStrength(set, root))
                        : static_cast<double>(root);
}

// The argument becomes a true density at t through how.trueDensity, then MassStrengthAt searches
// for p. An empty result from either step gives nullopt. SolvedRow takes the same two steps per
// cell, so its results agree with this one.
Result Solved(const DensitySolved& how, const DensityCoefficients& set, double argument, double t,
              double alpha) {
  const std::optional<double> rho = how.trueDensity(set, argument, t, alpha);
  if (!rho) return std::nullopt;
  // An empty root, for a density outside the range at t, yields nullopt through FromRoot.
  return FromRoot(set, MassStrengthAt(set, *rho, t), how.volumeStrength);
}

// Ethanol at 20 degrees C in 100 dm3 measured at t (XI) and in 100 kg weighed in air (XII).
Result EthanolInMeasure(const DensityCoefficients& set, long double p, long double q, double t,
                        double alpha) {
  // Tested first because a non-finite alpha would make the measure's volume infinite or NaN.
  if (!std::isfinite(alpha)) return std::nullopt;
  // The measure's true volume at t, for example 100.036 dm3 at t = 30 with alpha 36e-6.
  const long double measure = 100 * (1 + alpha * (t - 20.0L));
  // The negated test rejects zero, negative and NaN volumes.
  if (!(measure > 0)) return std::nullopt;
  // Converts the volume at t to the volume the same mass fills at 20 degrees C, then takes q % of
  // it. At t = 20 the volume is 100 and the ratio is 1, so the result is q.
  return static_cast<double>(measure * DensityAt(set, p, t) / DensityAt(set, p, 20) * q / 100);
}

Result EthanolInWeighedMass(const DensityCoefficients& set, long double p, long double q, double t,
                            double airDensity, double weights) {
  // Widened so that the buoyancy ratios below are divided in extended precision.
  const long double air = airDensity;
  // Computed before the check because the check compares it with the air.
  const double rho = DensityAt(set, p, t);
  // Non-finite inputs fail here. weights > air keeps the numerator positive, and rho > air keeps
  // the denominator positive.
  if (!(std::isfinite(airDensity) && std::isfinite(weights) && air >= 0 && weights > air &&
        rho > air)) {
    return std::nullopt;
  }
  // With air of 0 the true mass is exactly 100 kg.
  const long double trueMass = 100 * (1 - air / weights) / (1 - air / rho);
  // trueMass / rho20 is in m3, and the factor 1000 turns it into dm3. With air of 0 the result is
  // 100000 / rho20(p) * q / 100.
  return static_cast<double>(1000 * trueMass / DensityAt(set, p, 20) * q / 100);
}

}  // namespace

Result DensityFromMassStrength(const DensityCoefficients& set, double p, double t) {
  if (!(IsStrength(p) && IsTemperature(t))) return std::nullopt;
  return DensityAt(set, p, t);
}

Result DensityFromVolumeStrength(const DensityCoefficients& set, double q, double t) {
  if (!(IsStrength(q) && IsTemperature(t))) return std::nullopt;
  // MassStrengthOf solves q for p; its long double passes to DensityAt without an intermediate
  // narrowing.
  return DensityAt(set, MassStrengthOf(set, q), t);
}

Result Density20FromMassStrength(const DensityCoefficients& set, double p) {
  return DensityFromMassStrength(set, p, ReferenceTemperature);
}

Result VolumeStrengthFromMassStrength(const DensityCoefficients& set, double p) {
  if (!IsStrength(p)) return std::nullopt;
  // Narrowed once, after the whole computation in long double.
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
  // Va and Vb are VI and VII at the reference temperature, with the same domain checks.
  return MassStrengthFromDensity(set, rho20, ReferenceTemperature);
}

Result VolumeStrengthFromDensity20(const DensityCoefficients& set, double rho20) {
  return VolumeStrengthFromDensity(set, rho20, ReferenceTemperature);
}

// Neither t nor alpha is used. The density is taken as the true density at t, and MassStrengthAt
// decides whether it lies in range.
std::optional<double> DensityItself(const DensityCoefficients&, double rho, double, double) {
  return rho;
}

std::optional<double> DensityOfMassAlcoholmeter(const DensityCoefficients& set, double reading,
                                                double t, double alpha) {
  // The temperature is not checked here; only the reading's range is.
  if (!IsStrength(reading)) return std::nullopt;
  return TrueDensity(DensityAt(set, reading, ReferenceTemperature), t, alpha);
}

std::optional<double> DensityOfVolumeAlcoholmeter(const DensityCoefficients& set, double reading,
                                                  double t, double alpha) {
  if (!IsStrength(reading)) return std::nullopt;
  // A % vol reading is first turned into p, whose density at 20 degrees C is the mark's, then
  // corrected for the glass.
  return TrueDensity(DensityAt(set, MassStrengthOf(set, reading), ReferenceTemperature), t, alpha);
}

std::optional<double> DensityOfHydrometer(const DensityCoefficients&, double reading, double t,
                                          double alpha) {
  // Rejects zero, negative and NaN readings; there is no upper bound at this step.
  if (!(reading > 0)) return std::nullopt;
  return TrueDensity(reading, t, alpha);
}

Result MassStrengthFromDensity(const DensityCoefficients& set, double rho, double t) {
  // alpha is passed as 0, and DensityItself ignores it anyway.
  return Solved({DensityItself, false}, set, rho, t, 0);
}

Result VolumeStrengthFromDensity(const DensityCoefficients& set, double rho, double t) {
  return Solved({DensityItself, true}, set, rho, t, 0);
}

Result MassStrengthFromMassAlcoholmeter(const DensityCoefficients& set, double reading, double t,
                                        double alpha) {
  return Solved({DensityOfMassAlcoholmeter, false}, set, reading, t, alpha);
}

Result VolumeStrengthFromVolumeAlcoholmeter(const DensityCoefficients& set, double reading,
                                            double t, double alpha) {
  return Solved({DensityOfVolumeAlcoholmeter, true}, set, reading, t, alpha);
}

Result MassStrengthFromHydrometer(const DensityCoefficients& set, double reading, double t,
                                  double alpha) {
  return Solved({DensityOfHydrometer, false}, set, reading, t, alpha);
}

Result VolumeStrengthFromHydrometer(const DensityCoefficients& set, double reading, double t,
                                    double alpha) {
  return Solved({DensityOfHydrometer, true}, set, reading, t, alpha);
}

void SolvedRow(const DensitySolved& how, const DensityCoefficients& set, double argument,
               std::span<const double> temperatures, double alpha, std::span<Result> values) {
  // rho, t and cells grow together, one entry per accepted cell; cells holds each entry's index in
  // temperatures.
  std::vector<long double> rho;
  std::vector<double> t;
  std::vector<std::size_t> cells;
  for (std::size_t i = 0; i < temperatures.size(); ++i) {
    const std::optional<double> density = how.trueDensity(set, argument, temperatures[i], alpha);
    // Reset before the test, so a cell whose argument is rejected stays empty even if values held
    // an earlier result.
    values[i] = std::nullopt;
    if (!density) continue;
    rho.push_back(*density);
    t.push_back(temperatures[i]);
    cells.push_back(i);
  }
  std::vector<std::optional<long double>> p(cells.size());
  // All accepted cells are solved together. If temperatures[1] was rejected, cells is {0, 2, ...}
  // and p[1] belongs to values[2].
  MassStrengthsAt(set, rho, t, p);
  for (std::size_t k = 0; k < cells.size(); ++k) {
    values[cells[k]] = FromRoot(set, p[k], how.volumeStrength);
  }
}

Result EthanolInMeasureFromMassStrength(const DensityCoefficients& set, double p, double t,
                                        double alpha) {
  if (!(IsStrength(p) && IsTemperature(t))) return std::nullopt;
  // q comes from p unnarrowed, so the forward conversion and the measure share one precision.
  return EthanolInMeasure(set, p, VolumeStrength(set, p), t, alpha);
}

Result EthanolInMeasureFromVolumeStrength(const DensityCoefficients& set, double q, double t,
                                          double alpha) {
  if (!(IsStrength(q) && IsTemperature(t))) return std::nullopt;
  // p comes from the inverse search and stays in long double for both densities.
  return EthanolInMeasure(set, MassStrengthOf(set, q), q, t, alpha);
}

Result EthanolInWeighedMassFromMassStrength(const DensityCoefficients& set, double p, double t,
                                            double air, double weights) {
  if (!(IsStrength(p) && IsTemperature(t))) return std::nullopt;
  // The same pairing of p with its unnarrowed q, for weighing in air.
  return EthanolInWeighedMass(set, p, VolumeStrength(set, p), t, air, weights);
}

Result EthanolInWeighedMassFromVolumeStrength(const DensityCoefficients& set, double q, double t,
                                              double air, double weights) {
  if (!(IsStrength(q) && IsTemperature(t))) return std::nullopt;
  // q is given, and p is solved from it as for XIb.
  return EthanolInWeighedMass(set, MassStrengthOf(set, q), q, t, air, weights);
}

}  // namespace destimer::oiml
