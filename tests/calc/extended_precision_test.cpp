// A calculating thread sets its own x87 precision. Windows starts threads at 53-bit precision
// (control word 0x027F), under which this alcoholmeter reading comes out one digit high: the
// interpolated strength is 12.2049999999999990318... in exact rational arithmetic (and
// 12.20499999999999903... in extended), so "12.20"; at 53 bits it rounds up to 12.205 and "12.21".
#include "calc/extended_precision.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "calc/on66u.h"
#include "calc/vypocty.h"

namespace destimer {
namespace {

#if defined(__x86_64__) || defined(__i386__)

void SetControlWord(unsigned short control) { __asm__ volatile("fldcw %0" : : "m"(control)); }

constexpr unsigned short WindowsThreadDefault = 0x027F;  // 53-bit precision, to nearest
constexpr unsigned short UpwardRounding = 0x0B7F;        // 64-bit precision, toward +infinity

std::string AlcoholmeterInNewThread(unsigned short startingControlWord, bool setPrecision) {
  std::string strength;
  std::thread worker([&] {
    SetControlWord(startingControlWord);
    if (setPrecision) SetExtendedPrecision();
    CalcAlcoholmeter(LegacyCoefficients, strength, 12, 18.975);
  });
  worker.join();
  return strength;
}

TEST(ExtendedPrecision, ThreadStartingAtDoublePrecisionGivesTheExtendedResult) {
  PrepareAlcoholTable();
  EXPECT_EQ(AlcoholmeterInNewThread(WindowsThreadDefault, true), "12.20");
}

TEST(ExtendedPrecision, ThreadStartingWithUpwardRoundingGivesTheExtendedResult) {
  PrepareAlcoholTable();
  EXPECT_EQ(AlcoholmeterInNewThread(UpwardRounding, true), "12.20");
}

// The fixture shows the fault it guards against: without the helper the answer changes.
TEST(ExtendedPrecision, WithoutTheHelperDoublePrecisionChangesTheResult) {
  PrepareAlcoholTable();
  EXPECT_EQ(AlcoholmeterInNewThread(WindowsThreadDefault, false), "12.21");
}

#endif

}  // namespace
}  // namespace destimer
