#include "calc/catalogue.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <type_traits>
#include <utility>

#include "calc/vypocty.h"

namespace destimer {
namespace {

using Texts = std::span<std::string, MaxResults>;
using Values = std::span<const double, MaxArguments>;

// Every core calculator takes the coefficient set first (calc/vypocty.h), writes its result texts
// through the parameters after it and takes its numbers after them; the counts are read off the
// signature so the table cannot disagree with it.
template <typename Function>
struct Shape;

template <typename... Parameters>
struct Shape<bool (*)(const DensityCoefficients&, Parameters...)> {
  static constexpr bool isText[] = {std::is_same_v<Parameters, std::string&>...};
  static constexpr std::size_t texts =
      (std::size_t{0} + ... + static_cast<std::size_t>(std::is_same_v<Parameters, std::string&>));
  static constexpr std::size_t values =
      (std::size_t{0} + ... + static_cast<std::size_t>(std::is_same_v<Parameters, double>));
  static_assert(texts + values == sizeof...(Parameters),
                "a calculator takes texts and doubles only");
  static_assert(std::is_sorted(std::begin(isText), std::end(isText), std::greater<>{}),
                "a calculator's result texts come before its numbers");
  static_assert(texts >= 1 && texts <= MaxResults && values <= MaxArguments);
};

template <auto calculator>
bool Call(const DensityCoefficients& set, Texts texts, Values values) {
  using S = Shape<decltype(calculator)>;
  return [&]<std::size_t... t, std::size_t... v>(std::index_sequence<t...>,
                                                 std::index_sequence<v...>) {
    return calculator(set, texts[t]..., values[v]...);
  }
  (std::make_index_sequence<S::texts>{}, std::make_index_sequence<S::values>{});
}

template <auto calculator>
consteval CatalogueEntry Define(std::string_view name, std::string_view pageAlias,
                                std::initializer_list<Argument> arguments,
                                std::initializer_list<std::string_view> results) {
  using S = Shape<decltype(calculator)>;
  if (arguments.size() != S::values) throw "the argument names do not match the calculator";
  if (results.size() != S::texts) throw "the result names do not match the calculator";
  CatalogueEntry entry{name,           pageAlias,        {}, arguments.size(), {},
                       results.size(), &Call<calculator>};
  std::copy(arguments.begin(), arguments.end(), entry.arguments.begin());
  std::copy(results.begin(), results.end(), entry.results.begin());
  return entry;
}

// Page 2-2 shows the volume of the solution in its top row; the calculator takes it third.
bool EthanolFromVolumeInPageOrder(const DensityCoefficients& set, std::string& kvText,
                                  std::string& volumeText, double volume,
                                  double volumeConcentration, double temperature, double factorFb) {
  return CalcEthanolFromVolume(set, kvText, volumeText, volumeConcentration, temperature, volume,
                               factorFb);
}

constexpr std::array<CatalogueEntry, CalculatorCount> Entries{
    Define<&CalcMixtureDensity>("density", "1A-1",
                                {{"mass-fraction", "%", 40}, {"temperature", "°C", 15}},
                                {"density [kg/m3]"}),
    Define<&CalcVolumeConcentration>("volume-concentration", "1A-2", {{"mass-fraction", "%", 40}},
                                     {"volume concentration at 20 °C [%]"}),
    Define<&CalcMassFraction>("mass-fraction", "1A-3", {{"volume-concentration", "%", 47.5}},
                              {"mass fraction [%]"}),
    Define<&CalcPycnometerFactor>("pycnometer", "1A-4",
                                  {{"coefficient", "1/°C", 0.0000088}, {"temperature", "°C", 25}},
                                  {"Fb"}),
    Define<&CalcBuoyancyFactor>(
        "buoyancy", "1A-5", {{"density", "kg/m3", 998.2}, {"air-density", "kg/m3", 1.2}}, {"Fa"}),
    Define<&CalcAirDensity>(
        "air-density", "1A-6",
        {{"pressure", "hPa", 1013.25}, {"temperature", "°C", 20}, {"humidity", "%", 50}},
        {"density of air [kg/m3]"}),
    Define<&CalcWaterVolume>(
        "water-volume", "1A-7",
        {{"air-density", "kg/m3", 1.2}, {"temperature", "°C", 20}, {"mass", "kg", 1000}},
        {"kw [dm3/kg]", "volume of water [dm3]"}),
    Define<&CalcWaterDensity>("water-density", "1A-8", {{"temperature", "°C", 20}},
                              {"density [kg/m3]", "specific volume [m3/kg]"}),
    Define<&CalcHydrometer>("hydrometer", "1B-1",
                            {{"reading", "kg/m3", 810}, {"temperature", "°C", 15}},
                            {"volume concentration at 20 °C [%]"}),
    Define<&CalcAlcoholmeter>("alcoholmeter", "1B-2",
                              {{"reading", "%", 45.55}, {"temperature", "°C", 17.5}},
                              {"volume concentration at 20 °C [%]"}),
    Define<&CalcEthanolFromMass>("ethanol-from-mass", "2-1",
                                 {{"mass", "kg", 100}, {"volume-concentration", "%", 40}},
                                 {"km [dm3/kg]", "volume of ethanol [dm3]"}),
    Define<&EthanolFromVolumeInPageOrder>("ethanol-from-volume", "2-2",
                                          {{"volume", "dm3", 100},
                                           {"volume-concentration", "%", 40},
                                           {"temperature", "°C", 15},
                                           {"Fb", "", 1}},
                                          {"kv [dm3/dm3]", "volume of ethanol [dm3]"}),
    Define<&CalcMeasureFactor>(
        "measure", "2-3", {{"coefficient", "1/°C", 0.000036}, {"temperature", "°C", 30}}, {"Fb"}),
    Define<&CalcMeterEthanol>("meter", "2-4",
                              {{"volume", "dm3", 1000},
                               {"counter-difference", "dm3", 12.5},
                               {"not-recorded", "dm3", 3},
                               {"Fb", "", 1.00036},
                               {"Kb", "", 0.998},
                               {"kv", "dm3/dm3", 0.40139}},
                              {"volume of ethanol [dm3]"}),
};

// The core reads single-byte texts; a character outside ASCII has no such byte, so a text that
// holds one is not a number at all.
bool ReadNumber(std::string_view text, double& value) {
  const bool ascii = std::ranges::all_of(text, [](char c) { return (c & 0x80) == 0; });
  if (!ascii) return false;
  // Most texts hold no comma, and need no copy with it replaced.
  return text.find(',') == std::string_view::npos ? ParseNumber(text, value)
                                                   : ParseNumber(CommaToPoint(text), value);
}

}  // namespace

std::span<const CatalogueEntry> Catalogue() { return Entries; }

const DensityCoefficients& DefaultCoefficients(Family family) {
  return family == Family::page ? LegacyCoefficients : OfficialCoefficients;
}

Evaluation Evaluate(const CatalogueEntry& entry, std::span<const std::string_view> texts,
                    const DensityCoefficients& set) {
  Evaluation evaluation;
  std::array<double, MaxArguments> values{};
  bool allConverted = true;
  evaluation.floatError = RunCheckingFloatErrors([&] {
    for (std::size_t i = 0; i < texts.size() && i < MaxArguments; ++i) {
      if (!ReadNumber(texts[i], values[i])) allConverted = false;
    }
  });
  if (evaluation.floatError != FloatError::none) {
    evaluation.outcome = Outcome::floatError;
    return evaluation;
  }
  if (!allConverted) {
    evaluation.outcome = Outcome::notANumber;
    return evaluation;
  }

  bool accepted = false;
  evaluation.floatError =
      RunCheckingFloatErrors([&] { accepted = entry.calculate(set, evaluation.texts, values); });
  if (evaluation.floatError != FloatError::none) {
    evaluation.outcome = Outcome::floatError;
    evaluation.texts = {};
  } else if (!accepted) {
    evaluation.outcome = Outcome::outOfRange;
    evaluation.texts = {};
  }
  return evaluation;
}

}  // namespace destimer
