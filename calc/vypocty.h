// The numeric core of Destimer: number texts, the density formula of ethanol-water mixtures and
// one calculator per page of the window.
//
// Arithmetic: every stored value is an IEEE double; inside an expression the arithmetic runs in the
// x87 extended format (long double, 64-bit significand), and a value is narrowed to double where it
// is stored. The operation order inside each function is part of its result: it fixes the last bits
// and so, now and then, the last printed digit.
//
// Calculators follow one contract: the coefficient set of the density formula first
// (calc/coefficients.h; LegacyCoefficients is the pages' own), then the one or two result texts
// written into the caller's strings, then the numeric inputs in the page's order; a success flag
// returned. An input outside the calculator's bounds (all inclusive unless said otherwise) gives
// "-" in every result text and false. The set decides nothing but the coefficients: bounds, texts
// and operation order are the same with every set.
//
// All fourteen take a set, so that they share one shape (calc/catalogue.h calls each through it)
// and a front end that offers a choice of set passes it the same way to every page. A calculator
// that never meets the mixture formula ignores its set, as its comment says. Each calculator has
// this one signature and no overload, so its address names one function.
//
// Nothing here throws or traps. Overflow, division by zero and invalid operations leave the
// standard floating-point exception flags set; see calc/float_errors.h for the check that the
// window and the command-line tool run around every calculation.
#pragma once

#include <array>
#include <cfloat>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "calc/coefficients.h"

static_assert(LDBL_MANT_DIG == 64, "the results are defined by x87 extended arithmetic (x86-64)");

