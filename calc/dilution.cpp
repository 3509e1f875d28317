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
  // A volume in dm3 times a density in kg/m3, divided by 1000 to turn dm3 into m3, gives kg. For
  // example, 10 dm3 at 950 kg/m3 is 9.5 kg.
  s.mass = static_cast<double>(static_cast<long double>(volume) * s.density20 / 1000);
  // The ethanol is p percent of the mass: 9.5 kg at p = 40 holds 3.8 kg.
  s.ethanolMass = static_cast<double>(static_cast<long double>(s.mass) * s.massStrength / 100);
  return s;
}

// The range is closed at both ends. A NaN fails both comparisons and so never counts as a
// strength.
bool IsStrength(double q) { return q >= 0 && q <= 100; }

}  // namespace

// Dilution keeps the ethanol mass fixed. The final mass is the one in which that ethanol makes up
// p2 percent, and the water is the mass still missing to reach it.
std::optional<Dilution> Dilute(const DensityCoefficients& set, double volume, double q1,
                               double q2) {
  // The test is written as a negated conjunction, so a NaN in any argument rejects. q2 < q1 rules
  // out zero or negative water, and q2 > 0 keeps the zero strength out of the divisor below.
  if (!(volume >= 0 && q2 > 0 && q2 < q1 && q1 <= 100)) return std::nullopt;
  const Spirit start = SpiritOf(set, volume, q1);
  const double p2 = *oiml::MassStrengthFromVolumeStrength(set, q2);
  const double rho2 = *oiml::Density20FromMassStrength(set, p2);
  // This is the density of pure water (mass fraction 0) at the reference temperature, which turns
  // the water mass into its volume.
  const double water = MixtureDensity(set, 0, ReferenceTemperature);
  // Worked: 3.8 kg of ethanol brought down to p2 = 20 needs a final mass of 3.8 / 0.2 = 19 kg.
  // With a start of 9.5 kg, that leaves 9.5 kg of water.
  const double finalMass =
      static_cast<double>(start.ethanolMass / (static_cast<long double>(p2) / 100));
  Dilution d{};
  d.waterMass = static_cast<double>(static_cast<long double>(finalMass) - start.mass);
  d.waterVolume = static_cast<double>(static_cast<long double>(d.waterMass) * 1000 / water);
  d.finalVolume = static_cast<double>(static_cast<long double>(finalMass) * 1000 / rho2);
  // The contraction is positive when the mixture takes less volume than the spirit and the water
  // did apart.
  d.contraction =
      static_cast<double>(static_cast<long double>(volume) + d.waterVolume - d.finalVolume);
  return d;
}

// The masses and ethanol masses of the two spirits add exactly. Their ratio is the blend's
// strength by mass, and the volume strength and density of the blend follow from it.
std::optional<Blend> BlendSpirits(const DensityCoefficients& set, double volume1, double q1,
                                  double volume2, double q2) {
  // The sum is taken in long double before the comparison. At least one positive volume gives a
  // positive mass, so the division below never has a zero mass.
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
  // Worked: 2 kg of ethanol in 5 kg of blend gives p = 100 * 2 / 5 = 40.
  if (p > 100) p = 100;
  Blend b{};
  b.strength = *oiml::VolumeStrengthFromMassStrength(set, p);
  const double rho = *oiml::Density20FromMassStrength(set, p);
  b.volume = static_cast<double>(static_cast<long double>(mass) * 1000 / rho);
  // The contraction is the two volumes as measured apart, minus the volume of the blend.
  b.contraction = static_cast<double>(static_cast<long double>(volume1) + volume2 - b.volume);
  return b;
}

// In the order Dilute and BlendSpirits test them; each condition as they write it.
std::string DiluteRejection(double volume, double q1, double q2) {
  if (!(volume >= 0)) return Requirement("volume", "aspoň 0", volume);
  if (!(q1 <= 100)) return Requirement("q1", "najviac 100", q1);
  if (!(q2 > 0)) return Requirement("q2", "väčšie ako 0", q2);
  // This test runs after q1 <= 100 and q2 > 0. So q1 = 50, q2 = 60 reports this requirement, while
  // q2 = -1 with the same q1 reports q2 > 0 instead.
  if (!(q2 < q1)) return Requirement("q2", "menšie ako q1", q2);
  return {};
}

std::string BlendRejection(double volume1, double q1, double volume2, double q2) {
  if (!(volume1 >= 0)) return Requirement("volume1", "aspoň 0", volume1);
  if (!(volume2 >= 0)) return Requirement("volume2", "aspoň 0", volume2);
  // The sum is taken in long double, as BlendSpirits takes it, so both give the same verdict. The
  // value shown in the message is the plain double sum.
  if (!(volume1 + static_cast<long double>(volume2) > 0)) {
    return Requirement("volume1 + volume2", "väčšie ako 0", volume1 + volume2);
  }
  if (!IsStrength(q1)) return Requirement("q1", "od 0 do 100", q1);
  if (!IsStrength(q2)) return Requirement("q2", "od 0 do 100", q2);
  return {};
}

