// The reasons of the tables' rejections, the domains of calc/oiml.h said in words and numbers.
#include <cmath>
#include <string>
#include <string_view>

#include "calc/oiml.h"
#include "calc/rejection.h"
#include "calc/vypocty.h"

namespace destimer::oiml {
namespace {

// The temperature the marks and corrections refer to, and the t of a one-argument table, whose
// single argument is taken at 20 °C.
constexpr double ReferenceTemperature = 20;

std::string_view Unit(const Quantity& quantity) { return quantity.unit; }

bool IsStrengthScale(const Quantity& quantity) {
  return Unit(quantity) == "% mass" || Unit(quantity) == "% vol";
}

// The range of densities from pure ethanol to water at t, as the tables state it.
std::string DensityRange(const Request& request, double t) {
  // Mass strength 100 gives the density of pure ethanol, 0 that of water; if either fails, the
  // reason is left empty rather than stating a half range.
  const Result ethanol = DensityFromMassStrength(*request.coefficients, 100, t);
  const Result water = DensityFromMassStrength(*request.coefficients, 0, t);
  if (!ethanol || !water) return {};
  return "od hustoty etanolu " + FixedText(*ethanol, 2) + " do hustoty vody " +
         FixedText(*water, 2) + " kg/m3 pri " + ShortestText(t) + " °C";
}

// The density an instrument's reading stands for at 20 °C: the mark's rho20 for an alcoholmeter,
// the reading itself for a hydrometer.
Result MarkDensity(const Table& table, const Request& request, double reading) {
  // The row argument's unit decides the instrument: a strength scale is turned into its rho20, and
  // any other unit is read as a density already.
  const Quantity& row = table.arguments[0];
  if (Unit(row) == "% mass") return Density20FromMassStrength(*request.coefficients, reading);
  if (Unit(row) == "% vol") return Density20FromVolumeStrength(*request.coefficients, reading);
  return reading;
}

// The reason for an instrument's reading that passed the checks of its argument: the glass, or
// the corrected density beyond ethanol or water.
std::string InstrumentRejection(const Table& table, const Request& request, double reading,
                                double t) {
  const double alpha = request.glassExpansion.value_or(table.glassExpansion);
  // In long double, so that the check below and the division by it use the same value; for example
  // alpha = 2.5e-5 at t = 30 gives 1.00025.
  const long double expansion = 1 + alpha * (t - static_cast<long double>(ReferenceTemperature));
  // The negated form also rejects a NaN alpha or expansion, which an ordered comparison would let
  // through.
  if (!(std::isfinite(alpha) && expansion > 0)) {
    return Requirement("koeficient rozťažnosti skla alpha", "taký, že 1 + alpha (t - 20) > 0",
                       alpha);
  }
  const Result mark = MarkDensity(table, request, reading);
  if (!mark) return {};
  // The mark's density divided by the glass's expansion at t gives what the liquid's density must
  // be for the reading to hold, shown against the ethanol-to-water range.
  const double corrected = static_cast<double>(*mark / expansion);
  return Requirement("hustota skorigovaná na sklo", DensityRange(request, t),
                     FixedText(corrected, 2));
}

std::string WeighingRejection(const Table& table, const Request& request, double x, double t) {
  const double air = request.airDensity.value_or(WeighingAirDensity);
  const double weights = request.weightsDensity.value_or(WeightsDensity);
  if (!(std::isfinite(air) && air >= 0)) return Requirement("hustota vzduchu", "aspoň 0", air);
  // The weights must be denser than air; a NaN in either fails here too.
  if (!(std::isfinite(weights) && weights > air)) {
    return Requirement("hustota závaží", "väčšia ako hustota vzduchu " + ShortestText(air),
                       weights);
  }
  // Any unit other than "% mass" is taken as a strength by volume.
  const Result mixture = Unit(table.arguments[0]) == "% mass"
                             ? DensityFromMassStrength(*request.coefficients, x, t)
                             : DensityFromVolumeStrength(*request.coefficients, x, t);
  // The mixture's density is added to the text only when it can be computed.
  return Requirement("hustota vzduchu",
                     "menšia ako hustota zmesi" +
                         (mixture ? ' ' + FixedText(*mixture, 2) + " kg/m3" : std::string()),
                     air);
}

}  // namespace

std::string Rejection(const Table& table, const Request& request,
                      std::span<const double> arguments) {
  // A reason is given only for a well-formed request that Value rejects; a mismatched argument
  // count, missing coefficients, decimals outside 0..6 or an accepted value give an empty text.
  if (static_cast<int>(arguments.size()) != table.argumentCount || !request.coefficients ||
      request.decimals < 0 || request.decimals > 6 || Value(table, request, arguments)) {
    return {};
  }
  const Quantity& row = table.arguments[0];
  const double x = arguments[0];
  const double t = table.argumentCount == 2 ? arguments[1] : ReferenceTemperature;
  // The negated range also catches NaN, e.g. x = 120 % or x = NaN both give "od 0 do 100".
  if (IsStrengthScale(row) && !(x >= 0 && x <= 100)) return Requirement(row.name, "od 0 do 100", x);
  if (table.argumentCount == 2 && !(t >= -20 && t <= 40)) {
    return Requirement(table.arguments[1].name, "od -20 do 40", t);
  }
  // A nonzero glass expansion marks an instrument table; the others are formula tables.
  const bool instrument = table.glassExpansion != 0;
  if (instrument && Unit(row) == "kg/m3" && !(x > 0))
    return Requirement(row.name, "väčšie ako 0", x);
  if (instrument) return InstrumentRejection(table, request, x, t);
  if (Unit(row) == "kg/m3") return Requirement(row.name, DensityRange(request, t), x);
  if (table.result.name == std::string_view("V20")) {
    // Volume-at-20 tables named from "XII" are weighings; the others measure with a vessel, whose
    // expansion is then the only stated reason.
    if (table.name.starts_with("XII")) return WeighingRejection(table, request, x, t);
    const double alpha = request.measureExpansion.value_or(SteelMeasureExpansion);
    return Requirement("koeficient rozťažnosti odmerky alpha", "taký, že 1 + alpha (t - 20) > 0",
                       alpha);
  }
  // No stated reason fits any other rejected request.
  return {};
}

}  // namespace destimer::oiml
