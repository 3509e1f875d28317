// The International Alcoholometric Tables as functions; see calc/oiml.h for the symbols, domains
// and the way the inverses are solved.
#include "calc/oiml.h"

#include <array>
#include <cmath>
#include <optional>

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

// ---- The inverses ----------------------------------------------------------------------------
// An inverse is the p in [0, 100] where below(p) turns from true (the root lies above p) to false,
// found by bisection in extended precision until the ends are adjacent long doubles: the answer is
// the midpoint of that pair. below(p) reads the formula at the double w = p / 100, whose rounding
// makes it flicker between true and false over up to about 10^4 doubles w around the root (1e-12
// of w, measured over the whole range); which pair the bisection ends on depends on the values it
// meets there, so a faster method must meet the same ones.
//
// It does: a secant search (Illinois' safeguarded regula falsi, never leaving its bracket) finds
// the root to within InverseMargin, far wider than the flicker; below(p) is then evaluated at
// both ends of the margin, which settles it for every p beyond them (true below, false above:
// the formula is monotone there); the bisection runs as before and evaluates below only between
// them, each double w once. About 25 evaluations of the formula in place of 70; if the ends do not
// hold, the plain bisection.

// 1e-9 % of p: 15 times the widest flicker measured (the exhaustive comparison with the plain
// bisection in tests/calc/oiml_inverse_test.cpp is the proof).
constexpr long double InverseMargin = 1e-9L;

// Where below(p) is already known: true for p <= low, false for p >= high.
struct Known {
  long double low = 0;
  long double high = 100;
};

// `ahead(mid, lower, upper)` is told, before below(mid) is asked inside the margin, the two
// points the next step may ask; a below that evaluates the formula can evaluate all three at once.
template <typename Below, typename Ahead>
long double Bisect(Below below, Known known, Ahead ahead) {
  long double low = 0;
  long double high = 100;
  // Outside the margin below is known: these halvings only close in on it, without a branch
  // to mispredict.
  for (;;) {
    const long double mid = (low + high) / 2;
    if (!(mid > low && mid < high) || (mid > known.low && mid < known.high)) break;
    const bool isBelow = mid <= known.low;
    low = isBelow ? mid : low;
    high = isBelow ? high : mid;
  }
  for (;;) {
    const long double mid = (low + high) / 2;
    if (!(mid > low && mid < high)) break;
    const bool inside = mid > known.low && mid < known.high;
    if (inside) ahead(mid, (low + mid) / 2, (mid + high) / 2);
    const bool isBelow = mid <= known.low || (inside && below(mid));
    (isBelow ? low : high) = mid;
  }
  return (low + high) / 2;
}
template <typename Below>
long double Bisect(Below below, Known known = {}) {
  return Bisect(below, known, [](long double, long double, long double) {});
}

// Where the last root of an inverse was: a table asks for neighbouring roots cell after cell, so
// Newton steps from the last root find the next one in a few evaluations.
struct Hint {
  long double p = 0;
  bool known = false;
};

// How far below(p) may flicker from a root near p, and g's slope dg/dp there (0 when unknown).
struct Margin {
  long double width = 0;
  long double slope = 0;
};