namespace destimer {

// ---- Number texts --------------------------------------------------------------------------

// A copy of `text` with every ',' replaced by '.'.
std::string CommaToPoint(std::string_view text);

// Reads a number: blanks (code 32 only), an optional sign, digits with an optional '.', an optional
// exponent ("e" or "E", optional sign, at least one digit), nothing after. The mantissa may have no
// digit at all ("." and "E5" are 0). The digits are accumulated in extended precision, scaled by
// the power of ten, and narrowed to double: a value beyond the double range sets the overflow flag,
// a tiny one becomes 0 or a subnormal. Returns false for a text outside the syntax (value
// untouched).
bool ParseNumber(std::string_view text, double& value);

// `x` with exactly `decimals` decimals, rounded half away from zero on the 18-significant-digit
// expansion; "-" whenever the sign bit is set (so -0.00). From 2^120 up: a blank or "-", two
// significant digits and a four-digit exponent (" 1.0E+0040").
std::string FixedText(double x, int decimals);

// `x` rounded to decimals + 1 places (ties to even), then up, away from zero, to the next unit of
// the last place unless that extra place is 0; written as FixedText(., decimals). Needs
// |x| * 10^(decimals + 1) below 2^63, else the invalid-operation flag is set.
std::string RoundToText(int decimals, double x);

// ---- Density of ethanol-water mixtures ------------------------------------------------------
// The coefficients are those of `set`; every set is evaluated in the same order with the same
// narrowings.

// x^n by repeated multiplication, each product narrowed to double; 1 when n <= 0.
double PowerN(int n, double x);

// The three sums of the density formula: sum(k=2..12) A_k w^(k-1); sum(k=1..6) B_k (t-20)^k;
// sum(i=1..5) sum(j=1..m_i) C_ij w^j (t-20)^i. w is a fraction (0..1), t in degrees Celsius.
double DensityTermA(const DensityCoefficients& set, double w);
double DensityTermB(const DensityCoefficients& set, double t);
double DensityTermC(const DensityCoefficients& set, double w, double t);

// Density in kg/m3 of a mixture with the mass fraction of ethanol w (0..1) at t degrees Celsius.
// No range test and no failure; 998.20123 at w = 0 and t = 20 (with either set).
double MixtureDensity(const DensityCoefficients& set, double w, double t);

// The parts of the formula that depend on t alone: t - 20 narrowed, its powers 1..5 and the second
// sum. MixtureDensity(set, w, DensityTemperatureAt(set, t)) is MixtureDensity(set, w, t) bit for
// bit, without forming them again: the inverse tables evaluate some 30 densities at each t.
struct DensityTemperature {
  double difference = 0;  // t - 20
  double powers[6] = {};  // powers[i] = difference^i for i = 1..5
  double sumB = 0;        // sum(k=1..6) B_k (t-20)^k
};
DensityTemperature DensityTemperatureAt(const DensityCoefficients& set, double t);
double MixtureDensity(const DensityCoefficients& set, double w, const DensityTemperature& terms);
// Densities at several w at once, densities[m] = MixtureDensity(set, w[m], *terms[m]) bit for bit
// (the spans of one size): up to six of them in about the time of one.
void MixtureDensities(const DensityCoefficients& set, std::span<const double> w,
                      std::span<const DensityTemperature* const> terms,
                      std::span<double> densities);

// How far MixtureDensity(set, w, terms) may lie from the formula evaluated exactly with the same
// powers of t - 20 (kg/m3), from the roundings of its powers, products and partial sums, each at
// most half a unit of the double it is narrowed to; and the formula's slope d(rho)/dw there
// (kg/m3 per unit of w). Within 2 * error / |slope| of a root the computed density may rise and
// fall by its roundings; beyond that it falls as the formula does. w in 0..1, t in -20..40.
struct DensityErrorBound {
  double error = 0;
  double slope = 0;
};
DensityErrorBound DensityErrorBoundAt(const DensityCoefficients& set, double w,
                                      const DensityTemperature& terms);

// Mass fraction in % from the volume concentration at 20 degrees Celsius in % (0..100, tested by
// every caller), by the fixed-point iteration w = phi * rho(1, 20) / rho(w, 20) to within 0.001 %.
// rho(1, 20) is the set's ethanolDensityOfFormula.
double MassFractionFromVolume(const DensityCoefficients& set, double volumeConcentration);

// Page 1A-1: density (2 decimals) from the mass fraction in % (0..100) and the temperature
// (-20..40).
bool CalcMixtureDensity(const DensityCoefficients& set, std::string& densityText,
                        double massFractionPercent, double temperature);

// Page 1A-2: volume concentration at 20 degrees Celsius (2 decimals) from the mass fraction in %.
bool CalcVolumeConcentration(const DensityCoefficients& set, std::string& volumeConcentrationText,
                             double massFractionPercent);

// Page 1A-3: mass fraction in % (2 decimals) from the volume concentration at 20 degrees Celsius.
bool CalcMassFraction(const DensityCoefficients& set, std::string& massFractionText,
                      double volumeConcentration);

// ---- Thermal expansion of vessels and the material lists -------------------------------------

// Page 1A-4: Fb = 1 - (t - 20) * gamma, 7 decimals; gamma 0..1 per degree, t 0..30. No mixture
// formula: the set is ignored.
bool CalcPycnometerFactor(const DensityCoefficients& set, std::string& factorText, double gamma,
                          double temperature);

// Page 2-3: Fb = (t - 20) * gamma + 1, 6 decimals; gamma 0..1 per degree, t -20..40. No mixture
// formula: the set is ignored.
bool CalcMeasureFactor(const DensityCoefficients& set, std::string& factorText, double gamma,
                       double temperature);

// Material names (UTF-8) and their coefficient texts, paired by index; item 0 is "Iný" with "0.0".
inline constexpr std::size_t PycnometerMaterialCount = 7;
extern const char* const PycnometerMaterials[PycnometerMaterialCount];
extern const char* const PycnometerCoefficients[PycnometerMaterialCount];
inline constexpr std::size_t MeasureMaterialCount = 4;
extern const char* const MeasureMaterials[MeasureMaterialCount];
extern const char* const MeasureCoefficients[MeasureMaterialCount];

// ---- Alcoholometry ---------------------------------------------------------------------------

// Page 1B-1: volume concentration at 20 degrees Celsius from a hydrometer reading in kg/m3
// (780..830 at any temperature, or 980..1000 at 0..30 degrees Celsius), by bisection on the set's
// density formula. True with "-" when no mixture of 0..100 % matches the reading.
bool CalcHydrometer(const DensityCoefficients& set, std::string& text, double reading,
                    double temperature);

// The cell of the prepared built-in alcoholmeter table (the legacy set's) at a 1-based row
// (1 = reading axis, 2..32 = 0..30 degrees Celsius) and column (1..1001 = reading 0.0..100.0 %);
// -1.0 outside the table.
double AlcoholTableCell(int row, int column);

// True strength in % at 20 degrees Celsius, unrounded, interpolated in the alcoholmeter table made
// from the set's formula when the program is built (AlcoholTableFor in calc/on66u.h): bilinear
// inside it, linear along its last row or column, the corner cell at 30 degrees and 100 %.
double TrueStrengthFromReading(const DensityCoefficients& set, double temperature, double reading);

// Page 1B-2: true strength (2 decimals) from an alcoholmeter reading in % (0..100) and the
// temperature (0..30), read from the set's table as TrueStrengthFromReading does.
bool CalcAlcoholmeter(const DensityCoefficients& set, std::string& text, double reading,
                      double temperature);

// ---- Weighing in air -------------------------------------------------------------------------

// Fa = (rhoAir / rho + 1) - rhoAir / 8000: the air-buoyancy factor of a body of density rho weighed
// against steel weights (8000 kg/m3) in air of density rhoAir. No range test; rho must not be 0.
double BuoyancyFactor(double density, double airDensity);

// Page 1A-5: Fa with 7 decimals; density > 0, 1 <= air density < 1.3001 (extended bound). No
// mixture formula: the set is ignored.
bool CalcBuoyancyFactor(const DensityCoefficients& set, std::string& factorText, double density,
                        double airDensity);

// Page 1A-6: density of moist air in kg/m3 (4 decimals) from the pressure in hPa (850..1050), the
// temperature in degrees Celsius (above -273.15, extended bound) and the relative humidity in %.
// No mixture formula: the set is ignored.
bool CalcAirDensity(const DensityCoefficients& set, std::string& densityText, double pressure,
                    double temperature, double humidity);

// ---- Water -----------------------------------------------------------------------------------
// Both pages take the density of water from the mixture formula at w = 0, where only A1 and
// B1..B6 count; both sets share those, so water has the same density in both, bit for bit.
// The pages therefore ignore the set and compute with LegacyCoefficients.

// Page 1A-8: density of water (2 decimals) and specific volume in m3/kg (8 decimals) at 0..40 C.
bool CalcWaterDensity(const DensityCoefficients& set, std::string& densityText,
                      std::string& specificVolumeText, double temperature);

// Page 1A-7: kw in dm3/kg (6 decimals) and the volume of water in dm3 (2 decimals) from the air
// density (1..1.30001, extended bound), the water temperature (0..40) and the apparent mass (>= 0).
bool CalcWaterVolume(const DensityCoefficients& set, std::string& kwText, std::string& volumeText,
                     double airDensity, double temperature, double mass);

// ---- Ethanol volume --------------------------------------------------------------------------

// Page 2-1: km in dm3/kg (5 decimals) and the volume of ethanol in dm3 (2 decimals) from the
// apparent mass in kg (>= 0) and the volume concentration at 20 degrees Celsius (0..100). The
// volume is the km as written times the mass. The mixture's density at 20 degrees Celsius is the
// set's.
bool CalcEthanolFromMass(const DensityCoefficients& set, std::string& kmText,
                         std::string& volumeText, double mass, double volumeConcentration);

// Page 2-2: kv in dm3/dm3 (5 decimals, rounded up) and the volume of ethanol in dm3 (2 decimals)
// from the volume concentration (0..100), the temperature (-20..40), the volume (>= 0) and Fb
// (0..2). The volume is the kv as written times the volume times Fb. The mixture's densities are
// the set's.
bool CalcEthanolFromVolume(const DensityCoefficients& set, std::string& kvText,
                           std::string& volumeText, double volumeConcentration, double temperature,
                           double volume, double factorFb);

// Page 2-4: ((V + dC) * Fb * Kb + Vnr) * kv in dm3 (2 decimals); V, Vnr, kv >= 0, Fb and Kb 0..2,
// dC of any sign. No mixture formula (kv comes in as a number): the set is ignored.
bool CalcMeterEthanol(const DensityCoefficients& set, std::string& volumeText, double volume,
                      double counterDifference, double notRecorded, double factorFb,
                      double factorKb, double kv);

}  // namespace destimer
