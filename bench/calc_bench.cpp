// Time per call of the core: the density formula against a plain polynomial of the same degree,
// the number texts, and every calculator on typical inputs.
#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "calc/catalogue.h"
#include "calc/coefficients.h"
#include "calc/dilution.h"
#include "calc/float_errors.h"
#include "calc/oiml.h"
#include "calc/on66u.h"
#include "calc/vypocty.h"

// Counts heap allocations, so that a benchmark can show that a function makes none.
namespace {
std::atomic<long> allocations{0};
}
// GCC cannot see that these replace the global pair, and warns of a new/free mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace destimer {
namespace {

void BM_MixtureDensity(benchmark::State& state) {
  double w = 0.4;
  double t = 15;
  const long before = allocations;
  for (auto _ : state) {
    benchmark::DoNotOptimize(w);
    benchmark::DoNotOptimize(t);
    benchmark::DoNotOptimize(MixtureDensity(LegacyCoefficients, w, t));
  }
  state.counters["allocations"] = static_cast<double>(allocations - before);
}
BENCHMARK(BM_MixtureDensity);

// The same formula with the official set, chosen at run time as the official tables choose it.
void BM_MixtureDensityWithSet(benchmark::State& state) {
  double w = 0.4;
  double t = 15;
  const DensityCoefficients* set = &OfficialCoefficients;
  for (auto _ : state) {
    benchmark::DoNotOptimize(w);
    benchmark::DoNotOptimize(t);
    benchmark::DoNotOptimize(set);
    benchmark::DoNotOptimize(MixtureDensity(*set, w, t));
  }
}
BENCHMARK(BM_MixtureDensityWithSet);

// One density at a temperature whose terms are formed, against three side by side: what the
// inverse tables' bisection pays for one step and for two.
void BM_MixtureDensityAtTemperature(benchmark::State& state) {
  double w = 0.4;
  const DensityTemperature terms = DensityTemperatureAt(LegacyCoefficients, 15);
  for (auto _ : state) {
    benchmark::DoNotOptimize(w);
    benchmark::DoNotOptimize(MixtureDensity(LegacyCoefficients, w, terms));
  }
}
BENCHMARK(BM_MixtureDensityAtTemperature);

void BM_ThreeMixtureDensities(benchmark::State& state) {
  std::array<double, 3> w = {0.4, 0.39, 0.41};
  const DensityTemperature terms = DensityTemperatureAt(LegacyCoefficients, 15);
  const std::array<const DensityTemperature*, 3> pointTerms = {&terms, &terms, &terms};
  std::array<double, 3> densities{};
  for (auto _ : state) {
    benchmark::DoNotOptimize(w);
    MixtureDensities(LegacyCoefficients, w, pointTerms, densities);
    benchmark::DoNotOptimize(densities);
  }
}
BENCHMARK(BM_ThreeMixtureDensities);

// Six side by side, each at a temperature of its own: a step of six searches of a table's row.
void BM_SixMixtureDensities(benchmark::State& state) {
  std::array<double, 6> w = {0.4, 0.39, 0.41, 0.2, 0.6, 0.8};
  std::array<DensityTemperature, 6> terms{};
  std::array<const DensityTemperature*, 6> pointTerms{};
  for (std::size_t m = 0; m < terms.size(); ++m) {
    terms[m] = DensityTemperatureAt(LegacyCoefficients, 10.0 + static_cast<double>(m));
    pointTerms[m] = &terms[m];
  }
  std::array<double, 6> densities{};
  for (auto _ : state) {
    benchmark::DoNotOptimize(w);
    MixtureDensities(LegacyCoefficients, w, pointTerms, densities);
    benchmark::DoNotOptimize(densities);
  }
}
BENCHMARK(BM_SixMixtureDensities);

// The floor: one Horner evaluation of a polynomial of degree 11 in w plus degree 6 in t and the
// 36 mixed terms, in extended precision, with no narrowing in between.
void BM_PlainPolynomialOfTheSameDegree(benchmark::State& state) {
  double w = 0.4;
  double t = 15;
  for (auto _ : state) {
    benchmark::DoNotOptimize(w);
    benchmark::DoNotOptimize(t);
    long double a = 0;
    for (int k = 11; k >= 0; --k) a = a * w + (k + 1.5L);
    long double b = 0;
    const long double d = t - 20.0L;
    for (int k = 6; k >= 1; --k) b = (b + (k + 0.5L)) * d;
    long double c = 0;
    for (int i = 5; i >= 1; --i) {
      long double row = 0;
      for (int j = 11; j >= 1; --j) row = (row + (i * j + 0.5L)) * w;
      c = (c + row) * d;
    }
    benchmark::DoNotOptimize(a + b + c);
  }
}
BENCHMARK(BM_PlainPolynomialOfTheSameDegree);

void BM_ParseNumber(benchmark::State& state) {
  double value = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ParseNumber("  -1234.5678e-3", value));
    benchmark::DoNotOptimize(value);
  }
}
BENCHMARK(BM_ParseNumber);

