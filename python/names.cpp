/*
 * Builds, once for the process, the Python-facing names of every catalogue entry: the function
 * name, argument identifiers and keywords. The keywords are the setting options that apply to the
 * entry's command, and a docstring is made from the same data. AllEntryNames fills a
 * function-local static in catalogue order, and both the module's definitions and Stubs read that
 * one list. NamesOf has to gather the settings and keywords before it calls DocOf, since the
 * docstring lists them.
 */
#include "python/names.h"

#include <algorithm>
#include <array>

#include "cli/commands.h"

namespace destimer::python {
namespace {

// The options that choose how a value is calculated (the catalogue's Settings), as against how
// answers are laid out or run (--json, --jobs, --rows ...): these become keywords.
constexpr std::array<std::string_view, 8> SettingOptions = {"--coefficients",
                                                            "--decimals",
                                                            "--glass",
                                                            "--steel",
                                                            "--air",
                                                            "--weights",
                                                            "--hydrometer-correction",
                                                            "--thermometer-correction"};

// "--hydrometer-correction": "hydrometer_correction".
std::string KeywordOf(const cli::Option& option) { return Identifier(option.name.substr(2)); }

std::string_view KeywordType(const cli::Option& option) {
  // These types appear only in the stub text; every other setting is typed as a float.
  if (option.name == "--coefficients") return "str | None";
  if (option.name == "--decimals") return "int | None";
  return "float | None";
}

// "mass_fraction [%]": a quantity with its unit, as the docstring lists it.
std::string WithUnit(std::string_view name, std::string_view unit) {
  // An empty unit leaves the bare name, so "density" stays "density" while "mass_fraction" with
  // "%" becomes "mass_fraction [%]".
  return unit.empty() ? std::string(name) : std::string(name) + " [" + std::string(unit) + "]";
}

std::string DocOf(const EntryNames& names) {
  const CatalogueEntry& entry = *names.entry;
  std::string doc;
  // Entries without a page alias start directly with the command sentence.
  if (!entry.pageAlias.empty()) doc += "Page " + std::string(entry.pageAlias) + ". ";
  doc += "The calculation of `destimer-calc " + cli::CommandSynopsis(entry) + "`.\n\nArguments:\n";
  for (std::size_t i = 0; i < entry.argumentCount; ++i) {
    doc += "    " + WithUnit(names.arguments[i], entry.arguments[i].unit) + " (" +
           std::string(entry.arguments[i].name) + ")\n";
  }
  // The heading appears only when there are settings, but the result section always follows.
  if (!names.settings.empty()) doc += "Keywords (None: destimer-calc's default):\n";
  for (std::size_t i = 0; i < names.settings.size(); ++i) {
    doc += "    " + names.keywords[i] + ": " + std::string(names.settings[i]->help) + '\n';
  }
  doc += "Returns a Result of:\n";
  for (const ResultName& result : entry.Results()) {
    doc += "    " + WithUnit(result.name, result.unit) + '\n';
  }
  doc +=
      "A number is read as its shortest text (40.1 as \"40.1\"), a str as destimer-calc reads "
      "an argument; arrays give arrays.";
  return doc;
}

EntryNames NamesOf(const CatalogueEntry& entry) {
  EntryNames names;
  names.entry = &entry;
  names.function =
      entry.family == Family::oimlTable ? "oiml_" + Identifier(entry.name) : Identifier(entry.name);
  for (const Argument& argument : entry.Arguments()) {
    names.arguments.push_back(Identifier(argument.name));
  }
  // Keywords follow the order of cli::Options, not of SettingOptions. An option is kept only if it
  // is one of the eight settings and applies to this entry's command word.
  for (const cli::Option& option : cli::Options()) {
    if (std::ranges::find(SettingOptions, option.name) == SettingOptions.end()) continue;
    if (!cli::AppliesTo(option, CommandWord(entry))) continue;
    // settings and keywords grow in step, so index i in one matches index i in the other;
    // SettingsOf and Stubs rely on this.
    names.settings.push_back(&option);
    names.keywords.push_back(KeywordOf(option));
  }
  names.doc = DocOf(names);
  return names;
}

}  // namespace

std::string Identifier(std::string_view name) {
  std::string identifier(name);
  // Only '-' and ' ' are replaced, and case and every other character stay as they are.
  std::ranges::replace(identifier, '-', '_');
  std::ranges::replace(identifier, ' ', '_');
  return identifier;
}

std::string_view CommandWord(const CatalogueEntry& entry) {
  return entry.family == Family::oimlTable ? std::string_view("oiml") : entry.name;
}

std::span<const EntryNames> AllEntryNames() {
  // The lambda runs once on first use; C++ static initialisation makes concurrent first calls wait
  // for it.
  static const std::vector<EntryNames> all = [] {
    std::vector<EntryNames> names;
    for (const CatalogueEntry& entry : Catalogue()) names.push_back(NamesOf(entry));
    return names;
  }();
  return all;
}

std::string Stubs() {
  std::string stubs =
      "# Generated from the catalogue by destimer._stubs(); a test keeps it in step.\n"
      "from typing import Any, Union\n"
      "\n"
      "import numpy.typing\n"
      "\n"
      "Argument = Union[float, str, bytes, numpy.typing.ArrayLike]\n"
      "\n"
      "class Error(ValueError):\n"
      "    index: tuple[int, ...] | None\n"
      "class RejectedInput(Error): ...\n"
      "class FloatError(Error): ...\n"
      "class UsageError(Error): ...\n"
      "\n"
      "class Result:\n"
      "    command: str\n"
      "    names: tuple[str, ...]\n"
      "    units: tuple[str, ...]\n"
      "    text: Any\n"
      "    texts: tuple[Any, ...]\n"
      "    value: Any\n"
      "    values: tuple[Any, ...]\n"
      "\n"
      "def catalogue() -> list[dict[str, Any]]: ...\n"
      "def _stubs() -> str: ...\n";
  for (const EntryNames& names : AllEntryNames()) {
    // Each entry becomes one line, for example "def density(mass_fraction: Argument, temperature:
    // Argument) -> Result: ...".
    stubs += "def " + names.function + '(';
    for (std::size_t i = 0; i < names.arguments.size(); ++i) {
      stubs += (i > 0 ? ", " : "") + names.arguments[i] + ": Argument";
    }
    // The bare "*" marks the keywords as keyword-only, which matches the py::kw_only used when the
    // function is defined.
    if (!names.keywords.empty()) stubs += ", *";
    for (std::size_t i = 0; i < names.keywords.size(); ++i) {
      stubs += ", " + names.keywords[i] + ": " + std::string(KeywordType(*names.settings[i])) +
               " = None";
    }
    stubs += ") -> Result: ...\n";
  }
  return stubs;
}

}  // namespace destimer::python
