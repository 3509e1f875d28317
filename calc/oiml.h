// The International Alcoholometric Tables (OIML R 22, EU Directive 76/766/EEC) as functions of
// either coefficient set, and one data table that describes them for the front ends.
//
// Symbols: p strength by mass in % (0..100), q strength by volume at 20 degrees C in % (0..100),
// rho density in kg/m3 at t degrees C, rho20 at 20 degrees C, t from -20 to +40 degrees C, all
// bounds inclusive. q = p * rho20(p) / 789.24, the forward conversion of the pages. The formula
// gives pure ethanol a hair less than 789.24, so q(100) is a little below 100; a q from q(100) to
// 100 means p = 100, as in the alcoholmeter rule.
//
// Inverse tables (a strength from a density or a reading, p from q) solve the formula by bisection
// on p in extended precision until the two ends are adjacent long doubles (about 70 halvings of
// 0..100): the root is found to about 1e-17 %, so what remains is the formula's own rounding
// (about 1e-13 %), far below the sixth decimal. Newton's steps or a secant search first narrow
// where the formula must be evaluated, so the bisection ends on the same pair with about 27
// evaluations; a table's row runs six searches side by side (oiml_search.cpp).
// The density falls steadily with p at every t of the range (checked on a grid of 0.1 % and 1
// degree C), and q grows steadily with p, so each inverse has one root.
//
// Failure: std::nullopt for an argument outside the table's domain, never an extrapolated value.
// The one allowance is made by Value for the tables that take a density (Va, Vb, VI, VII): a
// density beyond water or pure ethanol at t by at most half a unit of the request's last decimal is
// that edge as the forward tables print it (993.57 for 993.5685 at -20 degrees C), and is taken
// as the edge.
// A density beyond that of water or of pure ethanol at t is outside the domain; so is a reading
// that, corrected for the instrument's glass, gives one. Nothing throws.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "calc/coefficients.h"

