// destimer-calc --language sk|en|cs: the program's messages on standard error in that language,
// from the catalogues the windows read (form/Texts.h). The answers on standard output (results,
// tables, a batch's lines, JSON) are data that scripts read and stay as they are in every
// language; without the option every text is as it always was.
#pragma once

#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace destimer::cli {

// The arguments without "--language NAME" or "--language=NAME" (those before a word "--"); the
// language they chose is set (form::SetLanguage), the last one winning, Slovak (the texts as
// they always were) without one. A name that is no
// language leaves `error` set to the usage error that says so.
std::vector<std::string_view> TakeLanguage(std::span<const std::string_view> arguments,
                                           std::string& error);

// A stream that writes to `target` each line of what it is given translated whole
// (form::TranslateMessage) as the line ends; the rest of a line when it is destroyed.
std::unique_ptr<std::ostream> TranslatingStream(std::ostream& target);

}  // namespace destimer::cli
