// The texts destimer-calc writes for people: its messages on standard error and its help. Each is
// written in the code through Message or MessageText, which is how xgettext finds them
// (tests/cli/CMakeLists.txt, cli.messages.*): every one must have its entry in i18n/cs.po and
// i18n/sk.po, where --language finds it (form::TranslateCommandLine). The help's own texts are
// marked by InChosenLanguage (cli/language.h) and the usage errors by UsageError's message.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace destimer::cli {

// `pattern` with each "{}" replaced by the next of `parts`, in order: "unknown command '{}'" and
// "frobnicate" give "unknown command 'frobnicate'". The pattern is the message's msgid, the parts
// are numbers, names and files, or texts with entries of their own. A gap without a part stays
// "{}"; a part without a gap is left out (the pattern is the caller's, checked by the tests).
std::string Message(std::string_view pattern, std::initializer_list<std::string_view> parts = {});

// "destimer-calc: MESSAGE", a line of standard error that the program's name (ProgramName) starts.
std::string ProgramMessage(std::string_view message);

// A text that is written as it is or as a part of a message ("standard input"), marked for the
// catalogues.
constexpr std::string_view MessageText(std::string_view text) { return text; }

// The line after a usage error.
inline constexpr std::string_view TryHelp = MessageText("Try 'destimer-calc --help'.");

}  // namespace destimer::cli
