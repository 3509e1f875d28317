// The compiled catalogues of texts (form/make_texts.cpp writes them from i18n/*.po at build
// time): each language's entries sorted by their Slovak source, bytewise, for a binary search.
#pragma once

#include <span>
#include <string_view>

namespace destimer::form {

struct TextEntry {
  std::string_view source;  // the Slovak text, as the program has it
  std::string_view text;    // its translation
};

extern const std::span<const TextEntry> EnglishTexts;
extern const std::span<const TextEntry> CzechTexts;
// The command line's texts only (TranslateCommandLine).
extern const std::span<const TextEntry> SlovakCommandLineTexts;

}  // namespace destimer::form
