// Dilution with water and blending of two spirits, with either coefficient set.
//
// Volumes at 20 degrees C in dm3, strengths q in % vol at 20 degrees C (calc/oiml.h). A volume V
// of strength q has the mass M = V * rho20(p) / 1000 kg, p = IVb(q), and holds the ethanol mass
// E = M * p / 100. Masses balance exactly; volumes do not (the contraction on mixing).
// Each named quantity is stored as a double; the arithmetic between runs in extended precision.
#pragma once

#include <optional>
#include <string>

#include "calc/coefficients.h"

namespace destimer::mixing {

struct Dilution {
  double waterMass;    // kg: M2 - M1, with M2 = E / (p2 / 100)
  double waterVolume;  // dm3: (M2 - M1) * 1000 / rho(0, 20)
  double finalVolume;  // dm3: M2 * 1000 / rho20(p2)
  double contraction;  // dm3: V + water volume - final volume
};

// The water to add to `volume` (>= 0) of strength q1 to bring it down to q2, 0 < q2 < q1 <= 100;
// nullopt for anything else (q2 >= q1, a negative volume, a strength beyond 100, NaN).
std::optional<Dilution> Dilute(const DensityCoefficients& set, double volume, double q1, double q2);

struct Blend {
  double strength;     // % vol: IIIb(p), p = 100 (E1 + E2) / (M1 + M2)
  double volume;       // dm3: (M1 + M2) * 1000 / rho20(p)
  double contraction;  // dm3: V1 + V2 - volume
};

// The blend of `volume1` of strength q1 with `volume2` of strength q2: volumes >= 0 and not both
// 0, strengths 0..100; nullopt for anything else.
std::optional<Blend> BlendSpirits(const DensityCoefficients& set, double volume1, double q1,
                                  double volume2, double q2);

// Why Dilute / BlendSpirits reject their arguments, named as the catalogue names them
// (calc/rejection.h): "q2 musí byť menšie ako q1 (96)"; empty when they accept them.
std::string DiluteRejection(double volume, double q1, double q2);
std::string BlendRejection(double volume1, double q1, double volume2, double q2);

// The same as texts, as the page calculators give them: water mass with 3 decimals, the volumes
// with 2; strength, volume and contraction of a blend with 2. "-" in every text and false when
// the inputs are rejected.
bool DiluteText(const DensityCoefficients& set, std::string& waterMassText,
                std::string& waterVolumeText, std::string& finalVolumeText,
                std::string& contractionText, double volume, double q1, double q2);
bool BlendText(const DensityCoefficients& set, std::string& strengthText, std::string& volumeText,
               std::string& contractionText, double volume1, double q1, double volume2, double q2);

}  // namespace destimer::mixing