// This is the reverse of Dilute. The final spirit fixes the ethanol mass, all of it comes from the
// stronger spirit q1, and water supplies the rest of the final mass.
std::optional<MakeUp> MakeUpSpirit(const DensityCoefficients& set, double finalVolume, double q1,
                                   double q2) {
  if (!(finalVolume >= 0 && q2 > 0 && q2 < q1 && q1 <= 100)) return std::nullopt;
  const Spirit final = SpiritOf(set, finalVolume, q2);
  const double p1 = *oiml::MassStrengthFromVolumeStrength(set, q1);
  const double rho1 = *oiml::Density20FromMassStrength(set, p1);
  const double water = MixtureDensity(set, 0, ReferenceTemperature);
  // Worked: 3.8 kg of ethanol from spirit at p1 = 80 needs 3.8 / 0.8 = 4.75 kg of that spirit. A
  // final mass of 19 kg then leaves 14.25 kg of water.
  const double spiritMass =
      static_cast<double>(final.ethanolMass / (static_cast<long double>(p1) / 100));
  MakeUp m{};
  m.spiritVolume = static_cast<double>(static_cast<long double>(spiritMass) * 1000 / rho1);
  m.waterMass = static_cast<double>(static_cast<long double>(final.mass) - spiritMass);
  m.waterVolume = static_cast<double>(static_cast<long double>(m.waterMass) * 1000 / water);
  // The contraction is the spirit and water volumes taken apart, minus the volume they make
  // together.
  m.contraction =
      static_cast<double>(static_cast<long double>(m.spiritVolume) + m.waterVolume - finalVolume);
  return m;
}

std::optional<double> SecondVolumeForTarget(const DensityCoefficients& set, double volume1,
                                            double q1, double q2, double q) {
  if (!(volume1 >= 0 && IsStrength(q1) && IsStrength(q2) && IsStrength(q))) return std::nullopt;
  const Spirit first = SpiritOf(set, volume1, q1);
  const double p2 = *oiml::MassStrengthFromVolumeStrength(set, q2);
  const double p = *oiml::MassStrengthFromVolumeStrength(set, q);
  // These are the two arms of the balance M1 (p1 - p) = M2 (p - p2). They are compared by mass
  // strength, not by q.
  const long double towardsFirst = static_cast<long double>(first.massStrength) - p;
  const long double towardsSecond = static_cast<long double>(p) - p2;
  // p from p1 (inclusive) to p2 (exclusive): the two differences have one sign, the second not 0.
  const bool between =
      towardsSecond > 0 ? towardsFirst >= 0 : towardsSecond < 0 && towardsFirst <= 0;
  if (!between) return std::nullopt;
  const double rho2 = *oiml::Density20FromMassStrength(set, p2);
  // Worked: with M1 = 10 kg and the numbers above, M2 = 10 * 40 / 20 = 20 kg. When p equals p1, M2
  // is 0.
  const double mass2 =
      static_cast<double>(static_cast<long double>(first.mass) * towardsFirst / towardsSecond);
  return static_cast<double>(static_cast<long double>(mass2) * 1000 / rho2);
}

std::optional<double> Volume20FromVolumeAt(const DensityCoefficients& set, double volume, double q,
                                           double t) {
  const auto rho = oiml::DensityFromVolumeStrength(set, q, t);
  // An empty density at t from oiml rejects, just as a negative or NaN volume does.
  if (!(volume >= 0 && rho)) return std::nullopt;
  const double rho20 = *oiml::Density20FromVolumeStrength(set, q);
  // The mass V * rho(q, t) is the same at both temperatures, which gives the volume at 20. For
  // example, 100 dm3 at rho = 800 with rho20 = 790 becomes about 101.27 dm3.
  return static_cast<double>(static_cast<long double>(volume) * *rho / rho20);
}

std::optional<double> VolumeAtFromVolume20(const DensityCoefficients& set, double volume20,
                                           double q, double t) {
  const auto rho = oiml::DensityFromVolumeStrength(set, q, t);
  if (!(volume20 >= 0 && rho)) return std::nullopt;
  const double rho20 = *oiml::Density20FromVolumeStrength(set, q);
  // This is the inverse of Volume20FromVolumeAt: the same mass divided by the density at t.
  return static_cast<double>(static_cast<long double>(volume20) * rho20 / *rho);
}

