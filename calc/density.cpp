// The density of ethanol-water mixtures (the formula of the International Alcoholometric Tables,
// OIML R 22) and the conversions between mass fraction and volume concentration at 20 degrees C.
#include <cmath>
#include <string>

#include "calc/calculator.h"
#include "calc/vypocty.h"

namespace destimer {
namespace {

using detail::PercentToFraction;
using detail::ReferenceTemperature;

// Coefficients, each the double nearest to its decimal value. A2 is -192.9796495 here: the density
// of pure ethanol below (789.236423299955) is this very formula's, and the figures must agree with
// the procedure that uses it, not with tables printed from the other digit order.
constexpr double A[13] = {0,  // A[k] for k = 1..12
                          998.20123,    -192.9796495, 389.1238958,  -1668.103923,
                          13522.15441,  -88292.78388, 306287.4042,  -613838.1234,
                          747017.2998,  -547846.1354, 223446.0334,  -39032.85426};
constexpr double B[7] = {0,  // B[k] for k = 1..6
                         -0.20618513, -0.0052682542, 3.6130013e-5,
                         -3.8957702e-7, 7.169354e-9, -9.9739231e-11};
constexpr int CRowLength[6] = {0, 11, 10, 9, 4, 2};  // m_i for i = 1..5
constexpr double C[6][12] = {
    {},
    {0, 0.169344346153008, -10.4691474345516, 71.9635346954652, -704.747805427279,
     3924.09043003504, -12101.6465906874, 22486.4655040078, -26055.6298218816, 18523.7392206946,
     -7420.20143343013, 1285.61784199897},
    {0, -0.0119301300505701, 0.251739963380346, -2.17057570053699, 13.5303498884302,
     -50.2998875854701, 109.635566657757, -142.275394642115, 108.043594285623, -44.1415323681739,
     7.44297153018878},
    {0, -0.00068029957335038, 0.0187683779028966, -0.200256181373415, 1.02299296671922,
     -2.89569648390363, 4.81006058430067, -4.67214744079468, 2.45804310590346,
     -0.541122762143681},
    {0, 4.07537667562202e-6, -8.76305857347111e-6, 6.51503136009936e-6, -1.51578483698721e-6},
    {0, -2.7880743547824e-8, 1.34561288349335e-8},
};

// Density of pure ethanol at 20 degrees C: the rounded figure in the forward conversion, the
// formula's own value (w = 1, t = 20) in the backward iteration, so that 100 % comes back as 100.
constexpr long double EthanolDensityRounded = 789.24L;
constexpr double EthanolDensityOfFormula = 789.236423299955;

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

// The sums raise w and t - 20 to successive powers. Each power is the previous one times the base,
// narrowed to double: the very products PowerN forms, so the sums are bit for bit those of
// PowerN(k, x) * coefficient, without repeating the multiplications.
// Out of line on purpose: inlined into MixtureDensity, GCC runs out of x87 registers and spills
// every power as an 80-bit value (fstpt / fldt), which doubles the latency of the chain; every
// conversion of a volume concentration runs it up to eight times in a row.
[[gnu::noinline]] double DensityTermA(double w) {
  double sum = 0;
  double power = 1;  // w^(k-1)
  for (int k = 2; k <= 12; ++k) {
    power = static_cast<double>(static_cast<long double>(power) * w);
    sum = static_cast<double>(static_cast<long double>(power) * A[k] + sum);
  }
  return sum;
}

double DensityTermB(double t) {
  const double d = FromReference(t);
  double sum = 0;
  double power = 1;  // d^k
  for (int k = 1; k <= 6; ++k) {
    power = static_cast<double>(static_cast<long double>(power) * d);
    sum = static_cast<double>(static_cast<long double>(power) * B[k] + sum);
  }
  return sum;
}

double DensityTermC(double w, double t) {
  const double d = FromReference(t);
  double sum = 0;
  double temperaturePower = 1;  // d^i
  for (int i = 1; i <= 5; ++i) {
    temperaturePower = static_cast<double>(static_cast<long double>(temperaturePower) * d);
    double fractionPower = 1;  // w^j
    for (int j = 1; j <= CRowLength[i]; ++j) {
      fractionPower = static_cast<double>(static_cast<long double>(fractionPower) * w);
      const long double p = static_cast<long double>(fractionPower) * C[i][j];
      sum = static_cast<double>(temperaturePower * p + sum);
    }
  }
  return sum;
}

double MixtureDensity(double w, double t) {
  // At 20 degrees C (where every conversion between mass fraction and volume concentration looks)
  // each temperature power is +0, and so is each sum of products with it, as long as the powers of
  // w are finite, which a finite first sum shows: the two temperature sums are exactly +0 then.
  // They are not evaluated; adding +0 keeps the sign rules of the full sum.
  const double a = DensityTermA(w);
  const bool temperatureSumsVanish = FromReference(t) == 0 && std::isfinite(a);
  const long double s1 = static_cast<long double>(a) + A[1];
  const long double s2 = (temperatureSumsVanish ? 0.0 : DensityTermB(t)) + s1;
  const double c = temperatureSumsVanish ? 0.0 : DensityTermC(w, t);
  return static_cast<double>(c + s2);
}

double MassFractionFromVolume(double volumeConcentration) {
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
    const double rho = MixtureDensity(w, ReferenceTemperature);
    current = static_cast<double>(static_cast<long double>(EthanolDensityOfFormula) / rho * phi);
  }
  return current;
}

bool CalcMixtureDensity(std::string& densityText, double massFractionPercent, double temperature) {
  if (!(temperature >= -20 && temperature <= 40 && massFractionPercent >= 0 &&
        massFractionPercent <= 100)) {
    return detail::Reject(densityText);
  }
  const double w = static_cast<double>(massFractionPercent * PercentToFraction);
  densityText = FixedText(MixtureDensity(w, temperature), 2);
  return true;
}

bool CalcVolumeConcentration(std::string& volumeConcentrationText, double massFractionPercent) {
  if (!(massFractionPercent >= 0 && massFractionPercent <= 100)) {
    return detail::Reject(volumeConcentrationText);
  }
  const double w = static_cast<double>(massFractionPercent * PercentToFraction);
  const double rho20 = MixtureDensity(w, ReferenceTemperature);
  const double phi = static_cast<double>(rho20 / EthanolDensityRounded * massFractionPercent);
  volumeConcentrationText = FixedText(phi, 2);
  return true;
}

bool CalcMassFraction(std::string& massFractionText, double volumeConcentration) {
  if (!(volumeConcentration >= 0 && volumeConcentration <= 100)) {
    return detail::Reject(massFractionText);
  }
  massFractionText = FixedText(MassFractionFromVolume(volumeConcentration), 2);
  return true;
}

}  // namespace destimer
