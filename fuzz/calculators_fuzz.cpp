// Every calculator of the catalogue fed arbitrary doubles: infinities, NaN, subnormals, negative
// zero, huge values.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>

#include "calc/catalogue.h"
#include "calc/float_errors.h"
#include "calc/on66u.h"
#include "fuzz/fuzz_support.h"

namespace destimer::fuzz {
namespace {

// Reads doubles straight from the bytes, so every bit pattern can occur.
class Doubles {
 public:
  Doubles(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  double Next() {
    double x = 0;
    if (size_ >= sizeof x) {
      std::memcpy(&x, data_, sizeof x);
      data_ += sizeof x;
      size_ -= sizeof x;
    }
    return x;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
};

// A calculator's outcome: "-" everywhere on failure (a US gauging calculator puts its reason in
// the first text); on success, texts in the result grammar whenever the inputs were finite and no
// floating-point error was raised. Only the hydrometer succeeds with "-" (no mixture matches the
// reading), and the US commands of Table 5 (no pounds per proof gallon below 60 proof).
void CheckOutcome(const CatalogueEntry& entry, bool ok, FloatError error, bool finiteInputs,
                  std::span<const std::string> texts) {
  if (!ok) {
    const bool reasoned = entry.family == Family::ttb;
    Require(!reasoned || (!texts[0].empty() && texts[0] != "-"),
            "a failed US gauging calculator gives its reason");
    Require(std::ranges::all_of(texts.subspan(reasoned ? 1 : 0),
                                [](const std::string& t) { return t == "-"; }),
            "a failed calculator writes - in every result text");
    return;
  }
  if (error != FloatError::none || !finiteInputs) return;
  const bool dashAllowed = entry.name == "hydrometer" || entry.name == "pounds-per-gallon" ||
                           entry.name == "weight-of-gallons";
  Require(std::ranges::all_of(
              texts,
              [&](const std::string& t) { return IsResultText(t) || (dashAllowed && t == "-"); }),
          "a result text follows the grammar");
}

}  // namespace
}  // namespace destimer::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  destimer::PrepareAlcoholTable();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace destimer;
  using namespace destimer::fuzz;
  if (size < 2) return 0;
  const auto catalogue = Catalogue();
  const CatalogueEntry& entry = catalogue[data[0] % catalogue.size()];
  // Both coefficient sets: the pages' legacy one and the official one of the printed tables; the
  // tables' decimals 0..6 and, for some inputs, an instrument's glass of its own.
  const DensityCoefficients& set = data[1] % 2 == 0 ? LegacyCoefficients : OfficialCoefficients;
  Settings settings;
  settings.decimals = data[1] / 2 % 7;  // 0..6
  Doubles in(data + 2, size - 2);
  if (data[1] >= 128) settings.glassExpansion = in.Next();
  std::array<double, MaxArguments> values{};
  for (std::size_t i = 0; i < entry.argumentCount; ++i) values[i] = in.Next();
  const bool finite = std::all_of(values.begin(), values.begin() + entry.argumentCount,
                                  [](double x) { return std::isfinite(x); }) &&
                      std::isfinite(settings.glassExpansion.value_or(0));
  std::array<std::string, MaxResults> texts;
  bool ok = false;
  const FloatError error =
      RunCheckingFloatErrors([&] { ok = entry.calculate(entry, set, settings, texts, values); });
  CheckOutcome(entry, ok, error, finite, std::span(texts.data(), entry.resultCount));
  return 0;
}
