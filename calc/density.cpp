// The density of ethanol-water mixtures (the formula of the International Alcoholometric Tables,
// OIML R 22) and the conversions between mass fraction and volume concentration at 20 degrees C.
#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>

#include "calc/calculator.h"
#include "calc/coefficients.h"
#include "calc/vypocty.h"

namespace destimer {
namespace {

using detail::PercentToFraction;
using detail::ReferenceTemperature;

// Temperature difference from 20 degrees C, stored as a double before it is raised to a power.
double FromReference(double t) {
  return static_cast<double>(t - static_cast<long double>(ReferenceTemperature));
}

}  // namespace

double PowerN(int n, double x) {
  double r = 1;
  for (int k = 0; k < n; ++k) r = static_cast<double>(static_cast<long double>(r) * x);
  return r;
}

namespace {

// The sums raise w and t - 20 to successive powers. Each power is the previous one times the base,
// narrowed to double: the very products PowerN forms, so the sums are bit for bit those of
// PowerN(k, x) * coefficient, without repeating the multiplications.
// Out of line on purpose: inlined into MixtureDensity, GCC runs out of x87 registers and spills
// every power as an 80-bit value (fstpt / fldt), which doubles the latency of the chain; every
// conversion of a volume concentration runs it up to eight times in a row.
[[gnu::noinline]] double TermA(const DensityCoefficients& set, double w) {
  double sum = 0;
  double power = 1;  // w^(k-1)
  for (int k = 2; k <= 12; ++k) {
    power = static_cast<double>(static_cast<long double>(power) * w);
    sum = static_cast<double>(static_cast<long double>(power) * set.A[k] + sum);
  }
  return sum;
}

// The powers of t - 20 and the second sum, which every density at one temperature shares.
DensityTemperature TemperatureTerms(const DensityCoefficients& set, double t) {
  DensityTemperature terms{};
  const double d = FromReference(t);
  terms.difference = d;
  double power = 1;  // d^k
  double sum = 0;
  for (int k = 1; k <= 6; ++k) {
    power = static_cast<double>(static_cast<long double>(power) * d);
    if (k <= 5) terms.powers[k] = power;
    sum = static_cast<double>(static_cast<long double>(power) * set.B[k] + sum);
  }
  terms.sumB = sum;
  return terms;
}

inline double TermC(const DensityCoefficients& set, double w, const DensityTemperature& terms) {
  double sum = 0;
  for (int i = 1; i <= 5; ++i) {
    const double temperaturePower = terms.powers[i];  // d^i
    double fractionPower = 1;                         // w^j
    for (int j = 1; j <= set.CRowLength[i]; ++j) {
      fractionPower = static_cast<double>(static_cast<long double>(fractionPower) * w);
      const long double p = static_cast<long double>(fractionPower) * set.C[i][j];
      sum = static_cast<double>(temperaturePower * p + sum);
    }
  }
  return sum;
}

inline double Density(const DensityCoefficients& set, double w, const DensityTemperature& terms) {
  // At 20 degrees C (where every conversion between mass fraction and volume concentration looks)
  // each temperature power is +0, and so is each sum of products with it, as long as the powers of
  // w are finite, which a finite first sum shows: the two temperature sums are exactly +0 then.
  // They are not evaluated; adding +0 keeps the sign rules of the full sum.
  const double a = TermA(set, w);
  const bool temperatureSumsVanish = terms.difference == 0 && std::isfinite(a);
  const long double s1 = static_cast<long double>(a) + set.A[1];
  const long double s2 = (temperatureSumsVanish ? 0.0 : terms.sumB) + s1;
  const double c = temperatureSumsVanish ? 0.0 : TermC(set, w, terms);
  return static_cast<double>(c + s2);
}

// The temperature terms at 20 degrees C without evaluating them: d = +0 makes every power +0
// and the second sum +0 (each product is a signed zero, and -0 + +0 is +0).
const DensityTemperature AtReference{};

inline double Density(const DensityCoefficients& set, double w, double t) {
  const double d = FromReference(t);
  return Density(set, w, d == 0 ? AtReference : TemperatureTerms(set, t));
}

}  // namespace

DensityErrorBound DensityErrorBoundAt(const DensityCoefficients& set, double w,
                                      const DensityTemperature& terms) {
  // Each product or sum narrowed to double through extended precision errs by at most
  // 2^-53 + 2^-64 of its size; a power w^n carries n such errors, a product with a coefficient one
  // more, and its addition to the partial sum one more again. The bound adds them all up, the
  // partial sums' roundings too, with their sizes taken from a plain evaluation; the 1.01 covers
  // what that plain evaluation and the summing of the bound may themselves err by.
  constexpr double unit = 0x1p-53 + 0x1p-64;
  double error = 0;
  double slope = 0;
  double sum = 0;
  double power = 1;  // w^(k-2), then w^(k-1)
  for (int k = 2; k <= 12; ++k) {
    slope += (k - 1) * set.A[k] * power;
    power *= w;
    const double term = set.A[k] * power;
    sum += term;
    error += (k + 1) * std::fabs(term) + std::fabs(sum);
  }
  const double s1 = sum + set.A[1];
  const double s2 = terms.sumB + s1;
  error += std::fabs(s1) + std::fabs(s2);
  for (int k = 1; k <= 6; ++k) {
    const double difference = terms.difference;
    double dk = 1;
    for (int n = 0; n < k; ++n) dk *= difference;
    error += (k + 2) * std::fabs(set.B[k] * dk) + std::fabs(terms.sumB);
  }
  double c = 0;
  for (int i = 1; i <= 5; ++i) {
    double fractionPower = 1;  // w^(j-1), then w^j
    for (int j = 1; j <= set.CRowLength[i]; ++j) {
      slope += j * set.C[i][j] * fractionPower * terms.powers[i];
      fractionPower *= w;
      const double term = set.C[i][j] * fractionPower * terms.powers[i];
      c += term;
      error += (i + j + 3) * std::fabs(term) + std::fabs(c);
    }
  }
  error += std::fabs(c + s2);
  return {1.01 * unit * error, slope};
}

namespace {

// n densities step by step side by side: each is a chain of narrowed sums in which every step waits
// for the one before, and the processor runs the chains at once (up to six cost about what one
// does). Each is Density's, bit for bit.
template <int n>
void DensitiesSideBySide(const DensityCoefficients& set, const double* w,
                         const DensityTemperature* const* terms, double* densities) {
  double powers[n][12];
  double a[n];
  double power[n];
  for (int m = 0; m < n; ++m) {
    a[m] = 0;
    power[m] = 1;
  }
  for (int k = 2; k <= 12; ++k) {
    for (int m = 0; m < n; ++m) {
      power[m] = static_cast<double>(static_cast<long double>(power[m]) * w[m]);
      powers[m][k - 1] = power[m];
      a[m] = static_cast<double>(static_cast<long double>(power[m]) * set.A[k] + a[m]);
    }
  }
  double c[n];
  for (int m = 0; m < n; ++m) c[m] = 0;
  for (int i = 1; i <= 5; ++i) {
    for (int j = 1; j <= set.CRowLength[i]; ++j) {
      for (int m = 0; m < n; ++m) {
        const long double p = static_cast<long double>(powers[m][j]) * set.C[i][j];
        c[m] = static_cast<double>(terms[m]->powers[i] * p + c[m]);
      }
    }
  }
  for (int m = 0; m < n; ++m) {
    // As Density does, with the third sum formed whether or not it is used.
    const bool temperatureSumsVanish = terms[m]->difference == 0 && std::isfinite(a[m]);
    const long double s1 = static_cast<long double>(a[m]) + set.A[1];
    const long double s2 = (temperatureSumsVanish ? 0.0 : terms[m]->sumB) + s1;
    densities[m] = static_cast<double>((temperatureSumsVanish ? 0.0 : c[m]) + s2);
  }
}

}  // namespace

void MixtureDensities(const DensityCoefficients& set, std::span<const double> w,
                      std::span<const DensityTemperature* const> terms,
                      std::span<double> densities) {
  constexpr std::size_t most = 6;
  for (std::size_t first = 0; first < w.size(); first += most) {
    const std::size_t n = std::min(most, w.size() - first);
    const double* x = w.data() + first;
    const DensityTemperature* const* t = terms.data() + first;
    double* out = densities.data() + first;
    switch (n) {
      case 1:
        out[0] = Density(set, x[0], *t[0]);
        break;
      case 2:
        DensitiesSideBySide<2>(set, x, t, out);
        break;
      case 3:
        DensitiesSideBySide<3>(set, x, t, out);
        break;
      case 4:
        DensitiesSideBySide<4>(set, x, t, out);
        break;
      case 5:
        DensitiesSideBySide<5>(set, x, t, out);
        break;
      default:
        DensitiesSideBySide<6>(set, x, t, out);
        break;
    }
  }
}

double DensityTermA(const DensityCoefficients& set, double w) { return TermA(set, w); }
double DensityTermB(const DensityCoefficients& set, double t) {
  return TemperatureTerms(set, t).sumB;
}
double DensityTermC(const DensityCoefficients& set, double w, double t) {
  return TermC(set, w, TemperatureTerms(set, t));
}
double MixtureDensity(const DensityCoefficients& set, double w, double t) {
  return Density(set, w, t);
}
DensityTemperature DensityTemperatureAt(const DensityCoefficients& set, double t) {
  return TemperatureTerms(set, t);
}
double MixtureDensity(const DensityCoefficients& set, double w, const DensityTemperature& terms) {
  return Density(set, w, terms);
}

double MassFractionFromVolume(const DensityCoefficients& set, double volumeConcentration) {
  constexpr long double tolerance = 0.001L;  // % by mass
  const double phi = volumeConcentration;
  // Inside 0..100 % the estimates converge within 8 iterations; the limit only keeps a caller that
  // breaks the precondition (a NaN, an infinity, a far-off value) from looping for ever.
  constexpr int iterationLimit = 1000;
  double current = phi;
  double previous = 1000;  // far from any estimate: at least one iteration runs
  for (int n = 0; n < iterationLimit; ++n) {
    if (std::fabs(static_cast<long double>(current) - previous) < tolerance) break;
    previous = current;
    const double w = static_cast<double>(previous * PercentToFraction);
    const double rho = Density(set, w, ReferenceTemperature);
    current =
        static_cast<double>(static_cast<long double>(set.ethanolDensityOfFormula) / rho * phi);
  }
  return current;
}

bool CalcMixtureDensity(const DensityCoefficients& set, std::string& densityText,
                        double massFractionPercent, double temperature) {
  if (!(temperature >= -20 && temperature <= 40 && massFractionPercent >= 0 &&
        massFractionPercent <= 100)) {
    return detail::Reject(densityText);
  }
  const double w = static_cast<double>(massFractionPercent * PercentToFraction);
  densityText = FixedText(Density(set, w, temperature), 2);
  return true;
}

bool CalcVolumeConcentration(const DensityCoefficients& set, std::string& volumeConcentrationText,
                             double massFractionPercent) {
  if (!(massFractionPercent >= 0 && massFractionPercent <= 100)) {
    return detail::Reject(volumeConcentrationText);
  }
  const double w = static_cast<double>(massFractionPercent * PercentToFraction);
  const double rho20 = Density(set, w, ReferenceTemperature);
  const double phi = static_cast<double>(rho20 / EthanolDensityAt20 * massFractionPercent);
  volumeConcentrationText = FixedText(phi, 2);
  return true;
}

bool CalcMassFraction(const DensityCoefficients& set, std::string& massFractionText,
                      double volumeConcentration) {
  if (!(volumeConcentration >= 0 && volumeConcentration <= 100)) {
    return detail::Reject(massFractionText);
  }
  massFractionText = FixedText(MassFractionFromVolume(set, volumeConcentration), 2);
  return true;
}

}  // namespace destimer
