// The window's material lists on the command line: a material's name in place of an argument that
// the catalogue gives a material list, the expansion coefficient of `pycnometer` (page 1A-4) and
// `measure` (page 2-3).
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cli/commands.h"

namespace destimer::cli {

// The coefficient text `text` names when it stands as argument `argument` of `entry`: a
// material's whole name or the start of exactly one, compared without case and diacritics
// ("nerez", "Kreme", "ocel"); a whole name wins over longer names it starts. Anything else,
// numbers included, comes back as it is.
std::string_view CoefficientOf(const CatalogueEntry& entry, std::size_t argument,
                               std::string_view text);

// A usage error when an argument is the start of more than one material's name and the whole name
// of none ("si": Simax or Sial); nothing otherwise.
std::optional<Answer> AmbiguousMaterial(const CatalogueEntry& entry,
                                        std::span<const std::string_view> arguments);

}  // namespace destimer::cli
