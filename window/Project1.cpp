// The program's entry. "--help" and "--version" print their text and end before any window opens;
// "--coefficients official" makes the pages compute with the official coefficients of OIML R 22;
// "--log FILE" logs every calculation into FILE; "--language en|cs" shows the window in English
// or Czech;
// everything else comes from the window.
#include <iostream>
#include <optional>
#include <span>
#include <string>

#include "calc/extended_precision.h"
#include "form/Texts.h"
#include "window/Startup.h"

int main(int argc, char** argv) {
  destimer::SetExtendedPrecision();
  const std::span<char* const> arguments(argv + 1, argv + argc);
  if (const std::optional<std::string> text = destimer::TextInsteadOfWindow(arguments)) {
    std::cout << *text << std::flush;
    return std::cout ? 0 : 2;
  }
  // The language first: every text of the window is shown in it.
  std::string unknownLanguage;
  destimer::form::SetLanguage(destimer::form::LanguageFromArguments(arguments, unknownLanguage));
  if (!unknownLanguage.empty()) std::cerr << "destimer: " << unknownLanguage;
  const destimer::DensityCoefficients& set =
      destimer::CoefficientsFromArguments(arguments, std::cerr);
  if (const std::optional<std::string> log = destimer::LogFromArguments(arguments))
    return destimer::RunDestimer(argv[0], set, *log);
  return destimer::RunDestimer(argv[0], set);
}