void BM_FixedText(benchmark::State& state) {
  double x = 998.20123;
  for (auto _ : state) {
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(FixedText(x, 2));
  }
}
BENCHMARK(BM_FixedText);

void BM_RoundToText(benchmark::State& state) {
  double x = 0.4013912;
  for (auto _ : state) {
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(RoundToText(5, x));
  }
}
BENCHMARK(BM_RoundToText);

// The floating-point check around a calculation that raises no error (the usual case): the cost of
// the check alone, on top of an empty piece of work.
void BM_RunCheckingFloatErrors(benchmark::State& state) {
  int calls = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(RunCheckingFloatErrors([&] { benchmark::DoNotOptimize(++calls); }));
  }
}
BENCHMARK(BM_RunCheckingFloatErrors);

// Each calculator of the catalogue on its typical inputs, through the catalogue's call. Results
// stay in the strings; the texts are reused, as the window reuses them.
void BM_Calculator(benchmark::State& state, const CatalogueEntry& entry) {
  PrepareAlcoholTable();
  std::array<double, MaxArguments> values{};
  for (std::size_t i = 0; i < entry.argumentCount; ++i) values[i] = entry.arguments[i].typical;
  std::array<std::string, MaxResults> texts;
  const Settings settings;
  const DensityCoefficients& set = CoefficientsFor(entry, settings);
  for (auto _ : state) {
    benchmark::DoNotOptimize(entry.calculate(entry, set, settings, texts, values));
  }
}

[[maybe_unused]] const bool calculatorsRegistered = [] {
  for (const CatalogueEntry& entry : Catalogue()) {
    benchmark::RegisterBenchmark(
        ("BM_" + (entry.pageAlias.empty() ? std::string() : std::string(entry.pageAlias) + "_") +
         std::string(entry.name))
            .c_str(),
        [&entry](benchmark::State& state) { BM_Calculator(state, entry); });
  }
  return true;
}();

// The hydrometer's worst case: a reading denser than water runs all 1000 bisection steps.
void BM_CalcHydrometerAllSteps(benchmark::State& state) {
  std::string text;
  for (auto _ : state) benchmark::DoNotOptimize(CalcHydrometer(LegacyCoefficients, text, 1000, 20));
}
BENCHMARK(BM_CalcHydrometerAllSteps);

// An inverse table of the official set: a bisection down to adjacent long doubles.
void BM_OimlMassStrengthFromDensity(benchmark::State& state) {
  double rho = 848.4;
  for (auto _ : state) {
    benchmark::DoNotOptimize(rho);
    benchmark::DoNotOptimize(oiml::MassStrengthFromDensity(OfficialCoefficients, rho, 20));
  }
}
BENCHMARK(BM_OimlMassStrengthFromDensity);

// A row of VIIIb (a reading at every tenth of a degree from -20 to 40 degrees C), its cells one at
// a time against the row solved side by side; the figure per cell is the time / 601.
std::vector<double> RowOfTemperatures() {
  std::vector<double> t;
  for (int i = 0; i <= 600; ++i) t.push_back(oiml::GridPoint(-20, 0.1, i));
  return t;
}

void BM_OimlVIIIbRowCellByCell(benchmark::State& state) {
  const oiml::Table& table = *oiml::FindTable("VIIIb");
  oiml::Request request;
  request.coefficients = &OfficialCoefficients;
  const std::vector<double> t = RowOfTemperatures();
  double reading = 40.5;
  for (auto _ : state) {
    benchmark::DoNotOptimize(reading);
    for (double column : t) {
      benchmark::DoNotOptimize(oiml::Value(table, request, std::array{reading, column}));
    }
  }
}
BENCHMARK(BM_OimlVIIIbRowCellByCell);

void BM_OimlVIIIbRowSideBySide(benchmark::State& state) {
  const oiml::Table& table = *oiml::FindTable("VIIIb");
  oiml::Request request;
  request.coefficients = &OfficialCoefficients;
  const std::vector<double> t = RowOfTemperatures();
  std::vector<oiml::Result> row(t.size());
  double reading = 40.5;
  for (auto _ : state) {
    benchmark::DoNotOptimize(reading);
    oiml::RowValues(table, request, reading, t, row);
    benchmark::DoNotOptimize(row.data());
  }
}
BENCHMARK(BM_OimlVIIIbRowSideBySide);

void BM_Dilute(benchmark::State& state) {
  double volume = 100;
  for (auto _ : state) {
    benchmark::DoNotOptimize(volume);
    benchmark::DoNotOptimize(mixing::Dilute(OfficialCoefficients, volume, 96, 40));
  }
}
BENCHMARK(BM_Dilute);

}  // namespace
}  // namespace destimer

BENCHMARK_MAIN();
