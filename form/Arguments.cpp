/*
 * Reads the window program's arguments in three separate scans: the coefficient set, the log file,
 * and whether to print help or the version instead of opening the window. The coefficient and log
 * scans let the last request win, while the text scan returns at the first one it finds.
 */
#include "form/Arguments.h"

#include <string_view>

#include "calc/catalogue.h"
#include "calc/version.h"

namespace destimer {
namespace {

constexpr std::string_view CoefficientsOption = "--coefficients";
constexpr std::string_view LogOption = "--log";

// Every line within 80 columns, as the command-line tool's help.
constexpr std::string_view WindowUsage =
    "usage: destimer [--coefficients legacy|official]\n"
    "       destimer --help | --version\n"
    "The calculators of Destimer in a window.\n"
    "\n"
    "  --coefficients legacy|official\n"
    "               the coefficient set of the density formula for the pages\n"
    "               (default: legacy; official is the set of OIML R 22)\n"
    "  --log FILE   append each calculation to FILE, a hash-chained log of JSON\n"
    "               lines (destimer-calc help verify-log); the official set's window\n"
    "               prints the protocol of a calculation from its menu \"Protokol\"\n"
    "  --language sk|en|cs\n"
    "               the language of the window: Slovak (the default), English or\n"
    "               Czech\n"
    "  -h, --help   print this help and end\n"
    "  --version    print the version and end\n"
    "\n"
    "destimer-calc runs the same calculators from a shell (destimer-calc --help).\n";

}  // namespace

const DensityCoefficients& CoefficientsFromArguments(std::span<char* const> arguments,
                                                     std::ostream& errors) {
  // Starts from the pages' default, so an absent or failed request leaves it in place, and each
  // later valid request replaces the earlier one.
  const DensityCoefficients* set = &DefaultCoefficients(Family::page);
  const auto choose = [&](std::string_view name) {
    if (const DensityCoefficients* named = CoefficientsNamed(name))
      set = named;
    else
      errors << "destimer: " << UnknownCoefficientsMessage << '\n';
  };
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    // The separate form takes the next argument as its value and steps over it, while
    // "--coefficients=official" takes the text after '='.
    if (argument == CoefficientsOption)
      choose(i + 1 < arguments.size() ? std::string_view(arguments[++i]) : std::string_view());
    else if (argument.starts_with(CoefficientsOption) &&
             argument.substr(CoefficientsOption.size()).starts_with('='))
      choose(argument.substr(CoefficientsOption.size() + 1));
  }
  return *set;
}

std::optional<std::string> LogFromArguments(std::span<char* const> arguments) {
  std::optional<std::string> path;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    // The values of --coefficients and --language are stepped over, so in "--coefficients --log"
    // the word "--log" is not read as this option.
    if (argument == CoefficientsOption || argument == "--language") ++i;
    // A trailing "--log" with no value changes nothing, while "--log=" sets an empty path.
    if (argument == LogOption && i + 1 < arguments.size())
      path = arguments[++i];
    else if (argument.starts_with(LogOption) && argument.substr(LogOption.size()).starts_with('='))
      path = std::string(argument.substr(LogOption.size() + 1));
  }
  return path;
}

std::optional<std::string> TextInsteadOfWindow(std::span<char* const> arguments) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    // The value of an option, whatever it is.
    if (argument == CoefficientsOption || argument == LogOption || argument == "--language") ++i;
    // This check runs on each argument that was not stepped over as a value, so the first of
    // --help, -h or --version decides.
    if (argument == "--help" || argument == "-h") return std::string(WindowUsage);
    // DESTIMER_VERSION is joined to the literals at compile time, so it must expand to a string
    // literal.
    if (argument == "--version") return "destimer " DESTIMER_VERSION "\n";
  }
  return std::nullopt;
}

}  // namespace destimer
