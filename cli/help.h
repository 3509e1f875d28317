// The help of destimer-calc: the whole of it (--help), the help of one command (help COMMAND,
// COMMAND --help), and the synopsis shown when no command is given. Every line fits 80 columns.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace destimer::cli {

inline constexpr std::size_t HelpWidth = 80;

// The forms of a command line, one a line.
std::string Synopsis();

// Everything: the synopsis, every command, every option, the tables, the materials, the reading
// of arguments, the exit statuses and the batch format.
std::string Help();

// The help of one command word: a page command by name or alias (any letter case), batch, table,
// oiml, oiml-table, dilute, blend or help. Its usage line, what it does, the options it takes;
// nothing when the word names no command.
std::optional<std::string> CommandHelp(std::string_view command);

// `text` with each line wider than `width` columns (a column is a UTF-8 character) broken at the
// last blank that lets it fit, and its rest indented: six columns deeper than an indented line,
// under the program's name after "usage: ", not at all after a line that starts in column 1. A
// word wider than the line stays whole.
std::string Wrapped(std::string_view text, std::size_t width = HelpWidth);

}  // namespace destimer::cli
