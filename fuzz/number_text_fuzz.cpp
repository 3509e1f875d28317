// The number boundary: any bytes through CommaToPoint and ParseNumber, and the round trips of
// FixedText and of a double's shortest decimal form, against an exact rational model of the rule.
#include <gmpxx.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <regex>
#include <string>
#include <string_view>

#include "calc/float_errors.h"
#include "calc/vypocty.h"
#include "fuzz/fuzz_support.h"

namespace destimer::fuzz {
namespace {

// The accepted syntax, written independently of the parser.
bool MatchesSyntax(std::string_view text) {
  // Leading spaces and an optional sign come first, and either side of the point may have no
  // digits; the signOnly match refuses empty text, bare spaces and a lone sign, so " -3.e5" passes
  // and "+" does not.
  static const std::regex syntax(R"( *[+-]?[0-9]*(\.[0-9]*)?([eE][+-]?[0-9]+)?)");
  static const std::regex signOnly(R"( *[+-]?)");
  const std::string s(text);
  return std::regex_match(s, syntax) && !std::regex_match(s, signOnly);
}

// q rounded to `bits` significant bits, ties to even; the last place never below 2^minUlpExponent.
mpq_class RoundToBits(const mpq_class& q, long bits, long minUlpExponent) {
  // Zero has no binary exponent, so it returns unchanged before the exponent search.
  if (q == 0) return q;
  const bool negative = q < 0;
  const mpq_class magnitude = negative ? mpq_class(-q) : q;
  // floor(log2(magnitude))
  long e = static_cast<long>(mpz_sizeinbase(magnitude.get_num_mpz_t(), 2)) -
           static_cast<long>(mpz_sizeinbase(magnitude.get_den_mpz_t(), 2));
  // Builds 2^k exactly: left shifts for k >= 0 and right shifts for negative k. The bit-length
  // estimate above can be one off, and the two loops correct it against this.
  auto powerOfTwo = [](long k) {
    mpq_class p = 1;
    if (k >= 0)
      mpq_mul_2exp(p.get_mpq_t(), p.get_mpq_t(), static_cast<unsigned long>(k));
    else
      mpq_div_2exp(p.get_mpq_t(), p.get_mpq_t(), static_cast<unsigned long>(-k));
    return p;
  };
  while (powerOfTwo(e) > magnitude) --e;
  while (powerOfTwo(e + 1) <= magnitude) ++e;
  // The place value of the last kept bit, clamped from below so tiny values round as subnormals
  // do. For example, magnitude 3 has e = 1, and 53 bits give 2^-51.
  const long ulpExponent = std::max(e - bits + 1, minUlpExponent);
  const mpq_class scaled = magnitude / powerOfTwo(ulpExponent);
  mpz_class n = scaled.get_num() / scaled.get_den();  // floor, positive
  const mpq_class remainder = scaled - mpq_class(n);
  // Ties go to even: a remainder of exactly 1/2 rounds up only from an odd n, so 2.5 becomes 2 and
  // 3.5 becomes 4.
  if (remainder > mpq_class(1, 2) || (remainder == mpq_class(1, 2) && mpz_odd_p(n.get_mpz_t())))
    ++n;
  mpq_class result = mpq_class(n) * powerOfTwo(ulpExponent);
  return negative ? mpq_class(-result) : result;
}

mpq_class ToExtended(const mpq_class& q) { return RoundToBits(q, 64, -16445); }
mpq_class ToDouble(const mpq_class& q) { return RoundToBits(q, 53, -1074); }

mpq_class Exact(double x) {
  // Every finite double is a dyadic rational, so the conversion loses nothing.
  mpq_class q(x);  // exact
  return q;
}

// The value rule for a short text (at most 19 mantissa digits, so the accumulation is exact): the
// digits as a whole number, times or over 10^k rounded to extended, rounded to extended, to double.
mpq_class ModelValue(std::string_view text) {
  // Expects to_chars output: no leading spaces and at least one character, since text[0] is read
  // without a check.
  std::size_t i = 0;
  bool negative = false;
  if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
  mpz_class digits = 0;
  long fractionDigits = 0;
  bool afterPoint = false;
  long exponent = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (IsDigit(c)) {
      digits = digits * 10 + (c - '0');
      if (afterPoint) ++fractionDigits;
    } else if (c == '.') {
      afterPoint = true;
    } else {  // exponent
      exponent = std::stol(std::string(text.substr(i + 1)));
      break;
    }
  }
  // Folds the fraction into the exponent. "1.25e+3" gives digits 125, two fraction digits and
  // exponent 3, so k = 1 and the value is 125 × 10.
  const long k = exponent - fractionDigits;
  mpz_class tenPower;
  mpz_ui_pow_ui(tenPower.get_mpz_t(), 10, static_cast<unsigned long>(k < 0 ? -k : k));
  // Rounds three times: 10^|k| to extended, then the product or quotient to extended, then that
  // result to double.
  const mpq_class scale = ToExtended(mpq_class(tenPower));
  const mpq_class product =
      k >= 0 ? mpq_class(mpq_class(digits) * scale) : mpq_class(mpq_class(digits) / scale);
  const mpq_class value = ToExtended(product);
  const mpq_class narrowed = ToDouble(value);
  return negative ? mpq_class(-narrowed) : narrowed;
}

void CheckAnyText(std::string_view bytes) {
  const std::string text = CommaToPoint(bytes);
  Require(text.size() == bytes.size(), "CommaToPoint keeps the length");
  Require(text.find(',') == std::string::npos, "CommaToPoint leaves no comma");
  double value = 0;
  bool valid = false;
  const FloatError error = RunCheckingFloatErrors([&] { valid = ParseNumber(text, value); });
  // Rejected text must leave every floating-point flag clear; the syntax comparison is made only
  // for texts of at most 200 bytes.
  if (!valid) Require(error == FloatError::none, "an invalid text raises no flag");
  if (error == FloatError::none && valid) Require(!std::isnan(value), "a parsed value is a number");
  if (text.size() <= 200) Require(valid == MatchesSyntax(text), "validity follows the syntax");
}

void CheckDouble(double x) {
  if (!std::isfinite(x)) return;
  // Only magnitudes below 1.75e308 go through FixedText; the shortest-form checks below cover
  // every finite x.
  if (std::fabs(x) < 1.75e308) {
    for (int decimals : {0, 2, 5, 8}) {
      const std::string text = FixedText(x, decimals);
      double back = 0;
      bool valid = false;
      const FloatError error = RunCheckingFloatErrors([&] { valid = ParseNumber(text, back); });
      Require(valid && error == FloatError::none, "a FixedText text parses back without error");
    }
  }
  char shortest[64];
  // to_chars without a format writes the shortest form that reads back to x; 64 bytes hold any
  // double's form.
  const auto end = std::to_chars(shortest, shortest + sizeof shortest, x).ptr;
  const std::string_view text(shortest, static_cast<std::size_t>(end - shortest));
  double parsed = 0;
  Require(ParseNumber(text, parsed), "the shortest form parses");
  const double ulp = std::fabs(std::nextafter(x, INFINITY) - x);
  Require(std::fabs(parsed - x) <= ulp,
          "the shortest form parses within one unit in the last place");
  // Stronger than the ulp bound: exact equality with the rounding model.
  Require(Exact(parsed) == ModelValue(text), "the parsed value equals the exact model of the rule");
}

}  // namespace
}  // namespace destimer::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace destimer::fuzz;
  CheckAnyText(std::string_view(reinterpret_cast<const char*>(data), size));
  // The first eight bytes are taken as a double, so any bit pattern can occur; CheckDouble returns
  // at once on NaN and infinities.
  if (size >= sizeof(double)) {
    double x;
    std::memcpy(&x, data, sizeof x);
    CheckDouble(x);
  }
  return 0;
}
