#include "cli/commands.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <type_traits>
#include <utility>

#include "calc/coefficients.h"
#include "calc/float_errors.h"
#include "calc/on66u.h"
#include "calc/vypocty.h"
#include "calc/with_set.h"
#include "cli/materials.h"

namespace destimer::cli {
namespace {

using Texts = std::span<std::string, MaxResults>;
using Values = std::span<const double, MaxArguments>;

// Every core calculator takes the coefficient set first (calc/with_set.h), writes its result texts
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
consteval Command Define(std::string_view name, std::string_view pageAlias,
                         std::initializer_list<Argument> arguments,
                         std::initializer_list<std::string_view> results) {
  using S = Shape<decltype(calculator)>;
  if (arguments.size() != S::values) throw "the argument names do not match the calculator";
  if (results.size() != S::texts) throw "the result names do not match the calculator";
  Command command{name, pageAlias, {}, arguments.size(), {}, results.size(), &Call<calculator>};
  std::copy(arguments.begin(), arguments.end(), command.arguments.begin());
  std::copy(results.begin(), results.end(), command.results.begin());
  return command;
}

// In the order of the window's tabs; arguments in the calculator's order, which on 2-2 is not the
// order of the fields on the screen. Each row names the page calculator's twin that takes the
// coefficient set; with LegacyCoefficients it is the page calculator, bit for bit.
constexpr std::array commands{
    Define<&withSet::CalcMixtureDensity>(
        "density", "1A-1", {{"mass-fraction", "%"}, {"temperature", "°C"}}, {"density [kg/m3]"}),
    Define<&withSet::CalcVolumeConcentration>("volume-concentration", "1A-2",
                                              {{"mass-fraction", "%"}},
                                              {"volume concentration at 20 °C [%]"}),
    Define<&withSet::CalcMassFraction>("mass-fraction", "1A-3", {{"volume-concentration", "%"}},
                                       {"mass fraction [%]"}),
    Define<&withSet::CalcPycnometerFactor>(
        "pycnometer", "1A-4", {{"coefficient", "1/°C"}, {"temperature", "°C"}}, {"Fb"}),
    Define<&withSet::CalcBuoyancyFactor>("buoyancy", "1A-5",
                                         {{"density", "kg/m3"}, {"air-density", "kg/m3"}}, {"Fa"}),
    Define<&withSet::CalcAirDensity>(
        "air-density", "1A-6", {{"pressure", "hPa"}, {"temperature", "°C"}, {"humidity", "%"}},
        {"density of air [kg/m3]"}),
    Define<&withSet::CalcWaterVolume>(
        "water-volume", "1A-7", {{"air-density", "kg/m3"}, {"temperature", "°C"}, {"mass", "kg"}},
        {"kw [dm3/kg]", "volume of water [dm3]"}),
    Define<&withSet::CalcWaterDensity>("water-density", "1A-8", {{"temperature", "°C"}},
                                       {"density [kg/m3]", "specific volume [m3/kg]"}),
    Define<&withSet::CalcHydrometer>("hydrometer", "1B-1",
                                     {{"reading", "kg/m3"}, {"temperature", "°C"}},
                                     {"volume concentration at 20 °C [%]"}),
    Define<&withSet::CalcAlcoholmeter>("alcoholmeter", "1B-2",
                                       {{"reading", "%"}, {"temperature", "°C"}},
                                       {"volume concentration at 20 °C [%]"}),
    Define<&withSet::CalcEthanolFromMass>("ethanol-from-mass", "2-1",
                                          {{"mass", "kg"}, {"volume-concentration", "%"}},
                                          {"km [dm3/kg]", "volume of ethanol [dm3]"}),
    Define<&withSet::CalcEthanolFromVolume>(
        "ethanol-from-volume", "2-2",
        {{"volume-concentration", "%"}, {"temperature", "°C"}, {"volume", "dm3"}, {"Fb", ""}},
        {"kv [dm3/dm3]", "volume of ethanol [dm3]"}),
    Define<&withSet::CalcMeasureFactor>("measure", "2-3",
                                        {{"coefficient", "1/°C"}, {"temperature", "°C"}}, {"Fb"}),
    Define<&withSet::CalcMeterEthanol>("meter", "2-4",
                                       {{"volume", "dm3"},
                                        {"counter-difference", "dm3"},
                                        {"not-recorded", "dm3"},
                                        {"Fb", ""},
                                        {"Kb", ""},
                                        {"kv", "dm3/dm3"}},
                                       {"volume of ethanol [dm3]"}),
};

bool SameIgnoringAsciiCase(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return std::ranges::equal(a, b, {}, lower, lower);
}

Outcome FloatErrorOutcome(FloatError error) {
  return {Status::floatError, std::string(FloatErrorMessage(error)) + "."};
}

}  // namespace

std::span<const Command> Commands() { return commands; }

const Command* FindCommand(std::string_view word) {
  auto found = std::ranges::find_if(commands, [word](const Command& command) {
    return SameIgnoringAsciiCase(word, command.name) ||
           SameIgnoringAsciiCase(word, command.pageAlias);
  });
  return found == commands.end() ? nullptr : &*found;
}

void PrepareAlcoholTableOnce() {
  // The window prepares the table when it is created; here the first calculation or listing does.
  static const bool prepared = [] {
    PrepareAlcoholTable();
    return true;
  }();
  static_cast<void>(prepared);
}

Outcome RunCalculation(const Command& command, std::span<const std::string_view> arguments,
                       const DensityCoefficients& set) {
  PrepareAlcoholTableOnce();

  // Like the window, convert every text before looking at any outcome: a number beyond the range
  // of a double overflows while it is stored, and that report wins over a neighbour that did not
  // convert at all.
  std::array<double, MaxArguments> values{};
  bool allConverted = true;
  FloatError error = RunCheckingFloatErrors([&] {
    for (std::size_t i = 0; i < arguments.size() && i < MaxArguments; ++i) {
      if (!ParseNumber(CommaToPoint(CoefficientOf(command.name, i, arguments[i])), values[i])) {
        allConverted = false;
      }
    }
  });
  if (error != FloatError::none) return FloatErrorOutcome(error);
  if (!allConverted) return {Status::rejected, std::string(RejectionMessage)};

  std::array<std::string, MaxResults> texts;
  bool accepted = false;
  error = RunCheckingFloatErrors([&] { accepted = command.calculate(set, texts, values); });
  if (error != FloatError::none) return FloatErrorOutcome(error);
  if (!accepted) return {Status::rejected, std::string(RejectionMessage)};

  std::string joined = texts[0];
  for (std::size_t i = 1; i < command.resultCount; ++i) joined += '\t' + texts[i];
  return {Status::ok, std::move(joined)};
}

Outcome RunCommandWords(std::span<const std::string_view> words, const DensityCoefficients& set) {
  if (words.empty()) return {Status::usage, "no command given"};
  const Command* command = FindCommand(words[0]);
  if (command == nullptr) return {Status::usage, "unknown command '" + std::string(words[0]) + "'"};
  auto arguments = words.subspan(1);
  if (arguments.size() != command->argumentCount) {
    return {Status::usage, std::string(command->name) + " takes " +
                               std::to_string(command->argumentCount) +
                               (command->argumentCount == 1 ? " argument: " : " arguments: ") +
                               CommandSynopsis(*command).substr(command->name.size() + 1)};
  }
  if (auto ambiguous = AmbiguousMaterial(command->name, arguments)) return *ambiguous;
  return RunCalculation(*command, arguments, set);
}

std::string CommandSynopsis(const Command& command) {
  std::string synopsis(command.name);
  for (const Argument& argument : command.Arguments()) {
    synopsis += ' ';
    synopsis += argument.name;
    if (!argument.unit.empty()) {
      synopsis += '[';
      synopsis += argument.unit;
      synopsis += ']';
    }
  }
  return synopsis;
}

}  // namespace destimer::cli
