#include "cli/commands.h"

#include <algorithm>
#include <utility>

#include "calc/float_errors.h"
#include "calc/on66u.h"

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

Outcome RunCalculation(const Command& command, std::span<const std::string_view> arguments) {
  PrepareAlcoholTableOnce();

  const Evaluation evaluation = Evaluate(command, arguments);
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

Outcome RunCommandWords(std::span<const std::string_view> words) {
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
  return RunCalculation(*command, arguments);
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
