#include "cli/commands.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "calc/float_errors.h"
#include "calc/on66u.h"
#include "cli/materials.h"

namespace destimer::cli {
namespace {

constexpr char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// No command's name or alias is longer than this.
constexpr std::size_t LongestName = 32;

// The commands' names and page aliases in lower case, each with its command, by their lengths: a
// batch looks a command up on every line, so the names are folded once, and a word is compared
// with the few names of its length only.
struct CommandName {
  std::string text;
  const Command* command;
};
using NamesByLength = std::array<std::vector<CommandName>, LongestName + 1>;

NamesByLength FoldedNames() {
  NamesByLength names;
  for (const Command& command : Commands()) {
    for (std::string_view name : {command.name, command.pageAlias}) {
      std::string folded(name);
      std::ranges::transform(folded, folded.begin(), Lower);
      names.at(folded.size()).push_back({std::move(folded), &command});
    }
  }
  return names;
}

}  // namespace

const Command* FindCommand(std::string_view word) {
  static const NamesByLength names = FoldedNames();
  if (word.size() > LongestName) return nullptr;
  for (const CommandName& name : names[word.size()]) {
    if (std::ranges::equal(word, name.text, {}, Lower)) return name.command;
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

Status AppendCalculation(const Command& command, std::span<const std::string_view> arguments,
                         const DensityCoefficients& set, std::string& text) {
  PrepareAlcoholTableOnce();

  // A material's name stands for its coefficient text (pycnometer, measure).
  std::array<std::string_view, MaxArguments> texts{};
  const std::size_t count = std::min(arguments.size(), MaxArguments);
  for (std::size_t i = 0; i < count; ++i) texts[i] = CoefficientOf(command.name, i, arguments[i]);

  const Evaluation evaluation = Evaluate(command, std::span(texts.data(), count), set);
  switch (evaluation.outcome) {
    case destimer::Outcome::floatError:
      text += FloatErrorMessage(evaluation.floatError);
      text += '.';
      return Status::floatError;
    case destimer::Outcome::notANumber:
    case destimer::Outcome::outOfRange:
      text += RejectionMessage;
      return Status::rejected;
    case destimer::Outcome::ok:
      break;
  }
  text += evaluation.texts[0];
  for (std::size_t i = 1; i < command.resultCount; ++i) {
    text += '\t';
    text += evaluation.texts[i];
  }
  return Status::ok;
}

Outcome RunCalculation(const Command& command, std::span<const std::string_view> arguments,
                       const DensityCoefficients& set) {
  Outcome outcome{Status::ok, {}};
  outcome.status = AppendCalculation(command, arguments, set, outcome.text);
  return outcome;
}

Outcome RunCommandWords(std::span<const std::string_view> words, const DensityCoefficients& set) {
  if (words.empty()) return {Status::usage, "no command given"};
  const Command* command = FindCommand(words[0]);
  if (command == nullptr) return {Status::usage, "unknown command '" + std::string(words[0]) + "'"};
  auto arguments = words.subspan(1);
  if (arguments.size() != command->argumentCount) {
    return {Status::usage, std::string(command->name) + " takes " +
                               std::to_string(command->argumentCount) +
                               (command->argumentCount == 1 ? " argument: " : " arguments: ") +
                               CommandSynopsis(*command).substr(command->name.size() + 1)};
  }
  if (auto ambiguous = AmbiguousMaterial(command->name, arguments)) return *ambiguous;
  return RunCalculation(*command, arguments, set);
}

std::string CommandSynopsis(const Command& command) {
  std::string synopsis(command.name);
  for (const Argument& argument : command.Arguments()) {
    synopsis += ' ';
    synopsis += argument.name;
    if (!argument.unit.empty()) {
      synopsis += '[';
      synopsis += argument.unit;
      synopsis += ']';
    }
  }
  return synopsis;
}

}  // namespace destimer::cli
