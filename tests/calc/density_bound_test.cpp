// The density's error bound against the formula evaluated in quadruple precision (113-bit
// significand, so its own rounding is some 10^-30 kg/m3): the computed density must lie within the
// bound, and the bound's slope must be the formula's. The inverse tables rest on both: within the
// margin they give, the bisection meets only roundings it can tell from the formula.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "calc/coefficients.h"
#include "calc/vypocty.h"

namespace destimer {
namespace {

using Quad = __float128;

// The formula with the computed powers of t - 20, which every density at that t shares.
Quad ExactDensity(const DensityCoefficients& set, Quad w, const DensityTemperature& terms) {
  Quad sum = set.A[1];
  Quad power = 1;
  for (int k = 2; k <= 12; ++k) {
    power *= w;
    sum += set.A[k] * power;
  }
  sum += terms.sumB;
  for (int i = 1; i <= 5; ++i) {
    Quad fractionPower = 1;
    for (int j = 1; j <= set.CRowLength[i]; ++j) {
      fractionPower *= w;
      sum += set.C[i][j] * fractionPower * terms.powers[i];
    }
  }
  return sum;
}

double Magnitude(Quad x) { return std::fabs(static_cast<double>(x)); }

TEST(DensityErrorBound, HoldsAndGivesTheSlopeOverTheDomain) {
  std::mt19937_64 random(20261216);
  std::uniform_real_distribution<double> fraction(0.0, 1.0);
  std::uniform_real_distribution<double> temperature(-20.0, 40.0);
  for (const DensityCoefficients* set : {&LegacyCoefficients, &OfficialCoefficients}) {
    double tightest = 0;  // the largest share of its bound an error used
    for (int n = 0; n < 100000; ++n) {
      const double w = n % 1000 == 0 ? (n / 1000) % 2 : fraction(random);
      const double t = n % 3 == 0 ? std::round(temperature(random)) : temperature(random);
      const DensityTemperature terms = DensityTemperatureAt(*set, t);
      const DensityErrorBound bound = DensityErrorBoundAt(*set, w, terms);
      const double error = Magnitude(MixtureDensity(*set, w, terms) - ExactDensity(*set, w, terms));
      ASSERT_LE(error, bound.error) << set->name << " w " << w << " t " << t;
      tightest = std::max(tightest, error / bound.error);
      // The slope against a central difference of the exact formula (its error is h^2 times the
      // third derivative, some 1e4 kg/m3: 1e-8 here).
      const Quad h = 1e-6;
      const Quad difference =
          (ExactDensity(*set, w + h, terms) - ExactDensity(*set, w - h, terms)) / (2 * h);
      ASSERT_NEAR(bound.slope, static_cast<double>(difference), 1e-6) << " w " << w << " t " << t;
    }
    // A bound far above every error would still hold; it would only make the tables slow.
    EXPECT_GT(tightest, 1e-3) << set->name;
  }
}

}  // namespace
}  // namespace destimer
