// The x87 unit's precision and rounding for the calling thread.
//
// Every result is defined in the x87 extended format: a 64-bit significand, rounded to nearest.
// That is the unit's power-on state and what the C library sets on Linux, but the x87 control word
// belongs to each thread, and Windows x64 starts threads at 0x027F: 53-bit precision, under which
// about one answer in two hundred comes out one digit different (alcoholmeter 12 18.975 gives 12.20
// instead of 12.21). The program does not rely on any start-up code: main() and every thread that
// calculates call this first.
#pragma once

namespace destimer {

// Sets the calling thread's x87 precision control to 64 bits and its rounding to nearest, leaving
// the exception masks as they are. Does nothing on a processor without the x87 unit.
void SetExtendedPrecision();

}  // namespace destimer
