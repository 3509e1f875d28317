// Compiles the catalogues of texts (gettext's .po files, i18n/) into a C++ source: for each file
// an array of {source, translation} sorted bytewise by source, which form/Texts.cpp searches.
//
//   make_texts OUTPUT NAME=FILE.po [NAME=FILE.po ...]
//
// Every entry is msgid then msgstr, each one quoted string or several on lines of their own
// (gettext's continuation), with the escapes \" \\ \n \t, and may start with msgctxt, the context
// that tells one use of a text from another ("result" for a result's name in destimer-calc's help,
// where the same word is an argument's name in its messages): its source is then the context, the
// byte 0x04 and the msgid, as gettext keys such an entry. Comments (#) are kept out, except that
// an entry marked "#, fuzzy" is a draft and left out as gettext leaves it out; so is an entry with
// an empty msgstr (not translated yet) and the header (the empty msgid). A file that is not of
// this form, or that has one msgid twice, stops the build with its file and line. Text work only,
// so a cross build may run a build machine's copy.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "form/TextCatalogue.h"

namespace {

using destimer::form::ContextSeparator;

struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The text of a quoted string "…" that makes up the whole of `line` (spaces around it allowed).
std::string Unquote(std::string_view line, const std::string& where) {
  const auto first = line.find_first_not_of(" \t");
  const auto last = line.find_last_not_of(" \t\r");
  if (first == std::string_view::npos || line[first] != '"' || last == first || line[last] != '"')
    throw Failure(where + ": a quoted string was expected");
  std::string text;
  for (std::size_t i = first + 1; i < last; ++i) {
    char c = line[i];
    if (c == '"') throw Failure(where + ": a quote inside a string must be written \\\"");
    if (c == '\\') {
      if (++i == last) throw Failure(where + ": the string ends in a lone backslash");
      switch (line[i]) {
        case 'n':
          c = '\n';
          break;
        case 't':
          c = '\t';
          break;
        case '"':
          c = '"';
          break;
        case '\\':
          c = '\\';
          break;
        default:
          throw Failure(where + ": unknown escape \\" + std::string(1, line[i]));
      }
    }
    text += c;
  }
  return text;
}

// The file's translated entries, by source.
std::map<std::string, std::string> ReadCatalogue(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Failure(path + ": cannot be read");
  std::map<std::string, std::string> entries;
  enum class Part { none, context, id, text } part = Part::none;
  std::string context, id, text;
  bool fuzzy = false, haveContext = false, haveId = false, haveText = false;
  int idLine = 0;
  const auto finish = [&] {
    if (!haveId) return;
    if (!haveText) throw Failure(path + ":" + std::to_string(idLine) + ": msgid without msgstr");
    const std::string source = haveContext ? context + ContextSeparator + id : id;
    if (!entries.emplace(source, text).second && !source.empty())
      throw Failure(path + ":" + std::to_string(idLine) + ": msgid given twice");
    if (id.empty() || text.empty() || fuzzy) entries.erase(source);
    context.clear();
    id.clear();
    text.clear();
    fuzzy = haveContext = haveId = haveText = false;
    part = Part::none;
  };
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    const std::string where = path + ":" + std::to_string(number);
    std::string_view view = line;
    if (view.ends_with('\r')) view.remove_suffix(1);
    if (view.find_first_not_of(" \t") == std::string_view::npos) continue;
    if (view.starts_with('#')) {
      if (haveText) finish();
      if (view.starts_with("#,") && view.find("fuzzy") != std::string_view::npos) fuzzy = true;
      continue;
    }
    if (view.starts_with("msgctxt ")) {
      finish();
      context = Unquote(view.substr(8), where);
      haveContext = true;
      part = Part::context;
    } else if (view.starts_with("msgid ")) {
      if (part != Part::context) finish();
      id = Unquote(view.substr(6), where);
      haveId = true;
      idLine = number;
      part = Part::id;
    } else if (view.starts_with("msgstr ")) {
      if (part != Part::id) throw Failure(where + ": msgstr without its msgid");
      text = Unquote(view.substr(7), where);
      haveText = true;
      part = Part::text;
    } else if (view.find_first_not_of(" \t") != std::string_view::npos &&
               view[view.find_first_not_of(" \t")] == '"') {
      if (part == Part::none) throw Failure(where + ": a string outside an entry");
      (part == Part::context ? context : part == Part::id ? id : text) += Unquote(view, where);
    } else {
      throw Failure(where + ": not part of a catalogue (plurals are not used here)");
    }
  }
  finish();
  return entries;
}

// A C++ string literal of `text`: printable ASCII as it is, every other byte in octal.
std::string Literal(std::string_view text) {
  std::string literal = "\"";
  for (const unsigned char c : text) {
    if (c == '"' || c == '\\') {
      literal += '\\';
      literal += static_cast<char>(c);
    } else if (c >= 0x20 && c < 0x7f && c != '?') {
      literal += static_cast<char>(c);
    } else {
      char octal[8];
      std::snprintf(octal, sizeof octal, "\\%03o", c);
      literal += octal;
    }
  }
  return literal + "\"";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: make_texts OUTPUT NAME=FILE.po...\n";
    return 2;
  }
  try {
    std::ostringstream out;
    out << "// Written by form/make_texts.cpp from i18n/*.po; not to be edited.\n"
           "#include \"form/TextCatalogue.h\"\n\n"
           "namespace destimer::form {\nnamespace {\n";
    std::vector<std::string> names;
    for (int i = 2; i < argc; ++i) {
      const std::string argument = argv[i];
      const auto equals = argument.find('=');
      if (equals == std::string::npos) throw Failure(argument + ": NAME=FILE.po expected");
      const std::string name = argument.substr(0, equals);
      names.push_back(name);
      // std::map orders its keys bytewise (std::string's compare), as the search expects.
      const auto entries = ReadCatalogue(argument.substr(equals + 1));
      out << "constexpr TextEntry " << name << "Entries[] = {\n";
      for (const auto& [source, text] : entries)
        out << "    {" << Literal(source) << ", " << Literal(text) << "},\n";
      if (entries.empty()) out << "    {\"\", \"\"},\n";
      out << "};\n";
    }
    out << "}  // namespace\n\n";
    for (const std::string& name : names)
      out << "extern const std::span<const TextEntry> " << name << " = " << name << "Entries;\n";
    out << "\n}  // namespace destimer::form\n";
    // Written only when it changes, so that an unchanged catalogue rebuilds nothing.
    std::ifstream old(argv[1], std::ios::binary);
    const std::string previous((std::istreambuf_iterator<char>(old)), {});
    if (previous != out.str()) {
      std::ofstream file(argv[1], std::ios::binary);
      file << out.str();
      if (!file) throw Failure(std::string(argv[1]) + ": cannot be written");
    }
  } catch (const Failure& failure) {
    std::cerr << "make_texts: " << failure.what() << '\n';
    return 1;
  }
  return 0;
}
