#include "cli/commands.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "calc/on66u.h"
#include "calc/text.h"
#include "cli/input_text.h"
#include "cli/language.h"
#include "cli/materials.h"
#include "cli/message.h"

namespace destimer::cli {
namespace {

// No command's name or alias is longer than this.
constexpr std::size_t LongestName = 32;

// The commands' names and page aliases in lower case, each with its entry, by their lengths: a
// batch looks a command up on every line, so the names are folded once, and a word is compared
// with the few names of its length only.
struct CommandName {
  std::string text;
  const CatalogueEntry* entry;
};
using NamesByLength = std::array<std::vector<CommandName>, LongestName + 1>;

NamesByLength FoldedNames() {
  NamesByLength names;
  for (const CatalogueEntry& entry : Catalogue()) {
    if (entry.family == Family::oimlTable) continue;  // named after "oiml"
    for (std::string_view name : {entry.name, entry.pageAlias}) {
      if (name.empty()) continue;
      std::string folded(name);
      std::ranges::transform(folded, folded.begin(), AsciiLower);
      names.at(folded.size()).push_back({std::move(folded), &entry});
    }
  }
  return names;
}

constexpr std::string_view TableWord = "oiml";

std::string TableNames() {
  std::string names;
  for (const CatalogueEntry& entry : Catalogue()) {
    if (entry.family != Family::oimlTable) continue;
    if (!names.empty()) names += ", ";
    names += entry.name;
  }
  return names;
}

// The command's own words: "density", "oiml VIIIa".
std::string CommandWords(const CatalogueEntry& entry) {
  return entry.family == Family::oimlTable ? std::string(TableWord) + ' ' + std::string(entry.name)
                                           : std::string(entry.name);
}

Answer RunCommand(const CatalogueEntry& entry, std::span<const std::string_view> arguments,
                  const Settings& settings) {
  if (arguments.size() != entry.argumentCount) {
    const std::string count = std::to_string(entry.argumentCount);
    return {Status::usage, entry.argumentCount == 1
                               ? Message("{} takes {} argument: {}",
                                         {CommandWords(entry), count, ArgumentSynopsis(entry)})
                               : Message("{} takes {} arguments: {}",
                                         {CommandWords(entry), count, ArgumentSynopsis(entry)})};
  }
  if (auto ambiguous = AmbiguousMaterial(entry, arguments)) return *ambiguous;
  Answer answer{Status::ok, {}};
  answer.status = AppendCalculation(entry, arguments, settings, answer.text);
  return answer;
}

}  // namespace

const CatalogueEntry* FindCommand(std::string_view word) {
  static const NamesByLength names = FoldedNames();
  if (word.size() > LongestName) return nullptr;
  for (const CommandName& name : names[word.size()]) {
    if (std::ranges::equal(word, name.text, {}, AsciiLower)) return name.entry;
  }
  return nullptr;
}

void PrepareAlcoholTableOnce() {
  // The window prepares the table when it is created; here the first calculation or listing does.
  static const bool prepared = [] {
    PrepareAlcoholTable();
    return true;
  }();
  static_cast<void>(prepared);
}

Status AppendCalculation(const CatalogueEntry& entry, std::span<const std::string_view> arguments,
                         const Settings& settings, std::string& text) {
  PrepareAlcoholTableOnce();

  // A material's name stands for its coefficient text (pycnometer, measure).
  std::array<std::string_view, MaxArguments> texts{};
  const std::size_t count = std::min(arguments.size(), MaxArguments);
  for (std::size_t i = 0; i < count; ++i) texts[i] = CoefficientOf(entry, i, arguments[i]);

  const Evaluation evaluation = Evaluate(entry, std::span(texts.data(), count), settings);
  switch (evaluation.outcome) {
    case Outcome::floatError:
      AppendFailureMessage(evaluation, text);
      return Status::floatError;
    case Outcome::notANumber:
    case Outcome::outOfRange:
      AppendFailureMessage(evaluation, text);
      return Status::rejected;
    case Outcome::ok:
      break;
  }
  text += evaluation.texts[0];
  for (std::size_t i = 1; i < entry.resultCount; ++i) {
    text += '\t';
    text += evaluation.texts[i];
  }
  return Status::ok;
}

Answer RunWords(std::span<const std::string_view> words, const Choices& choices) {
  if (words.empty()) return {Status::usage, Message("no command given")};
  if (EqualIgnoringAsciiCase(words[0], TableWord)) {
    if (words.size() < 2) return {Status::usage, Message("oiml takes a table and its arguments")};
    const CatalogueEntry* table = FindEntry(Family::oimlTable, words[1]);
    if (table == nullptr) {
      return {Status::usage, Message("unknown table '{}' ({})", {Shown(words[1]), TableNames()})};
    }
    return RunCommand(*table, words.subspan(2), choices);
  }
  const CatalogueEntry* command = FindCommand(words[0]);
  if (command == nullptr)
    return {Status::usage, Message("unknown command '{}'", {Shown(words[0])})};
  return RunCommand(*command, words.subspan(1), choices);
}

std::string CommandSynopsis(const CatalogueEntry& entry) {
  std::string synopsis = CommandWords(entry);
  if (entry.argumentCount > 0) synopsis += ' ' + ArgumentSynopsis(entry);
  return synopsis;
}

std::string ResultLine(const CatalogueEntry& entry) {
  std::string line = "        ->";
  for (std::size_t i = 0; i < entry.resultCount; ++i) {
    line += i == 0 ? " " : "; ";
    // The name in the chosen language, its unit as it is (a result's title in a table or a CSV
    // file is data and never translated).
    const ResultName& result = entry.results[i];
    line += ResultTitle(
        ResultName{.name = InChosenLanguage(result.name, ResultNameContext), .unit = result.unit});
  }
  return line + '\n';
}

}  // namespace destimer::cli
