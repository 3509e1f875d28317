// The number texts as they were written before the integer fast paths (digit strings from
// to_chars, digits accumulated in extended precision): the reference the fast forms are compared
// with, bit for bit and character for character. Kept verbatim; do not "improve" it.
#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>

namespace destimer::reference {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Exponents are only ever used up to a few thousand; a larger one saturates, which keeps the
// arithmetic on it defined however many digits are typed.
constexpr std::int64_t ExponentLimit = 1'000'000'000;

// 10^k, correctly rounded to extended precision, for 0 <= k <= LargestTenPower (10^4932 is the
// largest power of ten below the extended maximum). Up to 10^27 the powers are exact.
constexpr int LargestTenPower = 4932;
long double TenPower(int k) {
  static constexpr long double exact[] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,
                                          1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
                                          1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L,
                                          1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};
  if (k < static_cast<int>(std::size(exact))) return exact[k];
  char text[16];
  text[0] = '1';
  text[1] = 'e';
  auto end = std::to_chars(text + 2, text + sizeof text - 1, k).ptr;
  *end = '\0';
  return std::strtold(text, nullptr);  // correctly rounded; no flag for k <= LargestTenPower
}

// digits x 10^scale in extended precision, for whole digits >= 1. Beyond the extended range the
// arithmetic itself raises the overflow, and a tiny value fades to zero in two steps.
long double ScaleByTenPower(long double digits, std::int64_t scale) {
  if (digits == 0) return digits;
  if (scale >= 0) {
    if (scale <= LargestTenPower) return digits * TenPower(static_cast<int>(scale));
    // At least 10^4933, above the extended maximum (1.19 x 10^4932) whatever the digits.
    return digits * TenPower(LargestTenPower) * 10;
  }
  const std::int64_t down = -scale;
  if (down <= LargestTenPower) return digits / TenPower(static_cast<int>(down));
  const auto rest = std::min<std::int64_t>(down - LargestTenPower, LargestTenPower);
  return digits / TenPower(LargestTenPower) / TenPower(static_cast<int>(rest));
}

// Decimal digits of a non-negative finite double, rounded to nearest at 18 significant digits:
// value = 0.digits x 10^pointPosition.
struct Expansion {
  char digits[18];
  int pointPosition;
};

Expansion EighteenDigits(double magnitude) {
  char text[40];
  auto end =
      std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, 17).ptr;
  // text is "d.ddddddddddddddddde+XX"
  Expansion e{};
  e.digits[0] = text[0];
  for (int i = 1; i < 18; ++i) e.digits[i] = text[i + 1];
  int exponent = 0;
  std::from_chars(text + 20 + (text[20] == '+' ? 1 : 0), end, exponent);
  e.pointPosition = exponent + 1;
  return e;
}

// Adds one unit to the last digit of a string of decimal digits; true when it carried out.
bool IncrementDigits(std::string& digits) {
  for (auto i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return false;
    }
    digits[i] = '0';
  }
  return true;
}

// From 2^120 up: sign character, two significant digits and a four-digit exponent, ten characters.
std::string ExponentText(bool negative, double magnitude) {
  const Expansion e = EighteenDigits(magnitude);
  std::string digits{e.digits[0], e.digits[1]};
  int exponent = e.pointPosition - 1;
  if (e.digits[2] >= '5' && IncrementDigits(digits)) {
    digits = "10";
    ++exponent;
  }
  char tail[8];
  std::snprintf(tail, sizeof tail, "E+%04d", exponent);
  std::string text(1, negative ? '-' : ' ');
  text += digits[0];
  text += '.';
  text += digits[1];
  return text + tail;
}

bool ParseNumber(std::string_view text, double& value) {
  // The whole text is checked against the syntax first, so that an invalid text never reaches the
  // arithmetic and never raises a floating-point flag.
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i == n) return false;

  const std::size_t integerBegin = i;
  while (i < n && IsDigit(text[i])) ++i;
  const std::size_t integerEnd = i;
  std::size_t fractionBegin = i;
  std::size_t fractionEnd = i;
  if (i < n && text[i] == '.') {
    fractionBegin = ++i;
    while (i < n && IsDigit(text[i])) ++i;
    fractionEnd = i;
  }
  std::int64_t exponent = 0;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool exponentNegative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) exponentNegative = text[i++] == '-';
    if (i == n || !IsDigit(text[i])) return false;
    while (i < n && IsDigit(text[i])) {
      exponent = std::min(exponent * 10 + (text[i++] - '0'), ExponentLimit);
    }
    if (exponentNegative) exponent = -exponent;
  }
  if (i != n) return false;

  long double digits = 0;
  for (std::size_t k = integerBegin; k < integerEnd; ++k) digits = digits * 10 + (text[k] - '0');
  for (std::size_t k = fractionBegin; k < fractionEnd; ++k) digits = digits * 10 + (text[k] - '0');
  const auto fractionDigits =
      static_cast<std::int64_t>(std::min<std::size_t>(fractionEnd - fractionBegin, ExponentLimit));
  long double magnitude = ScaleByTenPower(digits, exponent - fractionDigits);
  value = static_cast<double>(negative ? -magnitude : magnitude);
  return true;
}

std::string FixedText(double x, int decimals) {
  const bool negative = std::signbit(x);
  const double magnitude = std::fabs(x);
  if (std::isnan(x)) return negative ? "-NAN" : "NAN";
  if (magnitude >= 0x1p120) {
    if (std::isinf(x)) return negative ? "-INF" : " INF";
    return ExponentText(negative, magnitude);
  }
  if (decimals < 0) decimals = 0;

  // Integer digits and as many decimals as kept, plus the first dropped one, all taken from the
  // 18-digit expansion; places beyond those digits are 0.
  const Expansion e = EighteenDigits(magnitude);
  auto digitAt = [&](int place) {  // place 0 is the first digit after the point's left
    return place >= 0 && place < 18 ? e.digits[place] : '0';
  };
  const int integerCount = std::max(e.pointPosition, 1);
  const int firstPlace = e.pointPosition - integerCount;  // <= 0: leading zeros of 0.000ddd
  std::string kept;
  kept.reserve(static_cast<std::size_t>(integerCount + decimals) + 1);
  for (int k = 0; k < integerCount + decimals; ++k) kept += digitAt(firstPlace + k);
  if (digitAt(firstPlace + integerCount + decimals) >= '5' && IncrementDigits(kept)) {
    kept.insert(kept.begin(), '1');
  }
  const std::size_t integerDigits = kept.size() - static_cast<std::size_t>(decimals);

  std::string text;
  text.reserve(kept.size() + 2);
  if (negative) text += '-';
  text.append(kept, 0, integerDigits);
  if (decimals > 0) {
    text += '.';
    text.append(kept, integerDigits, std::string::npos);
  }
  return text;
}

std::string RoundToText(int decimals, double x) {
  const bool negative = !(x >= 0);
  const double magnitude = negative ? -x : x;
  double scale = 1;
  for (int k = 0; k <= decimals; ++k) scale = static_cast<double>(scale * 10.0L);
  // llrintl rounds to nearest, ties to even, and raises the invalid-operation flag when the value
  // does not fit in 64 bits, where a cast would be undefined.
  const long long n = std::llrintl(static_cast<long double>(magnitude) * scale);
  // n fits in 64 bits, and so does n + 5 in the extended significand: no integer overflow.
  const long double roundedUp = static_cast<long double>(n) + (n % 10 != 0 ? 5 : 0);
  double v = static_cast<double>(roundedUp / scale);
  if (negative) v = 0 - v;
  return FixedText(v, decimals);
}

}  // namespace
}  // namespace destimer::reference
