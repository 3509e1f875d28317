// Dilution with water and blending of two spirits, with either coefficient set.
//
// Volumes at 20 degrees C in dm3, strengths q in % vol at 20 degrees C (calc/oiml.h). A volume V
// of strength q has the mass M = V * rho20(p) / 1000 kg, p = IVb(q), and holds the ethanol mass
// E = M * p / 100. Masses balance exactly; volumes do not (the contraction on mixing).
// Each named quantity is stored as a double; the arithmetic between runs in extended precision.
#pragma once

#include <optional>
#include <string>
#include <string_view>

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
struct MakeUp {
  double spiritVolume;  // dm3: M1 * 1000 / rho20(p1), M1 = E / (p1 / 100)
  double waterVolume;   // dm3: (M2 - M1) * 1000 / rho(0, 20)
  double waterMass;     // kg: M2 - M1
  double contraction;   // dm3: spirit volume + water volume - final volume
};

// Making up `finalVolume` (>= 0) of strength q2 from spirit of strength q1: the final mass is
// M2 = finalVolume * rho20(p2) / 1000 with the ethanol E = M2 * p2 / 100, all of which the spirit
// brings. Accepts 0 < q2 < q1 <= 100 as Dilute does; nullopt for anything else (q2 >= q1, q2 <= 0,
// q1 > 100, a negative volume, NaN).
std::optional<MakeUp> MakeUpSpirit(const DensityCoefficients& set, double finalVolume, double q1,
                                   double q2);

// The volume (dm3) of the second component, of strength q2, that `volume1` (>= 0) of strength q1
// needs to make a blend of strength q: by the ethanol balance M1 p1 + M2 p2 = (M1 + M2) p,
//   M2 = M1 (p1 - p) / (p - p2),  V2 = M2 * 1000 / rho20(p2).
// Accepts strengths 0..100 with q from q1 (inclusive, giving 0) towards q2 (exclusive): p lies
// from p1 to p2, p != p2; nullopt for anything else (q beyond either component, q equal to q2 or,
// what is the same for the strengths from q(100) to 100, the same strength by mass as q2; a
// negative volume; NaN).
std::optional<double> SecondVolumeForTarget(const DensityCoefficients& set, double volume1,
                                            double q1, double q2, double q);

// Quantities as people have them. A volume V measured at t (-20..40 degrees C) of strength q
// (0..100) has the mass V * rho(q, t) / 1000 kg (table II), and so the volume at 20 degrees C
//   V20 = V * rho(q, t) / rho20(q),
// and back V = V20 * rho20(q) / rho(q, t). A (true) mass M in kg has V20 = M * 1000 / rho20(q),
// and back M = V20 * rho20(q) / 1000. Volumes and masses >= 0; nullopt for anything else.
std::optional<double> Volume20FromVolumeAt(const DensityCoefficients& set, double volume, double q,
                                           double t);
std::optional<double> VolumeAtFromVolume20(const DensityCoefficients& set, double volume20,
                                           double q, double t);
std::optional<double> Volume20FromMass(const DensityCoefficients& set, double mass, double q);
std::optional<double> MassFromVolume20(const DensityCoefficients& set, double volume20, double q);

// Why SecondVolumeForTarget rejects its arguments ("q musí byť od q1 po q2, bez q2 (30)"); empty
// when it accepts them.
std::string SecondVolumeRejection(const DensityCoefficients& set, double volume1, double q1,
                                  double q2, double q);

// Why a conversion of `quantity` (a volume or a mass >= 0, named `name`) of strength q, at the
// temperature t where it takes one (-20..40 degrees C), is rejected; empty when it is not.
std::string ConversionRejection(std::string_view name, double quantity, double q,
                                std::optional<double> t);

// The same as texts, as the page calculators give them: water mass with 3 decimals, the volumes
// with 2; strength, volume and contraction of a blend with 2. "-" in every text and false when
// the inputs are rejected.
bool DiluteText(const DensityCoefficients& set, std::string& waterMassText,
                std::string& waterVolumeText, std::string& finalVolumeText,
                std::string& contractionText, double volume, double q1, double q2);
bool BlendText(const DensityCoefficients& set, std::string& strengthText, std::string& volumeText,
               std::string& contractionText, double volume1, double q1, double volume2, double q2);
// Making up: spirit and water volumes with 2 decimals, water mass with 3, contraction with 2.
bool MakeUpText(const DensityCoefficients& set, std::string& spiritVolumeText,
                std::string& waterVolumeText, std::string& waterMassText,
                std::string& contractionText, double finalVolume, double q1, double q2);
// The second component's volume with 2 decimals.
bool SecondVolumeText(const DensityCoefficients& set, std::string& volume2Text, double volume1,
                      double q1, double q2, double q);
// The conversions: volumes with 2 decimals, masses with 3.
bool Volume20FromVolumeAtText(const DensityCoefficients& set, std::string& volume20Text,
                              double volume, double q, double t);
bool VolumeAtFromVolume20Text(const DensityCoefficients& set, std::string& volumeText,
                              double volume20, double q, double t);
bool Volume20FromMassText(const DensityCoefficients& set, std::string& volume20Text, double mass,
                          double q);
bool MassFromVolume20Text(const DensityCoefficients& set, std::string& massText, double volume20,
                          double q);

}  // namespace destimer::mixing
