// Text <-> number at the window's boundary.
#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

#include "calc/vypocty.h"

namespace destimer {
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

// ---- FixedText in exact integer arithmetic ----
//
// For 2^-13 <= x < 2^59 and 0..18 decimals the 18-digit expansion and the rounding at the last
// decimal are done on integers, exactly as the digit strings below do them: x = M 2^e with a 53-bit
// M; D = M 2^e 10^(18-P), with P the count of integer digits, rounded to nearest, ties to even (as
// to_chars rounds the exact value), is the expansion; the kept digits are D scaled by the decimals
// and rounded up when the first dropped digit is 5 or more. M 10^(18-P) stays below 2^53 10^21, so
// the product fits in 128 bits.
__extension__ typedef unsigned __int128 Wide;  // GCC and Clang on x86-64
constexpr std::uint64_t TenTo[20] = {1ULL,
                                     10ULL,
                                     100ULL,
                                     1000ULL,
                                     10000ULL,
                                     100000ULL,
                                     1000000ULL,
                                     10000000ULL,
                                     100000000ULL,
                                     1000000000ULL,
                                     10000000000ULL,
                                     100000000000ULL,
                                     1000000000000ULL,
                                     10000000000000ULL,
                                     100000000000000ULL,
                                     1000000000000000ULL,
                                     10000000000000000ULL,
                                     100000000000000000ULL,
                                     1000000000000000000ULL,
                                     10000000000000000000ULL};
constexpr Wide WideTenTo(int k) {  // 0 <= k <= 38
  Wide p = 1;
  for (int i = 0; i < k; ++i) p *= 10;
  return p;
}
constexpr Wide WideTenPowers[23] = {
    WideTenTo(0),  WideTenTo(1),  WideTenTo(2),  WideTenTo(3),  WideTenTo(4),  WideTenTo(5),
    WideTenTo(6),  WideTenTo(7),  WideTenTo(8),  WideTenTo(9),  WideTenTo(10), WideTenTo(11),
    WideTenTo(12), WideTenTo(13), WideTenTo(14), WideTenTo(15), WideTenTo(16), WideTenTo(17),
    WideTenTo(18), WideTenTo(19), WideTenTo(20), WideTenTo(21), WideTenTo(22)};
constexpr double ExactDoubleTenPowers[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                             1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr double ExactLowest = 0x1p-13;  // 1.2e-4: at least 10^-4, so 18 - P <= 21
constexpr double ExactBeyond = 0x1p59;   // 5.8e17: below 10^18, so P <= 18
constexpr int ExactMostDecimals = 18;

// Writes the fixed text of a magnitude in the exact range (or 0) into `out`; returns its length.
std::size_t ExactFixedText(double magnitude, int decimals, char* out) {
  std::uint64_t kept = 0;  // the kept digits as a whole number, when no zeros are appended
  int appendedZeros = -1;  // >= 0: the kept digits are D followed by this many zeros
  std::uint64_t expansion = 0;
  if (magnitude != 0) {
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const int binaryExponent = static_cast<int>(bits >> 52) - 1023;  // -13..58, a normal number
    const std::uint64_t mantissa =
        (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int e = binaryExponent - 52;   // magnitude = mantissa 2^e
    const int dropped = e < 0 ? -e : 0;  // binary places below the units: 0..65
    const std::uint64_t whole = e > 0 ? mantissa << e : mantissa;
    // 2^b <= x < 2^(b+1) gives P = floor(b log10 2) + 1 or one more (78913 / 2^18 ~ log10 2).
    int pointPosition = ((binaryExponent * 78913) >> 18) + 1;
    Wide scaled = static_cast<Wide>(whole) * WideTenPowers[18 - pointPosition];
    if ((scaled >> dropped) >= TenTo[18]) {
      ++pointPosition;
      scaled = static_cast<Wide>(whole) * WideTenPowers[18 - pointPosition];
    }
    expansion = static_cast<std::uint64_t>(scaled >> dropped);
    if (dropped > 0) {
      const Wide rest = scaled & ((Wide{1} << dropped) - 1);
      const Wide half = Wide{1} << (dropped - 1);
      if (rest > half || (rest == half && (expansion & 1) != 0)) ++expansion;
    }
    if (expansion == TenTo[18]) {
      expansion = TenTo[17];
      ++pointPosition;
    }
    const int scale = pointPosition - 18 + decimals;  // the kept digits are expansion x 10^scale
    if (scale >= 0) {
      appendedZeros = scale;
    } else if (-scale <= 18) {
      const std::uint64_t unit = TenTo[-scale];
      kept = expansion / unit;
      if (expansion % unit >= 5 * TenTo[-scale - 1]) ++kept;
    }  // else every digit of the expansion lies beyond the first dropped place, itself a 0
  }
  char digits[64];
  char* begin = digits + ExactMostDecimals + 1;  // room for the leading zeros of 0.000ddd
  char* end =
      std::to_chars(begin, digits + sizeof digits, appendedZeros >= 0 ? expansion : kept).ptr;
  if (appendedZeros > 0) end = std::fill_n(end, appendedZeros, '0');
  if (end - begin <= decimals) {  // the integer 0 and the leading zeros of the decimals
    char* newBegin = end - (decimals + 1);
    std::fill(newBegin, begin, '0');
    begin = newBegin;
  }
  char* text = std::copy(begin, end - decimals, out);
  if (decimals > 0) {
    *text++ = '.';
    text = std::copy(end - decimals, end, text);
  }
  return static_cast<std::size_t>(text - out);
}

}  // namespace

std::string CommaToPoint(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    if (c == ',') c = '.';
  }
  return result;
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

  // digits = digits x 10 + digit in extended precision is exact while the value stays below 2^64
  // (a 64-bit significand holds every whole number up to it): every step lands on the exact whole
  // number. So the digits are accumulated in a 64-bit integer while it is below 10^18 (the next
  // step then stays below 10^19 < 2^64), at least the first 19 significant digits; a longer
  // mantissa goes on in extended precision from that same, exactly converted, value.
  std::uint64_t whole = 0;
  long double digits = 0;
  bool extended = false;
  auto accumulate = [&](std::size_t begin, std::size_t end) {
    std::size_t k = begin;
    for (; !extended && k < end; ++k) {
      if (whole >= 1'000'000'000'000'000'000ULL) {
        digits = static_cast<long double>(whole);
        extended = true;
        break;
      }
      whole = whole * 10 + static_cast<unsigned>(text[k] - '0');
    }
    for (; k < end; ++k) digits = digits * 10 + (text[k] - '0');
  };
  accumulate(integerBegin, integerEnd);
  accumulate(fractionBegin, fractionEnd);
  if (!extended) digits = static_cast<long double>(whole);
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
  if ((magnitude == 0 || (magnitude >= ExactLowest && magnitude < ExactBeyond)) &&
      decimals <= ExactMostDecimals) {
    char text[48];
    text[0] = '-';
    const std::size_t sign = negative ? 1 : 0;
    return std::string(text, sign + ExactFixedText(magnitude, decimals, text + sign));
  }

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
  // 10^(decimals + 1) by repeated multiplication, each product narrowed: up to 10^22 every product
  // is exact (5^22 < 2^53), so those come from the table of exact powers.
  double scale = 1;
  if (decimals >= 0 && decimals + 1 < static_cast<int>(std::size(ExactDoubleTenPowers))) {
    scale = ExactDoubleTenPowers[decimals + 1];
  } else {
    for (int k = 0; k <= decimals; ++k) scale = static_cast<double>(scale * 10.0L);
  }
  // llrintl rounds to nearest, ties to even, and raises the invalid-operation flag when the value
  // does not fit in 64 bits, where a cast would be undefined.
  const long long n = std::llrintl(static_cast<long double>(magnitude) * scale);
  // n fits in 64 bits, and so does n + 5 in the extended significand: no integer overflow.
  const long double roundedUp = static_cast<long double>(n) + (n % 10 != 0 ? 5 : 0);
  double v = static_cast<double>(roundedUp / scale);
  if (negative) v = 0 - v;
  return FixedText(v, decimals);
}

}  // namespace destimer
