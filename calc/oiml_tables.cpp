// The tables of calc/oiml.h as data: one row per table, which the command line iterates for
// `oiml TABLE ARG...` and `oiml-table TABLE`.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "calc/oiml.h"
#include "calc/text.h"
#include "calc/vypocty.h"

namespace destimer::oiml {
namespace {

// Arguments with their default export grids.
constexpr Quantity MassStrength{"p", "% mass", 0, 100, 1};
// The three numbers are a grid's first point, last point and step; p and q share 0..100 by 1, so
// their grids line up point for point.
constexpr Quantity VolumeStrength{"q", "% vol", 0, 100, 1};
constexpr Quantity Temperature{"t", "°C", -20, 40, 1};
constexpr Quantity Density20{"rho20", "kg/m3", 790, 998, 1};
// One grid serves all of -20..40, so at any one t the points beyond pure ethanol or water there
// give no value and print as "-".
constexpr Quantity Density{"rho", "kg/m3", 770, 1000, 1};
// All three readings are named "reading", so TakesDensity, which goes by name alone, leaves the
// tables that take them out of the printed-edge retry even where the unit is kg/m3.
constexpr Quantity MassReading{"reading", "% mass", 0, 100, 1};
constexpr Quantity VolumeReading{"reading", "% vol", 0, 100, 1};
constexpr Quantity DensityReading{"reading", "kg/m3", 770, 1000, 1};
// Fills the second slot of the one-argument tables; Value reads only arguments[0] there.
constexpr Quantity NoArgument{"", ""};

// Results (no grid).
constexpr Quantity DensityResult{"rho", "kg/m3"};
constexpr Quantity Density20Result{"rho20", "kg/m3"};
constexpr Quantity MassStrengthResult{"p", "% mass"};
constexpr Quantity VolumeStrengthResult{"q", "% vol"};
constexpr Quantity EthanolResult{"V20", "dm3"};

// Range texts shared by several tables and stored in each Table after its arguments; Va and Vb
// spell theirs in place.
constexpr const char* StrengthAndTemperature = "p or q 0..100, t -20..40";
constexpr const char* Strength = "p or q 0..100";
constexpr const char* DensityRange = "rho from pure ethanol to water at t, t -20..40";
constexpr const char* ReadingRange =
    "reading 0..100 (a hydrometer: above 0 kg/m3), t -20..40; the corrected density from pure "
    "ethanol to water at t";

// Adapters from the table's uniform call to each function.
template <Result (*F)(const DensityCoefficients&, double, double)>
Result WithTemperature(const DensityCoefficients& set, const Constants&, double x, double t) {
  // The constants go unused: tables I, II, VI and VII depend on the coefficients, x and t only.
  return F(set, x, t);
}
// Drops both the constants and t; Value still passes 20.0 as t, which matters only to the
// printed-edge search of Va and Vb.
template <Result (*F)(const DensityCoefficients&, double)>
Result Alone(const DensityCoefficients& set, const Constants&, double x, double) {
  return F(set, x);
}
// Passes the glass expansion, which ConstantsOf takes from the request or else from the table's
// own default: soda-lime for VIII and IX, borosilicate for X.
template <Result (*F)(const DensityCoefficients&, double, double, double)>
Result WithGlass(const DensityCoefficients& set, const Constants& constants, double x, double t) {
  return F(set, x, t, constants.glassExpansion);
}
// Passes the measure's expansion, steel unless the request overrides it.
template <Result (*F)(const DensityCoefficients&, double, double, double)>
Result InMeasure(const DensityCoefficients& set, const Constants& constants, double x, double t) {
  return F(set, x, t, constants.measureExpansion);
}
// Passes the air density, then the weights' density, each falling back in ConstantsOf when the
// request leaves it unset.
template <Result (*F)(const DensityCoefficients&, double, double, double, double)>
Result Weighed(const DensityCoefficients& set, const Constants& constants, double x, double t) {
  return F(set, x, t, constants.airDensity, constants.weightsDensity);
}

// Fields in order: name, description, result, argument count, arguments, range text, default glass
// expansion (0 where no glass enters), value adapter and the solved-row pair. Tables() exposes
// this order and FindTable searches it. The pair is empty for tables computed cell by cell;
// elsewhere its first member is what RowValues tests as trueDensity, and its flag is true exactly
// where the result is q. Xa and Xb repeat the functions of IXa and IXb and differ only in their
// glass.
constexpr std::array AllTables = {
    Table{"I",
          "density from strength by mass and temperature",
          DensityResult,
          2,
          {MassStrength, Temperature},
          StrengthAndTemperature,
          0,
          WithTemperature<DensityFromMassStrength>,
          {}},
    Table{"II",
          "density from strength by volume and temperature",
          DensityResult,
          2,
          {VolumeStrength, Temperature},
          StrengthAndTemperature,
          0,
          WithTemperature<DensityFromVolumeStrength>,
          {}},
    Table{"IIIa",
          "density at 20 °C from strength by mass",
          Density20Result,
          1,
          {MassStrength, NoArgument},
          Strength,
          0,
          Alone<Density20FromMassStrength>,
          {}},
    Table{"IIIb",
          "strength by volume from strength by mass",
          VolumeStrengthResult,
          1,
          {MassStrength, NoArgument},
          Strength,
          0,
          Alone<VolumeStrengthFromMassStrength>,
          {}},
    Table{"IVa",
          "density at 20 °C from strength by volume",
          Density20Result,
          1,
          {VolumeStrength, NoArgument},
          Strength,
          0,
          Alone<Density20FromVolumeStrength>,
          {}},
    Table{"IVb",
          "strength by mass from strength by volume",
          MassStrengthResult,
          1,
          {VolumeStrength, NoArgument},
          Strength,
          0,
          Alone<MassStrengthFromVolumeStrength>,
          {}},
    Table{"Va",
          "strength by mass from density at 20 °C",
          MassStrengthResult,
          1,
          {Density20, NoArgument},
          "rho20 from pure ethanol to water at 20 °C",
          0,
          Alone<MassStrengthFromDensity20>,
          {}},
    Table{"Vb",
          "strength by volume from density at 20 °C",
          VolumeStrengthResult,
          1,
          {Density20, NoArgument},
          "rho20 from pure ethanol to water at 20 °C",
          0,
          Alone<VolumeStrengthFromDensity20>,
          {}},
    Table{"VI",
          "strength by mass from true density and temperature",
          MassStrengthResult,
          2,
          {Density, Temperature},
          DensityRange,
          0,
          WithTemperature<MassStrengthFromDensity>,
          {DensityItself, false}},
    Table{"VII",
          "strength by volume from true density and temperature",
          VolumeStrengthResult,
          2,
          {Density, Temperature},
          DensityRange,
          0,
          WithTemperature<VolumeStrengthFromDensity>,
          {DensityItself, true}},
    Table{"VIIIa",
          "strength by mass from an alcoholmeter graduated in % mass and temperature",
          MassStrengthResult,
          2,
          {MassReading, Temperature},
          ReadingRange,
          SodaLimeGlassExpansion,
          WithGlass<MassStrengthFromMassAlcoholmeter>,
          {DensityOfMassAlcoholmeter, false}},
    Table{"VIIIb",
          "strength by volume from an alcoholmeter graduated in % vol and temperature",
          VolumeStrengthResult,
          2,
          {VolumeReading, Temperature},
          ReadingRange,
          SodaLimeGlassExpansion,
          WithGlass<VolumeStrengthFromVolumeAlcoholmeter>,
          {DensityOfVolumeAlcoholmeter, true}},
    Table{"IXa",
          "strength by mass from a hydrometer (soda-lime glass) and temperature",
          MassStrengthResult,
          2,
          {DensityReading, Temperature},
          ReadingRange,
          SodaLimeGlassExpansion,
          WithGlass<MassStrengthFromHydrometer>,
          {DensityOfHydrometer, false}},
    Table{"IXb",
          "strength by volume from a hydrometer (soda-lime glass) and temperature",
          VolumeStrengthResult,
          2,
          {DensityReading, Temperature},
          ReadingRange,
          SodaLimeGlassExpansion,
          WithGlass<VolumeStrengthFromHydrometer>,
          {DensityOfHydrometer, true}},
    Table{"Xa",
          "strength by mass from a borosilicate-glass density meter and temperature",
          MassStrengthResult,
          2,
          {DensityReading, Temperature},
          ReadingRange,
          BorosilicateGlassExpansion,
          WithGlass<MassStrengthFromHydrometer>,
          {DensityOfHydrometer, false}},
    Table{"Xb",
          "strength by volume from a borosilicate-glass density meter and temperature",
          VolumeStrengthResult,
          2,
          {DensityReading, Temperature},
          ReadingRange,
          BorosilicateGlassExpansion,
          WithGlass<VolumeStrengthFromHydrometer>,
          {DensityOfHydrometer, true}},
    Table{"XIa",
          "ethanol at 20 °C in 100 dm3 measured in steel at t, from strength by mass",
          EthanolResult,
          2,
          {MassStrength, Temperature},
          StrengthAndTemperature,
          0,
          InMeasure<EthanolInMeasureFromMassStrength>,
          {}},
    Table{"XIb",
          "ethanol at 20 °C in 100 dm3 measured in steel at t, from strength by volume",
          EthanolResult,
          2,
          {VolumeStrength, Temperature},
          StrengthAndTemperature,
          0,
          InMeasure<EthanolInMeasureFromVolumeStrength>,
          {}},
    Table{"XIIa",
          "ethanol at 20 °C in 100 kg weighed in air at t, from strength by mass",
          EthanolResult,
          2,
          {MassStrength, Temperature},
          StrengthAndTemperature,
          0,
          Weighed<EthanolInWeighedMassFromMassStrength>,
          {}},
    Table{"XIIb",
          "ethanol at 20 °C in 100 kg weighed in air at t, from strength by volume",
          EthanolResult,
          2,
          {VolumeStrength, Temperature},
          StrengthAndTemperature,
          0,
          Weighed<EthanolInWeighedMassFromVolumeStrength>,
          {}},
};

}  // namespace

// The span views the static array, so it and any Table pointer taken from it stay valid for the
// whole run.
std::span<const Table> Tables() { return AllTables; }

// Matches names without regard to ASCII case, so "ixa" finds IXa; nullptr when no table has the
// name.
const Table* FindTable(std::string_view name) {
  for (const Table& table : AllTables) {
    if (EqualIgnoringAsciiCase(table.name, name)) return &table;
  }
  return nullptr;
}

namespace {

// The density of water or of pure ethanol at t, when `rho` lies beyond it by no more than half a
// unit in the last of `decimals` decimals; otherwise nothing. The forward tables print those
// edges rounded (I at p = 0 and -20 degrees C: 993.57 for 993.5685...), so a printed edge lies
// just outside the range of the inverse tables; taken as the edge itself, every printed density
// goes back to its strength, while a density further out stays outside.
std::optional<double> PrintedEdgeDensity(const DensityCoefficients& set, int decimals, double rho,
                                         double t) {
  // p = 0 and p = 100 give the two ends; water is the denser, so the checks below look above the
  // one and below the other.
  const Result water = DensityFromMassStrength(set, 0, t);
  const Result ethanol = DensityFromMassStrength(set, 100, t);
  // No edge when either end fails to compute, or for decimals outside 0..6, the same bounds
  // DecimalsShown applies.
  if (!water || !ethanol || !(decimals >= 0 && decimals <= 6)) return std::nullopt;
  long double half = 0.5L;
  // Half a unit in the last decimal: decimals 2 gives 0.005, so 993.57 lies 0.0015 above
  // 993.5685... and is taken as it.
  for (int i = 0; i < decimals; ++i) half /= 10;
  if (rho > *water && rho - static_cast<long double>(*water) <= half) return *water;
  if (rho < *ethanol && static_cast<long double>(*ethanol) - rho <= half) return *ethanol;
  return std::nullopt;
}

// True for tables Va, Vb, VI and VII, whose first argument is named rho20 or rho; only these get
// the printed-edge retry in Value.
bool TakesDensity(const Table& table) {
  const std::string_view name = table.arguments[0].name;
  return name == Density.name || name == Density20.name;
}

}  // namespace

namespace {

// Each value the request leaves unset falls back: the glass to the table's own default (0,
// soda-lime or borosilicate), the rest to the fixed constants.
Constants ConstantsOf(const Table& table, const Request& request) {
  return {request.glassExpansion.value_or(table.glassExpansion),
          request.measureExpansion.value_or(SteelMeasureExpansion),
          request.airDensity.value_or(WeighingAirDensity),
          request.weightsDensity.value_or(WeightsDensity)};
}

// The decimals FixedText is given; outside 0..6 nothing is computed and every text is "-".
bool DecimalsShown(const Request& request) {
  return request.decimals >= 0 && request.decimals <= 6;
}

// ValueText's text of a value.
bool Text(std::string& text, const Result& value, const Request& request) {
  // A missing value replaces the text with a lone "-" and reports false; a value replaces it with
  // its fixed-point text and reports true.
  if (!value) {
    text.assign(1, '-');
    return false;
  }
  text = FixedText(*value, request.decimals);
  return true;
}

}  // namespace

// Rejects an argument count that differs from the table's, and a request without coefficients,
// before anything is computed.
Result Value(const Table& table, const Request& request, std::span<const double> arguments) {
  if (static_cast<int>(arguments.size()) != table.argumentCount || !request.coefficients) {
    return std::nullopt;
  }
  const Constants constants = ConstantsOf(table, request);
  // One-argument tables get 20 °C, so the edge search below uses water and pure ethanol at 20 °C,
  // the densities Va and Vb take.
  const double temperature = table.argumentCount == 2 ? arguments[1] : 20.0;
  const Result value = table.value(*request.coefficients, constants, arguments[0], temperature);
  // A value, or a failure of a table that takes no density, is final.
  if (value || !TakesDensity(table)) return value;
  const std::optional<double> edge =
      PrintedEdgeDensity(*request.coefficients, request.decimals, arguments[0], temperature);
  // The retry passes the end density itself, 993.5685... for 993.57 at -20 °C, rather than the
  // printed one.
  return edge ? table.value(*request.coefficients, constants, *edge, temperature) : std::nullopt;
}

// Decimals outside 0..6 give "-" without computing; the return says whether a number was written.
bool ValueText(std::string& text, const Table& table, const Request& request,
               std::span<const double> arguments) {
  return Text(text, DecimalsShown(request) ? Value(table, request, arguments) : Result{}, request);
}

// values needs an entry for each temperature; cell i is the table at argument and temperatures[i].
void RowValues(const Table& table, const Request& request, double argument,
               std::span<const double> temperatures, std::span<Result> values) {
  auto one = [&](std::size_t i) {
    values[i] = Value(table, request, std::array{argument, temperatures[i]});
  };
  // Tables without a solved pair, one-argument tables and requests without coefficients go cell by
  // cell through Value.
  if (!table.solved.trueDensity || table.argumentCount != 2 || !request.coefficients) {
    for (std::size_t i = 0; i < temperatures.size(); ++i) one(i);
    return;
  }
  // SolvedRow gets the glass expansion after the request's override, the same one Value would
  // pass.
  SolvedRow(table.solved, *request.coefficients, argument, temperatures,
            ConstantsOf(table, request).glassExpansion, values);
  // A rejected cell may be a printed edge, which Value allows.
  for (std::size_t i = 0; i < temperatures.size(); ++i) {
    // Only empty cells are recomputed; the cells SolvedRow filled are kept.
    if (!values[i]) one(i);
  }
}

void RowTexts(const Table& table, const Request& request, double argument,
              std::span<const double> temperatures, std::span<std::string> texts) {
  // The values start empty, so with decimals outside 0..6 every text becomes "-".
  std::vector<Result> values(temperatures.size());
  if (DecimalsShown(request)) RowValues(table, request, argument, temperatures, values);
  // Text i shows values[i], and values holds one entry per temperature, so texts is read as no
  // longer than temperatures.
  for (std::size_t i = 0; i < texts.size(); ++i) Text(texts[i], values[i], request);
}

// Number of points from first to last by step, both ends included: 0..100 by 1 gives 101. A
// non-positive step, last before first, or a NaN gives 0.
int GridSize(double first, double last, double step) {
  if (!(step > 0 && last >= first)) return 0;
  const long double intervals = (static_cast<long double>(last) - first) / step;
  // Also 0 when the count would not fit an int after the + 1.
  if (!(intervals < std::numeric_limits<int>::max() - 1)) return 0;
  // FROM and TO are the doubles nearest their decimals, each off by up to half a unit in its last
  // place: with steps of 1e-9, 0.1:0.100000007 comes out 3.7e-9 steps short of 7. A last point
  // that close still counts.
  // A step below the doubles' own spacing at FROM and TO would make that slack any size; a point
  // more than half a step short is no rounding's doing, so the slack stops there.
  const long double slack =
      std::min(0.5L, 1e-9L + (std::fabs(static_cast<long double>(first)) + std::fabs(last)) *
                                 std::numeric_limits<double>::epsilon() / step);
  // -20..40 by 1: 60 intervals and a slack of about 1e-9, floor 60, so 61 points.
  return static_cast<int>(std::floor(intervals + slack)) + 1;
}

double GridPoint(double first, double step, int index) {
  // Each point comes from its index rather than from adding step repeatedly, so errors do not
  // build up along a grid; 0.1 + 2 * 0.1 rounds to 9 decimals and comes out as the double that the
  // text 0.3 reads as.
  const long double point = first + static_cast<long double>(index) * step;
  // A point that rounds to zero from below is 0, not -0, which a label would show as "-0.0".
  const double rounded = static_cast<double>(std::round(point * 1e9L) / 1e9L);
  return rounded == 0 ? 0.0 : rounded;
}

}  // namespace destimer::oiml
