// The compiled catalogues of texts (form/make_texts.cpp writes them from i18n/*.po at build
// time): each language's entries sorted by their Slovak source, bytewise, for a binary search.
#pragma once

#include <span>
#include <string_view>

namespace destimer::form {

// An entry with a context (gettext's msgctxt) has for its source the context, this byte and the
// text, as gettext keys it: "result\x04volume" is "volume" as the name of a result.
inline constexpr char ContextSeparator = '\x04';

struct TextEntry {
  std::string_view source;  // the Slovak text, as the program has it
  std::string_view text;    // its translation
};

extern const std::span<const TextEntry> EnglishTexts;
extern const std::span<const TextEntry> CzechTexts;
// The command line's texts only (TranslateCommandLine).
extern const std::span<const TextEntry> SlovakCommandLineTexts;

}  // namespace destimer::form
