/*
 * Builds the rejection texts that rejection.h describes: a requirement sentence from a name, a
 * condition and a value, the shortest text of a double that reads back to it, and the not-a-number
 * sentence.
 */
#include "calc/rejection.h"

#include <array>
#include <charconv>

namespace destimer {

std::string Requirement(std::string_view what, std::string_view requirement, double value) {
  return Requirement(what, requirement, ShortestText(value));
}

std::string Requirement(std::string_view what, std::string_view requirement,
                        std::string_view value) {
  std::string text(what);
  text += " musí byť ";
  text += requirement;
  text += " (";
  text += value;
  text += ')';
  return text;
}

std::string ShortestText(double value) {
  std::array<char, 32> buffer{};
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  // to_chars without a format gives the shortest form that reads back to the same double; "?"
  // stands in only if the conversion reports an error.
  return error == std::errc() ? std::string(buffer.data(), end) : std::string("?");
}

std::string NotANumber(std::string_view name) { return std::string(name) + " musí byť číslo"; }

}  // namespace destimer
