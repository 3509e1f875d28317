// The density formula against its plain evaluation: every power formed anew by PowerN, and the
// coefficients typed in again from the published set. The sums must agree bit for bit, since
// their evaluation order and narrowings fix the last digit of the results.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <span>

#include "calc/vypocty.h"

namespace destimer {
namespace {

const double A[13] = {
    0,           998.20123,    -192.9796495, 389.1238958,  -1668.103923, 13522.15441, -88292.78388,
    306287.4042, -613838.1234, 747017.2998,  -547846.1354, 223446.0334,  -39032.85426};
const double B[7] = {0,           -0.20618513,   -0.0052682542, 3.6130013e-5, -3.8957702e-7,
                     7.169354e-9, -9.9739231e-11};
const int M[6] = {0, 11, 10, 9, 4, 2};
const double C[6][12] = {
    {},
    {0, 0.169344346153008, -10.4691474345516, 71.9635346954652, -704.747805427279, 3924.09043003504,
     -12101.6465906874, 22486.4655040078, -26055.6298218816, 18523.7392206946, -7420.20143343013,
     1285.61784199897},
    {0, -0.0119301300505701, 0.251739963380346, -2.17057570053699, 13.5303498884302,
     -50.2998875854701, 109.635566657757, -142.275394642115, 108.043594285623, -44.1415323681739,
     7.44297153018878},
    {0, -0.00068029957335038, 0.0187683779028966, -0.200256181373415, 1.02299296671922,
     -2.89569648390363, 4.81006058430067, -4.67214744079468, 2.45804310590346, -0.541122762143681},
    {0, 4.07537667562202e-6, -8.76305857347111e-6, 6.51503136009936e-6, -1.51578483698721e-6},
    {0, -2.7880743547824e-8, 1.34561288349335e-8}};

double PlainTermA(double w) {
  double sum = 0;
  for (int k = 2; k <= 12; ++k)
    sum = static_cast<double>(static_cast<long double>(PowerN(k - 1, w)) * A[k] + sum);
  return sum;
}

double PlainTermB(double t) {
  double sum = 0;
  for (int k = 1; k <= 6; ++k) {
    const double d = static_cast<double>(t - 20.0L);
    sum = static_cast<double>(static_cast<long double>(PowerN(k, d)) * B[k] + sum);
  }
  return sum;
}

double PlainTermC(double w, double t) {
  double sum = 0;
  for (int i = 1; i <= 5; ++i) {
    for (int j = 1; j <= M[i]; ++j) {
      const long double p = static_cast<long double>(PowerN(j, w)) * C[i][j];
      const double d = static_cast<double>(t - 20.0L);
      sum = static_cast<double>(PowerN(i, d) * p + sum);
    }
  }
  return sum;
}

double PlainDensity(double w, double t) {
  const long double s1 = static_cast<long double>(PlainTermA(w)) + A[1];
  const long double s2 = PlainTermB(t) + s1;
  return static_cast<double>(PlainTermC(w, t) + s2);
}

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(DensityFormula, AgreesBitForBitWithThePlainEvaluation) {
  std::mt19937_64 random(20260916);
  std::uniform_real_distribution<double> fraction(0.0, 1.0);
  std::uniform_real_distribution<double> temperature(-20.0, 40.0);
  std::uniform_real_distribution<double> wide(-1e3, 1e3);
  for (int n = 0; n < 200000; ++n) {
    double w = fraction(random);
    double t = temperature(random);
    if (n % 10 == 0) {  // outside the physical ranges too: the order of the arithmetic still binds
      w = wide(random);
      t = wide(random);
    }
    if (n % 7 == 0) t = 20;  // the reference temperature, where the temperature sums vanish
    ASSERT_TRUE(SameBits(DensityTermA(LegacyCoefficients, w), PlainTermA(w))) << w;
    ASSERT_TRUE(SameBits(DensityTermB(LegacyCoefficients, t), PlainTermB(t))) << t;
    ASSERT_TRUE(SameBits(DensityTermC(LegacyCoefficients, w, t), PlainTermC(w, t)))
        << w << ' ' << t;
    ASSERT_TRUE(SameBits(MixtureDensity(LegacyCoefficients, w, t), PlainDensity(w, t)))
        << w << ' ' << t;
    const DensityTemperature terms = DensityTemperatureAt(LegacyCoefficients, t);
    ASSERT_TRUE(SameBits(MixtureDensity(LegacyCoefficients, w, terms), PlainDensity(w, t)))
        << w << ' ' << t;
    // Side by side, each as if alone: neighbours of w, w itself and far ones, each at a
    // temperature of its own (20 degrees among them, where the temperature sums are left out), in
    // every group size up to eight (six at once, then the rest).
    const DensityTemperature reference = DensityTemperatureAt(LegacyCoefficients, 20);
    const DensityTemperature other = DensityTemperatureAt(LegacyCoefficients, 60 - t);
    const std::array<double, 8> points = {std::nextafter(w, 2.0),  w,         1 - w, w / 2,
                                          std::nextafter(w, -1.0), 1 - w / 3, w,     0.5};
    const std::array<const DensityTemperature*, 8> pointTerms = {
        &terms, &terms, &reference, &other, &terms, &reference, &other, &terms};
    const std::array<double, 8> pointT = {t, t, 20, 60 - t, t, 20, 60 - t, t};
    for (std::size_t n = 1; n <= points.size(); ++n) {
      std::array<double, 8> densities{};
      MixtureDensities(LegacyCoefficients, std::span(points).first(n),
                       std::span(pointTerms).first(n), std::span(densities).first(n));
      for (std::size_t m = 0; m < n; ++m) {
        ASSERT_TRUE(SameBits(densities[m], PlainDensity(points[m], pointT[m])))
            << n << ": " << points[m] << ' ' << pointT[m];
      }
    }
  }
}

TEST(DensityFormula, AgreesBitForBitAtTwentyDegreesForEveryKindOfFraction) {
  const double inf = std::numeric_limits<double>::infinity();
  for (double w : {0.0, -0.0, 1.0, 0.5, 1e-310, -1e300, 1e300, inf, -inf,
                   std::numeric_limits<double>::quiet_NaN()}) {
    for (double t : {20.0, std::nextafter(20.0, 21.0), 20 + 1e-300}) {
      ASSERT_TRUE(SameBits(MixtureDensity(LegacyCoefficients, w, t), PlainDensity(w, t)))
          << w << ' ' << t;
    }
  }
}

}  // namespace
}  // namespace destimer
