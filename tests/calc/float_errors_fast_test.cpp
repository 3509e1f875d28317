// The floating-point error check reads the x87 status word and MXCSR directly; this compares it
// with the plain library form it replaced (clear everything, run, test, clear everything), which is
// kept here as the reference. Errors are raised by real operations on both units, in every
// combination, both before the check (left over from earlier work) and inside it.
#include <gtest/gtest.h>

#include <cfenv>
#include <iterator>
#include <vector>

#include "calc/float_errors.h"

namespace destimer {
namespace {

FloatError ReferenceCheck(FloatCheckedWork work) {
  std::feclearexcept(FE_ALL_EXCEPT);
  work();
  const int raised = std::fetestexcept(FE_OVERFLOW | FE_DIVBYZERO | FE_INVALID);
  std::feclearexcept(FE_ALL_EXCEPT);
  if (raised & FE_OVERFLOW) return FloatError::overflow;
  if (raised & FE_DIVBYZERO) return FloatError::divisionByZero;
  if (raised & FE_INVALID) return FloatError::invalidOperation;
  return FloatError::none;
}

// One operation that raises one flag on one unit: long double arithmetic runs on the x87 unit,
// double arithmetic on SSE (x86-64).
struct Raiser {
  const char* name;
  int flag;
  void (*raise)();
};

volatile long double x87Big = 1e4000L, x87Tiny = 1e-4000L, x87Zero = 0, x87One = 1, x87Three = 3;
volatile double sseBig = 1e308, sseTiny = 1e-308, sseZero = 0, sseOne = 1, sseThree = 3;
volatile long double x87Sink;
volatile double sseSink;

const Raiser raisers[] = {
    {"x87_overflow", FE_OVERFLOW, [] { x87Sink = x87Big * x87Big; }},
    {"x87_division_by_zero", FE_DIVBYZERO, [] { x87Sink = x87One / x87Zero; }},
    {"x87_invalid", FE_INVALID, [] { x87Sink = x87Zero / x87Zero; }},
    {"x87_underflow", FE_UNDERFLOW, [] { x87Sink = x87Tiny * x87Tiny; }},
    {"x87_inexact", FE_INEXACT, [] { x87Sink = x87One / x87Three; }},
    {"sse_overflow", FE_OVERFLOW, [] { sseSink = sseBig * sseBig; }},
    {"sse_division_by_zero", FE_DIVBYZERO, [] { sseSink = sseOne / sseZero; }},
    {"sse_invalid", FE_INVALID, [] { sseSink = sseZero / sseZero; }},
    {"sse_underflow", FE_UNDERFLOW, [] { sseSink = sseTiny * sseTiny; }},
    {"sse_inexact", FE_INEXACT, [] { sseSink = sseOne / sseThree; }},
};
constexpr unsigned raiserCount = std::size(raisers);

void RaiseSet(unsigned set) {
  for (unsigned i = 0; i < raiserCount; ++i) {
    if (set & (1u << i)) raisers[i].raise();
  }
}

TEST(FloatErrorsFast, EachOperationRaisesItsFlag) {
  for (const Raiser& r : raisers) {
    std::feclearexcept(FE_ALL_EXCEPT);
    r.raise();
    EXPECT_TRUE(std::fetestexcept(r.flag)) << r.name;
  }
  std::feclearexcept(FE_ALL_EXCEPT);
}

// Every set of operations inside the check, after every set of left-over flags of the few kinds
// (none, each single operation, all of them): the same error named, and no error flag left set.
TEST(FloatErrorsFast, AgreesWithTheLibraryFormForEveryCombination) {
  std::vector<unsigned> before{0, (1u << raiserCount) - 1};
  for (unsigned i = 0; i < raiserCount; ++i) before.push_back(1u << i);
  for (unsigned leftOver : before) {
    for (unsigned inside = 0; inside < (1u << raiserCount); ++inside) {
      RaiseSet(leftOver);
      const FloatError expected = ReferenceCheck([&] { RaiseSet(inside); });
      RaiseSet(leftOver);
      const FloatError actual = RunCheckingFloatErrors([&] { RaiseSet(inside); });
      ASSERT_EQ(actual, expected) << "left over " << leftOver << ", inside " << inside;
      ASSERT_FALSE(std::fetestexcept(FE_OVERFLOW | FE_DIVBYZERO | FE_INVALID))
          << "left over " << leftOver << ", inside " << inside;
    }
  }
  std::feclearexcept(FE_ALL_EXCEPT);
}

// A flag set while the error flags are clear (so the check clears nothing first) is still seen.
TEST(FloatErrorsFast, LeftOverInexactDoesNotHideAnError) {
  std::feclearexcept(FE_ALL_EXCEPT);
  raisers[4].raise();  // x87 inexact
  raisers[9].raise();  // SSE inexact
  EXPECT_EQ(RunCheckingFloatErrors([] { raisers[7].raise(); }), FloatError::invalidOperation);
  EXPECT_EQ(RunCheckingFloatErrors([] {}), FloatError::none);
}

}  // namespace
}  // namespace destimer
