/*
 * Builds message texts by filling their "{}" gaps and prefixing the program's name.
 */
#include "cli/message.h"

namespace destimer::cli {

std::string Message(std::string_view pattern, std::initializer_list<std::string_view> parts) {
  constexpr std::string_view Gap = "{}";
  std::string text;
  const auto* part = parts.begin();
  // Each pass copies the text before the first gap, then its part, and drops both the text and the
  // gap from the pattern.
  for (std::size_t gap; part != parts.end() && (gap = pattern.find(Gap)) != std::string_view::npos;
       ++part) {
    text.append(pattern.substr(0, gap)).append(*part);
    pattern.remove_prefix(gap + Gap.size());
  }
  return text.append(pattern);
}

std::string ProgramMessage(std::string_view message) {
  return Message("destimer-calc: {}", {message});
}

}  // namespace destimer::cli
