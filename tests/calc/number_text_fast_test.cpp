// FixedText, RoundToText and ParseNumber against their earlier forms
// (tests/calc/number_text_reference.h), which serve as the oracle: the same text for every double
// and decimal count, the same bits and the same floating-point error for every text. Millions of
// inputs: random ones over every range, and the hard ones on purpose (ties at every decimal count
// the calculators use, ties of the 18-digit expansion itself, the edges of the exact range, powers
// of ten, 19- and 20-digit mantissas).
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "calc/float_errors.h"
#include "calc/vypocty.h"
#include "tests/calc/number_text_reference.h"

namespace destimer {
namespace {

// The decimal counts the calculators use first, then the rest of the exact path and beyond it.
constexpr int decimalCounts[] = {2, 4, 5, 6, 7, 8, 0, 1, 3, 9, 12, 15, 17, 18, 19, 25, -1};

class FixedTextFast : public testing::Test {
 protected:
  // Checks x and -x with every decimal count; counts the mismatches and shows the first few.
  void Check(double x) {
    for (double v : {x, -x}) {
      for (int d : decimalCounts) {
        const std::string expected = reference::FixedText(v, d);
        const std::string actual = FixedText(v, d);
        if (actual != expected && ++mismatches <= 10) {
          ADD_FAILURE() << std::hexfloat << v << " with " << d << " decimals: " << actual
                        << " instead of " << expected;
        }
      }
    }
  }
  void CheckNeighbours(double x, int steps) {
    double below = x, above = x;
    Check(x);
    for (int i = 0; i < steps; ++i) {
      below = std::nextafter(below, 0.0);
      above = std::nextafter(above, std::numeric_limits<double>::infinity());
      Check(below);
      Check(above);
    }
  }
  int mismatches = 0;
  std::mt19937_64 random{20261216};
};

TEST_F(FixedTextFast, RandomBitPatterns) {
  for (int i = 0; i < 100'000; ++i) Check(std::bit_cast<double>(random()));
  EXPECT_EQ(mismatches, 0);
}

// Uniform in the binary exponent around the exact range (2^-13 .. 2^59) and a little beyond it.
TEST_F(FixedTextFast, RandomAroundTheExactRange) {
  std::uniform_int_distribution<int> exponent(-20, 66);
  for (int i = 0; i < 200'000; ++i) {
    const double mantissa = std::ldexp(static_cast<double>(random() >> 11), -53) + 1;
    Check(std::ldexp(mantissa, exponent(random)));
  }
  EXPECT_EQ(mismatches, 0);
}

// Values with few binary places have short exact decimal expansions: j / 2^k has exactly k
// decimals, so with P + k = 19 significant digits the 18-digit expansion is an exact tie (to even),
// and with k <= 8 the value is an exact tie at some decimal count (0.125, 2.5, ...).
TEST_F(FixedTextFast, ExactTiesOfTheExpansionAndOfTheDecimals) {
  for (int k = 0; k <= 40; ++k) {
    for (int i = 0; i < 4'000; ++i) {
      const std::uint64_t j = random() >> (11 + random() % 50);
      Check(std::ldexp(static_cast<double>(j | 1), -k));
    }
  }
  // 1 + 2^-18 = 1.000003814697265625, 19 digits: the tie keeps the even 2.
  Check(1 + 0x1p-18);
  EXPECT_EQ(FixedText(1 + 0x1p-18, 17), "1.00000381469726562");
  EXPECT_EQ(mismatches, 0);
}

// n + 5 / 10^(d+1) at every decimal count used, as the nearest double and its neighbours: the ties
// of decimal texts, which a double holds only approximately.
TEST_F(FixedTextFast, DecimalTiesAtEveryDecimalCountUsed) {
  std::uniform_int_distribution<std::int64_t> units(0, 999'999'999);
  for (int d : {2, 4, 5, 6, 7, 8}) {
    for (int i = 0; i < 10'000; ++i) {
      const std::int64_t n = units(random) % (i % 2 == 0 ? 100'000 : 1'000'000'000);
      std::string text = std::to_string(n);
      text.append("5e-").append(std::to_string(d + 1));
      CheckNeighbours(std::strtod(text.c_str(), nullptr), 2);
    }
  }
  EXPECT_EQ(mismatches, 0);
}

// The edges: 0 and -0, the ends of the exact range, powers of ten and 10^k less a little (where the
// expansion carries into a new digit), 10^18, 2^64, 2^120, subnormals, the largest and the
// infinities and NaNs.
TEST_F(FixedTextFast, Edges) {
  Check(0.0);
  for (double x : {0x1p-13, 0x1p59, 0x1p-14, 0x1p60, 1e18, 0x1p63, 0x1p64, 0x1p120,
                   std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::min(),
                   std::numeric_limits<double>::max()}) {
    CheckNeighbours(x, 50);
  }
  for (int k = -30; k <= 40; ++k) {
    const double power = std::pow(10.0, k);
    CheckNeighbours(power, 20);
    for (int digits = 1; digits <= 20; ++digits) {
      CheckNeighbours(power * (1 - std::pow(10.0, -digits)), 3);
      CheckNeighbours(power * (1 - 5 * std::pow(10.0, -digits)), 3);
    }
  }
  for (int i = 0; i < 10'000; ++i) Check(std::bit_cast<double>(random() >> 12));  // subnormals
  Check(std::numeric_limits<double>::infinity());
  Check(std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(mismatches, 0);
}

// RoundToText takes its scale from a table of exact powers of ten now; the same text and the same
// error as the loop of narrowed products, for every decimal count from -2 to 25.
TEST_F(FixedTextFast, RoundToTextAgreesWithTheLoop) {
  std::uniform_int_distribution<int> exponent(-30, 70);
  for (int i = 0; i < 100'000; ++i) {
    double x =
        std::ldexp(std::ldexp(static_cast<double>(random() >> 11), -53) + 1, exponent(random));
    if (i % 2) x = -x;
    for (int d = -2; d <= 25; ++d) {
      std::string expected, actual;
      const FloatError expectedError =
          RunCheckingFloatErrors([&] { expected = reference::RoundToText(d, x); });
      const FloatError actualError = RunCheckingFloatErrors([&] { actual = RoundToText(d, x); });
      if ((actual != expected || actualError != expectedError) && ++mismatches <= 10) {
        ADD_FAILURE() << std::hexfloat << x << " with " << d << " decimals: " << actual
                      << " instead of " << expected;
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
}

// ---- ParseNumber ----

class ParseNumberFast : public testing::Test {
 protected:
  void Check(const std::string& text) {
    double expected = 12345, actual = 12345;
    bool expectedValid = false, actualValid = false;
    const FloatError expectedError =
        RunCheckingFloatErrors([&] { expectedValid = reference::ParseNumber(text, expected); });
    const FloatError actualError =
        RunCheckingFloatErrors([&] { actualValid = ParseNumber(text, actual); });
    const bool same = expectedValid == actualValid && expectedError == actualError &&
                      (!expectedValid || std::bit_cast<std::uint64_t>(expected) ==
                                             std::bit_cast<std::uint64_t>(actual));
    if (!same && ++mismatches <= 10) {
      ADD_FAILURE() << '"' << text << "\": " << std::hexfloat << actual << " instead of "
                    << expected;
    }
  }
  std::string Digits(int count) {
    std::string s;
    for (int i = 0; i < count; ++i) s += static_cast<char>('0' + random() % 10);
    return s;
  }
  int mismatches = 0;
  std::mt19937_64 random{20261217};
};

// Mantissas of 1 to 40 digits with the point anywhere, leading zeros, signs and exponents.
TEST_F(ParseNumberFast, RandomTexts) {
  for (int i = 0; i < 600'000; ++i) {
    const int count = 1 + static_cast<int>(random() % 40);
    std::string text(random() % 2, '-');
    text.append(random() % 4 == 0 ? random() % 25 : 0, '0');
    text.append(Digits(count));
    if (random() % 3 != 0) text.insert(text.begin() + (random() % (text.size() + 1)), '.');
    if (random() % 2) {
      text += 'e';
      text.append(std::to_string(static_cast<int>(random() % 800) - 400));
    }
    Check(text);
  }
  EXPECT_EQ(mismatches, 0);
}

// 19- and 20-digit mantissas around 10^18, 10^19 and 2^64, where the integer accumulation hands
// over to extended precision, scaled to every size.
TEST_F(ParseNumberFast, MantissasAroundTheIntegerLimit) {
  const std::vector<std::string> mantissas = {
      "999999999999999999",   "1000000000000000000",  "1000000000000000001",
      "9999999999999999999",  "10000000000000000000", "10000000000000000001",
      "18446744073709551615", "18446744073709551616", "18446744073709551617",
      "99999999999999999999", "36893488147419103232", "9223372036854775808"};
  for (const std::string& m : mantissas) {
    for (int point = 0; point <= static_cast<int>(m.size()); ++point) {
      for (const char* exponent : {"", "e0", "e-5", "e12", "e-330", "e300", "e-4950", "e5000"}) {
        std::string text = m;
        text.insert(text.begin() + point, '.');
        text.append(exponent);
        Check(text);
        Check(m.substr(0) += exponent);
      }
    }
  }
  for (int i = 0; i < 200'000; ++i) {
    const int count = 18 + static_cast<int>(random() % 4);
    std::string text = std::to_string(1 + random() % 9);
    text.append(Digits(count - 1));
    text.insert(text.begin() + (random() % text.size()), '.');
    text += 'e';
    text.append(std::to_string(static_cast<int>(random() % 60) - 30));
    Check(text);
  }
  EXPECT_EQ(mismatches, 0);
}

// Every text FixedText writes reads back as before (the calculators read their own texts back).
TEST_F(ParseNumberFast, TextsOfFixedText) {
  std::uniform_int_distribution<int> exponent(-20, 70);
  for (int i = 0; i < 200'000; ++i) {
    const double x =
        std::ldexp(std::ldexp(static_cast<double>(random() >> 11), -53) + 1, exponent(random));
    Check(FixedText(x, 2 + static_cast<int>(random() % 7)));
  }
  for (const char* text : {"0", "-0", ".", "E5", "1e-400", "1e400", "-1.8e308", "  +7.5"}) {
    Check(text);
  }
  EXPECT_EQ(mismatches, 0);
}

}  // namespace
}  // namespace destimer