std::optional<double> Volume20FromMass(const DensityCoefficients& set, double mass, double q) {
  const auto rho20 = oiml::Density20FromVolumeStrength(set, q);
  if (!(mass >= 0 && rho20)) return std::nullopt;
  // The factor 1000 turns m3 into dm3. For example, 790 kg at rho20 = 790 kg/m3 is 1000 dm3.
  return static_cast<double>(static_cast<long double>(mass) * 1000 / *rho20);
}

std::optional<double> MassFromVolume20(const DensityCoefficients& set, double volume20, double q) {
  const auto rho20 = oiml::Density20FromVolumeStrength(set, q);
  if (!(volume20 >= 0 && rho20)) return std::nullopt;
  return static_cast<double>(static_cast<long double>(volume20) * *rho20 / 1000);
}

std::string SecondVolumeRejection(const DensityCoefficients& set, double volume1, double q1,
                                  double q2, double q) {
  // This asks SecondVolumeForTarget itself, so the message and the calculation cannot disagree.
  // The later tests only choose the message, and the last line covers a q outside the span from q1
  // towards q2.
  if (SecondVolumeForTarget(set, volume1, q1, q2, q)) return {};
  if (!(volume1 >= 0)) return Requirement("volume1", "aspoň 0", volume1);
  if (!IsStrength(q1)) return Requirement("q1", "od 0 do 100", q1);
  if (!IsStrength(q2)) return Requirement("q2", "od 0 do 100", q2);
  if (!IsStrength(q)) return Requirement("q", "od 0 do 100", q);
  return Requirement("q", "od q1 po q2, bez q2", q);
}

std::string ConversionRejection(std::string_view name, double quantity, double q,
                                std::optional<double> t) {
  if (!(quantity >= 0)) return Requirement(name, "aspoň 0", quantity);
  if (!IsStrength(q)) return Requirement("q", "od 0 do 100", q);
  // The temperature is tested only when a conversion takes one; mass conversions pass nullopt.
  if (t && !(*t >= -20 && *t <= 40)) return Requirement("temperature", "od -20 do 40", *t);
  return {};
}

bool DiluteText(const DensityCoefficients& set, std::string& waterMassText,
                std::string& waterVolumeText, std::string& finalVolumeText,
                std::string& contractionText, double volume, double q1, double q2) {
  const auto d = Dilute(set, volume, q1, q2);
  // On rejection every output text is overwritten and false is returned, so no text keeps a result
  // from an earlier call.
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

bool MakeUpText(const DensityCoefficients& set, std::string& spiritVolumeText,
                std::string& waterVolumeText, std::string& waterMassText,
                std::string& contractionText, double finalVolume, double q1, double q2) {
  const auto m = MakeUpSpirit(set, finalVolume, q1, q2);
  if (!m) return detail::Reject(spiritVolumeText, waterVolumeText, waterMassText, contractionText);
  spiritVolumeText = FixedText(m->spiritVolume, 2);
  waterVolumeText = FixedText(m->waterVolume, 2);
  waterMassText = FixedText(m->waterMass, 3);
  contractionText = FixedText(m->contraction, 2);
  return true;
}

namespace {

// One quantity as a text of `decimals` decimals, "-" and false when rejected.
bool QuantityText(std::string& text, std::optional<double> value, int decimals) {
  // The single-text form of the rejection shared by the one-result calculators below.
  if (!value) return detail::Reject(text);
  text = FixedText(*value, decimals);
  return true;
}

}  // namespace

bool SecondVolumeText(const DensityCoefficients& set, std::string& volume2Text, double volume1,
                      double q1, double q2, double q) {
  // Any rejection by SecondVolumeForTarget arrives here as nullopt and becomes the rejected text.
  return QuantityText(volume2Text, SecondVolumeForTarget(set, volume1, q1, q2, q), 2);
}

bool Volume20FromVolumeAtText(const DensityCoefficients& set, std::string& volume20Text,
                              double volume, double q, double t) {
  return QuantityText(volume20Text, Volume20FromVolumeAt(set, volume, q, t), 2);
}

bool VolumeAtFromVolume20Text(const DensityCoefficients& set, std::string& volumeText,
                              double volume20, double q, double t) {
  return QuantityText(volumeText, VolumeAtFromVolume20(set, volume20, q, t), 2);
}

bool Volume20FromMassText(const DensityCoefficients& set, std::string& volume20Text, double mass,
                          double q) {
  return QuantityText(volume20Text, Volume20FromMass(set, mass, q), 2);
}

bool MassFromVolume20Text(const DensityCoefficients& set, std::string& massText, double volume20,
                          double q) {
  // Masses are shown with 3 decimals, as the water masses are, against 2 for every volume.
  return QuantityText(massText, MassFromVolume20(set, volume20, q), 3);
}

}  // namespace destimer::mixing
