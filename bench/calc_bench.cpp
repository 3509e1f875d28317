// Time per call of the core: the density formula against a plain polynomial of the same degree,
// the number texts, and every calculator on typical inputs.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "calc/float_errors.h"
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
    benchmark::DoNotOptimize(MixtureDensity(w, t));
  }
  state.counters["allocations"] = static_cast<double>(allocations - before);
}
BENCHMARK(BM_MixtureDensity);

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

// Each calculator on typical inputs. Results stay in the strings; the texts are reused, as the
// window reuses them.
#define DESTIMER_CALC_BENCHMARK(name, ...)        \
  void BM_##name(benchmark::State& state) {       \
    PrepareAlcoholTable();                        \
    std::string first, second;                    \
    for (auto _ : state) {                        \
      benchmark::DoNotOptimize(name(__VA_ARGS__)); \
    }                                             \
  }                                               \
  BENCHMARK(BM_##name)

DESTIMER_CALC_BENCHMARK(CalcMixtureDensity, first, 40, 15);
DESTIMER_CALC_BENCHMARK(CalcVolumeConcentration, first, 40);
DESTIMER_CALC_BENCHMARK(CalcMassFraction, first, 47.5);
DESTIMER_CALC_BENCHMARK(CalcPycnometerFactor, first, 0.0000088, 25);
DESTIMER_CALC_BENCHMARK(CalcBuoyancyFactor, first, 998.2, 1.2);
DESTIMER_CALC_BENCHMARK(CalcAirDensity, first, 1013.25, 20, 50);
DESTIMER_CALC_BENCHMARK(CalcWaterVolume, first, second, 1.2, 20, 1000);
DESTIMER_CALC_BENCHMARK(CalcWaterDensity, first, second, 20);
DESTIMER_CALC_BENCHMARK(CalcHydrometer, first, 810, 15);
DESTIMER_CALC_BENCHMARK(CalcAlcoholmeter, first, 45.55, 17.5);
DESTIMER_CALC_BENCHMARK(CalcEthanolFromMass, first, second, 100, 40);
DESTIMER_CALC_BENCHMARK(CalcEthanolFromVolume, first, second, 40, 15, 100, 1);
DESTIMER_CALC_BENCHMARK(CalcMeasureFactor, first, 0.000036, 30);
DESTIMER_CALC_BENCHMARK(CalcMeterEthanol, first, 1000, 12.5, 3, 1.00036, 0.998, 0.40139);

// The hydrometer's worst case: a reading denser than water runs all 1000 bisection steps.
void BM_CalcHydrometerAllSteps(benchmark::State& state) {
  std::string text;
  for (auto _ : state) benchmark::DoNotOptimize(CalcHydrometer(text, 1000, 20));
}
BENCHMARK(BM_CalcHydrometerAllSteps);

}  // namespace
}  // namespace destimer

BENCHMARK_MAIN();
