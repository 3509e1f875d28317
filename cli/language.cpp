/*
 * Picks the language of the program's messages from its arguments and translates English texts
 * into it. TakeLanguage must run first: it sets the form library's language and the Chosen flag
 * that InChosenLanguage relies on. Without the option, InChosenLanguage returns texts untouched.
 * The stream from TranslatingStream holds each line until its newline, then writes it translated
 * to the target.
 */
#include "cli/language.h"

#include <atomic>
#include <streambuf>

#include "cli/message.h"
#include "form/Texts.h"

namespace destimer::cli {
namespace {

// Set once at start-up, before anything is written, and read by every thread after it.
std::atomic<bool> Chosen{false};

// Gathers a line and hands it on translated at its end; a flush hands on the lines ended so far.
class TranslatingBuffer : public std::streambuf {
 public:
  explicit TranslatingBuffer(std::ostream& target) : target_(target) {}
  ~TranslatingBuffer() override {
    if (!line_.empty()) target_ << form::TranslateCommandLine(line_);
    target_.flush();
  }

 protected:
  // No put area is ever set, so every character arrives here one by one and is gathered into line_
  // until a newline.
  int_type overflow(int_type c) override {
    // overflow with eof carries no character to store; a value other than eof reports success.
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    if (traits_type::to_char_type(c) == '\n') {
      target_ << form::TranslateCommandLine(line_) << '\n';
      line_.clear();
    } else {
      line_ += traits_type::to_char_type(c);
    }
    return c;
  }

  // Flushes only the target, and a line still missing its newline stays in line_, because only
  // whole lines are translated.
  int sync() override { return target_.flush() ? 0 : -1; }

 private:
  std::ostream& target_;
  std::string line_;
};

class TranslatingOstream : public std::ostream {
 public:
  // The base is built before buffer_, so it starts with no buffer and gets buffer_ through rdbuf,
  // which also clears the badbit that a null buffer set.
  explicit TranslatingOstream(std::ostream& target) : std::ostream(nullptr), buffer_(target) {
    rdbuf(&buffer_);
  }

 private:
  TranslatingBuffer buffer_;
};

}  // namespace

std::vector<std::string_view> TakeLanguage(std::span<const std::string_view> arguments,
                                           std::string& error) {
  std::vector<std::string_view> rest;
  form::SetLanguage(form::Language::sk);
  // Each call starts from Slovak with nothing chosen, so only options in these arguments count.
  Chosen = false;
  const auto choose = [&](std::string_view name) {
    if (const auto language = form::LanguageNamed(name)) {
      form::SetLanguage(*language);
      Chosen = true;
    } else
      error = Message("unknown language '{}' (sk, en or cs)", {name});
  };
  bool options = true;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    // The "--" itself is kept in rest, and language options after it pass on as ordinary words.
    if (argument == "--") options = false;
    if (options && argument == form::LanguageOption) {
      // A trailing --language with no name is a usage error; an error from a later option
      // overwrites an earlier one.
      if (i + 1 < arguments.size())
        choose(arguments[++i]);
      else
        error = Message("--language takes sk, en or cs");
    } else if (options && argument.starts_with(form::LanguageOption) &&
               argument.substr(form::LanguageOption.size()).starts_with('=')) {
      choose(argument.substr(form::LanguageOption.size() + 1));
    } else {
      rest.push_back(argument);
    }
  }
  return rest;
}

bool LanguageChosen() { return Chosen; }

std::string InChosenLanguage(std::string_view english) {
  return Chosen ? form::TranslateCommandLine(english) : std::string(english);
}

std::string InChosenLanguage(std::string_view english, std::string_view context) {
  return Chosen ? form::TranslateCommandLine(english, context) : std::string(english);
}

std::unique_ptr<std::ostream> TranslatingStream(std::ostream& target) {
  return std::make_unique<TranslatingOstream>(target);
}

}  // namespace destimer::cli
