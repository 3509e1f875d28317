// The program behind main(): the words of its command line in, an exit status out.
#pragma once

#include <filesystem>
#include <istream>
#include <ostream>
#include <span>
#include <string_view>
#include <vector>

namespace destimer::cli {

inline constexpr std::string_view ProgramName = "destimer-calc";

// The options the program knows, as they are written ("--decimal-comma"). Options go before the
// command word; after it every word is an argument, so "-5" is always a number.
std::vector<std::string_view> OptionNames();

// A file's name as the system takes it: Windows opens a name by its UTF-16 form, which holds every
// character ("ž€ř.csv"), where its byte form would pass through the ANSI code page.
std::filesystem::path FilePath(std::string_view name);

// `arguments` leaves out the program's own name. `in` is read only by a batch of standard input.
int RunProgram(std::span<const std::string_view> arguments, std::istream& in, std::ostream& out,
               std::ostream& err);

}  // namespace destimer::cli
