// e^x = 2^k * 2^(j/32) * e^r with n = 32k + j the integer nearest x * 32/ln 2 and
// r = x - n * ln2/32, |r| <= ln2/64 ~ 0.0108. 2^(j/32) comes from a table in two parts (hi + lo,
// about 128 bits); e^r - 1 from its Taylor polynomial to r^8 (the first term left out is below
// 2^-77). The error is about half a unit from the last addition plus a few hundredths.
#include "calc/extended_exp.h"

#include <cstdint>
#include <cstring>
#include <limits>

namespace destimer {
namespace {

static_assert(std::numeric_limits<long double>::digits == 64, "x87 extended format expected");

// 2^(j/32) = hi + lo, hi rounded to 64 bits and lo the rest rounded to 64 bits; from 80-digit
// decimal arithmetic.
struct TwoPart {
  long double hi;
  long double lo;
};
constexpr TwoPart TwoToJOver32[32] = {
    {0x8.000000000000000p-3L, 0.0L},
    {0x8.2CD8698AC2BA1D7p-3L, 0xF.8A91D6D19482FFDp-69L},
    {0x8.5AAC367CC487B15p-3L, -0xE.8DA91CF7AACF938p-69L},
    {0x8.8980E8092DA8527p-3L, 0xB.BF1AED9318CEAC6p-68L},
    {0x8.B95C1E3EA8BD6E7p-3L, -0x8.373AF14EB586DFDp-72L},
    {0x8.EA4398B45CD53C0p-3L, 0xB.70051321E0F5317p-69L},
    {0x9.1C3D373AB11C336p-3L, 0xF.D6D8E0AE5AC9D82p-71L},
    {0x9.4F4EFA8FEF70961p-3L, 0xB.A2BEB4495477951p-69L},
    {0x9.837F0518DB8A96Fp-3L, 0x8.D5A46305C85EDEDp-68L},
    {0x9.B8D39B9D54E5539p-3L, -0xB.AAFD0BAB86781C2p-68L},
    {0x9.EF5326091A111AEp-3L, -0xB.EDDC1EC288C045Dp-68L},
    {0xA.27043030C496819p-3L, -0xC.90BF620FE6042B1p-68L},
    {0xA.5FED6A9B15138EAp-3L, 0xE.5EBFB10B88380D9p-70L},
    {0xA.9A15AB4EA7C0EF8p-3L, 0xA.83C49D86A63F4E6p-68L},
    {0xA.D583EEA42A14AC6p-3L, 0x9.3015191EB345D89p-68L},
    {0xB.123F581D2AC2590p-3L, -0xF.05F902D25BD44E3p-68L},
    {0xB.504F333F9DE6484p-3L, 0xB.2FB1366EA957D3Ep-68L},
    {0xB.8FBAF4762FB9EE9p-3L, 0xD.C3CBBC2B35B2D0Dp-70L},
    {0xB.D08A39F580C36BFp-3L, -0xA.EFDC09325E0A10Cp-68L},
    {0xC.12C4CCA66709456p-3L, 0xF.88AFAB34A010F6Bp-68L},
    {0xC.5672A115506DADDp-3L, 0xF.8AB432593767CDEp-69L},
    {0xC.9B9BD866E2F27A3p-3L, -0xF.E3C0DABF5DD2D04p-68L},
    {0xC.E248C151F8480E4p-3L, -0xE.E53E3835069C895p-70L},
    {0xD.2A81D91F12AE45Ap-3L, 0x9.12472BE1EF20143p-70L},
    {0xD.744FCCAD69D6AF4p-3L, 0xE.69A2EE640B4FF78p-69L},
    {0xD.BFBB797DAF23755p-3L, 0xF.610356A78A6A991p-69L},
    {0xE.0CCDEEC2A94E111p-3L, 0xC.B12A091BA667944p-72L},
    {0xE.5B906E77C8348A8p-3L, 0xF.2F47A5276DD8765p-70L},
    {0xE.AC0C6E7DD24392Fp-3L, -0xB.F4A29323E46AC15p-69L},
    {0xE.FE4B99BDCDAF5CBp-3L, 0x8.CAC39ED291B7226p-68L},
    {0xF.5257D152486CC2Cp-3L, 0xF.73A18F5DB301F87p-68L},
    {0xF.A83B2DB722A033Ap-3L, 0xF.84B762862BAFF99p-68L},
};

constexpr long double ThirtyTwoOverLn2 = 0xB.8AA3B295C17F0BCp+2L;
// ln2/32 split so that n * Ln2Over32Hi is exact for |n| < 2^24: 40 bits, then the rest.
constexpr long double Ln2Over32Hi = 0xB.17217F7D1000000p-9L;
constexpr long double Ln2Over32Lo = 0xC.F79ABC9E3B39804p-49L;
// Adding and subtracting 1.5 * 2^63 rounds a long double below 2^62 to an integer (to nearest).
constexpr long double RoundingShift = 0xC.000000000000000p+60L;

// Arguments beyond these go straight to the overflow or underflow result.
constexpr long double Largest = 11357;    // ln(LDBL_MAX) ~ 11356.52
constexpr long double Smallest = -11500;  // ln(LDBL_TRUE_MIN) ~ -11399.5

// 2^m for -16382 <= m <= 16383, assembled from its fields: significand 1.0, biased exponent.
long double TwoTo(int m) {
  const std::uint64_t significand = std::uint64_t{1} << 63;
  const auto exponent = static_cast<std::uint16_t>(m + 16383);
  long double value = 0;
  std::memcpy(&value, &significand, sizeof significand);
  std::memcpy(reinterpret_cast<unsigned char*>(&value) + sizeof significand, &exponent,
              sizeof exponent);
  return value;
}

// y * 2^k for y in [0.98, 2.03]: in two steps near the ends of the range, the first exact, so that
// only the last one rounds and an overflow or underflow is raised by the multiplication itself.
long double Scale(long double y, long k) {
  constexpr int step = 1000;
  if (k > 16000) return y * TwoTo(static_cast<int>(k - step)) * TwoTo(step);
  if (k < -16000) return y * TwoTo(static_cast<int>(k + step)) * TwoTo(-step);
  return y * TwoTo(static_cast<int>(k));
}

}  // namespace

long double ExtendedExp(long double x) {
  if (x != x) return x + x;
  if (!(x <= Largest)) {
    if (x == std::numeric_limits<long double>::infinity()) return x;
    volatile long double huge = TwoTo(16383);
    return huge * huge;  // +infinity, raising overflow
  }
  if (!(x >= Smallest)) {
    if (x == -std::numeric_limits<long double>::infinity()) return 0;
    volatile long double tiny = TwoTo(-16382);
    return tiny * tiny;  // +0, raising underflow
  }
  const long double t = x * ThirtyTwoOverLn2;
  const long double nearest = (t + RoundingShift) - RoundingShift;
  const long n = static_cast<long>(nearest);
  // x - n * hi is exact (the product is exact and lies within a factor two of x).
  const long double r = (x - nearest * Ln2Over32Hi) - nearest * Ln2Over32Lo;
  const long double p =
      r + r * r *
              (1 / 2.0L +
               r * (1 / 6.0L +
                    r * (1 / 24.0L +
                         r * (1 / 120.0L + r * (1 / 720.0L + r * (1 / 5040.0L + r / 40320.0L))))));
  const TwoPart& two = TwoToJOver32[n & 31];
  const long double y = two.hi + (two.lo + two.hi * p);
  return Scale(y, n >> 5);
}

}  // namespace destimer
