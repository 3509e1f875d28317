#include "cli/materials.h"

#include <array>
#include <utility>
#include <vector>

#include "calc/text.h"
#include "cli/input_text.h"
#include "cli/message.h"

namespace destimer::cli {
namespace {

// The accented letters of Slovak and its neighbours, both cases, and the letter without the mark.
constexpr std::pair<std::string_view, char> accented[] = {
    {"á", 'a'}, {"Á", 'a'}, {"ä", 'a'}, {"Ä", 'a'}, {"à", 'a'}, {"â", 'a'}, {"č", 'c'}, {"Č", 'c'},
    {"ć", 'c'}, {"ç", 'c'}, {"ď", 'd'}, {"Ď", 'd'}, {"é", 'e'}, {"É", 'e'}, {"ě", 'e'}, {"Ě", 'e'},
    {"ë", 'e'}, {"è", 'e'}, {"í", 'i'}, {"Í", 'i'}, {"î", 'i'}, {"ĺ", 'l'}, {"Ĺ", 'l'}, {"ľ", 'l'},
    {"Ľ", 'l'}, {"ł", 'l'}, {"ň", 'n'}, {"Ň", 'n'}, {"ń", 'n'}, {"ó", 'o'}, {"Ó", 'o'}, {"ô", 'o'},
    {"Ô", 'o'}, {"ö", 'o'}, {"Ö", 'o'}, {"ő", 'o'}, {"ŕ", 'r'}, {"Ŕ", 'r'}, {"ř", 'r'}, {"Ř", 'r'},
    {"š", 's'}, {"Š", 's'}, {"ś", 's'}, {"ť", 't'}, {"Ť", 't'}, {"ú", 'u'}, {"Ú", 'u'}, {"ů", 'u'},
    {"Ů", 'u'}, {"ü", 'u'}, {"Ü", 'u'}, {"ű", 'u'}, {"ý", 'y'}, {"Ý", 'y'}, {"ž", 'z'}, {"Ž", 'z'},
    {"ź", 'z'}, {"ż", 'z'},
};

// Lower case without diacritics; other bytes stay as they are, so they match only themselves.
std::string Folded(std::string_view text) {
  std::string folded;
  folded.reserve(text.size());
  while (!text.empty()) {
    const char c = text.front();
    std::size_t length = 1;
    char plain = AsciiLower(c);
    if (static_cast<unsigned char>(c) >= 0x80) {
      for (const auto& [letter, base] : accented) {
        if (text.starts_with(letter)) {
          plain = base;
          length = letter.size();
          break;
        }
      }
    }
    folded += plain;
    text.remove_prefix(length);
  }
  return folded;
}

// Names start with a letter, numbers never do: a number is not looked up at all.
bool MayBeAName(std::string_view text) {
  if (text.empty()) return false;
  const auto first = static_cast<unsigned char>(text.front());
  return (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z') || first >= 0x80;
}

// The argument's material list, if it has one and `text` may be a name at all.
const Argument* ListFor(const CatalogueEntry& entry, std::size_t argument, std::string_view text) {
  if (argument >= entry.argumentCount || !MayBeAName(text)) return nullptr;
  const Argument& list = entry.arguments[argument];
  return list.materialNames.empty() ? nullptr : &list;
}

// The indices of the names `text` may mean: the one it spells out, or all it starts.
std::vector<std::size_t> Candidates(const Argument& list, std::string_view text) {
  std::vector<std::size_t> candidates;
  const std::string wanted = Folded(text);
  if (wanted.empty()) return candidates;
  for (std::size_t i = 0; i < list.materialNames.size(); ++i) {
    const std::string name = Folded(list.materialNames[i]);
    if (name == wanted) return {i};
    if (name.starts_with(wanted)) candidates.push_back(i);
  }
  return candidates;
}

}  // namespace

std::string_view CoefficientOf(const CatalogueEntry& entry, std::size_t argument,
                               std::string_view text) {
  const Argument* list = ListFor(entry, argument, text);
  if (list == nullptr) return text;
  const std::vector<std::size_t> candidates = Candidates(*list, text);
  return candidates.size() == 1 ? std::string_view(list->materialCoefficients[candidates[0]])
                                : text;
}

std::optional<Answer> AmbiguousMaterial(const CatalogueEntry& entry,
                                        std::span<const std::string_view> arguments) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const Argument* list = ListFor(entry, i, arguments[i]);
    if (list == nullptr) continue;
    const std::vector<std::size_t> candidates = Candidates(*list, arguments[i]);
    if (candidates.size() < 2) continue;
    std::string names;
    for (std::size_t k : candidates) {
      if (k != candidates.front()) names += ", ";
      names += list->materialNames[k];
    }
    return Answer{Status::usage,
                  Message("'{}' names more than one material: {}", {Shown(arguments[i]), names})};
  }
  return std::nullopt;
}

}  // namespace destimer::cli
