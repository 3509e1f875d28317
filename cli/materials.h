// The window's material lists on the command line: a material's name in place of the expansion
// coefficient of `pycnometer` (page 1A-4) and `measure` (page 2-3).
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cli/commands.h"

namespace destimer::cli {

// The list offered for one argument of one command: names and coefficient texts paired by index.
struct MaterialList {
  std::string_view command;
  std::size_t argument;
  std::span<const char* const> names;
  std::span<const char* const> coefficients;
};

std::span<const MaterialList> MaterialLists();

// The coefficient text `text` names when it stands as argument `argument` of `command`: a
// material's whole name or the start of exactly one, compared without case and diacritics
// ("nerez", "Kreme", "ocel"); a whole name wins over longer names it starts. Anything else,
// numbers included, comes back as it is.
std::string_view CoefficientOf(std::string_view command, std::size_t argument,
                               std::string_view text);

// A usage error when an argument is the start of more than one material's name and the whole name
// of none ("si": Simax or Sial); nothing otherwise.
std::optional<Outcome> AmbiguousMaterial(std::string_view command,
                                         std::span<const std::string_view> arguments);

}  // namespace destimer::cli
