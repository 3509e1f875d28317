// The Python names of the catalogue: one function for each entry, its arguments as keywords, the
// settings destimer-calc takes as options as keywords after them, a docstring from the catalogue's
// names and units, and the type stubs (destimer/__init__.pyi) from the same names, so neither the
// functions nor their stubs can part from the catalogue.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/catalogue.h"
#include "cli/options.h"

namespace destimer::python {

struct EntryNames {
  const CatalogueEntry* entry = nullptr;
  std::string function;                      // "density", "oiml_VIIIb", "ttb_proof"
  std::vector<std::string> arguments;        // "mass_fraction", "temperature"
  std::vector<const cli::Option*> settings;  // --coefficients ...: the options of its command
  std::vector<std::string> keywords;         // the settings' names: "coefficients", "decimals"
  std::string doc;
};

// A catalogue name as a Python identifier: '-' and ' ' become '_' ("mass-fraction",
// "mass_fraction"); the table names keep their case ("VIIIb").
std::string Identifier(std::string_view name);

// The command word destimer-calc knows the entry by: its name, or "oiml" for a table.
std::string_view CommandWord(const CatalogueEntry& entry);

// Every entry's names, in the catalogue's order.
std::span<const EntryNames> AllEntryNames();

// The text of destimer/__init__.pyi.
std::string Stubs();

}  // namespace destimer::python
