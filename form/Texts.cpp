#include "form/Texts.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <vector>

#include "form/TextCatalogue.h"

namespace destimer::form {
namespace {

std::atomic<Language> Current{Language::sk};

std::span<const TextEntry> Catalogue(Language language) {
  switch (language) {
    case Language::en:
      return EnglishTexts;
    case Language::cs:
      return CzechTexts;
    case Language::sk:
      // Only the command line's texts, which it writes in English without the option; the
      // windows' texts are Slovak already and never looked up in Slovak.
      return SlovakCommandLineTexts;
  }
  return {};
}

const TextEntry* Find(std::span<const TextEntry> entries, std::string_view source) {
  const auto found = std::ranges::lower_bound(entries, source, {}, &TextEntry::source);
  return found != entries.end() && found->source == source ? &*found : nullptr;
}

constexpr std::string_view Gap = "{}";

// The entries of a language whose source has parts left open ("{}"), longest source first, so
// that the entry that says the most about a text is tried before a looser one.
const std::vector<const TextEntry*>& Patterns(Language language) {
  static const auto patterns = [] {
    std::map<Language, std::vector<const TextEntry*>> byLanguage;
    for (const Language each : Languages) {
      std::vector<const TextEntry*>& list = byLanguage[each];
      for (const TextEntry& entry : Catalogue(each))
        if (entry.source.find(Gap) != std::string_view::npos) list.push_back(&entry);
      std::ranges::stable_sort(list, std::greater{},
                               [](const TextEntry* entry) { return entry->source.size(); });
    }
    return byLanguage;
  }();
  return patterns.at(language);
}

// Fills `parts` with what the gaps of `pattern` stand for in `text`, each gap taking the fewest
// characters that let the rest match; false when `text` is not of that pattern.
bool Match(std::string_view pattern, std::string_view text, std::vector<std::string_view>& parts) {
  const std::size_t gap = pattern.find(Gap);
  if (gap == std::string_view::npos) return pattern == text;
  if (!text.starts_with(pattern.substr(0, gap))) return false;
  const std::string_view rest = pattern.substr(gap + Gap.size());
  text.remove_prefix(gap);
  for (std::size_t length = 1; length <= text.size(); ++length) {
    parts.push_back(text.substr(0, length));
    if (Match(rest, text.substr(length), parts)) return true;
    parts.pop_back();
  }
  return false;
}

std::optional<std::string> Compose(Language language, std::string_view source, bool strict);

// Whether `text` has a word in it: two small letters in a row, or a letter beyond ASCII.
bool HasWords(std::string_view text) {
  const auto small = [](char c) { return c >= 'a' && c <= 'z'; };
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (static_cast<unsigned char>(text[i]) >= 0x80) return true;
    if (i > 0 && small(text[i - 1]) && small(text[i])) return true;
  }
  return false;
}

// A part of a message: its own translation when the catalogue has one, else itself.
std::string Part(Language language, std::string_view part) {
  return Compose(language, part, false).value_or(std::string(part));
}

// The translation of `source`, an entry of its own or a pattern's; nothing when no entry covers
// it.
std::optional<std::string> Compose(Language language, std::string_view source, bool strict) {
  if (const TextEntry* entry = Find(Catalogue(language), source)) return std::string(entry->text);
  for (const TextEntry* pattern : Patterns(language)) {
    std::vector<std::string_view> parts;
    if (!Match(pattern->source, source, parts)) continue;
    std::string text;
    std::string_view rest = pattern->text;
    for (const std::string_view part : parts) {
      const std::size_t gap = rest.find(Gap);
      if (gap == std::string_view::npos) break;
      text.append(rest.substr(0, gap));
      if (strict) {
        // A part of words must have an entry; numbers, names of tables ("VIIIb"), signs, file
        // names and the command line's options ("--rows") need none.
        const bool words = HasWords(part) && part.find_first_of("/\\") == std::string_view::npos &&
                           !(part.starts_with("--") && part.find(' ') == std::string_view::npos);
        std::optional<std::string> translated = Compose(language, part, true);
        if (words && !translated) return std::nullopt;
        text.append(translated ? *translated : std::string(part));
      } else {
        text.append(Part(language, part));
      }
      rest.remove_prefix(gap + Gap.size());
    }
    return text.append(rest);
  }
  return std::nullopt;
}

}  // namespace

void SetLanguage(Language language) { Current = language; }

Language CurrentLanguage() { return Current; }

std::optional<Language> LanguageNamed(std::string_view name) {
  for (const Language language : Languages)
    if (LanguageName(language) == name) return language;
  return std::nullopt;
}

std::string_view LanguageName(Language language) {
  switch (language) {
    case Language::en:
      return "en";
    case Language::cs:
      return "cs";
    case Language::sk:
      break;
  }
  return "sk";
}

Language LanguageFromArguments(std::span<char* const> arguments, std::string& errors) {
  Language language = Language::sk;
  const auto choose = [&](std::string_view name) {
    if (const std::optional<Language> named = LanguageNamed(name))
      language = *named;
    else
      errors += "unknown language \"" + std::string(name) + "\" (sk, en or cs)\n";
  };
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (argument == LanguageOption)
      choose(i + 1 < arguments.size() ? std::string_view(arguments[++i]) : std::string_view());
    else if (argument.starts_with(LanguageOption) &&
             argument.substr(LanguageOption.size()).starts_with('='))
      choose(argument.substr(LanguageOption.size() + 1));
  }
  return language;
}

std::string_view Translate(std::string_view source) {
  if (Current == Language::sk) return source;
  const TextEntry* entry = Find(Catalogue(Current), source);
  return entry ? entry->text : source;
}

std::string TranslateMessage(std::string_view source) {
  if (Current == Language::sk) return std::string(source);
  return Part(Current, source);
}

std::string TranslateCommandLine(std::string_view source) { return Part(Current, source); }

std::string TranslateCommandLine(std::string_view source, std::string_view context) {
  const std::string key = std::string(context) + ContextSeparator + std::string(source);
  if (const TextEntry* entry = Find(Catalogue(Current), key)) return std::string(entry->text);
  return TranslateCommandLine(source);
}

std::optional<std::string_view> CatalogueText(Language language, std::string_view source) {
  if (language == Language::sk) return std::nullopt;
  const TextEntry* entry = Find(Catalogue(language), source);
  if (!entry) return std::nullopt;
  return entry->text;
}

bool MessageCovered(Language language, std::string_view source) {
  return language == Language::sk || Compose(language, source, true).has_value();
}

bool CommandLineCovered(Language language, std::string_view source) {
  return Compose(language, source, true).has_value();
}

std::span<const char* const> TranslateItems(std::span<const char* const> items) {
  if (Current == Language::sk) return items;
  // One translated copy of each list per language, made once and kept; the texts are the
  // catalogue's, which end in a null character as the literals they are compiled from.
  static std::mutex mutex;
  static std::map<std::pair<Language, const char* const*>, std::vector<const char*>> copies;
  const std::lock_guard lock(mutex);
  std::vector<const char*>& copy = copies[{Current.load(), items.data()}];
  if (copy.empty()) {
    for (const char* item : items) {
      const TextEntry* entry = Find(Catalogue(Current), item);
      copy.push_back(entry ? entry->text.data() : item);
    }
  }
  return copy;
}

}  // namespace destimer::form
