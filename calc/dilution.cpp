// Dilution and blending; see calc/dilution.h for the formulas.
#include "calc/dilution.h"

#include "calc/calculator.h"
#include "calc/oiml.h"
#include "calc/rejection.h"
#include "calc/vypocty.h"

namespace destimer::mixing {
namespace {

using detail::ReferenceTemperature;

// A quantity of spirit: its strength by mass, density at 20 degrees C, mass and ethanol mass.
struct Spirit {
  double massStrength;  // p, %
  double density20;     // kg/m3
  double mass;          // kg
  double ethanolMass;   // kg
};

// `volume` (>= 0) of strength q (0..100, tested by the caller).
Spirit SpiritOf(const DensityCoefficients& set, double volume, double q) {
  Spirit s{};
  s.massStrength = *oiml::MassStrengthFromVolumeStrength(set, q);
  s.density20 = *oiml::Density20FromMassStrength(set, s.massStrength);
  s.mass = static_cast<double>(static_cast<long double>(volume) * s.density20 / 1000);
  s.ethanolMass = static_cast<double>(static_cast<long double>(s.mass) * s.massStrength / 100);
  return s;
}

bool IsStrength(double q) { return q >= 0 && q <= 100; }

}  // namespace

std::optional<Dilution> Dilute(const DensityCoefficients& set, double volume, double q1,
                               double q2) {
  if (!(volume >= 0 && q2 > 0 && q2 < q1 && q1 <= 100)) return std::nullopt;
  const Spirit start = SpiritOf(set, volume, q1);
  const double p2 = *oiml::MassStrengthFromVolumeStrength(set, q2);
  const double rho2 = *oiml::Density20FromMassStrength(set, p2);
  const double water = MixtureDensity(set, 0, ReferenceTemperature);
  const double finalMass =
      static_cast<double>(start.ethanolMass / (static_cast<long double>(p2) / 100));
  Dilution d{};
  d.waterMass = static_cast<double>(static_cast<long double>(finalMass) - start.mass);
  d.waterVolume = static_cast<double>(static_cast<long double>(d.waterMass) * 1000 / water);
  d.finalVolume = static_cast<double>(static_cast<long double>(finalMass) * 1000 / rho2);
  d.contraction =
      static_cast<double>(static_cast<long double>(volume) + d.waterVolume - d.finalVolume);
  return d;
}

std::optional<Blend> BlendSpirits(const DensityCoefficients& set, double volume1, double q1,
                                  double volume2, double q2) {
  if (!(volume1 >= 0 && volume2 >= 0 && volume1 + static_cast<long double>(volume2) > 0 &&
        IsStrength(q1) && IsStrength(q2))) {
    return std::nullopt;
  }
  const Spirit first = SpiritOf(set, volume1, q1);
  const Spirit second = SpiritOf(set, volume2, q2);
  const double mass = static_cast<double>(static_cast<long double>(first.mass) + second.mass);
  const double ethanolMass =
      static_cast<double>(static_cast<long double>(first.ethanolMass) + second.ethanolMass);
  // Within 0..100 by construction, but rounding must not carry it out of the domain.
  double p = static_cast<double>(100 * static_cast<long double>(ethanolMass) / mass);
  if (p > 100) p = 100;
  Blend b{};
  b.strength = *oiml::VolumeStrengthFromMassStrength(set, p);
  const double rho = *oiml::Density20FromMassStrength(set, p);
  b.volume = static_cast<double>(static_cast<long double>(mass) * 1000 / rho);
  b.contraction = static_cast<double>(static_cast<long double>(volume1) + volume2 - b.volume);
  return b;
}

// In the order Dilute and BlendSpirits test them; each condition as they write it.
std::string DiluteRejection(double volume, double q1, double q2) {
  if (!(volume >= 0)) return Requirement("volume", "aspoň 0", volume);
  if (!(q1 <= 100)) return Requirement("q1", "najviac 100", q1);
  if (!(q2 > 0)) return Requirement("q2", "väčšie ako 0", q2);
  if (!(q2 < q1)) return Requirement("q2", "menšie ako q1", q2);
  return {};
}

std::string BlendRejection(double volume1, double q1, double volume2, double q2) {
  if (!(volume1 >= 0)) return Requirement("volume1", "aspoň 0", volume1);
  if (!(volume2 >= 0)) return Requirement("volume2", "aspoň 0", volume2);
  if (!(volume1 + static_cast<long double>(volume2) > 0)) {
    return Requirement("volume1 + volume2", "väčšie ako 0", volume1 + volume2);
  }
  if (!IsStrength(q1)) return Requirement("q1", "od 0 do 100", q1);
  if (!IsStrength(q2)) return Requirement("q2", "od 0 do 100", q2);
  return {};
}

bool DiluteText(const DensityCoefficients& set, std::string& waterMassText,
                std::string& waterVolumeText, std::string& finalVolumeText,
                std::string& contractionText, double volume, double q1, double q2) {
  const auto d = Dilute(set, volume, q1, q2);
  if (!d) return detail::Reject(waterMassText, waterVolumeText, finalVolumeText, contractionText);
  waterMassText = FixedText(d->waterMass, 3);
  waterVolumeText = FixedText(d->waterVolume, 2);
  finalVolumeText = FixedText(d->finalVolume, 2);
  contractionText = FixedText(d->contraction, 2);
  return true;
}

bool BlendText(const DensityCoefficients& set, std::string& strengthText, std::string& volumeText,
               std::string& contractionText, double volume1, double q1, double volume2, double q2) {
  const auto b = BlendSpirits(set, volume1, q1, volume2, q2);
  if (!b) return detail::Reject(strengthText, volumeText, contractionText);
  strengthText = FixedText(b->strength, 2);
  volumeText = FixedText(b->volume, 2);
  contractionText = FixedText(b->contraction, 2);
  return true;
}

}  // namespace destimer::mixing
