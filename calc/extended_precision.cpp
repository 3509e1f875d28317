#include "calc/extended_precision.h"

namespace destimer {

void SetExtendedPrecision() {
#if defined(__x86_64__) || defined(__i386__)
  // Control word bits 8-9: precision control (11 = 64-bit significand); bits 10-11: rounding
  // control (00 = to nearest, ties to even).
  constexpr unsigned short PrecisionAndRounding = 0x0F00;
  constexpr unsigned short Extended64Nearest = 0x0300;
  unsigned short control = 0;
  __asm__ volatile("fnstcw %0" : "=m"(control));
  control = static_cast<unsigned short>((control & ~PrecisionAndRounding) | Extended64Nearest);
  __asm__ volatile("fldcw %0" : : "m"(control));
#endif
}

}  // namespace destimer
