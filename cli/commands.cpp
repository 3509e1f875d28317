#include "cli/commands.h"

#include <algorithm>
#include <array>
#include <utility>

#include "calc/float_errors.h"
#include "calc/on66u.h"
#include "cli/materials.h"

namespace destimer::cli {
namespace {

bool SameIgnoringAsciiCase(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return std::ranges::equal(a, b, {}, lower, lower);
}

}  // namespace

const Command* FindCommand(std::string_view word) {
  const auto commands = Commands();
  auto found = std::ranges::find_if(commands, [word](const Command& command) {
    return SameIgnoringAsciiCase(word, command.name) ||
           SameIgnoringAsciiCase(word, command.pageAlias);
  });
  return found == commands.end() ? nullptr : &*found;
}

void PrepareAlcoholTableOnce() {
  // The window prepares the table when it is created; here the first calculation or listing does.
  static const bool prepared = [] {
    PrepareAlcoholTable();
    return true;
  }();
  static_cast<void>(prepared);
}

Outcome RunCalculation(const Command& command, std::span<const std::string_view> arguments,
                       const DensityCoefficients& set) {
  PrepareAlcoholTableOnce();

  // A material's name stands for its coefficient text (pycnometer, measure).
  std::array<std::string_view, MaxArguments> texts{};
  const std::size_t count = std::min(arguments.size(), MaxArguments);
  for (std::size_t i = 0; i < count; ++i) texts[i] = CoefficientOf(command.name, i, arguments[i]);

  const Evaluation evaluation = Evaluate(command, std::span(texts.data(), count), set);
  switch (evaluation.outcome) {
    case destimer::Outcome::floatError:
      return {Status::floatError, std::string(FloatErrorMessage(evaluation.floatError)) + "."};
    case destimer::Outcome::notANumber:
    case destimer::Outcome::outOfRange:
      return {Status::rejected, std::string(RejectionMessage)};
    case destimer::Outcome::ok:
      break;
  }
  std::string joined = evaluation.texts[0];
  for (std::size_t i = 1; i < command.resultCount; ++i) joined += '\t' + evaluation.texts[i];
  return {Status::ok, std::move(joined)};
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
