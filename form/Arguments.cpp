#include "form/Arguments.h"

#include <string_view>

#include "calc/catalogue.h"

namespace destimer {

const DensityCoefficients& CoefficientsFromArguments(std::span<char* const> arguments,
                                                     std::ostream& errors) {
  constexpr std::string_view Option = "--coefficients";
  const DensityCoefficients* set = &DefaultCoefficients(Family::page);
  const auto choose = [&](std::string_view name) {
    if (const DensityCoefficients* named = CoefficientsNamed(name))
      set = named;
    else
      errors << "destimer: " << UnknownCoefficientsMessage << '\n';
  };
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (argument == Option)
      choose(i + 1 < arguments.size() ? std::string_view(arguments[++i]) : std::string_view());
    else if (argument.starts_with(Option) && argument.substr(Option.size()).starts_with('='))
      choose(argument.substr(Option.size() + 1));
  }
  return *set;
}

}  // namespace destimer
