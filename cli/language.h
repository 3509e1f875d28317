// destimer-calc --language sk|en|cs: the program's messages on standard error and its help in
// that language, from the catalogues the windows read (form/Texts.h) and, for Slovak, the command
// line's own (i18n/sk.po). The answers on standard output (results,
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

// Whether the last TakeLanguage found the option: only then are the messages and the help
// translated, Slovak included (the command line's texts are English without the option).
bool LanguageChosen();

// A text of the help in the language the option chose (form::TranslateCommandLine); without the
// option `english` as it is, byte for byte.
std::string InChosenLanguage(std::string_view english);
// The same for a text in `context` (form::TranslateCommandLine with a context).
std::string InChosenLanguage(std::string_view english, std::string_view context);

// The context of a result's name in the help (msgctxt "result" in i18n/): "volume", "mass" and
// "volume2" are results' names there and arguments' names in the messages, which keep them.
inline constexpr std::string_view ResultNameContext = "result";

// A stream that writes to `target` each line of what it is given translated whole
// (form::TranslateCommandLine) as the line ends; the rest of a line when it is destroyed.
std::unique_ptr<std::ostream> TranslatingStream(std::ostream& target);

}  // namespace destimer::cli
