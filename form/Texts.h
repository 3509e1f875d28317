// The languages of the programs' texts. Slovak is the source: every text is written in Slovak
// where it is defined, and Slovak returns it unchanged. English and Czech come from one
// catalogue each, i18n/en.po and i18n/cs.po (gettext's format, which translators' tools read and
// write), compiled into the program by form/make_texts.cpp: no file is read at run time, and the
// Win32 window, which has no Qt, reads the same catalogues as the Qt window and the command line.
//
// The language is chosen once at start-up (--language, LanguageFromArguments) and never changes
// while the program runs; without the option the programs speak Slovak whatever the system's
// locale, because stored outputs and scripts rely on their texts.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace destimer::form {

enum class Language { sk, en, cs };

// The language every Translate answers in; Slovak until set.
void SetLanguage(Language language);
Language CurrentLanguage();

// "sk", "en", "cs" and their languages; nothing for any other name.
std::optional<Language> LanguageNamed(std::string_view name);
std::string_view LanguageName(Language language);
inline constexpr Language Languages[] = {Language::sk, Language::en, Language::cs};

// The value of "--language NAME" or "--language=NAME" among a program's arguments (those after
// its name), the last one winning; Slovak without one. A name that is no language chooses
// nothing and is reported on `errors` by the caller's program name.
inline constexpr std::string_view LanguageOption = "--language";
Language LanguageFromArguments(std::span<char* const> arguments, std::string& errors);

// A text as the program shows it in the current language: `source` itself in Slovak or when the
// catalogue has no entry for it (a number, a file's name). The view stays valid for the program's
// life when `source` does.
std::string_view Translate(std::string_view source);

// A text put together from parts ("Tabuľka VIIIb je uložená:\n/tmp/a.csv"): an entry of its own,
// or an entry whose "{}" stand for any parts, each part translated in turn (a number or a path
// has no entry and stays as it is). Slovak returns `source`.
std::string TranslateMessage(std::string_view source);

// A text of destimer-calc (a message, a line of its help) as it is written in the current
// language. Its texts are English where they are defined, so Slovak has a catalogue of them too
// (i18n/sk.po), which the windows never read; parts and texts without an entry stay as they are.
// The command line asks for it only when --language was given: without the option every text is
// as it always was.
std::string TranslateCommandLine(std::string_view source);
// The same for a text in `context`: the catalogue's entry with that msgctxt, else as above. A word
// that names a result in the help and an argument in the messages ("volume") is translated as the
// one and stays as it is as the other.
std::string TranslateCommandLine(std::string_view source, std::string_view context);

// The catalogue's entry for `source` in `language`, whole texts only; nothing in Slovak. For
// tests that look for texts without a translation.
std::optional<std::string_view> CatalogueText(Language language, std::string_view source);
// Whether TranslateMessage finds an entry for the whole of `source` in `language`.
bool MessageCovered(Language language, std::string_view source);
// The same for TranslateCommandLine, whose Slovak has a catalogue of its own.
bool CommandLineCovered(Language language, std::string_view source);

// A list's items in the current language, in a list that lives as long as the program.
std::span<const char* const> TranslateItems(std::span<const char* const> items);

}  // namespace destimer::form