// The root of g, falling from g(0) = g0 > 0 to g(100) = g100 <= 0, to within a margin, by
// Newton's steps from the hint (where marginAt gives a slope) and then the Illinois method;
// below(p) is g(p) > 0. Returns where below is known, or nothing when the margin's ends do not
// confirm it. Every evaluation only narrows the bracket [low, high], which always holds a sign
// change of g, so the answer does not depend on the hint; the hint is updated.
template <typename G, typename MarginAt>
Known Bracket(G g, long double g0, long double g100, Hint& hint, MarginAt marginAt) {
  long double low = 0;
  long double high = 100;
  auto evaluate = [&](long double p) {
    const long double gp = g(p);
    if (gp > 0) {
      low = p;
      g0 = gp;
    } else {
      high = p;
      g100 = gp;
    }
    return gp;
  };
  long double margin = InverseMargin;
  bool marginTaken = false;
  if (hint.known) {
    long double x = hint.p;
    for (int step = 0; step < 6 && x > low && x < high; ++step) {
      const Margin here = marginAt(x);
      if (!(here.slope < 0)) break;
      const long double move = evaluate(x) / here.slope;
      x -= move;
      if (std::fabs(move) < here.width / 4) {
        // Close enough: a point on either side of x, half a margin away, makes the bracket.
        if (x - here.width / 2 > low) evaluate(x - here.width / 2);
        if (x + here.width / 2 < high) evaluate(x + here.width / 2);
        margin = here.width;
        marginTaken = true;
        break;
      }
    }
  }
  int side = 0;  // which end moved last: -1 low, +1 high
  // The margin is taken where the root is known to InverseMargin; the search then goes on until the
  // bracket is no wider than the margin, so that the bisection's share stays small.
  for (int step = 0; step < 100 && high - low > margin; ++step) {
    long double p = high - g100 * (high - low) / (g100 - g0);
    if (!(p > low && p < high)) p = (low + high) / 2;
    const long double g1 = g0;
    const long double g2 = g100;
    if (evaluate(p) > 0) {
      if (side == -1) g100 = g2 / 2;
      side = -1;
    } else {
      if (side == +1) g0 = g1 / 2;
      side = +1;
    }
    if (!marginTaken && high - low <= InverseMargin) {
      margin = marginAt((low + high) / 2).width;
      marginTaken = true;
    }
  }
  hint = {(low + high) / 2, true};
  const Known known{low - margin, high + margin};
  if (known.low > 0 && !(g(known.low) > 0)) return {};
  if (known.high < 100 && g(known.high) > 0) return {};
  return known;
}

// The formula at t, with the terms of t formed once, at the double w of p, evaluated once for each
// w: the last bisection steps share it.
class DensityOfW {
 public:
  DensityOfW(const DensityCoefficients& set, double t)
      : set_(set), terms_(DensityTemperatureAt(set, t)) {}
  // DensityAt(set, p, t), bit for bit.
  double At(long double p) const {
    return MixtureDensity(set_, static_cast<double>(p * PercentToFraction), terms_);
  }
  // How far from a root near p (in % by mass) the computed density may still rise and fall by its
  // roundings, and a few doubles w for the rounding of p to w; never more than InverseMargin, which
  // holds everywhere (measured). The roundings can mislead only where the formula lies within the
  // error bound of rho: a stretch of 2 * error / |slope| around the formula's root, which holds
  // any sign change the bracket has, so the stretch on either side of the bracket holds it all.
  // With the density's slope in kg/m3 per % by mass.
  Margin FlickerMargin(long double p) const {
    const double w = static_cast<double>(p * PercentToFraction);
    const DensityErrorBound bound = DensityErrorBoundAt(set_, w, terms_);
    const long double slope = static_cast<long double>(bound.slope) * PercentToFraction;
    const long double stretch = 2 * bound.error / std::fabs(static_cast<long double>(bound.slope));
    const long double margin = 100 * (stretch + 4 * (std::nextafter(w, 2.0) - w));
    return {margin < InverseMargin ? margin : InverseMargin, std::isfinite(slope) ? slope : 0};
  }
  // The density at p, from the last ones evaluated where w is the same.
  double operator()(long double p) {
    const double w = static_cast<double>(p * PercentToFraction);
    for (const Evaluated& known : evaluated_)
      if (known.w == w) return known.density;
    evaluated_[0] = {w, MixtureDensity(set_, w, terms_)};
    return evaluated_[0].density;
  }
  // Evaluates the formula at mid and at both points the next bisection step may ask, side by
  // side (MixtureDensities): two steps for little more than the time of one. Nothing when mid's
  // density is already known.
  void Ahead(long double mid, long double lower, long double upper) {
    const std::array<double, 3> w = {static_cast<double>(mid * PercentToFraction),
                                     static_cast<double>(lower * PercentToFraction),
                                     static_cast<double>(upper * PercentToFraction)};
    for (const Evaluated& known : evaluated_)
      if (known.w == w[0]) return;
    const std::array<double, 3> densities = MixtureDensities(set_, w, terms_);
    for (std::size_t m = 0; m < w.size(); ++m) evaluated_[m] = {w[m], densities[m]};
  }

 private:
  struct Evaluated {
    double w = -1;
    double density = 0;
  };
  const DensityCoefficients& set_;
  DensityTemperature terms_;
  std::array<Evaluated, 3> evaluated_{};
};

