/*
 * Builds the one list of calculators the program offers and runs any of them from the texts a user
 * typed. The list holds the numbered pages, then one entry per International Alcoholometric table,
 * then the mixing calculations, then the TtbEntries. Each page or mixing calculator is a plain
 * function whose signature is checked at compile time and wrapped by Call, so every entry is
 * invoked through the same calculate pointer with arrays of texts and values. Evaluate reads the
 * texts, chooses the coefficient set from the entry's family or the settings, and runs the
 * calculator under the floating-point check. When the calculator rejects its input, Evaluate asks
 * the entry's reason function why.
 */
#include "calc/catalogue.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

#include "calc/dilution.h"
#include "calc/oiml.h"
#include "calc/rejection.h"
#include "calc/text.h"
#include "calc/ttb_catalogue.h"
#include "calc/vypocty.h"

namespace destimer {
namespace {

// Every core calculator takes the coefficient set first (calc/vypocty.h), writes its result texts
// through the parameters after it and takes its numbers after them; the counts are read off the
// signature so the table cannot disagree with it.
template <typename Function>
struct Shape;

// Only functions returning bool whose first parameter is the coefficient set match; any other
// signature falls to the undefined primary template and fails to compile. For parameters
// (std::string&, std::string&, double, double, double), isText is {true, true, false, false,
// false}, texts is 2 and values is 3.
template <typename... Parameters>
struct Shape<bool (*)(const DensityCoefficients&, Parameters...)> {
  static constexpr bool isText[] = {std::is_same_v<Parameters, std::string&>...};
  static constexpr std::size_t texts =
      (std::size_t{0} + ... + static_cast<std::size_t>(std::is_same_v<Parameters, std::string&>));
  static constexpr std::size_t values =
      (std::size_t{0} + ... + static_cast<std::size_t>(std::is_same_v<Parameters, double>));
  static_assert(texts + values == sizeof...(Parameters),
                "a calculator takes texts and doubles only");
  // Sorting with greater puts true before false, so a sorted isText means every text precedes
  // every number; Call depends on that order when it splits the arrays by position.
  static_assert(std::is_sorted(std::begin(isText), std::end(isText), std::greater<>{}),
                "a calculator's result texts come before its numbers");
  // Every calculator writes at least one result, and both counts must fit the fixed arrays behind
  // ResultTexts and ArgumentValues.
  static_assert(texts >= 1 && texts <= MaxResults && values <= MaxArguments);
};

// Adapts a calculator to the catalogue's common call: the entry and settings are ignored, and only
// the first S::texts texts and first S::values values are passed, in order; later slots are left
// untouched.
template <auto calculator>
bool Call(const CatalogueEntry&, const DensityCoefficients& set, const Settings&, ResultTexts texts,
          ArgumentValues values) {
  using S = Shape<decltype(calculator)>;
  // The immediately invoked lambda receives two index packs, so texts[t]... and values[v]...
  // expand to texts[0], texts[1], … and values[0], values[1], … within one call.
  return [&]<std::size_t... t, std::size_t... v>(std::index_sequence<t...>,
                                                 std::index_sequence<v...>) {
    return calculator(set, texts[t]..., values[v]...);
  }
  (std::make_index_sequence<S::texts>{}, std::make_index_sequence<S::values>{});
}

// Because the function is consteval, a throw here stops compilation, so a list of names whose
// length disagrees with the calculator's signature can never be built.
template <auto calculator>
consteval CatalogueEntry Define(std::string_view name, std::string_view pageAlias,
                                std::initializer_list<Argument> arguments,
                                std::initializer_list<ResultName> results) {
  using S = Shape<decltype(calculator)>;
  if (arguments.size() != S::values) throw "the argument names do not match the calculator";
  if (results.size() != S::texts) throw "the result names do not match the calculator";
  // Every entry starts as a page entry with no table and no reason; Mixing and WithPrintedTable
  // change the family, the reason or the calculate pointer afterwards.
  CatalogueEntry entry{Family::page,   name,    pageAlias,         {},     arguments.size(), {},
                       results.size(), nullptr, &Call<calculator>, nullptr};
  std::copy(arguments.begin(), arguments.end(), entry.arguments.begin());
  std::copy(results.begin(), results.end(), entry.results.begin());
  return entry;
}

// Pages 1B-1 and 1B-2 with the official set answer as the printed tables IXb and VIIIb do, from
// the formula at the reading itself over the tables' domain (-20 to 40 degrees C, every density
// they cover) with the instruments' soda-lime glass, always to 2 decimals as the pages print.
// The legacy set keeps the pages' own rule: interpolation in the prepared 0.1 % x 1 degree C table
// of readings (calc/vypocty.h), within the pages' limits.
inline constexpr char HydrometerTable[] = "IXb";
inline constexpr char AlcoholmeterTable[] = "VIIIb";

template <auto calculator, const char* table>
bool AsPrintedTableWhenOfficial(const CatalogueEntry& entry, const DensityCoefficients& set,
                                const Settings& settings, ResultTexts texts,
                                ArgumentValues values) {
  // Any set other than the official one, including one chosen in the settings, keeps the legacy
  // interpolation of the plain calculator.
  if (&set != &OfficialCoefficients) return Call<calculator>(entry, set, settings, texts, values);
  // The settings are not consulted on this path, so the result has 2 decimals whatever
  // settings.decimals holds.
  const oiml::Request request{&set, std::nullopt, 2, std::nullopt, std::nullopt, std::nullopt};
  // Only the first two values, the reading and then the temperature, reach the table, which is
  // looked up by name on each call.
  return oiml::ValueText(texts[0], *oiml::FindTable(table), request, values.first(2));
}

template <auto calculator, const char* table>
consteval CatalogueEntry WithPrintedTable(CatalogueEntry entry) {
  // Only the calculate pointer changes, so the names, typical values and result titles still come
  // from the page's Define.
  entry.calculate = &AsPrintedTableWhenOfficial<calculator, table>;
  return entry;
}

// Page 2-2 shows the volume of the solution in its top row; the calculator takes it third.
bool EthanolFromVolumeInPageOrder(const DensityCoefficients& set, std::string& kvText,
                                  std::string& volumeText, double volume,
                                  double volumeConcentration, double temperature, double factorFb) {
  // Moves the volume from the first number to the third place, where CalcEthanolFromVolume takes
  // it; the other numbers keep their order.
  return CalcEthanolFromVolume(set, kvText, volumeText, volumeConcentration, temperature, volume,
                               factorFb);
}

// Must hold exactly PageCalculatorCount entries, because AllEntries puts them at the front and
// PageCalculators takes that many from the start. The typical value of each argument is what the
// benchmarks feed its calculator. The pycnometer and measure coefficients also carry their lists
// of materials and coefficients.
constexpr std::array<CatalogueEntry, PageCalculatorCount> PageEntries{
    Define<&CalcMixtureDensity>("density", "1A-1",
                                {{"mass-fraction", "%", 40}, {"temperature", "°C", 15}},
                                {{"density", "kg/m3"}}),
    Define<&CalcVolumeConcentration>("volume-concentration", "1A-2", {{"mass-fraction", "%", 40}},
                                     {{"volume concentration at 20 °C", "%"}}),
    Define<&CalcMassFraction>("mass-fraction", "1A-3", {{"volume-concentration", "%", 47.5}},
                              {{"mass fraction", "%"}}),
    Define<&CalcPycnometerFactor>(
        "pycnometer", "1A-4",
        {{"coefficient", "1/°C", 0.0000088, PycnometerMaterials, PycnometerCoefficients},
         {"temperature", "°C", 25}},
        {{"Fb", ""}}),
    Define<&CalcBuoyancyFactor>("buoyancy", "1A-5",
                                {{"density", "kg/m3", 998.2}, {"air-density", "kg/m3", 1.2}},
                                {{"Fa", ""}}),
    Define<&CalcAirDensity>(
        "air-density", "1A-6",
        {{"pressure", "hPa", 1013.25}, {"temperature", "°C", 20}, {"humidity", "%", 50}},
        {{"density of air", "kg/m3"}}),
    Define<&CalcWaterVolume>(
        "water-volume", "1A-7",
        {{"air-density", "kg/m3", 1.2}, {"temperature", "°C", 20}, {"mass", "kg", 1000}},
        {{"kw", "dm3/kg"}, {"volume of water", "dm3"}}),
    Define<&CalcWaterDensity>("water-density", "1A-8", {{"temperature", "°C", 20}},
                              {{"density", "kg/m3"}, {"specific volume", "m3/kg"}}),
    WithPrintedTable<&CalcHydrometer, HydrometerTable>(Define<&CalcHydrometer>(
        "hydrometer", "1B-1", {{"reading", "kg/m3", 810}, {"temperature", "°C", 15}},
        {{"volume concentration at 20 °C", "%"}})),
    WithPrintedTable<&CalcAlcoholmeter, AlcoholmeterTable>(Define<&CalcAlcoholmeter>(
        "alcoholmeter", "1B-2", {{"reading", "%", 45.55}, {"temperature", "°C", 17.5}},
        {{"volume concentration at 20 °C", "%"}})),
    Define<&CalcEthanolFromMass>("ethanol-from-mass", "2-1",
                                 {{"mass", "kg", 100}, {"volume-concentration", "%", 40}},
                                 {{"km", "dm3/kg"}, {"volume of ethanol", "dm3"}}),
    Define<&EthanolFromVolumeInPageOrder>("ethanol-from-volume", "2-2",
                                          {{"volume", "dm3", 100},
                                           {"volume-concentration", "%", 40},
                                           {"temperature", "°C", 15},
                                           {"Fb", "", 1}},
                                          {{"kv", "dm3/dm3"}, {"volume of ethanol", "dm3"}}),
    Define<&CalcMeasureFactor>(
        "measure", "2-3",
        {{"coefficient", "1/°C", 0.000036, MeasureMaterials, MeasureCoefficients},
         {"temperature", "°C", 30}},
        {{"Fb", ""}}),
    Define<&CalcMeterEthanol>("meter", "2-4",
                              {{"volume", "dm3", 1000},
                               {"counter-difference", "dm3", 12.5},
                               {"not-recorded", "dm3", 3},
                               {"Fb", "", 1.00036},
                               {"Kb", "", 0.998},
                               {"kv", "dm3/dm3", 0.40139}},
                              {{"volume of ethanol", "dm3"}}),
};

// ---- The International Alcoholometric Tables and mixing ----------------------------------------

// A table's value as the text of settings.decimals decimals.
bool TableValue(const CatalogueEntry& entry, const DensityCoefficients& set,
                const Settings& settings, ResultTexts texts, ArgumentValues values) {
  // Unlike pages 1B-1 and 1B-2, a table entry takes its decimals, expansions and densities from
  // the user's settings.
  const oiml::Request request = TableRequest(set, settings);
  // values.first(entry.argumentCount) passes only the table's own arguments, so unused array slots
  // never reach the table.
  return oiml::ValueText(texts[0], *entry.table, request, values.first(entry.argumentCount));
}

std::string TableRejection(const CatalogueEntry& entry, const DensityCoefficients& set,
                           const Settings& settings, ArgumentValues values) {
  const oiml::Request request = TableRequest(set, settings);
  // The request is built the same way as in TableValue, so a rejection is judged under the same
  // settings that produced the value.
  return oiml::Rejection(*entry.table, request, values.first(entry.argumentCount));
}

// The middle of the table's default grid, a point every table has a value at.
double Typical(const oiml::Quantity& argument) {
  // With a first value of -20 and a last of 40 the result is 10; a half rounds away from zero, so
  // 0 and 5 give 3.
  return std::round((argument.first + argument.last) / 2);
}

CatalogueEntry TableEntry(const oiml::Table& table) {
  // A table entry has no page alias and exactly one result, and it keeps a pointer to its table,
  // which TableValue and TableRejection read back through entry.table.
  CatalogueEntry entry{Family::oimlTable,
                       table.name,
                       {},
                       {},
                       static_cast<std::size_t>(table.argumentCount),
                       {},
                       1,
                       &table,
                       &TableValue,
                       &TableRejection};
  for (std::size_t i = 0; i < entry.argumentCount; ++i) {
    const oiml::Quantity& argument = table.arguments[i];
    entry.arguments[i] = {argument.name, argument.unit, Typical(argument)};
  }
  entry.results[0] = {table.result.name, table.result.unit};
  return entry;
}

using Reason = std::string (*)(const CatalogueEntry&, const DensityCoefficients&, const Settings&,
                               ArgumentValues);

consteval CatalogueEntry Mixing(CatalogueEntry entry, Reason reason) {
  // Define always yields a page entry; relabelling it makes DefaultCoefficients give it the
  // official set, and it attaches the reason that Evaluate asks for after a rejection.
  entry.family = Family::mixing;
  entry.reason = reason;
  return entry;
}

std::string DiluteRejection(const CatalogueEntry&, const DensityCoefficients&, const Settings&,
                            ArgumentValues v) {
  // The three values are the volume, q1 and q2, in the order the dilute entry declares them.
  return mixing::DiluteRejection(v[0], v[1], v[2]);
}

std::string BlendRejection(const CatalogueEntry&, const DensityCoefficients&, const Settings&,
                           ArgumentValues v) {
  // The four values are volume1, q1, volume2 and q2, in the blend entry's order.
  return mixing::BlendRejection(v[0], v[1], v[2], v[3]);
}

// Making up takes its arguments as dilution does (volume, q1, q2) and accepts what it accepts.
constexpr auto MakeUpRejection = &DiluteRejection;

std::string SecondVolumeRejection(const CatalogueEntry&, const DensityCoefficients& set,
                                  const Settings&, ArgumentValues v) {
  // Unlike the other mixing reasons, this one passes the coefficient set on.
  return mixing::SecondVolumeRejection(set, v[0], v[1], v[2], v[3]);
}

// The conversions of a quantity (volume or mass) of strength q, some at a temperature.
std::string ConversionRejection(const CatalogueEntry& entry, const DensityCoefficients&,
                                const Settings&, ArgumentValues v) {
  // The first argument's name (volume, volume20 or mass) tells the check which quantity it has.
  // The temperature is sent only by entries that declare three arguments, so volume-at-20 and
  // volume-at send it while volume-of-mass and mass-of-volume send none.
  return mixing::ConversionRejection(
      entry.arguments[0].name, v[0], v[1],
      entry.argumentCount > 2 ? std::optional<double>(v[2]) : std::nullopt);
}

constexpr Argument Strength(std::string_view name, double typical) {
  // Every strength among the mixing entries is a percentage by volume.
  return {name, "% vol", typical};
}

// The order here is the order these entries keep in the catalogue, after the tables.
constexpr CatalogueEntry MixingEntries[] = {
    Mixing(Define<&mixing::DiluteText>(
               "dilute", {}, {{"volume", "dm3", 100}, Strength("q1", 96), Strength("q2", 40)},
               {{"water mass", "kg"},
                {"water volume", "dm3"},
                {"final volume", "dm3"},
                {"contraction", "dm3"}}),
           &DiluteRejection),
    Mixing(Define<&mixing::BlendText>(
               "blend", {},
               {{"volume1", "dm3", 100},
                Strength("q1", 96),
                {"volume2", "dm3", 50},
                Strength("q2", 40)},
               {{"strength", "% vol"}, {"volume", "dm3"}, {"contraction", "dm3"}}),
           &BlendRejection),
    Mixing(Define<&mixing::MakeUpText>(
               "make-up", {}, {{"volume", "dm3", 500}, Strength("q1", 96), Strength("q2", 40)},
               {{"spirit volume", "dm3"},
                {"water volume", "dm3"},
                {"water mass", "kg"},
                {"contraction", "dm3"}}),
           MakeUpRejection),
    Mixing(Define<&mixing::SecondVolumeText>(
               "blend-target", {},
               {{"volume1", "dm3", 100}, Strength("q1", 96), Strength("q2", 40), Strength("q", 60)},
               {{"volume2", "dm3"}}),
           &SecondVolumeRejection),
    Mixing(Define<&mixing::Volume20FromVolumeAtText>(
               "volume-at-20", {},
               {{"volume", "dm3", 100}, Strength("q", 40), {"temperature", "°C", 15}},
               {{"volume at 20 °C", "dm3"}}),
           &ConversionRejection),
    Mixing(Define<&mixing::VolumeAtFromVolume20Text>(
               "volume-at", {},
               {{"volume20", "dm3", 100}, Strength("q", 40), {"temperature", "°C", 15}},
               {{"volume at the temperature", "dm3"}}),
           &ConversionRejection),
    Mixing(Define<&mixing::Volume20FromMassText>("volume-of-mass", {},
                                                 {{"mass", "kg", 100}, Strength("q", 40)},
                                                 {{"volume at 20 °C", "dm3"}}),
           &ConversionRejection),
    Mixing(
        Define<&mixing::MassFromVolume20Text>(
            "mass-of-volume", {}, {{"volume20", "dm3", 100}, Strength("q", 40)}, {{"mass", "kg"}}),
        &ConversionRejection),
};

std::vector<CatalogueEntry> AllEntries() {
  // The order is fixed: pages, then the tables in the order oiml::Tables gives them, then mixing,
  // then TTB. FindEntry returns the first match, so this order also settles any name shared within
  // one family.
  std::vector<CatalogueEntry> entries(PageEntries.begin(), PageEntries.end());
  for (const oiml::Table& table : oiml::Tables()) entries.push_back(TableEntry(table));
  entries.insert(entries.end(), std::begin(MixingEntries), std::end(MixingEntries));
  const std::span<const CatalogueEntry> ttb = TtbEntries();
  entries.insert(entries.end(), ttb.begin(), ttb.end());
  return entries;
}

// The core reads single-byte texts; a character outside ASCII has no such byte, so a text that
// holds one is not a number at all.
bool ReadNumber(std::string_view text, double& value) {
  // Testing the top bit of each char rejects every byte of a multi-byte UTF-8 character, so "12°"
  // fails here while "1e3" goes on to ParseNumber.
  const bool ascii = std::ranges::all_of(text, [](char c) { return (c & 0x80) == 0; });
  if (!ascii) return false;
  // Most texts hold no comma, and need no copy with it replaced.
  return text.find(',') == std::string_view::npos ? ParseNumber(text, value)
                                                  : ParseNumber(CommaToPoint(text), value);
}

std::string WithUnit(std::string_view name, std::string_view unit, std::string_view between) {
  // With an empty between, as ArgumentSynopsis passes, "volume" and "dm3" give "volume[dm3]"; an
  // empty unit, as for Fb, leaves the bare name.
  std::string text(name);
  if (!unit.empty()) {
    text += between;
    text += '[';
    text += unit;
    text += ']';
  }
  return text;
}

}  // namespace

oiml::Request TableRequest(const DensityCoefficients& set, const Settings& settings) {
  // Each table request takes the coefficient set chosen for the entry and copies the user's table
  // settings one for one.
  oiml::Request request;
  request.coefficients = &set;
  request.glassExpansion = settings.glassExpansion;
  request.decimals = settings.decimals;
  request.measureExpansion = settings.measureExpansion;
  request.airDensity = settings.airDensity;
  request.weightsDensity = settings.weightsDensity;
  return request;
}

std::span<const CatalogueEntry> Catalogue() {
  // Built on the first call and never changed afterwards, so the returned span and pointers into
  // it, such as FindEntry's result, stay valid for the rest of the program.
  static const std::vector<CatalogueEntry> entries = AllEntries();
  return entries;
}

// Relies on AllEntries placing the PageCalculatorCount page entries at the front.
std::span<const CatalogueEntry> PageCalculators() { return Catalogue().first(PageCalculatorCount); }

const DensityCoefficients& DefaultCoefficients(Family family) {
  // Pages keep the legacy set; the tables, mixing and any other family default to the official
  // set.
  return family == Family::page ? LegacyCoefficients : OfficialCoefficients;
}

const DensityCoefficients& CoefficientsFor(Family family, const Settings& settings) {
  // A set chosen in the settings overrides the family default for every entry.
  return settings.coefficients != nullptr ? *settings.coefficients : DefaultCoefficients(family);
}

const DensityCoefficients& CoefficientsFor(const CatalogueEntry& entry, const Settings& settings) {
  return CoefficientsFor(entry.family, settings);
}

// Names and page aliases are compared without regard to ASCII case, so "1a-1" finds the density
// page; entries of other families are skipped even when their names match.
const CatalogueEntry* FindEntry(Family family, std::string_view name) {
  for (const CatalogueEntry& entry : Catalogue()) {
    if (entry.family != family) continue;
    if (EqualIgnoringAsciiCase(entry.name, name)) return &entry;
    if (!entry.pageAlias.empty() && EqualIgnoringAsciiCase(entry.pageAlias, name)) return &entry;
  }
  return nullptr;
}

Evaluation Evaluate(const CatalogueEntry& entry, std::span<const std::string_view> texts,
                    const Settings& settings) {
  Evaluation evaluation;
  std::array<double, MaxArguments> values{};
  // MaxArguments means that every text read as a number.
  std::size_t firstNotANumber = MaxArguments;
  evaluation.floatError = RunCheckingFloatErrors([&] {
    // Texts past MaxArguments are ignored, and the values of arguments with no text stay 0.
    for (std::size_t i = 0; i < texts.size() && i < MaxArguments; ++i) {
      // Reading goes on past a bad text and keeps the smallest failing index, so the reason names
      // the first bad argument.
      if (!ReadNumber(texts[i], values[i])) firstNotANumber = std::min(firstNotANumber, i);
    }
  });
  // A floating-point error while reading takes precedence over a text that is not a number.
  if (evaluation.floatError != FloatError::none) {
    evaluation.outcome = Outcome::floatError;
    return evaluation;
  }
  if (firstNotANumber < MaxArguments) {
    evaluation.outcome = Outcome::notANumber;
    // Only entries with a reason function get a named argument; a page entry, or a bad text past
    // the entry's own arguments, reports not-a-number with an empty reason.
    if (entry.reason != nullptr && firstNotANumber < entry.argumentCount) {
      evaluation.reason = NotANumber(entry.arguments[firstNotANumber].name);
    }
    return evaluation;
  }

  // The set is chosen only after every text has parsed; it follows the entry's family unless the
  // settings override it.
  const DensityCoefficients& set = CoefficientsFor(entry, settings);
  bool accepted = false;
  evaluation.floatError = RunCheckingFloatErrors(
      [&] { accepted = entry.calculate(entry, set, settings, evaluation.texts, values); });
  if (evaluation.floatError != FloatError::none) {
    evaluation.outcome = Outcome::floatError;
    // Texts from a calculation that raised an error or was rejected are cleared, so the caller
    // never shows partial results.
    evaluation.texts = {};
  } else if (!accepted) {
    evaluation.outcome = Outcome::outOfRange;
    evaluation.texts = {};
    // Outside the check: working out the reason may compute, and raises nothing the user asked.
    if (entry.reason != nullptr) evaluation.reason = entry.reason(entry, set, settings, values);
  }
  return evaluation;
}

// Reads one value outside any calculator, with the same order of checks as Evaluate: a
// floating-point error first, then not-a-number.
Evaluation ReadValue(std::string_view text, double& value) {
  Evaluation evaluation;
  bool converted = false;
  evaluation.floatError = RunCheckingFloatErrors([&] { converted = ReadNumber(text, value); });
  if (evaluation.floatError != FloatError::none)
    evaluation.outcome = Outcome::floatError;
  else if (!converted)
    evaluation.outcome = Outcome::notANumber;
  return evaluation;
}

// Appends nothing for Outcome::ok. For a rejection it appends RejectionMessage, and then ": " and
// the reason only when a reason was worked out.
void AppendFailureMessage(const Evaluation& evaluation, std::string& text) {
  switch (evaluation.outcome) {
    case Outcome::floatError:
      text += FloatErrorMessage(evaluation.floatError);
      text += '.';
      break;
    case Outcome::notANumber:
    case Outcome::outOfRange:
      text += RejectionMessage;
      if (!evaluation.reason.empty()) {
        text += ": ";
        text += evaluation.reason;
      }
      break;
    case Outcome::ok:
      break;
  }
}

// Joins the arguments with single spaces and no space before each unit, e.g. "volume[dm3] q1[%
// vol] q2[% vol]" for dilute.
std::string ArgumentSynopsis(const CatalogueEntry& entry) {
  std::string synopsis;
  for (const Argument& argument : entry.Arguments()) {
    if (!synopsis.empty()) synopsis += ' ';
    synopsis += WithUnit(argument.name, argument.unit, "");
  }
  return synopsis;
}

// Unlike the synopsis, a title puts a space before the unit, as in "density [kg/m3]".
std::string ResultTitle(const ResultName& result) {
  return WithUnit(result.name, result.unit, " ");
}

}  // namespace destimer
