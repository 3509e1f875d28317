// The inverses of the density formula that the tables solve: p from a density at t, p from q.
#pragma once

#include <optional>
#include <span>

#include "calc/coefficients.h"

namespace destimer::oiml {

// p (% by mass) at which the formula at t (degrees C, -20..40) gives the density rho (kg/m3): the
// midpoint of the pair of adjacent long doubles on which a bisection of 0..100 ends; 0 at water's
// and 100 at pure ethanol's density at t; nullopt beyond them, or for t outside -20..40.
// May throw std::bad_alloc, only if a search's few hundred bytes do not fit its frame on the stack.
std::optional<long double> MassStrengthAt(const DensityCoefficients& set, long double rho,
                                          double t);

// MassStrengthAt(set, rho[i], t[i]) into p[i] for every i (the spans of one size), bit for bit,
// with several searches side by side: a table's row is solved this way.
void MassStrengthsAt(const DensityCoefficients& set, std::span<const long double> rho,
                     std::span<const double> t, std::span<std::optional<long double>> p);

// p from q (% vol at 20 degrees C, 0..100): the root of q = p rho20(p) / 789.24 found the same way;
// 0 for q <= 0 and 100 from q(100) on.
long double MassStrengthOf(const DensityCoefficients& set, long double q);

}  // namespace destimer::oiml