// p from q; q from q(100) to 100 is p = 100. q must be a strength. The last answer is kept for
// each thread: a table asks the same q for every temperature of a row.
long double MassStrengthOf(const DensityCoefficients& set, long double q) {
  if (q <= 0) return 0;
  const long double q100 = VolumeStrength(set, 100);
  if (q >= q100) return 100;
  thread_local const DensityCoefficients* lastSet = nullptr;
  thread_local long double lastQ = 0;
  thread_local long double lastP = 0;
  if (lastSet == &set && lastQ == q) return lastP;
  DensityOfW density(set, ReferenceTemperature);
  // DensityAt(set, p, 20) / 789.24 * p, as VolumeStrength computes it.
  auto below = [&](long double p) { return density(p) / EthanolDensityAt20 * p < q; };
  Hint hint;
  const Known known =
      Bracket([&](long double p) { return q - VolumeStrength(set, p); }, q, q - q100, hint,
              [](long double) {
                return Margin{InverseMargin, 0};
              });
  const long double p = Bisect(below, known);
  lastSet = &set;
  lastQ = q;
  lastP = p;
  return p;
}

// p from the true density at t; nullopt beyond water or pure ethanol at t.
std::optional<long double> MassStrengthAt(const DensityCoefficients& set, long double rho,
                                          double t) {
  if (!IsTemperature(t)) return std::nullopt;
  DensityOfW density(set, t);
  const double water = density.At(0);
  const double ethanol = density.At(100);
  if (!(rho <= water && rho >= ethanol)) return std::nullopt;
  if (rho == water) return 0;
  if (rho == ethanol) return 100;
  // The density falls as p grows: a denser mixture than rho lies below the root.
  auto denser = [&](long double p) { return density(p) > rho; };
  thread_local const DensityCoefficients* hintSet = nullptr;
  thread_local Hint hint;
  if (hintSet != &set) hint = {};
  hintSet = &set;
  const Known known =
      Bracket([&](long double p) { return density.At(p) - rho; }, water - rho, ethanol - rho, hint,
              [&](long double p) { return density.FlickerMargin(p); });
  return Bisect(denser, known, [&](long double mid, long double lower, long double upper) {
    density.Ahead(mid, lower, upper);
  });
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
Result EthanolInMeasure(const DensityCoefficients& set, long double p, long double q, double t,
                        double alpha) {
  if (!std::isfinite(alpha)) return std::nullopt;
  const long double measure = 100 * (1 + alpha * (t - 20.0L));
  if (!(measure > 0)) return std::nullopt;
  return static_cast<double>(measure * DensityAt(set, p, t) / DensityAt(set, p, 20) * q / 100);
}

Result EthanolInWeighedMass(const DensityCoefficients& set, long double p, long double q, double t,
                            double airDensity, double weights) {
  const long double air = airDensity;
  const double rho = DensityAt(set, p, t);
  if (!(std::isfinite(airDensity) && std::isfinite(weights) && air >= 0 && weights > air &&
        rho > air)) {
    return std::nullopt;
  }
  const long double trueMass = 100 * (1 - air / weights) / (1 - air / rho);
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

Result EthanolInMeasureFromMassStrength(const DensityCoefficients& set, double p, double t,
                                        double alpha) {
  if (!(IsStrength(p) && IsTemperature(t))) return std::nullopt;
  return EthanolInMeasure(set, p, VolumeStrength(set, p), t, alpha);
}

Result EthanolInMeasureFromVolumeStrength(const DensityCoefficients& set, double q, double t,
                                          double alpha) {
  if (!(IsStrength(q) && IsTemperature(t))) return std::nullopt;
  return EthanolInMeasure(set, MassStrengthOf(set, q), q, t, alpha);
}

Result EthanolInWeighedMassFromMassStrength(const DensityCoefficients& set, double p, double t,
                                            double air, double weights) {
  if (!(IsStrength(p) && IsTemperature(t))) return std::nullopt;
  return EthanolInWeighedMass(set, p, VolumeStrength(set, p), t, air, weights);
}

Result EthanolInWeighedMassFromVolumeStrength(const DensityCoefficients& set, double q, double t,
                                              double air, double weights) {
  if (!(IsStrength(q) && IsTemperature(t))) return std::nullopt;
  return EthanolInWeighedMass(set, MassStrengthOf(set, q), q, t, air, weights);
}

}  // namespace destimer::oiml
