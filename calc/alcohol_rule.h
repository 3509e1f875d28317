// The rule by which the alcoholmeter table is made (when the program is built, not when it runs).
#pragma once

namespace destimer {

struct DensityCoefficients;

// True strength in % at 20 degrees C, unrounded, of a liquid in which a glass alcoholmeter
// (graduated at 20 degrees C, glass expanding 25e-6 per degree) reads `reading` % at `temperature`,
// by the density formula with the coefficient set `set`.
// 0 when the liquid would be denser than water at that temperature; the strength of pure ethanol
// (a little below 100) when it would be lighter than pure ethanol.
long double TrueStrengthByRule(const DensityCoefficients& set, double temperature, double reading);

}  // namespace destimer