namespace destimer::oiml {

using Result = std::optional<double>;

// Cubic expansion coefficients in 1/degree C: of the instruments' glass (VIII, IX: soda-lime;
// X: borosilicate) and of a steel measure (XI). A reading rho' of an instrument calibrated at
// 20 degrees C stands for the true density rho_t = rho' / (1 + alpha (t - 20)).
inline constexpr double SodaLimeGlassExpansion = 25e-6;
inline constexpr double BorosilicateGlassExpansion = 10e-6;
inline constexpr double SteelMeasureExpansion = 36e-6;
// Weighing in air (XII): air of 1.2 kg/m3 against weights of 8000 kg/m3.
inline constexpr double WeighingAirDensity = 1.2;
inline constexpr double WeightsDensity = 8000;

// I: rho (kg/m3) from p and t.
Result DensityFromMassStrength(const DensityCoefficients& set, double p, double t);
// II: rho (kg/m3) from q and t.
Result DensityFromVolumeStrength(const DensityCoefficients& set, double q, double t);
// IIIa / IIIb: rho20 (kg/m3) / q from p.
Result Density20FromMassStrength(const DensityCoefficients& set, double p);
Result VolumeStrengthFromMassStrength(const DensityCoefficients& set, double p);
// IVa / IVb: rho20 (kg/m3) / p from q.
Result Density20FromVolumeStrength(const DensityCoefficients& set, double q);
Result MassStrengthFromVolumeStrength(const DensityCoefficients& set, double q);
// Va / Vb: p / q from rho20, which must lie from rho(100 %, 20) to rho(0, 20).
Result MassStrengthFromDensity20(const DensityCoefficients& set, double rho20);
Result VolumeStrengthFromDensity20(const DensityCoefficients& set, double rho20);
// VI / VII: p / q from the true density rho at t, from rho(100 %, t) to rho(0, t).
Result MassStrengthFromDensity(const DensityCoefficients& set, double rho, double t);
Result VolumeStrengthFromDensity(const DensityCoefficients& set, double rho, double t);
// VIIIa / VIIIb: p / q from the reading (0..100) of an alcoholmeter graduated in % mass / % vol at
// 20 degrees C, read at t. The mark's density is rho20 of the reading (IIIa / IVa); the glass
// (alpha, any finite value with 1 + alpha (t - 20) > 0) turns it into the true density at t.
Result MassStrengthFromMassAlcoholmeter(const DensityCoefficients& set, double reading, double t,
                                        double alpha);
Result VolumeStrengthFromVolumeAlcoholmeter(const DensityCoefficients& set, double reading,
                                            double t, double alpha);
// IXa / IXb (alpha = 25e-6) and Xa / Xb (alpha = 10e-6): p / q from the reading in kg/m3 (> 0) of a
// hydrometer calibrated at 20 degrees C, read at t.
Result MassStrengthFromHydrometer(const DensityCoefficients& set, double reading, double t,
                                  double alpha);
Result VolumeStrengthFromHydrometer(const DensityCoefficients& set, double reading, double t,
                                    double alpha);
// How VI..X solve for a density: the true density at t (kg/m3) that a table reads its argument
// as (nullopt outside the argument's domain), and whether it gives q or p of the root. The
// functions above are these with MassStrengthAt; SolvedRow solves a whole row of them side by side.
struct DensitySolved {
  std::optional<double> (*trueDensity)(const DensityCoefficients& set, double argument, double t,
                                       double alpha) = nullptr;
  bool volumeStrength = false;
};
// VI, VII: the density itself; VIII: the density of the alcoholmeter's mark (rho20 of the reading
// as p, or of p of the reading as q) corrected for its glass; IX, X: the reading corrected.
std::optional<double> DensityItself(const DensityCoefficients& set, double rho, double t,
                                    double alpha);
std::optional<double> DensityOfMassAlcoholmeter(const DensityCoefficients& set, double reading,
                                                double t, double alpha);
std::optional<double> DensityOfVolumeAlcoholmeter(const DensityCoefficients& set, double reading,
                                                  double t, double alpha);
std::optional<double> DensityOfHydrometer(const DensityCoefficients& set, double reading, double t,
                                          double alpha);
// values[i] is the strength `how` gives for `argument` at temperatures[i] (the spans of one size),
// bit for bit as one at a time.
void SolvedRow(const DensitySolved& how, const DensityCoefficients& set, double argument,
               std::span<const double> temperatures, double alpha, std::span<Result> values);

// XIa / XIb: dm3 of ethanol at 20 degrees C in 100 dm3 measured at t in a steel measure calibrated
// at 20 degrees C (cubic expansion coefficient alpha, SteelMeasureExpansion in the standard), from
// p / q and t:
//   V = 100 (1 + alpha (t - 20)) * rho(p, t) / rho20(p) * q / 100,
// nullopt also for an alpha that is not finite or makes the measure's volume 1 + alpha (t - 20)
// not positive.
Result EthanolInMeasureFromMassStrength(const DensityCoefficients& set, double p, double t,
                                        double alpha);
Result EthanolInMeasureFromVolumeStrength(const DensityCoefficients& set, double q, double t,
                                          double alpha);
// XIIa / XIIb: dm3 of ethanol at 20 degrees C in 100 kg (apparent mass) weighed in air of density
// `air` against weights of density `weights` (kg/m3; WeighingAirDensity and WeightsDensity in the
// standard) at t, from p / q and t. The true mass is
// M = 100 (1 - air / weights) / (1 - air / rho(p, t)) kg, the buoyancy in full (not to first
// order), and V = 1000 M / rho20(p) * q / 100; nullopt also for densities that are not finite, air
// below 0, or weights or the mixture not denser than the air.
Result EthanolInWeighedMassFromMassStrength(const DensityCoefficients& set, double p, double t,
                                            double air, double weights);
Result EthanolInWeighedMassFromVolumeStrength(const DensityCoefficients& set, double q, double t,
                                              double air, double weights);

// ---- The tables as data ------------------------------------------------------------------

// An argument or the result of a table, with the default grid of a whole-table export (first,
// last, step; every default is a whole number, so each grid point is exact).
struct Quantity {
  const char* name;  // "p", "q", "rho", "rho20", "reading", "t", "V20"
  const char* unit;  // "% mass", "% vol", "kg/m3", "°C", "dm3"
  double first = 0;
  double last = 0;
  double step = 0;
};

// The constants a table's value is worked out with, each the request's or else the standard's.
struct Constants {
  double glassExpansion;    // the instrument's alpha in 1/degree C (VIII..X)
  double measureExpansion;  // the steel measure's alpha in 1/degree C (XI)
  double airDensity;        // kg/m3, when weighing (XII)
  double weightsDensity;    // kg/m3, of the balance's weights (XII)
};

struct Table {
  std::string_view name;  // "I", "IIIa", "VIIIb", ... as printed in the standard
  const char* title;      // what the table gives, from what
  Quantity result;        // no grid
  int argumentCount;      // 1, or 2 with the temperature second
  Quantity arguments[2];  // the row argument, then the column argument (t) of two-argument tables
  const char* domain;     // the accepted arguments, in words
  // The instrument's cubic expansion coefficient (VIII, IX: 25e-6; X: 10e-6), 0 for tables that
  // read no instrument and ignore it.
  double glassExpansion;
  // The value; `temperature` is ignored by one-argument tables.
  Result (*value)(const DensityCoefficients& set, const Constants& constants, double argument,
                  double temperature);
  // For VI..X, how `value` solves for a density, so that a row is solved side by side.
  DensitySolved solved;
};

// Every table of the set, in the standard's order: I, II, IIIa, IIIb, ... XIIa, XIIb.
std::span<const Table> Tables();

// The table of that name, in any letter case ("viiib" is VIIIb); nullptr if there is none.
const Table* FindTable(std::string_view name);

// What a front end asks besides the arguments. The set is the caller's choice (the catalogue's
// CoefficientsFor); without one a table has no value.
struct Request {
  const DensityCoefficients* coefficients = nullptr;
  std::optional<double> glassExpansion;    // the instrument's alpha; the table's own when empty
  int decimals = 2;                        // of the text, 0..6
  std::optional<double> measureExpansion;  // XI's steel measure; SteelMeasureExpansion when empty
  std::optional<double> airDensity;        // XII; WeighingAirDensity when empty
  std::optional<double> weightsDensity;    // XII; WeightsDensity when empty
};

// The table's value for `arguments` (exactly argumentCount of them); nullopt when their number or
// any of them is wrong.
Result Value(const Table& table, const Request& request, std::span<const double> arguments);

// The same as a text with request.decimals decimals (FixedText); "-" and false on failure or when
// the decimals lie outside 0..6, as the page calculators do.
bool ValueText(std::string& text, const Table& table, const Request& request,
               std::span<const double> arguments);

// Value for one row argument at each of `temperatures` (a two-argument table; the spans of one
// size), the same bit for bit: a table's row, solved side by side where the table solves for a
// density.
void RowValues(const Table& table, const Request& request, double argument,
               std::span<const double> temperatures, std::span<Result> values);

// ValueText for each of them.
void RowTexts(const Table& table, const Request& request, double argument,
              std::span<const double> temperatures, std::span<std::string> texts);

// Why Value rejects `arguments` (calc/rejection.h), naming the argument by the table's name for
// it and its domain: "t musí byť od -20 do 40 (41)", "rho20 musí byť od hustoty etanolu 789.24
// do hustoty vody 998.20 kg/m3 (1000)"; empty when Value accepts them or the request itself is
// wrong (no set, a wrong count of arguments, decimals beyond 0..6).
std::string Rejection(const Table& table, const Request& request,
                      std::span<const double> arguments);

// The grid of a whole-table export: how many points from `first` to `last` by `step` (0 when the
// step is not positive or last < first; a last point within 1e-9 steps, or within the rounding of
// `first` and `last` to doubles (2^-52 of their magnitudes), counts), and the i-th point,
// first + i * step in extended precision rounded to 9 decimals, so that a grid of tenths gives the
// doubles of 0.1, 0.2, 0.3 that the texts of its row arguments stand for (and +0, never -0).
int GridSize(double first, double last, double step);
double GridPoint(double first, double step, int index);

}  // namespace destimer::oiml
