#include "calc/float_errors.h"

#include <cfenv>
#include <cstdint>

namespace destimer {
namespace {

// The three flags that count, at the same bits in the x87 status word and in the SSE MXCSR:
// invalid operation (bit 0), division by zero (bit 2), overflow (bit 3).
constexpr unsigned InvalidBit = 0x01;
constexpr unsigned DivisionByZeroBit = 0x04;
constexpr unsigned OverflowBit = 0x08;
constexpr unsigned ErrorBits = InvalidBit | DivisionByZeroBit | OverflowBit;

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))

// The flags of both units, read directly: the library's feclearexcept saves and reloads the whole
// x87 environment (fnstenv, fldenv), some ninety nanoseconds, where reading the status word
// (fnstsw) and MXCSR (stmxcsr) costs a few cycles. Doubles are narrowed by x87 stores, but the
// compiler may do some double arithmetic with SSE: both units are read.
unsigned RaisedFlags() {
  std::uint16_t status;
  std::uint32_t mxcsr;
  asm volatile("fnstsw %0" : "=am"(status)::"memory");
  asm volatile("stmxcsr %0" : "=m"(mxcsr)::"memory");
  return (static_cast<unsigned>(status) | mxcsr) & 0x3F;
}

// Clears every exception flag of both units (fnclex; MXCSR written back without its flag bits).
void ClearFlags() {
  std::uint32_t mxcsr;
  asm volatile("fnclex" ::: "memory");
  asm volatile("stmxcsr %0" : "=m"(mxcsr)::"memory");
  mxcsr &= ~std::uint32_t{0x3F};
  asm volatile("ldmxcsr %0" ::"m"(mxcsr) : "memory");
}

#else

unsigned RaisedFlags() {
  const int raised = std::fetestexcept(FE_OVERFLOW | FE_DIVBYZERO | FE_INVALID);
  return ((raised & FE_INVALID) ? InvalidBit : 0) |
         ((raised & FE_DIVBYZERO) ? DivisionByZeroBit : 0) |
         ((raised & FE_OVERFLOW) ? OverflowBit : 0);
}

void ClearFlags() { std::feclearexcept(FE_ALL_EXCEPT); }

#endif

}  // namespace

// Only overflow, division by zero and invalid operation are ever read, so the flags are cleared
// only when one of them is set: underflow and inexact, raised by most calculations, may stay.
FloatError RunCheckingFloatErrors(FloatCheckedWork work) {
  if (RaisedFlags() & ErrorBits) ClearFlags();
  work();
  const unsigned raised = RaisedFlags();
  if (raised & ErrorBits) ClearFlags();
  if (raised & OverflowBit) return FloatError::overflow;
  if (raised & DivisionByZeroBit) return FloatError::divisionByZero;
  if (raised & InvalidBit) return FloatError::invalidOperation;
  return FloatError::none;
}

std::string_view FloatErrorMessage(FloatError error) {
  switch (error) {
    case FloatError::overflow:
      return "Floating point overflow";
    case FloatError::divisionByZero:
      return "Floating point division by zero";
    case FloatError::invalidOperation:
      return "Invalid floating point operation";
    case FloatError::none:
      break;
  }
  return {};
}

}  // namespace destimer
